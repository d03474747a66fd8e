/*
 * Forwards each call to the inner storage and, after a Replace or KeepAside that reports no error,
 * runs the given step before handing the result back.
 */
#include "platform/web/SyncingStorage.h"

#include <utility>

namespace eng {

// Both arguments must be set: afterChange is called without a check, and an empty std::function
// throws when called.
SyncingStorage::SyncingStorage(std::shared_ptr<SaveStorage> inner, std::function<void()> afterChange)
    : inner_(std::move(inner)), afterChange_(std::move(afterChange)) {}

bool SyncingStorage::Exists(std::string_view name) const { return inner_->Exists(name); }

StorageResult<std::vector<std::uint8_t>> SyncingStorage::Read(std::string_view name, std::uintmax_t maxBytes) const {
    return inner_->Read(name, maxBytes);
}

StorageError SyncingStorage::Replace(std::string_view name, std::span<const std::uint8_t> bytes) {
    StorageError error = inner_->Replace(name, bytes);
    if (!error) afterChange_();
    return error;
}

StorageResult<std::string> SyncingStorage::KeepAside(std::string_view name) {
    StorageResult<std::string> moved = inner_->KeepAside(name);
    if (!moved.Error) afterChange_();
    return moved;
}

}  // namespace eng
