/*
 * Keeps boards, their entries and an archive in a SQL database through one connection, which
 * mutex_ lets one thread use at a time. Changes run through InTransaction, which holds the mutex
 * from begin to commit or rollback; plain reads take the mutex themselves. A board's version ties
 * the parts together: Add, Remove and Reset raise it in the same transaction as the change, and
 * Add also uses the new version as the entry's place among equal scores. Migrate has to run before
 * the other calls, since it creates the tables they use.
 */
#include "server/LeaderboardStore.h"

#include <array>
#include <charconv>

namespace lb {

namespace {

// Each step is run once, in order, and recorded in lb_schema; a step is never changed once shipped.
constexpr std::array<std::string_view, 5> kMigrationOne = {
    "CREATE TABLE lb_boards (name TEXT PRIMARY KEY, version BIGINT NOT NULL DEFAULT 0)",
    "CREATE TABLE lb_entries (board TEXT NOT NULL REFERENCES lb_boards (name), name TEXT NOT NULL, "
    "score INTEGER NOT NULL, achieved_at BIGINT NOT NULL, seq BIGINT NOT NULL, PRIMARY KEY (board, name))",
    "CREATE INDEX lb_entries_rank ON lb_entries (board, score DESC, seq)",
    "CREATE TABLE lb_archive (board TEXT NOT NULL, name TEXT NOT NULL, score INTEGER NOT NULL, "
    "achieved_at BIGINT NOT NULL, archived_at BIGINT NOT NULL)",
    "CREATE INDEX lb_archive_board ON lb_archive (board, archived_at)",
};

// Rows arrive as text. The whole text must be one number, so an empty value or trailing characters
// throw instead of passing as a wrong count or version.
std::int64_t ToInt(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) throw StorageError("the database holds a non-number");
    return value;
}

}  // namespace

LeaderboardStore::LeaderboardStore(std::unique_ptr<SqlConnection> connection) : db_(std::move(connection)) {}

template <typename F>
auto LeaderboardStore::InTransaction(F&& work) {
    // The mutex is not recursive, so work must not call the public methods, which lock it again;
    // BumpVersion takes no lock for that reason. An ordinary return from work commits, even when
    // it reports that nothing changed, and an exception from work or Commit rolls back and goes on
    // to the caller.
    std::lock_guard lock(mutex_);
    db_->Begin();
    try {
        auto result = work();
        db_->Commit();
        return result;
    } catch (...) {
        db_->Rollback();
        throw;
    }
}

void LeaderboardStore::Migrate() {
    InTransaction([&] {
        // Taken before the schema is looked at: of several instances starting together, the later
        // ones wait here and then find the steps already recorded. With no lock statement from the
        // connection, this is skipped.
        if (const auto lock = db_->MigrationLock()) db_->Query(*lock);
        db_->Query("CREATE TABLE IF NOT EXISTS lb_schema (version INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL)");
        // COALESCE turns the NULL of an empty lb_schema into 0, so a new database counts as
        // version 0.
        const auto rows = db_->Query("SELECT COALESCE(MAX(version), 0) FROM lb_schema");
        const std::int64_t current = ToInt(rows.at(0).at(0));
        if (current > kSchemaVersion)
            throw StorageError("the database's schema (version " + std::to_string(current) +
                               ") is newer than this program's");
        if (current < 1) {
            for (const auto statement : kMigrationOne) db_->Query(statement);
            // Recorded in the same transaction as the steps, so a failed step leaves no version
            // behind.
            db_->Query("INSERT INTO lb_schema (version, applied_at) VALUES (1, 0)");
        }
        // InTransaction stores the result of work in a variable, so work has to return some value.
        return 0;
    });
}

void LeaderboardStore::EnsureBoard(const std::string& board) {
    InTransaction([&] {
        // An existing board is left alone. Setting its version back to 0 would make later entries
        // reuse sequence numbers.
        db_->Query("INSERT INTO lb_boards (name, version) VALUES ($1, 0) ON CONFLICT (name) DO NOTHING", {board});
        return 0;
    });
}

void LeaderboardStore::BumpVersion(const std::string& board) {
    db_->Query("UPDATE lb_boards SET version = version + 1 WHERE name = $1", {board});
}

LeaderboardStore::AddOutcome LeaderboardStore::Add(const std::string& board, const std::string& name,
                                                   std::int32_t score, std::int64_t now, KeepPolicy keep) {
    return InTransaction([&] {
        // The board's row is locked first, so adds to one board take turns across instances and the
        // sequence that orders equal scores follows the order of the commits.
        const auto version =
            db_->Query("SELECT version FROM lb_boards WHERE name = $1" + std::string(db_->ForUpdate()), {board});
        if (version.empty()) return AddOutcome::NoBoard;
        const auto stored = db_->Query("SELECT score FROM lb_entries WHERE board = $1 AND name = $2", {board, name});
        if (!stored.empty()) {
            const std::int64_t old = ToInt(stored[0].at(0));
            // With Best, a stored 500 is kept against 500 or 300 and replaced by 501; otherwise
            // 300 replaces it too. An equal score is kept under both, so resending it does not
            // cost the player the earlier place.
            const bool replace = keep == KeepPolicy::Best ? score > old : score != old;
            if (!replace) return AddOutcome::Kept;
        }
        // A board at version 7 gives this entry seq 8 and moves to version 8 itself. Versions only
        // rise, so a later entry sorts behind an earlier one with the same score.
        const std::string seq = std::to_string(ToInt(version[0].at(0)) + 1);
        BumpVersion(board);
        // One statement serves both a new name and a better score, since (board, name) is the
        // primary key.
        db_->Query(
            "INSERT INTO lb_entries (board, name, score, achieved_at, seq) VALUES ($1, $2, $3, $4, $5) "
            "ON CONFLICT (board, name) DO UPDATE SET score = excluded.score, achieved_at = excluded.achieved_at, "
            "seq = excluded.seq",
            {board, name, std::to_string(score), std::to_string(now), seq});
        return AddOutcome::Stored;
    });
}

std::int64_t LeaderboardStore::Version(const std::string& board) {
    std::lock_guard lock(mutex_);
    const auto rows = db_->Query("SELECT version FROM lb_boards WHERE name = $1", {board});
    return rows.empty() ? -1 : ToInt(rows[0].at(0));
}

std::vector<Entry> LeaderboardStore::Entries(const std::string& board) {
    std::lock_guard lock(mutex_);
    const auto rows = db_->Query(
        "SELECT name, score, achieved_at FROM lb_entries WHERE board = $1 ORDER BY score DESC, seq ASC", {board});
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    // Add takes scores as int32, so the narrowing keeps the values it wrote.
    for (const auto& row : rows)
        entries.push_back({row.at(0), static_cast<std::int32_t>(ToInt(row.at(1))), ToInt(row.at(2))});
    return entries;
}

std::vector<BoardInfo> LeaderboardStore::Boards() {
    std::lock_guard lock(mutex_);
    // Counting in a subquery keeps boards without entries in the list, with a count of 0.
    const auto rows = db_->Query(
        "SELECT b.name, (SELECT COUNT(*) FROM lb_entries e WHERE e.board = b.name), b.version FROM lb_boards b "
        "ORDER BY b.name");
    std::vector<BoardInfo> boards;
    for (const auto& row : rows) boards.push_back({row.at(0), ToInt(row.at(1)), ToInt(row.at(2))});
    return boards;
}

// Versions start at 0 and only rise, so -1 can only mean a missing board. Version takes the lock
// here.
bool LeaderboardStore::HasBoard(const std::string& board) { return Version(board) >= 0; }

bool LeaderboardStore::Remove(const std::string& board, const std::string& name) {
    return InTransaction([&] {
        // RETURNING yields a row for the deleted entry, so an empty result means there was none,
        // and the version stays put.
        const auto found =
            db_->Query("DELETE FROM lb_entries WHERE board = $1 AND name = $2 RETURNING name", {board, name});
        if (found.empty()) return false;
        BumpVersion(board);
        return true;
    });
}

std::int64_t LeaderboardStore::Reset(const std::string& board, std::int64_t now) {
    return InTransaction([&] {
        // The copy must come before the delete, which would leave nothing to archive. The cast
        // gives the text parameter the column's type inside the SELECT.
        db_->Query(
            "INSERT INTO lb_archive (board, name, score, achieved_at, archived_at) "
            "SELECT board, name, score, achieved_at, CAST($2 AS BIGINT) FROM lb_entries WHERE board = $1",
            {board, std::to_string(now)});
        const auto removed = db_->Query("DELETE FROM lb_entries WHERE board = $1 RETURNING name", {board});
        // Raised even when the board was already empty, which costs caches one extra rebuild.
        BumpVersion(board);
        return static_cast<std::int64_t>(removed.size());
    });
}

void LeaderboardStore::Ping() {
    // Waits for a transaction in progress, as it shares the same connection.
    std::lock_guard lock(mutex_);
    db_->Query("SELECT 1");
}

}  // namespace lb
