/*
 * Runs SQL on one SQLite file and returns every row as text. The constructor opens the file and
 * sets its journal, sync and foreign key modes through Query, the same path later statements take:
 * prepare, bind, step to the end, finalize. SQLite failures become StorageError.
 */
#include "server/SqliteConnection.h"

#include <sqlite3.h>

#include <cstdio>

namespace lb {

namespace {

StorageError Failure(sqlite3* db, std::string_view what) {
    return StorageError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, bool create) {
    // NOFOLLOW: the file is never reached through a symbolic link.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the message and must be closed, so
        // the message is copied out first.
        const StorageError error = Failure(db_, "cannot open " + path);
        sqlite3_close(db_);
        throw error;
    }
    sqlite3_busy_timeout(db_, 10'000);
    // The destructor does not run when a constructor throws, so the handle is closed by hand here.
    try {
        const auto mode = Query("PRAGMA journal_mode=WAL", {});
        if (mode.empty() || mode[0].empty() || mode[0][0] != "wal") throw StorageError("cannot use WAL on " + path);
        Query("PRAGMA synchronous=FULL", {});
        Query("PRAGMA foreign_keys=ON", {});
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

std::vector<Row> SqliteConnection::Query(std::string_view sql, const std::vector<std::string>& params) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
        throw Failure(db_, "cannot prepare a statement");
    // Finalizes on every way out, throws included; a statement left open would make sqlite3_close
    // refuse.
    struct Finalize {
        sqlite3_stmt* s;
        ~Finalize() { sqlite3_finalize(s); }
    } finalize{statement};
    // SQLite numbers "$N" by first appearance, so each is bound by its name.
    const int count = sqlite3_bind_parameter_count(statement);
    // In "VALUES ($2, $1)" index 1 is named "$2" and so takes params[1].
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(statement, i);
        std::size_t n = 0;
        if (!name || name[0] != '$' || std::sscanf(name + 1, "%zu", &n) != 1 || n < 1 || n > params.size())
            throw StorageError("a statement's parameters do not match");
        const std::string& value = params[n - 1];
        if (sqlite3_bind_text(statement, i, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            throw Failure(db_, "cannot bind a parameter");
    }
    std::vector<Row> rows;
    for (;;) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) throw Failure(db_, "a statement failed");
        Row row;
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            // A NULL column becomes an empty string, so callers cannot tell the two apart.
            row.emplace_back(text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, c)))
                                  : std::string());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace lb
