#include "engine/services/SaveStorage.h"

namespace eng {

namespace {

constexpr std::string_view kNoStorage = "there is no storage for saved files";

class NoStorage : public SaveStorage {
public:
    bool Exists(std::string_view) const override { return false; }
    StorageResult<std::vector<std::uint8_t>> Read(std::string_view, std::uintmax_t) const override {
        return {{}, std::string(kNoStorage)};
    }
    StorageError Replace(std::string_view, std::span<const std::uint8_t>) override { return std::string(kNoStorage); }
    StorageResult<std::string> KeepAside(std::string_view) override { return {{}, std::string(kNoStorage)}; }
};

std::shared_ptr<SaveStorage>& Current() {
    static std::shared_ptr<SaveStorage> storage;
    return storage;
}

}  // namespace

SaveStorage& Storage::Get() {
    static NoStorage none;
    const auto& storage = Current();
    return storage ? *storage : static_cast<SaveStorage&>(none);
}

std::shared_ptr<SaveStorage> Storage::Shared() { return Current(); }

void Storage::Use(std::shared_ptr<SaveStorage> storage) { Current() = std::move(storage); }

}  // namespace eng
