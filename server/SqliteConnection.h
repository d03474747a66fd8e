#pragma once
#include <string>

#include "server/SqlConnection.h"

struct sqlite3;

namespace lb {

// A file in WAL mode with full syncs, so an acknowledged add survives a crash or a power cut.
class SqliteConnection : public SqlConnection {
public:
    SqliteConnection(const std::string& path, bool create);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    std::vector<Row> Query(std::string_view sql, const std::vector<std::string>& params) override;
    void Begin() override { Query("BEGIN IMMEDIATE", {}); }
    std::string_view ForUpdate() const override { return ""; }
    std::optional<std::string_view> MigrationLock() const override { return std::nullopt; }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace lb
