#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lb {

// A database that failed or cannot be reached; the request that met it is answered 503.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Row = std::vector<std::string>;

// One connection to SQLite or PostgreSQL behind the same statements: parameters are $1, $2, ...
// and always bound, never spliced into the text. Not for use by two threads at once.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    virtual std::vector<Row> Query(std::string_view sql, const std::vector<std::string>& params = {}) = 0;
    // A write transaction: the one writer at a time on SQLite, an ordinary one on PostgreSQL.
    virtual void Begin() = 0;
    void Commit() { Query("COMMIT"); }
    void Rollback() noexcept;
    // Appended to a SELECT that reads a row the transaction will change (row lock on PostgreSQL).
    virtual std::string_view ForUpdate() const = 0;
    // A statement that makes concurrent start-ups take their turns with the migrations, if needed.
    virtual std::optional<std::string_view> MigrationLock() const = 0;
};

enum class OpenMode { CreateIfMissing, MustExist };

// "postgres://..." or "postgresql://..." opens PostgreSQL, anything else is an SQLite file path
// (created only when asked: the admin commands act on a database that exists).
std::unique_ptr<SqlConnection> OpenConnection(const std::string& db, OpenMode mode = OpenMode::CreateIfMissing);

}  // namespace lb
