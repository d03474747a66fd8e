/*
 * Turns a board's entries into ready answers and keeps the latest one per board in memory. Get
 * serves the stored snapshot until its due time, then lets one reader run Refresh, which rebuilds
 * only if the store's version differs. Changed ends that period early. A published snapshot is
 * const and shared, so readers can go on using an old one after it is replaced.
 */
#include "server/PipeCache.h"

#include <ctime>

#include "server/Gzip.h"

namespace lb {

// The name already holds its tag, so "ann|x" with 500 points at second 86400 gives
// "ann|x|500|86400|1970-01-02". The date is in UTC.
std::string PipeLine(const Entry& entry) {
    const std::time_t seconds = static_cast<std::time_t>(entry.achievedAt);
    std::tm day{};
    char date[16] = "1970-01-01";
    if (gmtime_r(&seconds, &day)) std::strftime(date, sizeof date, "%Y-%m-%d", &day);
    return entry.name + "|" + std::to_string(entry.score) + "|" + std::to_string(entry.achievedAt) + "|" + date + "\n";
}

// The view points into body, so the caller must keep the snapshot alive while using it.
std::string_view BoardSnapshot::Lines(std::size_t first, std::size_t count) const {
    first = std::min(first, Size());
    // Clipping count before adding avoids overflow: with 10 lines, first 8 and count 5 end at 10.
    const std::size_t last = first + std::min(count, Size() - first);
    return std::string_view(body).substr(lineStart[first], lineStart[last] - lineStart[first]);
}

std::shared_ptr<const BoardSnapshot> BoardSnapshot::Build(std::int64_t version, const std::vector<Entry>& entries) {
    auto snapshot = std::make_shared<BoardSnapshot>();
    snapshot->version = version;
    snapshot->lineStart.reserve(entries.size() + 1);
    snapshot->indexOf.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        snapshot->lineStart.push_back(snapshot->body.size());
        snapshot->body += PipeLine(entries[i]);
        snapshot->indexOf.emplace(entries[i].name, i);
    }
    // The closing offset gives the last line its end, and makes Size() 0 rather than wrap around
    // for an empty board.
    snapshot->lineStart.push_back(snapshot->body.size());
    snapshot->gzipped = Gzip(snapshot->body);
    return snapshot;
}

PipeCache::PipeCache(LeaderboardStore& store, const std::vector<std::string>& boards, std::chrono::milliseconds recheck)
    : store_(store), recheck_(recheck) {
    for (const auto& board : boards) slots_.emplace(board, std::make_unique<Slot>());
}

std::shared_ptr<const BoardSnapshot> PipeCache::Get(const std::string& board) {
    const auto found = slots_.find(board);
    if (found == slots_.end()) return nullptr;
    Slot& slot = *found->second;
    std::shared_ptr<const BoardSnapshot> current;
    {
        std::lock_guard lock(slot.mutex);
        current = slot.snapshot;
        if (current && std::chrono::steady_clock::now() < slot.due) return current;
    }
    if (current) {
        std::unique_lock turn(slot.refreshing, std::try_to_lock);
        if (!turn.owns_lock()) return current;
        try {
            return Refresh(board, slot);
        } catch (const StorageError&) {
            return current;  // the last good board beats none while the database is away
        }
    }
    // With nothing to serve yet, readers wait here; those after the first find its snapshot in
    // Refresh.
    std::lock_guard turn(slot.refreshing);
    return Refresh(board, slot);
}

// The caller holds slot.refreshing. slot.mutex is released during the store calls, so others can
// still read the old snapshot.
std::shared_ptr<const BoardSnapshot> PipeCache::Refresh(const std::string& board, Slot& slot) {
    const auto now = std::chrono::steady_clock::now();
    std::shared_ptr<const BoardSnapshot> current;
    std::uint64_t changes = 0;
    {
        std::lock_guard lock(slot.mutex);
        current = slot.snapshot;
        changes = slot.changes;
        if (current && now < slot.due) return current;  // another reader just did it
    }
    // The version is read before the entries: a snapshot may then be newer than its label (and be
    // rebuilt once more), never older.
    const std::int64_t version = store_.Version(board);
    if (!current || current->version != version) current = BoardSnapshot::Build(version, store_.Entries(board));
    std::lock_guard lock(slot.mutex);
    slot.snapshot = current;
    // If Changed raised the count from 3 to 4 meanwhile, due is set to the clock's epoch and the
    // next Get asks again.
    slot.due = changes == slot.changes ? now + recheck_ : std::chrono::steady_clock::time_point{};
    return current;
}

// Call this after the change is committed; earlier, a refresh could read the old version and count
// it as fresh.
void PipeCache::Changed(const std::string& board) {
    const auto found = slots_.find(board);
    if (found == slots_.end()) return;
    std::lock_guard lock(found->second->mutex);
    found->second->due = {};
    ++found->second->changes;
}

}  // namespace lb
