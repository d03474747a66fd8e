#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/web/SyncingStorage.h"

namespace {

// One file in memory whose writes fail on demand.
class MemoryStorage : public eng::SaveStorage {
public:
    bool failWrites = false;
    std::string file;
    bool present = false;

    bool Exists(std::string_view) const override { return present; }
    eng::StorageResult<std::vector<std::uint8_t>> Read(std::string_view, std::uintmax_t) const override {
        if (!present) return {{}, "missing"};
        return {std::vector<std::uint8_t>(file.begin(), file.end()), std::nullopt};
    }
    eng::StorageError Replace(std::string_view, std::span<const std::uint8_t> bytes) override {
        if (failWrites) return "disk full";
        file.assign(bytes.begin(), bytes.end());
        present = true;
        return std::nullopt;
    }
    eng::StorageResult<std::string> KeepAside(std::string_view name) override {
        if (failWrites || !present) return {{}, "cannot move"};
        present = false;
        return {std::string(name) + ".aside", std::nullopt};
    }
};

struct Case {
    const char* step;
    bool failWrites;
    std::function<bool(eng::SaveStorage&)> run;  // true when the step worked
    int syncs;
};

TEST(SyncingStorage, SyncsAfterEveryChangeThatWorkedAndNeverOtherwise) {
    const std::uint8_t bytes[] = {1, 2, 3};
    const auto replace = [&](eng::SaveStorage& s) { return !s.Replace("Save", bytes); };
    const auto keepAside = [](eng::SaveStorage& s) { return !s.KeepAside("Save").Error; };
    const auto read = [](eng::SaveStorage& s) { return !s.Read("Save", 100).Error && s.Exists("Save"); };
    const Case cases[] = {
        {"replace", false, replace, 1},
        {"replace on a full disk", true, replace, 0},
        {"keep aside", false, keepAside, 1},
        {"keep aside that fails", true, keepAside, 0},
        {"read", false, read, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        auto inner = std::make_shared<MemoryStorage>();
        inner->file = "old";
        inner->present = true;
        inner->failWrites = c.failWrites;
        int syncs = 0;
        eng::SyncingStorage storage(inner, [&] { ++syncs; });
        EXPECT_EQ(c.run(storage), !c.failWrites);
        EXPECT_EQ(syncs, c.syncs);
    }
}

TEST(SyncingStorage, PassesTheInnerStoragesAnswersThrough) {
    auto inner = std::make_shared<MemoryStorage>();
    eng::SyncingStorage storage(inner, [] {});
    const std::uint8_t bytes[] = {'a', 'b'};
    ASSERT_FALSE(storage.Replace("Save", bytes));
    EXPECT_TRUE(storage.Exists("Save"));
    EXPECT_EQ(storage.Read("Save", 10).Value, (std::vector<std::uint8_t>{'a', 'b'}));
    EXPECT_EQ(storage.KeepAside("Save").Value, "Save.aside");
    EXPECT_FALSE(storage.Exists("Save"));
}

}  // namespace
