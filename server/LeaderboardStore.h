#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Config.h"
#include "server/SqlConnection.h"

namespace lb {

struct Entry {
    std::string name;  // typed name + "|" + tag
    std::int32_t score = 0;
    std::int64_t achievedAt = 0;  // seconds since 1970 of the score kept
    bool operator==(const Entry&) const = default;
};

struct BoardInfo {
    std::string name;
    std::int64_t entries = 0;
    std::int64_t version = 0;
};

// The boards' entries in SQLite or PostgreSQL, the same schema on both. Every change to a board
// raises its version, which tells each instance's pipe cache to rebuild. Safe from any thread.
class LeaderboardStore {
public:
    enum class AddOutcome { Stored, Kept, NoBoard };

    explicit LeaderboardStore(std::unique_ptr<SqlConnection> connection);

    // Brings the schema up to date; several instances may start at once.
    void Migrate();
    void EnsureBoard(const std::string& board);
    AddOutcome Add(const std::string& board, const std::string& name, std::int32_t score, std::int64_t now,
                   KeepPolicy keep);
    // -1 for a board that does not exist.
    std::int64_t Version(const std::string& board);
    // Best first; equal scores in the order they were reached.
    std::vector<Entry> Entries(const std::string& board);
    std::vector<BoardInfo> Boards();
    bool HasBoard(const std::string& board);
    // False when the board holds no such name.
    bool Remove(const std::string& board, const std::string& name);
    // Moves every entry of the board into the archive; returns how many.
    std::int64_t Reset(const std::string& board, std::int64_t now);
    void Ping();

    static constexpr int kSchemaVersion = 1;

private:
    template <typename F>
    auto InTransaction(F&& work);
    void BumpVersion(const std::string& board);

    std::mutex mutex_;
    std::unique_ptr<SqlConnection> db_;
};

}  // namespace lb
