/*
 * Gives each test a database and a live service to talk to over HTTP. SetUp makes the
 * TestDatabase, skips the test if its URL is empty, and otherwise starts a RunningService, which
 * opens the store, migrates it, creates the boards, binds a port and serves on its own thread.
 * Get, Add and Pipe then send real requests to that port.
 */
#include "ServiceFixture.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "server/PostgresConnection.h"

namespace lbtest {

namespace {

const char* PostgresServer() {
    const char* url = std::getenv("CRATELUNE_LB_TEST_POSTGRES");
    // A variable set to nothing counts as unset.
    return url && *url ? url : nullptr;
}

}  // namespace

std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

TestDatabase::TestDatabase(Backend backend) {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart, the counter the databases within one:
    // "4711_0", "4711_1".
    const std::string unique = std::to_string(getpid()) + "_" + std::to_string(counter++);
    if (backend == Backend::Sqlite) {
        folder_ = (std::filesystem::temp_directory_path() / ("cratelune_lb_test_" + unique)).string();
        // Process ids come round again, so an earlier run may have left a folder of this name.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directory(folder_);
        url_ = folder_ + "/lb.sqlite";
        return;
    }
    const char* server = PostgresServer();
    if (!server) return;
    schema_ = "lbtest_" + unique;
    lb::PostgresConnection(server).Query("CREATE SCHEMA " + schema_, {});
    const std::string address = server;
    // "%3D" is an escaped "=". The option makes each connection opened with this URL use the new
    // schema, so the tables land there without being qualified.
    url_ = address + (address.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema_;
}

TestDatabase::~TestDatabase() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
    if (!schema_.empty()) {
        try {
            // Connects with the plain server address, not url_, whose search path names the schema
            // being dropped.
            lb::PostgresConnection(PostgresServer()).Query("DROP SCHEMA " + schema_ + " CASCADE", {});
        } catch (const lb::StorageError&) {
            // The throwaway server goes away with all its schemas anyway.
        }
    }
}

lb::ServiceConfig TestConfig(const std::string& db) {
    lb::ServiceConfig config;
    config.db = db;
    config.port = 0;
    config.threads = 16;
    config.rateBurst = 100000;
    config.ratePerMinute = 6000000;
    config.boards = {{"Classic", kClassicWrite, kClassicRead, lb::KeepPolicy::Best},
                     {"Latest", kLatestWrite, kLatestRead, lb::KeepPolicy::Latest}};
    return config;
}

RunningService::RunningService(lb::ServiceConfig config) : config_(std::move(config)) {
    store_ = std::make_unique<lb::LeaderboardStore>(lb::OpenConnection(config_.db));
    store_->Migrate();
    for (const auto& board : config_.boards) store_->EnsureBoard(board.name);
    // Lines may come from several request threads at once, hence the lock.
    service_ = std::make_unique<lb::LeaderboardService>(config_, *store_, [this](std::string_view line) {
        std::lock_guard lock(logMutex_);
        log_ += line;
    });
    // Bound here and not on the thread, so Port is known once the constructor returns and a
    // failure reaches the test as an exception.
    port_ = service_->Bind();
    if (port_ <= 0) throw std::runtime_error("no loopback port for the service");
    thread_ = std::thread([this] { service_->Run(); });
}

RunningService::~RunningService() { Stop(); }

void RunningService::Stop() {
    // Makes a second call harmless: a test may stop the service to read the full log, and the
    // destructor calls Stop again.
    if (!thread_.joinable()) return;
    service_->Stop();
    thread_.join();
}

httplib::Client RunningService::Client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(10, 0);
    client.set_connection_timeout(5, 0);
    client.set_url_encode(false);  // the tests send their paths byte for byte
    return client;
}

void ServiceTest::SetUp() {
    database = std::make_unique<TestDatabase>(GetParam());
    if (database->Url().empty())
        GTEST_SKIP() << "CRATELUNE_LB_TEST_POSTGRES is not set: the PostgreSQL half of the service tests is "
                        "SKIPPED (scripts/with-postgres.sh sets it)";
    Start();
}

int ServiceTest::Get(const std::string& path, std::string* body, httplib::Headers headers) {
    auto client = service->Client();
    const auto result = client.Get(path, headers);
    if (!result) return -1;
    if (body) *body = result->body;
    return result->status;
}

int ServiceTest::Add(const std::string& code, const std::string& escapedName, const std::string& score,
                     std::string* body) {
    // The name goes into the path as given, so the caller escapes it.
    return Get("/lb/" + code + "/add/" + escapedName + "/" + score, body);
}

std::string ServiceTest::Pipe(const std::string& readCode) {
    std::string body;
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value; on
    // failure the body is still returned.
    EXPECT_EQ(Get("/lb/" + readCode + "/pipe/", &body), 200);
    return body;
}

}  // namespace lbtest
