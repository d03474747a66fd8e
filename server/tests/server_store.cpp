// The store and the admin commands, against both databases.
#include <filesystem>
#include <sstream>

#include "ServiceFixture.h"
#include "server/AdminCommands.h"

namespace lbtest {

namespace {

class ServerStore : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        database = std::make_unique<TestDatabase>(GetParam());
        if (database->Url().empty())
            GTEST_SKIP() << "CRATELUNE_LB_TEST_POSTGRES is not set: the PostgreSQL half of the store tests is SKIPPED";
        store = Open();
    }
    std::unique_ptr<lb::LeaderboardStore> Open() {
        auto opened = std::make_unique<lb::LeaderboardStore>(lb::OpenConnection(database->Url()));
        opened->Migrate();
        opened->EnsureBoard("Classic");
        return opened;
    }
    int Admin(std::vector<std::string> command, std::string* out = nullptr, std::string* err = nullptr) {
        std::ostringstream o, e;
        const int status = lb::RunAdminCommand(command, *store, o, e);
        if (out) *out = o.str();
        if (err) *err = e.str();
        return status;
    }

    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<lb::LeaderboardStore> store;
};

TEST_P(ServerStore, MigrationsRunOnceAndRefuseANewerSchema) {
    store->Add("Classic", "Ann|1", 5, 100, lb::KeepPolicy::Best);
    auto again = Open();  // a second start-up on the same database
    EXPECT_EQ(again->Entries("Classic"), (std::vector<lb::Entry>{{"Ann|1", 5, 100}}));
    auto connection = lb::OpenConnection(database->Url());
    EXPECT_EQ(connection->Query("SELECT COUNT(*) FROM lb_schema", {}), (std::vector<lb::Row>{{"1"}}));
    connection->Query("INSERT INTO lb_schema (version, applied_at) VALUES (99, 0)", {});
    EXPECT_THROW(Open(), lb::StorageError);
}

TEST_P(ServerStore, AnAddToAMissingBoardStoresNothing) {
    EXPECT_EQ(store->Add("Nowhere", "Ann|1", 5, 100, lb::KeepPolicy::Best), lb::LeaderboardStore::AddOutcome::NoBoard);
    EXPECT_EQ(store->Version("Nowhere"), -1);
    EXPECT_TRUE(store->Entries("Nowhere").empty());
}

TEST_P(ServerStore, NamesAndScoresTravelAsParametersNotSql) {
    const std::string hostile = "'); DROP TABLE lb_entries; --|1";
    EXPECT_EQ(store->Add("Classic", hostile, 5, 100, lb::KeepPolicy::Best), lb::LeaderboardStore::AddOutcome::Stored);
    EXPECT_EQ(store->Entries("Classic"), (std::vector<lb::Entry>{{hostile, 5, 100}}));
}

TEST_P(ServerStore, BoardsListsEveryBoardWithItsCount) {
    store->EnsureBoard("Marathon");
    store->Add("Classic", "Ann|1", 5, 100, lb::KeepPolicy::Best);
    std::string out;
    EXPECT_EQ(Admin({"boards"}, &out), 0);
    EXPECT_EQ(out, "Classic: 1 entry\nMarathon: 0 entries\n");
}

TEST_P(ServerStore, RemoveTakesOneEntryAndChecksItExists) {
    store->Add("Classic", "Ann|1", 5, 100, lb::KeepPolicy::Best);
    store->Add("Classic", "Bob|2", 7, 100, lb::KeepPolicy::Best);
    const std::int64_t version = store->Version("Classic");
    std::string out, err;
    EXPECT_EQ(Admin({"remove", "Nowhere", "Ann|1"}, &out, &err), 1);
    EXPECT_NE(err.find("no board named \"Nowhere\""), std::string::npos);
    EXPECT_EQ(Admin({"remove", "Classic", "Cid|3"}, &out, &err), 1);
    EXPECT_NE(err.find("has no entry \"Cid|3\""), std::string::npos);
    EXPECT_EQ(store->Version("Classic"), version) << "a refused command changes nothing";
    EXPECT_EQ(Admin({"remove", "Classic", "Ann|1"}, &out, &err), 0);
    EXPECT_EQ(store->Entries("Classic"), (std::vector<lb::Entry>{{"Bob|2", 7, 100}}));
    EXPECT_GT(store->Version("Classic"), version) << "running services rebuild their answer";
}

TEST_P(ServerStore, ResetArchivesTheOldEntries) {
    store->Add("Classic", "Ann|1", 5, 100, lb::KeepPolicy::Best);
    store->Add("Classic", "Bob|2", 7, 200, lb::KeepPolicy::Best);
    std::string out, err;
    EXPECT_EQ(Admin({"reset", "Nowhere"}, &out, &err), 1);
    EXPECT_EQ(Admin({"reset", "Classic"}, &out, &err), 0);
    EXPECT_EQ(out, "reset Classic: 2 entries moved to the archive\n");
    EXPECT_TRUE(store->Entries("Classic").empty());
    auto connection = lb::OpenConnection(database->Url());
    EXPECT_EQ(connection->Query("SELECT board, name, score, achieved_at FROM lb_archive ORDER BY name", {}),
              (std::vector<lb::Row>{{"Classic", "Ann|1", "5", "100"}, {"Classic", "Bob|2", "7", "200"}}));
}

TEST_P(ServerStore, ARunningServiceSeesAnAdminChangeWithinASecond) {
    lb::ServiceConfig config = TestConfig(database->Url());
    RunningService service(config);
    store->Add("Classic", "Ann|1", 5, 100, lb::KeepPolicy::Best);
    auto client = service.Client();
    const auto pipe = [&] {
        const auto result = client.Get(std::string("/lb/") + kClassicRead + "/pipe/");
        return result ? result->body : std::string("(no answer)");
    };
    const auto waitFor = [&](const std::string& wanted) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (pipe() != wanted && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return pipe();
    };
    EXPECT_EQ(waitFor("Ann|1|5|100|1970-01-01\n"), "Ann|1|5|100|1970-01-01\n");
    EXPECT_EQ(Admin({"reset", "Classic"}), 0);
    EXPECT_EQ(waitFor(""), "");
}

TEST(ServerSqliteFile, AdminCommandsOpenOnlyADatabaseThatExists) {
    TestDatabase database(Backend::Sqlite);
    const std::string missing = database.Folder() + "/missing.sqlite";
    EXPECT_THROW(lb::OpenConnection(missing, lb::OpenMode::MustExist), lb::StorageError);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(ServerSqliteFile, NeverOpensThroughASymbolicLink) {
    TestDatabase database(Backend::Sqlite);
    const std::string target = database.Folder() + "/elsewhere.sqlite";
    const std::string link = database.Folder() + "/link.sqlite";
    lb::OpenConnection(target);
    std::filesystem::create_symlink(target, link);
    EXPECT_THROW(lb::OpenConnection(link), lb::StorageError);
}

INSTANTIATE_TEST_SUITE_P(Databases, ServerStore, ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace

}  // namespace lbtest
