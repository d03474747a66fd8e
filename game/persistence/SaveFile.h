#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/SaveFileCalls.h"

// Empty when the step worked; otherwise what went wrong, for the debug log.
using SaveFileError = std::optional<std::string>;

template <class T>
struct SaveFileResult {
    T Value{};
    SaveFileError Error;
};

// The one save file, "Dorvel.Data" in its folder, read and written whole.
class SaveFile {
public:
    static constexpr std::string_view kFileName = "Dorvel.Data";
    // Far above any real save; a bigger file is not one of ours and is not read into memory.
    static constexpr std::uintmax_t kLargestSave = 1u << 20;

    explicit SaveFile(std::filesystem::path folder, SaveFileCalls& calls = SaveFileCalls::System());

    std::filesystem::path Path() const { return folder_ / kFileName; }

    bool Exists() const;
    // A symlink at the file's name is followed, but only a regular file is read.
    SaveFileResult<std::vector<std::uint8_t>> Read() const;
    // Writes a new file of its own beside the old one, under a name nobody knows in advance,
    // syncs it, and only then renames it over the old one, so that a failure at any step (a full
    // disk, a crash) leaves the previous save whole and nothing planted in the folder is written.
    SaveFileError Replace(std::span<const std::uint8_t> bytes);
    // Moves the file out of the way as "Dorvel.Data.unreadable-<UTC time>" (with "-2", "-3", ...
    // when taken), never over anything already there; gives the new path.
    SaveFileResult<std::filesystem::path> KeepAside();

private:
    struct Temporary {
        int Fd = -1;
        std::filesystem::path Path;
    };
    SaveFileResult<Temporary> CreateTemporary();

    std::filesystem::path folder_;
    SaveFileCalls& calls_;
};
