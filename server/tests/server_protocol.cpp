// The protocol end to end, on loopback, against both databases.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <regex>
#include <thread>

#include "ServiceFixture.h"

namespace lbtest {

namespace {

// "name|tag|score" of each line, after checking that the time and date fields agree.
std::vector<std::string> Ranking(const std::string& body) {
    // Group 1 is name, tag and score, group 2 the time in seconds, group 3 the date. The name and
    // the tag cannot hold "|", so a line with a wrong number of fields does not match.
    static const std::regex line(R"(([^|\n]*\|[^|\n]*\|-?[0-9]+)\|([0-9]+)\|([0-9]{4}-[0-9]{2}-[0-9]{2})\n)");
    std::vector<std::string> out;
    std::size_t consumed = 0;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), line); it != std::sregex_iterator(); ++it) {
        // The iterator silently skips text that does not match, so each match must begin where the
        // last one ended. The check after the loop catches leftovers at the end.
        EXPECT_EQ(it->position(), static_cast<long>(consumed)) << body;
        consumed += it->length();
        const std::time_t seconds = std::stoll((*it)[2]);
        std::tm day{};
        char date[16];
        // The date is compared in UTC, so the result does not depend on the time zone of the
        // machine.
        gmtime_r(&seconds, &day);
        std::strftime(date, sizeof date, "%Y-%m-%d", &day);
        EXPECT_EQ((*it)[3], date);
        EXPECT_LE(std::abs(std::time(nullptr) - seconds), 120) << "the time of the score is now";
        out.push_back((*it)[1]);
    }
    EXPECT_EQ(consumed, body.size()) << body;
    return out;
}

using Lines = std::vector<std::string>;

// "P7" and the like (built with += : gcc 12 warns wrongly on "literal" + std::string here).
std::string Player(int i) {
    std::string name = "P";
    name += std::to_string(i);
    return name;
}

class ServerProtocol : public ServiceTest {};

// Plain sockets let the tests below decide which bytes go out when, which an HTTP client would
// not.
int ConnectToLoopback(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
}

bool SendAll(int fd, const std::string& bytes) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE would
    // end the whole test program. A partial send counts as a failure too.
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

// Sends `start` at once, then the rest of a request one byte at a time, each well within the read
// timeout of the last, for at most `most`; whether the service shut the connection meanwhile.
// What it answers is read and dropped.
bool ShutWhileDripping(int port, const std::string& start, std::chrono::milliseconds most) {
    const int fd = ConnectToLoopback(port);
    const auto until = std::chrono::steady_clock::now() + most;
    bool open = SendAll(fd, start);
    while (open && std::chrono::steady_clock::now() < until) {
        open = SendAll(fd, "a");
        pollfd readable{fd, POLLIN, 0};
        // Waiting up to 200 ms for an answer also sets the pace of the drip. Nothing to read
        // leaves the connection open, while a recv of 0 or less means that the service closed or
        // reset it.
        if (open && ::poll(&readable, 1, 200) == 1) {
            char answer[4096];
            open = ::recv(fd, answer, sizeof answer, 0) > 0;
        }
    }
    ::close(fd);
    return !open;
}

// Everything the service sends until it closes the connection.
std::string ReadToTheEnd(int fd) {
    // Blocks until the service closes, so a request sent before this has to ask for "Connection:
    // close" or the test waits for the service to give up.
    std::string all;
    char part[4096];
    for (ssize_t got; (got = ::recv(fd, part, sizeof part, 0)) > 0;) all.append(part, static_cast<std::size_t>(got));
    return all;
}

// Follows one board through its rules: a higher score replaces the old one, a lower or equal one
// is answered with 200 but changes nothing, and equal scores rank by who reached them first.
TEST_P(ServerProtocol, AddsRaiseKeepAndOrderTheBoard) {
    EXPECT_EQ(Pipe(), "") << "a new board is empty";
    std::string body;
    EXPECT_EQ(Add(kClassicWrite, "Ann%7C000001", "100", &body), 200);
    EXPECT_EQ(body, "OK\n");
    EXPECT_EQ(Add(kClassicWrite, "Bob%7C000002", "200"), 200);
    EXPECT_EQ(Add(kClassicWrite, "Cid%7C000003", "100"), 200);
    EXPECT_EQ(Ranking(Pipe()), (Lines{"Bob|000002|200", "Ann|000001|100", "Cid|000003|100"}))
        << "equal scores: the earlier first";

    EXPECT_EQ(Add(kClassicWrite, "Ann%7C000001", "50", &body), 200) << "a lower score is acknowledged";
    EXPECT_EQ(Add(kClassicWrite, "Ann%7C000001", "100"), 200) << "so is the same one";
    EXPECT_EQ(Ranking(Pipe()), (Lines{"Bob|000002|200", "Ann|000001|100", "Cid|000003|100"}))
        << "neither changes the entry or its place";

    EXPECT_EQ(Add(kClassicWrite, "Cid%7C000003", "300"), 200);
    EXPECT_EQ(Add(kClassicWrite, "Dee%7C000004", "200"), 200);
    // Cid rises from 100 to 300 and leads. Dee's 200 equals Bob's but came later, so Dee is placed
    // below Bob.
    EXPECT_EQ(Ranking(Pipe()), (Lines{"Cid|000003|300", "Bob|000002|200", "Dee|000004|200", "Ann|000001|100"}));
}

TEST_P(ServerProtocol, ALatestBoardTakesLowerScores) {
    EXPECT_EQ(Add(kLatestWrite, "Ann%7C1", "100"), 200);
    EXPECT_EQ(Add(kLatestWrite, "Bob%7C2", "50"), 200);
    EXPECT_EQ(Add(kLatestWrite, "Ann%7C1", "10"), 200);
    // Ann's 100 is replaced by 10, which moves her below Bob's 50. On a board that keeps the best
    // score she would have stayed first.
    EXPECT_EQ(Ranking(Pipe(kLatestRead)), (Lines{"Bob|2|50", "Ann|1|10"}));
    EXPECT_EQ(Pipe(), "") << "the other board is untouched";
}

TEST_P(ServerProtocol, NamesAreDecodedOnceAndKeepTheirTag) {
    const struct {
        const char* escaped;
        const char* stored;
    } cases[] = {
        {"Sam%7C000001", "Sam|000001"},
        {"Sam%7C000002", "Sam|000002"},  // same typed name, another player
        {"Sam|000003", "Sam|000003"},    // the "|" unescaped
        {"Ann%20Lee%7C000004", "Ann Lee|000004"},
        {"Zo%C3%AB%F0%9F%8E%B2%7C5", "Zoë🎲|5"},
        {"a%2Fb%7C6", "a/b|6"},
        {"100%25%7C7", "100%|7"},
        {"plus+sign%7C8", "plus+sign|8"},
    };
    // Scores fall by one per row from 1000, so the board must list the names in the order of the
    // table.
    int score = 1000;
    for (const auto& c : cases) EXPECT_EQ(Add(kClassicWrite, c.escaped, std::to_string(score--)), 200) << c.escaped;
    Lines expected;
    score = 1000;
    for (const auto& c : cases) expected.push_back(std::string(c.stored) + "|" + std::to_string(score--));
    EXPECT_EQ(Ranking(Pipe()), expected);

    std::string body;
    // One decoding turns "Sam%257C9" into "Sam%7C9", which has no "|" and is refused as a name
    // without a tag.
    EXPECT_EQ(Add(kClassicWrite, "Sam%257C9", "5", &body), 400) << "escaped twice, the \"|\" is no separator";
    EXPECT_EQ(Ranking(Pipe()).size(), std::size(cases));
}

// A path of the right shape with a bad value gets 400 and a reason, a path of the wrong shape 404.
// So "/add/Ann%7C1/" is an empty score, but without the last slash it is not found.
TEST_P(ServerProtocol, BadInputIsRefusedWithAReasonAndStoresNothing) {
    const std::string w = std::string("/lb/") + kClassicWrite;
    const struct {
        std::string path;
        int status;
        std::string reason;
    } cases[] = {
        {w + "/add/Ann%FF%7C1/5", 400, "not valid UTF-8"},
        {w + "/add/Ann%C0%BC%7C1/5", 400, "not valid UTF-8"},
        {w + "/add//5", 400, "empty"},
        {w + "/add/" + std::string(58, 'a') + "%7C123456/5", 400, "longer than 64"},
        {w + "/add/Ann%0A%7C1/5", 400, "control"},
        {w + "/add/Ann%00%7C1/5", 400, "control"},
        {w + "/add/Ann%E2%80%AE%7C1/5", 400, "bidi"},
        {w + "/add/Ann/5", 400, "name|tag"},
        {w + "/add/Ann%7C1%7C2/5", 400, "name|tag"},
        {w + "/add/Ann%7C1/-5", 400, "whole number"},
        {w + "/add/Ann%7C1/five", 400, "whole number"},
        {w + "/add/Ann%7C1/1e3", 400, "whole number"},
        {w + "/add/Ann%7C1/", 400, "empty"},
        {w + "/add/Ann%7C1/2147483648", 400, "past 2147483647"},
        {w + "/add/Ann%7C1/1234567890123", 400, "too long"},
        {w + "/add/Ann%zz%7C1/5", 400, "bad path"},
        {w + "/add/Ann%7C1/5/extra", 404, "not found"},
        {w + "/add/Ann%7C1", 404, "not found"},
        {w + "/add", 404, "not found"},
        {w + "/a/b/c/d/e/f/g/h/i", 400, "bad path"},
        {std::string("/lb/") + kClassicRead + "/pipe/extra", 404, "not found"},
        {std::string("/lb/") + kClassicRead + "/pipe/1/2/3", 404, "not found"},
        {std::string("/lb/") + kClassicRead + "/pipe/0/1001", 400, "count"},
        {std::string("/lb/") + kClassicRead + "/pipe/x/1", 400, "count"},
        {std::string("/lb/") + kClassicRead + "/pipe-around/Ann%7C1/101", 400, "count"},
        {"/elsewhere", 404, "not found"},
        {"/lb/", 404, "not found"},
    };
    for (const auto& c : cases) {
        std::string body;
        EXPECT_EQ(Get(c.path, &body), c.status) << c.path;
        EXPECT_NE(body.find(c.reason), std::string::npos) << c.path << " answered " << body;
        EXPECT_LE(body.size(), 80u) << "a short reason";
    }
    // Many of the refused adds name the Classic board by its correct code, so an empty board shows
    // that they were turned down before storing.
    EXPECT_EQ(Pipe(), "");
    EXPECT_EQ(Get("/healthz"), 200);
    EXPECT_EQ(Add(kClassicWrite, "Ann%7C1", "5"), 200) << "and the service goes on";
}

// An unknown code, a code used for the wrong purpose and a code of the wrong form must give the
// same answer, so that it tells nothing about which codes exist.
TEST_P(ServerProtocol, WrongCodesAnswerTheSame404AndWriteNothing) {
    // Has the right length and alphabet and differs from the real code in its first character, so
    // it gets past a check of form and has to fail the lookup.
    const std::string wrongWrite = "Xq7rNx2Jd9LkV_3mHs8Ty4Bc6Zp-Gf5Ru1Ea0Oi2Uw7Q";
    const std::string paths[] = {
        "/lb/" + wrongWrite + "/add/Ann%7C1/5",
        std::string("/lb/") + kClassicRead + "/add/Ann%7C1/5",  // a read code never writes
        "/lb/" + std::string(kClassicWrite).substr(0, 43) + "/add/Ann%7C1/5",
        "/lb/ffffffffffffffffffffffff/pipe/",
        std::string("/lb/") + kClassicWrite + "/pipe/",
        "/lb/0123456789ABCDEF01234567/pipe/",
    };
    std::string first;
    for (const auto& path : paths) {
        std::string body;
        EXPECT_EQ(Get(path, &body), 404) << path;
        // The first answer becomes the one that the others are compared with.
        if (first.empty()) first = body;
        EXPECT_EQ(body, first) << path;
    }
    EXPECT_EQ(first, "not found\n");
    EXPECT_EQ(Pipe(), "");
    EXPECT_EQ(Pipe(kLatestRead), "");
}

TEST_P(ServerProtocol, AddsPastTheBurstAreRateLimitedPerAddress) {
    Start([](lb::ServiceConfig& config) {
        // The first 3 adds use up the burst, and at one a minute no further add is due while the
        // test runs.
        config.rateBurst = 3;
        config.ratePerMinute = 1;
    });
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Add(kClassicWrite, "Ann%7C1", std::to_string(i)), 200);
    std::string body;
    EXPECT_EQ(Add(kClassicWrite, "Ann%7C1", "99", &body), 429);
    EXPECT_NE(body.find("too many"), std::string::npos);
    // The limit comes before the lookup of the code, otherwise this would be a 404.
    EXPECT_EQ(Add("Xq7rNx2Jd9LkV_3mHs8Ty4Bc6Zp-Gf5Ru1Ea0Oi2Uw7Q", "Ann%7C1", "5"), 429) << "guesses count too";
    // The three accepted adds carried 0, 1 and 2, so the best is 2; the refused 99 would have
    // replaced it.
    EXPECT_EQ(Ranking(Pipe()), (Lines{"Ann|1|2"})) << "reads are not limited and the refused add left nothing";
}

TEST_P(ServerProtocol, AHundredClientsAddingAtOnceLoseNothing) {
    constexpr int kClients = 100;
    std::atomic<int> acknowledged{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i)
        clients.emplace_back([&, i] {
            auto client = service->Client();
            // The path is already escaped; encoding it again would turn "%7C" into "%257C" and the
            // name would be refused.
            client.set_url_encode(false);
            const auto result = client.Get(std::string("/lb/") + kClassicWrite + "/add/" + Player(i) + "%7C1/" +
                                           std::to_string(1000 + i));
            if (result && result->status == 200) ++acknowledged;
        });
    for (auto& client : clients) client.join();
    EXPECT_EQ(acknowledged, kClients);
    const auto ranking = Ranking(Pipe());
    // Stops on a wrong size, because the loop below indexes the ranking up to 99.
    ASSERT_EQ(ranking.size(), static_cast<std::size_t>(kClients));
    // Scores run from 1000 to 1099, so the board is in reverse order: place 0 holds P99 with 1099
    // and place 99 holds P0 with 1000.
    for (int i = 0; i < kClients; ++i)
        EXPECT_EQ(ranking[i], Player(kClients - 1 - i) + "|1|" + std::to_string(1000 + kClients - 1 - i));
}

TEST_P(ServerProtocol, PagesAndNeighbourhoodsOfALargeBoard) {
    for (int i = 0; i < 30; ++i) ASSERT_EQ(Add(kClassicWrite, Player(i) + "%7C1", std::to_string(i)), 200);
    const auto whole = Ranking(Pipe());
    // The end is cut at the size of the board, so slice(28, 10) gives the last 2 of 30 lines. The
    // start is not cut and must not lie past the end.
    const auto slice = [&](std::size_t first, std::size_t count) {
        return Lines(whole.begin() + first, whole.begin() + std::min(whole.size(), first + count));
    };
    auto client = service->Client();
    const struct {
        std::string path;
        Lines lines;
        // The rank of the first line sent, counted from 1, so skipping 5 lines gives 6. Past the
        // end it stays at 31, one more than the 30 entries, whether 30 or 99999 are skipped.
        std::string firstRank;
    } cases[] = {
        {"/pipe/0/3", slice(0, 3), "1"},
        {"/pipe/5/3", slice(5, 3), "6"},
        {"/pipe/28/10", slice(28, 10), "29"},
        {"/pipe/30/5", {}, "31"},
        {"/pipe/99999/5", {}, "31"},
        {"/pipe/3/0", {}, "4"},
        {"/pipe-around/P20%7C1/2", slice(7, 5), "8"},  // P20 is 10th from the top
        {"/pipe-around/P29%7C1/3", slice(0, 4), "1"},
        {"/pipe-around/P0%7C1/1", slice(28, 2), "29"},
    };
    // A neighbourhood takes that many lines on each side and is cut at the ends of the board. P20
    // is at index 9, so 2 each side gives indexes 7 to 11, 5 lines from rank 8. P0 is last, so 1
    // each side leaves 2 lines from rank 29.
    for (const auto& c : cases) {
        const auto result = client.Get(std::string("/lb/") + kClassicRead + c.path);
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->status, 200) << c.path;
        EXPECT_EQ(Ranking(result->body), c.lines) << c.path;
        EXPECT_EQ(result->get_header_value("X-First-Rank"), c.firstRank) << c.path;
    }
    std::string body;
    EXPECT_EQ(Get(std::string("/lb/") + kClassicRead + "/pipe-around/Nobody%7C1/2", &body), 404);
    EXPECT_EQ(body, "not on the board\n");
}

TEST_P(ServerProtocol, TheBoardComesGzippedWhenTheClientTakesIt) {
    // Fifty similar lines give the compression enough repetition to make the body clearly smaller.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(Add(kClassicWrite, "Player" + std::to_string(i) + "%7C1", "7"), 200);
    const std::string plain = Pipe();
    auto client = service->Client();
    // Keeps the body packed, so the test can check the gzip data itself.
    client.set_decompress(false);
    const auto result = client.Get(std::string("/lb/") + kClassicRead + "/pipe/", {{"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->get_header_value("Content-Encoding"), "gzip");
    EXPECT_LT(result->body.size(), plain.size());

    // One byte more than needed, so a result that is longer than the plain board shows up in the
    // comparison instead of being cut to fit.
    std::string unpacked(plain.size() + 1, '\0');
    z_stream stream{};
    // 15 is the largest window and adding 16 makes zlib expect a gzip header and trailer; a bare
    // zlib stream would fail here.
    ASSERT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
    std::string packed = result->body;
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(result->body.size());
    stream.next_out = reinterpret_cast<Bytef*>(unpacked.data());
    stream.avail_out = static_cast<uInt>(unpacked.size());
    // Unpacks in a single call, which ends with Z_STREAM_END only if the stream is complete and
    // its checksum agrees.
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    unpacked.resize(stream.total_out);
    inflateEnd(&stream);
    EXPECT_EQ(unpacked, plain);

    // "gzip;q=0" names gzip but rules it out, so searching the header for the word alone would
    // give the wrong answer. The others do not offer gzip at all.
    for (const char* refused : {"gzip;q=0", "identity", "br", "deflate"}) {
        const auto other = client.Get(std::string("/lb/") + kClassicRead + "/pipe/", {{"Accept-Encoding", refused}});
        ASSERT_TRUE(other);
        EXPECT_EQ(other->body, plain) << refused;
        EXPECT_FALSE(other->has_header("Content-Encoding")) << refused;
    }
}

TEST_P(ServerProtocol, BrowsersFromAnotherOriginMayReadAndAdd) {
    auto client = service->Client();
    const httplib::Headers origin = {{"Origin", "http://game.example"}};
    const auto preflight =
        client.Options(std::string("/lb/") + kClassicWrite + "/add/Ann%7C1/5",
                       {{"Origin", "http://game.example"}, {"Access-Control-Request-Method", "GET"}});
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 204);
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), "*");
    EXPECT_NE(preflight->get_header_value("Access-Control-Allow-Methods").find("GET"), std::string::npos);
    // The preflight asks about an add path with a valid code, so answering it must not run the
    // add.
    EXPECT_EQ(Pipe(), "") << "a preflight stores nothing";
    // The last path gets a 404, and it needs the header as well: without it a browser hides the
    // answer from the page's script.
    for (const std::string& path : {std::string("/lb/") + kClassicWrite + "/add/Ann%7C1/5",
                                    std::string("/lb/") + kClassicRead + "/pipe/", std::string("/lb/nothing")}) {
        const auto result = client.Get(path, origin);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->get_header_value("Access-Control-Allow-Origin"), "*") << path;
    }
}

TEST_P(ServerProtocol, HugeRequestsAreRefusedAndTheServiceGoesOn) {
    auto client = service->Client();
    const std::string longPath = std::string("/lb/") + kClassicWrite + "/add/" + std::string(9000, 'a') + "%7C1/5";
    auto result = client.Get(longPath);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 414);
    result = client.Get("/healthz", {{"X-Big", std::string(9000, 'x')}});
    // The service may close the connection without an answer, so no result is accepted along with
    // any 4xx.
    EXPECT_TRUE(!result || (result->status >= 400 && result->status < 500)) << "an over-long header line";
    httplib::Headers many;
    // Each line is about 1000 bytes, far shorter than the 9000 tried above, so this tests the
    // headers taken together.
    for (int i = 0; i < 100; ++i) many.emplace("X-Many-" + std::to_string(i), std::string(1000, 'x'));
    result = client.Get("/healthz", many);
    EXPECT_TRUE(!result || (result->status >= 400 && result->status < 500)) << "100 KB of header lines";
    result = client.Post(std::string("/lb/") + kClassicWrite + "/add/Ann%7C1/5", std::string(4096, 'x'), "text/plain");
    ASSERT_TRUE(result);
    // The size of the body is judged before the method: 4096 bytes give 413, while the same POST
    // with one byte gives 405.
    EXPECT_EQ(result->status, 413);
    result = client.Post(std::string("/lb/") + kClassicWrite + "/add/Ann%7C1/5", "x", "text/plain");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 405) << "adds come by GET only";
    EXPECT_EQ(Pipe(), "");
    EXPECT_EQ(Get("/healthz"), 200);
}

TEST_P(ServerProtocol, ARequestDrippedInByteByByteIsCutOffAndFreesItsThread) {
    Start([](lb::ServiceConfig& config) {
        // With a single thread, a connection that is not cut off would keep the health check after
        // it from being answered.
        config.threads = 1;
        config.requestSeconds = 1;
    });
    const struct {
        // Each start leaves the service waiting at a different point. The 1000 announced body
        // bytes cannot arrive in time, as the drip sends roughly 5 a second while nothing comes
        // back.
        const char* what;
        const char* start;
    } cases[] = {
        {"a header line", "GET /healthz HTTP/1.1\r\nHost: x\r\nX-Drip: "},
        {"a body cpp-httplib leaves", "GET /healthz HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n"},
        {"a body cpp-httplib reads", "POST /healthz HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n"},
        {"the request after an answer", "GET /healthz HTTP/1.1\r\nHost: x\r\n\r\nGET /healthz HTTP/1.1\r\nX-Drip: "},
    };
    for (const auto& c : cases) {
        // Each byte comes soon after the last, so a limit on single reads would not trip; the
        // limit of 1 second on the whole request has to. The 5 seconds leave room for slow
        // machines.
        EXPECT_TRUE(ShutWhileDripping(service->Port(), c.start, std::chrono::seconds(5))) << c.what;
        EXPECT_EQ(Get("/healthz"), 200) << c.what << ": the one thread is free again";
    }
}

TEST_P(ServerProtocol, ABodyArrivingAfterItsHeadersIsNoRequestOfItsOwn) {
    const std::string add = "GET /lb/" + std::string(kClassicWrite) + "/add/";
    // This body is itself a complete add. If the service read it as a request, Eve would lead the
    // board with 999.
    const std::string inner = add + "Eve%7C1/999 HTTP/1.1\r\nHost: x\r\n\r\n";
    const int fd = ConnectToLoopback(service->Port());
    ASSERT_TRUE(SendAll(
        fd, add + "Ann%7C1/5 HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(inner.size()) + "\r\n\r\n"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the body comes in a packet of its own
    // The body and the next request go out together, so the service has to drop exactly the
    // announced length to find where "GET /healthz" begins.
    ASSERT_TRUE(SendAll(fd, inner + "GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    const std::string answers = ReadToTheEnd(fd);
    ::close(fd);
    // Looks for the health check's body right after a blank line, which shows that the request
    // behind the body was understood.
    EXPECT_NE(answers.find("\r\n\r\nok\n"), std::string::npos) << answers;
    EXPECT_EQ(Ranking(Pipe()), (Lines{"Ann|1|5"})) << "the body was no request of its own";
}

TEST_P(ServerProtocol, AGetWithABodyIsReadWholeBeforeTheNextRequest) {
    auto client = service->Client();
    // Both requests must use one connection, since a body left unread can only be taken for a
    // request on the connection it came in on.
    client.set_keep_alive(true);
    httplib::Request withBody;
    withBody.method = "GET";
    withBody.path = std::string("/lb/") + kClassicWrite + "/add/Ann%7C1/5";
    withBody.body = "GET /lb/" + std::string(kClassicWrite) + "/add/Eve%7C1/999 HTTP/1.1\r\nHost: x\r\n\r\n";
    withBody.set_header("Content-Type", "text/plain");
    const auto first = client.send(withBody);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    const auto next = client.Get(std::string("/lb/") + kClassicRead + "/pipe/");
    ASSERT_TRUE(next);
    EXPECT_EQ(Ranking(next->body), (Lines{"Ann|1|5"})) << "the body was no request of its own";
}

TEST_P(ServerProtocol, TheLogMasksWriteCodes) {
    EXPECT_EQ(Add(kClassicWrite, "Ann%7C1", "5"), 200);
    EXPECT_EQ(Add("Xq7rNx2Jd9LkV_3mHs8Ty4Bc6Zp-Gf5Ru1Ea0Oi2Uw7Q", "Ann%7C1", "5"), 404);
    Pipe();
    // Stops the service before its log is read, so that no request is still being written to it.
    service->Stop();
    const std::string log = service->Log();
    EXPECT_EQ(log.find(kClassicWrite), std::string::npos) << log;
    // A wrong code may be a real one with a slip in it, so it must be masked even though it
    // matches no board.
    EXPECT_EQ(log.find("Xq7rNx2Jd9LkV"), std::string::npos) << "near misses of a code are masked too";
    EXPECT_NE(log.find("GET \"/lb/***/add/Ann%7C1/5\" 200"), std::string::npos) << log;
    // Read codes stay visible, and paths are logged as they came, with "%7C" still escaped.
    EXPECT_NE(log.find(std::string("GET \"/lb/") + kClassicRead + "/pipe/\" 200"), std::string::npos) << log;
}

TEST_P(ServerProtocol, TwoInstancesOnOneDatabaseGiveTheSameAnswers) {
    RunningService other(TestConfig(database->Url()));
    auto client = other.Client();
    const auto otherPipe = [&] {
        const auto result = client.Get(std::string("/lb/") + kClassicRead + "/pipe/");
        return result && result->status == 200 ? result->body : std::string("(no answer)");
    };
    // Makes the other instance look at the board while it is still empty, so it has to notice the
    // adds that follow through the shared database.
    EXPECT_EQ(otherPipe(), "");
    EXPECT_EQ(Add(kClassicWrite, "Ann%7C1", "5"), 200);
    EXPECT_EQ(Add(kClassicWrite, "Bob%7C2", "9"), 200);
    // The other instance looks at the board's version at most once a second.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (otherPipe() != Pipe() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(otherPipe(), Pipe());
    EXPECT_EQ(Ranking(otherPipe()), (Lines{"Bob|2|9", "Ann|1|5"}));
}

TEST_P(ServerProtocol, ASecondServiceCannotTakeAPortInUse) {
    lb::ServiceConfig config = TestConfig(database->Url());
    config.port = service->Port();
    lb::LeaderboardService second(config, service->Store(), nullptr);
    // Bind must report the taken port with -1 and leave the running service alone, which the
    // health check after it confirms.
    EXPECT_EQ(second.Bind(), -1);
    EXPECT_EQ(Get("/healthz"), 200);
}

// Runs each test once per database and uses BackendName to tell the two apart in the test names.
INSTANTIATE_TEST_SUITE_P(Databases, ServerProtocol, ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace

}  // namespace lbtest
