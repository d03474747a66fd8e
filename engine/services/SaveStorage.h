#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Empty when the step worked; otherwise what went wrong, for the debug log.
using StorageError = std::optional<std::string>;

template <class T>
struct StorageResult {
    T Value{};
    StorageError Error;
};

// The app's persistent data folder as the game sees it: whole files by name, never a path, so
// that a folder on disk and a browser's database can both hold it.
class SaveStorage {
public:
    virtual ~SaveStorage() = default;
    virtual bool Exists(std::string_view name) const = 0;
    // A file bigger than maxBytes is not read into memory; it is an error.
    virtual StorageResult<std::vector<std::uint8_t>> Read(std::string_view name, std::uintmax_t maxBytes) const = 0;
    // All or nothing: when it fails, the file that was there before is left whole.
    virtual StorageError Replace(std::string_view name, std::span<const std::uint8_t> bytes) = 0;
    // Moves the file out of the way under a new name that takes nothing's place; gives that name.
    virtual StorageResult<std::string> KeepAside(std::string_view name) = 0;
};

// The app's storage. Until one is put in place nothing exists and every write fails, so that
// nothing reaches a player's folder unless the app asks for it.
class Storage {
public:
    static SaveStorage& Get();
    // The storage in place, for a writer on another thread that must outlive a change; null for none.
    static std::shared_ptr<SaveStorage> Shared();
    // Null puts the empty storage back.
    static void Use(std::shared_ptr<SaveStorage> storage);
};

}  // namespace eng
