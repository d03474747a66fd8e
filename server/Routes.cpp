/*
 * Maps a raw request target to a board operation and writes the answer. Handle drops the query,
 * answers the health check, splits the rest into decoded segments, then passes "add" to Add, which
 * knows the write codes, and the rest to Pipe by way of the read codes. Add runs limiter, code,
 * name, score and store in that order, and tells the cache when an entry was stored. Pipe answers
 * from a const snapshot that the response holds until it is sent. The code maps are filled at
 * construction and only read afterwards, so lookups need no lock.
 */
#include "server/Routes.h"

#include <httplib.h>

#include <ctime>

#include "server/EntryRules.h"
#include "server/Gzip.h"

namespace lb {

namespace {

constexpr const char* kText = "text/plain; charset=utf-8";
// The longest route has 4 pieces. A path of 8 is still split and then judged by the routes; a
// ninth piece makes Segments fail.
constexpr std::size_t kMaxSegments = 8;

void Answer(httplib::Response& response, int status, const std::string& text) {
    response.status = status;
    response.set_content(text + "\n", kText);
}

void NotFound(httplib::Response& response) { Answer(response, 404, "not found"); }

// The target's path after the base, split at "/" and each piece decoded once; a "/" escaped as
// %2F stays inside its piece. False for a broken escape or too many pieces.
bool Segments(std::string_view path, std::vector<std::string>& out) {
    // On success out holds at least one piece, which Handle relies on when it reads segments[0]:
    // an empty path gives one empty piece, and "code/pipe/" gives "code", "pipe" and "".
    while (true) {
        if (out.size() == kMaxSegments) return false;
        const std::size_t slash = path.find('/');
        auto decoded = PercentDecode(path.substr(0, slash));
        if (!decoded) return false;
        out.push_back(std::move(*decoded));
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

// Sends a slice of a snapshot the snapshot itself keeps alive, without a copy.
void Serve(httplib::Response& response, std::shared_ptr<const BoardSnapshot> snapshot, std::string_view text) {
    response.status = 200;
    // cpp-httplib takes a provider of length 0 for one of unknown length.
    if (text.empty()) return response.set_content("", kText);
    // The view must point into this snapshot's own memory. The lambda's shared_ptr keeps that
    // memory alive after the handler has returned, even if the cache has moved on to a newer
    // snapshot by then.
    response.set_content_provider(text.size(), kText,
                                  [snapshot, text](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      return sink.write(text.data() + offset, std::min(length, text.size() - offset));
                                  });
}

}  // namespace

// The maps point into config.boards, so the config must outlive this object and its board list
// must not change. If two boards share a code, emplace keeps the first.
Routes::Routes(const ServiceConfig& config, LeaderboardStore& store, PipeCache& cache)
    : config_(config), store_(store), cache_(cache), limiter_(config.rateBurst, config.ratePerMinute) {
    for (const auto& board : config_.boards) {
        byWriteCode_.emplace(board.writeCode, &board);
        byReadCode_.emplace(board.readCode, &board);
    }
}

void Routes::Handle(const httplib::Request& request, httplib::Response& response) {
    std::string_view target = request.target;
    target = target.substr(0, target.find('?'));
    if (target == "/healthz") {
        try {
            store_.Ping();
            Answer(response, 200, "ok");
        } catch (const StorageError&) {
            Answer(response, 503, "storage unavailable");
        }
        return;
    }
    std::vector<std::string> segments;
    if (!target.starts_with(config_.base)) return NotFound(response);
    // The prefix test above guarantees that substr starts inside the target.
    if (!Segments(target.substr(config_.base.size()), segments)) return Answer(response, 400, "bad path");
    if (segments.size() >= 2 && segments[1] == "add") return Add(request, response, segments);
    // A read code followed by "add" never gets here, so it cannot write: Add looks it up among the
    // write codes and answers 404.
    const auto board = byReadCode_.find(segments[0]);
    if (board == byReadCode_.end() || segments.size() < 2) return NotFound(response);
    Pipe(request, response, *board->second, segments);
}

void Routes::Add(const httplib::Request& request, httplib::Response& response,
                 const std::vector<std::string>& segments) {
    // Before the code is looked at, so guessing codes is as slow as adding.
    if (!limiter_.Allow(request.remote_addr)) {
        response.set_header("Retry-After", "60");
        return Answer(response, 429, "too many adds; try again later");
    }
    // An unknown code and a wrong number of pieces get the same answer. The count also guards the
    // reads of segments[2] and segments[3].
    const auto board = byWriteCode_.find(segments[0]);
    if (board == byWriteCode_.end() || segments.size() != 4) return NotFound(response);
    const std::string& name = segments[2];
    if (const std::string problem = NameProblem(name); !problem.empty()) return Answer(response, 400, problem);
    std::string problem;
    const auto score = ParseScore(segments[3], &problem);
    if (!score) return Answer(response, 400, problem);
    const BoardConfig& config = *board->second;
    try {
        const auto outcome = store_.Add(config.name, name, *score, std::time(nullptr), config.keep);
        // The code matched a configured board, so a board absent from the store is the service's
        // trouble: 503, not 404.
        if (outcome == LeaderboardStore::AddOutcome::NoBoard) return Answer(response, 503, "storage unavailable");
        if (outcome == LeaderboardStore::AddOutcome::Stored) cache_.Changed(config.name);
        Answer(response, 200, "OK");
    } catch (const StorageError&) {
        Answer(response, 503, "storage unavailable");
    }
}

void Routes::Pipe(const httplib::Request& request, httplib::Response& response, const BoardConfig& board,
                  const std::vector<std::string>& segments) {
    const std::string& kind = segments[1];
    // Both "pipe" and "pipe/" ask for the whole board; the second has an empty third piece.
    const bool whole = kind == "pipe" && (segments.size() == 2 || (segments.size() == 3 && segments[2].empty()));
    const bool page = kind == "pipe" && segments.size() == 4;
    const bool around = kind == "pipe-around" && segments.size() == 4;
    if (!whole && !page && !around) return NotFound(response);

    std::shared_ptr<const BoardSnapshot> snapshot;
    try {
        snapshot = cache_.Get(board.name);
    } catch (const StorageError&) {
        return Answer(response, 503, "storage unavailable");
    }
    if (!snapshot) return NotFound(response);
    response.set_header("Cache-Control", "no-cache");
    if (whole) {
        // Set for the plain body too, so that a shared cache keeps the two encodings apart.
        response.set_header("Vary", "Accept-Encoding");
        if (AcceptsGzip(request.get_header_value("Accept-Encoding"))) {
            response.set_header("Content-Encoding", "gzip");
            return Serve(response, snapshot, snapshot->gzipped);
        }
        return Serve(response, snapshot, snapshot->body);
    }
    std::size_t first = 0, count = 0;
    if (page) {
        const auto start = ParseBounded(segments[2], std::size_t{1} << 31);
        const auto wanted = ParseBounded(segments[3], kMaxPageCount);
        if (!start || !wanted) return Answer(response, 400, "start is a rank from 0, count is 0 to 1000");
        // A start past the end is accepted: rank 50 on a board of 10 entries sends X-First-Rank
        // 11.
        first = *start;
        count = *wanted;
    } else {
        const auto side = ParseBounded(segments[3], kMaxAroundCount);
        if (!side) return Answer(response, 400, "count is 0 to 100");
        const auto found = snapshot->indexOf.find(segments[2]);
        if (found == snapshot->indexOf.end()) return Answer(response, 404, "not on the board");
        // The min keeps the unsigned subtraction from wrapping at the top. Index 3 with 5 a side
        // gives first 0 and count 3 - 0 + 1 + 5 = 9; index 10 with 2 a side gives first 8 and
        // count 5.
        first = found->second - std::min(found->second, *side);
        count = found->second - first + 1 + *side;
    }
    // The 1-based rank of the first line, since the lines carry none.
    response.set_header("X-First-Rank", std::to_string(std::min(first, snapshot->Size()) + 1));
    Serve(response, snapshot, snapshot->Lines(first, count));
}

}  // namespace lb
