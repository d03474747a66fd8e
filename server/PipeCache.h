#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/LeaderboardStore.h"

namespace lb {

// A board's answer, built once: every line, the same gzipped, and where each line starts.
struct BoardSnapshot {
    std::int64_t version = -1;
    std::string body;
    std::string gzipped;
    std::vector<std::size_t> lineStart;                    // one per entry, and the body's size at the end
    std::unordered_map<std::string, std::size_t> indexOf;  // name -> 0-based rank

    std::size_t Size() const { return lineStart.size() - 1; }
    // Lines [first, first + count) clipped to the board.
    std::string_view Lines(std::size_t first, std::size_t count) const;

    static std::shared_ptr<const BoardSnapshot> Build(std::int64_t version, const std::vector<Entry>& entries);
};

// One line of the pipe answer: typed name|tag|score|seconds|YYYY-MM-DD, ending in a line feed.
std::string PipeLine(const Entry& entry);

// Serves each board's snapshot from memory. It asks the store whether the board's version moved at
// most once per recheck period (other instances' adds), and at once after an add of its own.
class PipeCache {
public:
    PipeCache(LeaderboardStore& store, const std::vector<std::string>& boards, std::chrono::milliseconds recheck);

    // Null for a board it does not serve; throws StorageError only when it has nothing to serve yet.
    std::shared_ptr<const BoardSnapshot> Get(const std::string& board);
    void Changed(const std::string& board);

private:
    struct Slot {
        std::mutex mutex;  // guards snapshot and due
        std::shared_ptr<const BoardSnapshot> snapshot;
        std::chrono::steady_clock::time_point due;
        std::uint64_t changes = 0;  // local adds, so one during a rebuild is not lost
        std::mutex refreshing;      // one reader asks the store, the others keep serving
    };
    std::shared_ptr<const BoardSnapshot> Refresh(const std::string& board, Slot& slot);

    LeaderboardStore& store_;
    std::chrono::milliseconds recheck_;
    std::map<std::string, std::unique_ptr<Slot>> slots_;  // fixed after construction
};

}  // namespace lb
