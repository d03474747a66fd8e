#pragma once
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server/Config.h"
#include "server/LeaderboardStore.h"
#include "server/Service.h"

namespace lbtest {

enum class Backend { Sqlite, Postgres };

std::string BackendName(const ::testing::TestParamInfo<Backend>& info);

// A database of the test's own: an SQLite file in a fresh folder, or a schema of its own on the
// PostgreSQL server named by CRATELUNE_LB_TEST_POSTGRES. Url() is empty when PostgreSQL is absent.
class TestDatabase {
public:
    explicit TestDatabase(Backend backend);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;
    const std::string& Url() const { return url_; }
    const std::string& Folder() const { return folder_; }

private:
    std::string url_;
    std::string folder_;
    std::string schema_;
};

inline constexpr const char* kClassicWrite = "TestClassicWriteCode_0123456789abcdefghijklm";
inline constexpr const char* kClassicRead = "0123456789abcdef01234567";
inline constexpr const char* kLatestWrite = "TestLatestWriteCode-0123456789abcdefghijklmn";
inline constexpr const char* kLatestRead = "fedcba9876543210fedcba98";

// Two boards with codes of the tests' own ("Classic" keeps the best score, "Latest" the latest),
// adds hardly rate-limited.
lb::ServiceConfig TestConfig(const std::string& db);

// The service on a free loopback port, in this process, until destroyed.
class RunningService {
public:
    explicit RunningService(lb::ServiceConfig config);
    ~RunningService();
    int Port() const { return port_; }
    httplib::Client Client() const;
    lb::LeaderboardStore& Store() { return *store_; }
    // The access log, complete once stopped (a request's line is written after its answer).
    std::string Log() {
        std::lock_guard lock(logMutex_);
        return log_;
    }
    void Stop();

private:
    lb::ServiceConfig config_;
    std::unique_ptr<lb::LeaderboardStore> store_;
    std::mutex logMutex_;
    std::string log_;
    std::unique_ptr<lb::LeaderboardService> service_;
    std::thread thread_;
    int port_ = -1;
};

// A fresh database for each test, for each backend; the PostgreSQL half is skipped, saying so,
// when no server is named.
class ServiceTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override;
    // Starts (or restarts) the service with the settings changed by `tune`.
    template <typename F>
    void Start(F&& tune) {
        service.reset();
        lb::ServiceConfig config = TestConfig(database->Url());
        tune(config);
        service = std::make_unique<RunningService>(config);
    }
    void Start() {
        Start([](lb::ServiceConfig&) {});
    }

    // GET through cpp-httplib's client; the status, or -1 for no answer.
    int Get(const std::string& path, std::string* body = nullptr, httplib::Headers headers = {});
    int Add(const std::string& code, const std::string& escapedName, const std::string& score,
            std::string* body = nullptr);
    std::string Pipe(const std::string& readCode = kClassicRead);

    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<RunningService> service;
};

}  // namespace lbtest
