/*
 * Picks the database kind from the prefix of the connection string, and undoes a transaction
 * without raising a second error.
 */
#include "server/SqlConnection.h"

#include "server/PostgresConnection.h"
#include "server/SqliteConnection.h"

namespace lb {

// Being noexcept, it would end the process on any exception but StorageError.
void SqlConnection::Rollback() noexcept {
    try {
        Query("ROLLBACK");
    } catch (const StorageError&) {
        // The connection is gone, and its transaction with it.
    }
}

std::unique_ptr<SqlConnection> OpenConnection(const std::string& db, OpenMode mode) {
    if (db.starts_with("postgres://") || db.starts_with("postgresql://"))
        return std::make_unique<PostgresConnection>(db);
    return std::make_unique<SqliteConnection>(db, mode == OpenMode::CreateIfMissing);
}

}  // namespace lb
