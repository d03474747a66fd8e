#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveFolder.h"
#include "support/FolderFiles.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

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

// Someone else who can write to the save folder plants links where a save might write, aiming
// them at a file of the player's; the save must never write through them.
class PlantedLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder_);
        WriteBytes(victim_, kVictimBytes);
    }
    void Plant(const fs::path& at) {
        fs::create_symlink(victim_, at);
        planted_.push_back(at);
    }
    void ExpectVictimUntouched() const {
        EXPECT_EQ(FileBytes(victim_), kVictimBytes);
        for (const fs::path& link : planted_)
            EXPECT_TRUE(fs::is_symlink(link) && fs::read_symlink(link) == victim_) << link;
    }

    const Bytes kVictimBytes{'m', 'i', 'n', 'e'};
    const fs::path folder_ = ChooseSaveFolder() / "shared";
    const fs::path victim_ = ChooseSaveFolder() / "players-own-file";
    std::vector<fs::path> planted_;
};

TEST_F(PlantedLinkTest, LinkAtTheOldTemporaryNameIsLeftAlone) {
    Plant(folder_ / "Dorvel.Data.tmp");
    SaveFile file(folder_);
    const Bytes bytes{1, 2, 3};
    const SaveFileError error = file.Replace(bytes);
    ASSERT_FALSE(error) << *error;
    ExpectVictimUntouched();
    EXPECT_FALSE(fs::is_symlink(file.Path()));
    EXPECT_EQ(FileBytes(file.Path()), bytes);
    EXPECT_EQ(NamesIn(folder_), (std::set<std::string>{"Dorvel.Data", "Dorvel.Data.tmp"}));
    EXPECT_EQ(fs::status(file.Path()).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
        << "the save is the player's alone";
}

// Plants a link at the name a save is about to create, as if it had been guessed, the first
// `guesses` times.
class GuessingCalls : public SaveFileCalls {
public:
    GuessingCalls(int guesses, std::function<void(const fs::path&)> plant)
        : guesses_(guesses), plant_(std::move(plant)) {}

    int OpenNew(const char* path) override {
        if (guesses_ > 0) {
            --guesses_;
            plant_(path);
        }
        return SaveFileCalls::OpenNew(path);
    }

private:
    int guesses_;
    std::function<void(const fs::path&)> plant_;
};

struct Guesses {
    const char* Name;
    int Count;
    bool SaveWorks;
};

void PrintTo(const Guesses& guesses, std::ostream* out) { *out << guesses.Name; }

class GuessedNameTest : public PlantedLinkTest, public ::testing::WithParamInterface<Guesses> {};

TEST_P(GuessedNameTest, LinkAtTheNameAboutToBeCreatedIsLeftAlone) {
    const Bytes previous{9, 9};
    ASSERT_FALSE(SaveFile(folder_).Replace(previous));
    GuessingCalls calls(GetParam().Count, [this](const fs::path& at) { Plant(at); });
    SaveFile file(folder_, calls);
    const Bytes bytes{1, 2, 3};
    const SaveFileError error = file.Replace(bytes);

    ASSERT_FALSE(planted_.empty()) << "the save made no file of its own";
    ExpectVictimUntouched();
    EXPECT_EQ(!error, GetParam().SaveWorks) << error.value_or("");
    EXPECT_FALSE(fs::is_symlink(file.Path()));
    EXPECT_EQ(FileBytes(file.Path()), GetParam().SaveWorks ? bytes : previous);
    std::set<std::string> expected{"Dorvel.Data"};
    for (const fs::path& link : planted_) expected.insert(link.filename().string());
    EXPECT_EQ(NamesIn(folder_), expected) << "nothing of the save's own is left behind";
}

INSTANTIATE_TEST_SUITE_P(SaveFile, GuessedNameTest,
                         ::testing::Values(Guesses{"Once", 1, true},
                                           Guesses{"EveryTime", std::numeric_limits<int>::max(), false}),
                         [](const auto& info) { return std::string(info.param.Name); });

std::string UtcStamp(std::time_t at) {
    std::tm utc{};
    gmtime_r(&at, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return stamp;
}

TEST_F(PlantedLinkTest, KeepingAsideNeverReplacesWhatIsAlreadyThere) {
    SaveFile file(folder_);
    ASSERT_FALSE(file.Replace(Bytes{7}));
    // Dangling links at the names of the seconds around the call, to a file that must not appear.
    const fs::path absent = ChooseSaveFolder() / "absent";
    std::vector<fs::path> planted;
    for (std::time_t at = std::time(nullptr) - 1, last = at + 4; at < last; ++at) {
        planted.push_back(folder_ / ("Dorvel.Data.unreadable-" + UtcStamp(at)));
        fs::create_symlink(absent, planted.back());
    }
    const auto aside = file.KeepAside();
    ASSERT_FALSE(aside.Error) << *aside.Error;
    for (const fs::path& link : planted) EXPECT_TRUE(fs::is_symlink(link) && fs::read_symlink(link) == absent) << link;
    EXPECT_FALSE(fs::exists(absent));
    EXPECT_FALSE(fs::is_symlink(aside.Value));
    EXPECT_EQ(FileBytes(aside.Value), Bytes{7});
    EXPECT_FALSE(file.Exists());
}

}  // namespace
