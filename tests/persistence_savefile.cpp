#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveFolder.h"

namespace {

namespace fs = std::filesystem;

struct FolderCase {
    const char* Name;
    std::map<std::string, std::string> Environment;
    fs::path Expected;
};
[[maybe_unused]] void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.Name; }

class SaveFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SaveFolderTest, FollowsTheOverrideThenTheUsersDataFolder) {
    const auto& environment = GetParam().Environment;
    const fs::path chosen = ChooseSaveFolder([&](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(chosen, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    SaveFile, SaveFolderTest,
    ::testing::Values(
        FolderCase{"Override",
                   {{"CRATELUNE_DATA_DIR", "/srv/saves"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/home/a"}},
                   "/srv/saves"},
        FolderCase{"XdgDataHome", {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/a"}}, "/x/data/Cratelune"},
        FolderCase{
            "RelativeXdgIsIgnored", {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/a"}}, "/home/a/.local/share/Cratelune"},
        FolderCase{"EmptyOverrideIsIgnored",
                   {{"CRATELUNE_DATA_DIR", ""}, {"HOME", "/home/a"}},
                   "/home/a/.local/share/Cratelune"},
        FolderCase{"NoHome", {}, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SaveFile, WithoutAFolderNothingExistsAndWritingFails) {
    SaveFile file{fs::path()};
    EXPECT_FALSE(file.Exists());
    const std::uint8_t byte = 1;
    EXPECT_TRUE(file.Replace({&byte, 1}));
}

TEST(SaveFile, FirstSaveMakesTheFolder) {
    const fs::path folder = ChooseSaveFolder() / "deeper" / "still";
    SaveFile file(folder);
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    ASSERT_FALSE(file.Replace(bytes));
    const auto read = file.Read();
    ASSERT_FALSE(read.Error) << *read.Error;
    EXPECT_EQ(read.Value, bytes);
}

TEST(SaveFile, FilesKeptAsideInTheSameSecondGetNamesOfTheirOwn) {
    SaveFile file(ChooseSaveFolder());
    std::vector<fs::path> kept;
    for (std::uint8_t i = 0; i < 3; ++i) {
        ASSERT_FALSE(file.Replace(std::vector<std::uint8_t>{i}));
        const auto aside = file.KeepAside();
        ASSERT_FALSE(aside.Error) << *aside.Error;
        kept.push_back(aside.Value);
    }
    EXPECT_FALSE(file.Exists());
    for (std::uint8_t i = 0; i < 3; ++i) {
        std::ifstream in(kept[i], std::ios::binary);
        EXPECT_EQ(in.get(), i) << kept[i];
    }
    EXPECT_NE(kept[0], kept[1]);
    EXPECT_NE(kept[1], kept[2]);
}

}  // namespace
