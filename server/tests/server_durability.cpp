// The service as its own process: every acknowledged add survives kill -9, and SIGTERM stops it
// cleanly while adds stream in.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "ServiceFixture.h"
#include "support/FreeLoopbackPort.h"

// POSIX leaves it to the program to declare this. posix_spawn takes the environment as an
// argument, and passing this one gives the child the same variables as the test.
extern char** environ;

namespace lbtest {

namespace {

// The "n" keeps the two numbers apart: thread 1 with 23 gives "T1n23" and thread 12 with 3 gives
// "T12n3", where both would otherwise read "T123".
std::string AdderName(int thread, int i) {
    std::string name = "T";
    name += std::to_string(thread);
    name += "n";
    name += std::to_string(i);
    return name;
}

// Owns one child process running the service binary. pid_ is above 0 while there is a child to
// signal or reap, and -1 when the spawn failed or Wait has collected it.
class ServiceProcess {
public:
    // The rate limits are set far above what the adders can send, so that a 429 does not thin out
    // the stream of adds.
    ServiceProcess(const std::string& db, int port, const std::string& logPath) : port_(port) {
        const std::string board = std::string("Classic ") + kClassicWrite + " " + kClassicRead;
        const std::string listen = "127.0.0.1:" + std::to_string(port);
        std::vector<std::string> args = {
            CRATELUNE_LB_BINARY, "--db",   db, "--listen", listen, "--board", board, "--rate-burst", "100000",
            "--rate-per-minute", "6000000"};
        std::vector<char*> argv;
        // argv points into the strings of args, so args must be complete before this loop and stay
        // unchanged until posix_spawn returns.
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // Appending lets a second process on the same log path write after the first, so the log
        // of a restart still shows what came before it. Standard error is then duplicated from the
        // opened file, which is why this action comes first.
        posix_spawn_file_actions_addopen(&files, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~ServiceProcess() {
        // The check matters: kill with pid -1 would signal every process the user may signal.
        // Waiting after the kill reaps the child, so no zombie stays behind.
        if (pid_ > 0) Signal(SIGKILL), Wait(std::chrono::seconds(10));
    }

    bool WaitUntilServing() {
        httplib::Client client("127.0.0.1", port_);
        client.set_connection_timeout(0, 200'000);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < giveUp) {
            if (const auto result = client.Get("/healthz"); result && result->status == 200) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // Needs a child that Wait has not yet collected.
    void Signal(int signal) const { kill(pid_, signal); }
    // The exit status, or -1 when it did not end in time.
    int Wait(std::chrono::seconds limit) {
        const auto giveUp = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < giveUp) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                // Once reaped, the pid may be given to another process, so it is forgotten here
                // and the destructor leaves it alone.
                pid_ = -1;
                // A death by signal is reported the way shells do it: SIGKILL is 9, so the result
                // is 137.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    int port_;
};

// Adders on a few threads, each with names of its own, counting what was acknowledged.
class AddStream {
public:
    explicit AddStream(int port) {
        for (int t = 0; t < 4; ++t)
            threads_.emplace_back([this, port, t] {
                httplib::Client client("127.0.0.1", port);
                // Bounds the wait for an answer that never comes, and with it the time Join can
                // take.
                client.set_read_timeout(5, 0);
                for (int i = 0; !stop_; ++i) {
                    const std::string typed = AdderName(t, i);
                    const auto result =
                        client.Get(std::string("/lb/") + kClassicWrite + "/add/" + typed + "%7C1/" + std::to_string(i));
                    // An add whose answer was lost is not counted, although the service may have
                    // stored it.
                    if (!result) return;  // the service is gone
                    if (result->status == 200) {
                        std::lock_guard lock(mutex_);
                        acknowledged_.insert(typed + "|1");
                    }
                }
            });
    }
    ~AddStream() { Join(); }
    std::size_t Count() {
        std::lock_guard lock(mutex_);
        return acknowledged_.size();
    }
    bool WaitForCount(std::size_t count) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Count() < count && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return Count() >= count;
    }
    // Runs twice when a test calls it before the destructor does; the joinable check makes the
    // second call harmless. With the threads ended, the set can be read without the lock.
    std::set<std::string> Join() {
        stop_ = true;
        for (auto& thread : threads_)
            if (thread.joinable()) thread.join();
        return acknowledged_;
    }

private:
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::set<std::string> acknowledged_;
    std::vector<std::thread> threads_;
};

// Returns an empty set when the service gives no 200, which makes the callers' lookups fail
// instead of passing unnoticed.
std::set<std::string> NamesOnTheBoard(int port) {
    httplib::Client client("127.0.0.1", port);
    const auto result = client.Get(std::string("/lb/") + kClassicRead + "/pipe/");
    std::set<std::string> names;
    if (!result || result->status != 200) return names;
    std::istringstream lines(result->body);
    for (std::string line; std::getline(lines, line);) {
        // Cuts at the second "|": in "T0n7|1|7|..." it is at index 6, which leaves "T0n7|1", the
        // form AddStream records.
        const std::size_t second = line.find('|', line.find('|') + 1);
        names.insert(line.substr(0, second));
    }
    return names;
}

class ServerDurability : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        database = std::make_unique<TestDatabase>(GetParam());
        // Skipping leaves SetUp before logFolder is set, so TearDown has to cope with an empty
        // path.
        if (database->Url().empty())
            GTEST_SKIP() << "CRATELUNE_LB_TEST_POSTGRES is not set: the PostgreSQL half of the durability tests is "
                            "SKIPPED";
        logFolder = std::filesystem::temp_directory_path() / ("cratelune_lb_log_" + std::to_string(getpid()));
        std::filesystem::create_directories(logFolder);
        log = (logFolder / (BackendName({GetParam(), 0}) + ".log")).string();
    }
    void TearDown() override {
        if (!logFolder.empty()) std::filesystem::remove_all(logFolder);
    }
    std::string ServiceLog() const {
        std::ifstream in(log);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::unique_ptr<TestDatabase> database;
    std::filesystem::path logFolder;
    std::string log;
};

TEST_P(ServerDurability, EveryAcknowledgedAddOutlivesKillNine) {
    const int port = FreeLoopbackPort();
    std::set<std::string> acknowledged;
    {
        ServiceProcess service(database->Url(), port, log);
        ASSERT_TRUE(service.WaitUntilServing()) << ServiceLog();
        // Declared after the service and so destroyed before it: if an ASSERT below returns early,
        // the adders are joined first and the process is killed afterwards.
        AddStream adds(port);
        ASSERT_TRUE(adds.WaitForCount(300));
        service.Signal(SIGKILL);
        EXPECT_EQ(service.Wait(std::chrono::seconds(10)), 128 + SIGKILL);
        acknowledged = adds.Join();
    }
    // The same database and port, so what this process lists can only come from what the killed
    // one had stored.
    ServiceProcess again(database->Url(), port, log);
    ASSERT_TRUE(again.WaitUntilServing()) << ServiceLog();
    const auto stored = NamesOnTheBoard(port);
    for (const auto& name : acknowledged) EXPECT_TRUE(stored.contains(name)) << name << " was acknowledged and lost";
    // More may be stored than was acknowledged, since the kill can fall between storing an add and
    // answering it.
    EXPECT_GE(stored.size(), acknowledged.size());
}

TEST_P(ServerDurability, SigtermStopsCleanlyAndKeepsWhatItAcknowledged) {
    const int port = FreeLoopbackPort();
    std::set<std::string> acknowledged;
    {
        ServiceProcess service(database->Url(), port, log);
        ASSERT_TRUE(service.WaitUntilServing()) << ServiceLog();
        AddStream adds(port);
        ASSERT_TRUE(adds.WaitForCount(100));
        service.Signal(SIGTERM);
        // Exit status 0 shows that the service ended by itself; a death from the signal would give
        // 128 + SIGTERM instead.
        EXPECT_EQ(service.Wait(std::chrono::seconds(20)), 0) << ServiceLog();
        acknowledged = adds.Join();
    }
    EXPECT_NE(ServiceLog().find("cratelune_lb: stopped"), std::string::npos) << ServiceLog();
    ServiceProcess again(database->Url(), port, log);
    ASSERT_TRUE(again.WaitUntilServing()) << ServiceLog();
    const auto stored = NamesOnTheBoard(port);
    for (const auto& name : acknowledged) EXPECT_TRUE(stored.contains(name)) << name << " was acknowledged and lost";
}

// The program with these arguments, its output thrown away; its exit status, or -1.
int RunProgram(std::vector<std::string> args) {
    args.insert(args.begin(), CRATELUNE_LB_BINARY);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const bool spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    // The order of the tests matters: after a failed spawn pid is no child of ours, so waitpid
    // must not be reached. A program ended by a signal also gives -1, which matches no expected
    // status.
    if (!spawned || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(ServerProgram, RefusesToStartOrActWithoutMakingADatabase) {
    TestDatabase database(Backend::Sqlite);
    // The folder exists but this file does not, and after each run it still must not. Status 2
    // stands for arguments or settings that are refused, 1 for a command that finds no database.
    const std::string db = database.Folder() + "/never.sqlite";
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"--db", db}, 2},                                 // no boards to serve
        {{"--db", db, "--listen", "127.0.0.1:70000"}, 2},  // a bad option
        {{"--db", db, "boards"}, 1},                       // admin commands need a database that exists
        {{"--db", db, "reset", "Classic"}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunProgram(c.args), c.status) << c.args.back();
        EXPECT_FALSE(std::filesystem::exists(db)) << c.args.back();
    }
}

INSTANTIATE_TEST_SUITE_P(Databases, ServerDurability, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

}  // namespace

}  // namespace lbtest
