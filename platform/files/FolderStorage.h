#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/SaveStorage.h"
#include "platform/files/FileCalls.h"

namespace eng {

// Files of one folder on the local disk, read and written whole. A name is a plain file name of
// the folder; anything that would lead elsewhere ("..", a slash) is refused.
class FolderStorage : public SaveStorage {
public:
    // An empty folder is none at all: nothing exists and every step fails.
    explicit FolderStorage(std::filesystem::path folder, FileCalls& calls = FileCalls::System());

    bool Exists(std::string_view name) const override;
    // A symlink at the name is followed, but only a regular file is read.
    StorageResult<std::vector<std::uint8_t>> Read(std::string_view name, std::uintmax_t maxBytes) const override;
    // Writes a new file of its own beside the old one, under a name nobody knows in advance,
    // syncs it, and only then renames it over the old one, so that a failure at any step (a full
    // disk, a crash) leaves the previous file whole and nothing planted in the folder is written.
    // The first write makes the folder.
    StorageError Replace(std::string_view name, std::span<const std::uint8_t> bytes) override;
    // Moves the file out of the way as "<name>.unreadable-<UTC time>" (with "-2", "-3", ... when
    // taken), never over anything already there.
    StorageResult<std::string> KeepAside(std::string_view name) override;

private:
    struct Temporary {
        int Fd = -1;
        std::filesystem::path Path;
    };
    // Where `name` lives, or why it cannot.
    StorageResult<std::filesystem::path> PathOf(std::string_view name) const;
    StorageResult<Temporary> CreateTemporary(const std::filesystem::path& path);

    std::filesystem::path folder_;
    FileCalls& calls_;
};

}  // namespace eng
