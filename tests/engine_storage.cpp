#include <gtest/gtest.h>

#include <cstdint>

#include "engine/services/SaveStorage.h"

namespace {

TEST(Storage, UntilOneIsInPlaceNothingExistsAndEveryStepFails) {
    eng::Storage::Use(nullptr);
    eng::SaveStorage& storage = eng::Storage::Get();
    EXPECT_FALSE(storage.Exists("Any.File"));
    const std::uint8_t byte = 1;
    const eng::StorageError replaced = storage.Replace("Any.File", {&byte, 1});
    ASSERT_TRUE(replaced);
    EXPECT_EQ(*replaced, "there is no storage for saved files");
    EXPECT_TRUE(storage.Read("Any.File", 1 << 20).Error);
    EXPECT_TRUE(storage.KeepAside("Any.File").Error);
}

}  // namespace
