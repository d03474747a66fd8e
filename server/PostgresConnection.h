#pragma once
#include <string>

#include "server/SqlConnection.h"

struct pg_conn;

namespace lb {

// libpq with text parameters; a dropped connection is opened again on the next statement outside
// a transaction.
class PostgresConnection : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& url);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    std::vector<Row> Query(std::string_view sql, const std::vector<std::string>& params) override;
    void Begin() override { Query("BEGIN", {}); }
    std::string_view ForUpdate() const override { return " FOR UPDATE"; }
    std::optional<std::string_view> MigrationLock() const override { return "SELECT pg_advisory_xact_lock(7349115)"; }

private:
    pg_conn* conn_ = nullptr;
};

}  // namespace lb
