#pragma once
#include <functional>
#include <memory>

#include "engine/services/SaveStorage.h"

namespace eng {

// Another storage, with a step run after every change that worked: in a browser the files live
// in memory and only this step (a copy into IndexedDB) makes them outlast the page.
class SyncingStorage : public SaveStorage {
public:
    SyncingStorage(std::shared_ptr<SaveStorage> inner, std::function<void()> afterChange);

    bool Exists(std::string_view name) const override;
    StorageResult<std::vector<std::uint8_t>> Read(std::string_view name, std::uintmax_t maxBytes) const override;
    StorageError Replace(std::string_view name, std::span<const std::uint8_t> bytes) override;
    StorageResult<std::string> KeepAside(std::string_view name) override;

private:
    std::shared_ptr<SaveStorage> inner_;
    std::function<void()> afterChange_;
};

}  // namespace eng
