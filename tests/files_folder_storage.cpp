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
#include <string_view>
#include <vector>

#include "platform/files/FolderStorage.h"
#include "platform/files/SaveFolder.h"
#include "support/FolderFiles.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using eng::ChooseSaveFolder;

constexpr std::string_view kName = "Dorvel.Data";
constexpr std::uintmax_t kLargest = 1 << 20;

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
    FolderStorage, SaveFolderTest,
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

TEST(FolderStorage, WithoutAFolderNothingExistsAndWritingFails) {
    // Not even what lies in the working folder.
    const fs::path working = fs::current_path();
    fs::current_path(ChooseSaveFolder());
    WriteBytes(std::string(kName), Bytes{4});

    eng::FolderStorage storage{fs::path()};
    EXPECT_FALSE(storage.Exists(kName));
    const std::uint8_t byte = 1;
    EXPECT_TRUE(storage.Replace(kName, {&byte, 1}));
    EXPECT_TRUE(storage.Read(kName, kLargest).Error);
    EXPECT_TRUE(storage.KeepAside(kName).Error);
    EXPECT_EQ(NamesIn("."), std::set<std::string>{"Dorvel.Data"});
    EXPECT_EQ(FileBytes(std::string(kName)), Bytes{4});
    fs::current_path(working);
}

// A name is one file of the folder; nothing the caller passes reaches beyond it.
class NameOutsideTheFolderTest : public ::testing::TestWithParam<std::string> {};

TEST_P(NameOutsideTheFolderTest, IsRefusedByEveryStep) {
    const fs::path outer = ChooseSaveFolder();
    const fs::path folder = outer / "inner";
    fs::create_directories(folder / "sub");
    WriteBytes(outer / "Dorvel.Data", Bytes{5});
    WriteBytes(folder / "sub" / "Dorvel.Data", Bytes{6});
    eng::FolderStorage storage(folder);

    EXPECT_FALSE(storage.Exists(GetParam()));
    EXPECT_TRUE(storage.Read(GetParam(), kLargest).Error);
    EXPECT_TRUE(storage.Replace(GetParam(), Bytes{1, 2}));
    EXPECT_TRUE(storage.KeepAside(GetParam()).Error);
    EXPECT_EQ(NamesIn(outer), (std::set<std::string>{"Dorvel.Data", "inner"}));
    EXPECT_EQ(NamesIn(folder), std::set<std::string>{"sub"});
    EXPECT_EQ(NamesIn(folder / "sub"), std::set<std::string>{"Dorvel.Data"});
    EXPECT_EQ(FileBytes(outer / "Dorvel.Data"), Bytes{5});
    EXPECT_EQ(FileBytes(folder / "sub" / "Dorvel.Data"), Bytes{6});
}

INSTANTIATE_TEST_SUITE_P(FolderStorage, NameOutsideTheFolderTest,
                         ::testing::Values("", ".", "..", "../Dorvel.Data", "sub/Dorvel.Data", "sub/",
                                           std::string("Dorvel.Data\0x", 13)));

TEST(FolderStorage, ReadsAFileUpToTheLimitGivenAndNoFurther) {
    eng::FolderStorage storage(ChooseSaveFolder());
    ASSERT_FALSE(storage.Replace(kName, Bytes(100, 1)));
    const auto whole = storage.Read(kName, 100);
    ASSERT_FALSE(whole.Error) << *whole.Error;
    EXPECT_EQ(whole.Value, Bytes(100, 1));
    const auto tooBig = storage.Read(kName, 99);
    EXPECT_TRUE(tooBig.Error);
    EXPECT_TRUE(tooBig.Value.empty());
}

TEST(FolderStorage, FirstSaveMakesTheFolder) {
    const fs::path folder = ChooseSaveFolder() / "deeper" / "still";
    eng::FolderStorage storage(folder);
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    ASSERT_FALSE(storage.Replace(kName, bytes));
    const auto read = storage.Read(kName, kLargest);
    ASSERT_FALSE(read.Error) << *read.Error;
    EXPECT_EQ(read.Value, bytes);
}

TEST(FolderStorage, FilesKeptAsideInTheSameSecondGetNamesOfTheirOwn) {
    const fs::path folder = ChooseSaveFolder();
    eng::FolderStorage storage(folder);
    std::vector<fs::path> kept;
    for (std::uint8_t i = 0; i < 3; ++i) {
        ASSERT_FALSE(storage.Replace(kName, std::vector<std::uint8_t>{i}));
        const auto aside = storage.KeepAside(kName);
        ASSERT_FALSE(aside.Error) << *aside.Error;
        kept.push_back(folder / aside.Value);
    }
    EXPECT_FALSE(storage.Exists(kName));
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
    const fs::path save_ = folder_ / kName;
    const fs::path victim_ = ChooseSaveFolder() / "players-own-file";
    std::vector<fs::path> planted_;
};

TEST_F(PlantedLinkTest, LinkAtTheOldTemporaryNameIsLeftAlone) {
    Plant(folder_ / "Dorvel.Data.tmp");
    eng::FolderStorage storage(folder_);
    const Bytes bytes{1, 2, 3};
    const eng::StorageError error = storage.Replace(kName, bytes);
    ASSERT_FALSE(error) << *error;
    ExpectVictimUntouched();
    EXPECT_FALSE(fs::is_symlink(save_));
    EXPECT_EQ(FileBytes(save_), bytes);
    EXPECT_EQ(NamesIn(folder_), (std::set<std::string>{"Dorvel.Data", "Dorvel.Data.tmp"}));
    EXPECT_EQ(fs::status(save_).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
        << "the save is the player's alone";
}

// Plants a link at the name a save is about to create, as if it had been guessed, the first
// `guesses` times.
class GuessingCalls : public eng::FileCalls {
public:
    GuessingCalls(int guesses, std::function<void(const fs::path&)> plant)
        : guesses_(guesses), plant_(std::move(plant)) {}

    int OpenNew(const char* path) override {
        if (guesses_ > 0) {
            --guesses_;
            plant_(path);
        }
        return eng::FileCalls::OpenNew(path);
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
    ASSERT_FALSE(eng::FolderStorage(folder_).Replace(kName, previous));
    GuessingCalls calls(GetParam().Count, [this](const fs::path& at) { Plant(at); });
    eng::FolderStorage storage(folder_, calls);
    const Bytes bytes{1, 2, 3};
    const eng::StorageError error = storage.Replace(kName, bytes);

    ASSERT_FALSE(planted_.empty()) << "the save made no file of its own";
    ExpectVictimUntouched();
    EXPECT_EQ(!error, GetParam().SaveWorks) << error.value_or("");
    EXPECT_FALSE(fs::is_symlink(save_));
    EXPECT_EQ(FileBytes(save_), GetParam().SaveWorks ? bytes : previous);
    std::set<std::string> expected{"Dorvel.Data"};
    for (const fs::path& link : planted_) expected.insert(link.filename().string());
    EXPECT_EQ(NamesIn(folder_), expected) << "nothing of the save's own is left behind";
}

INSTANTIATE_TEST_SUITE_P(FolderStorage, GuessedNameTest,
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
    eng::FolderStorage storage(folder_);
    ASSERT_FALSE(storage.Replace(kName, Bytes{7}));
    // Dangling links at the names of the seconds around the call, to a file that must not appear.
    const fs::path absent = ChooseSaveFolder() / "absent";
    std::vector<fs::path> planted;
    for (std::time_t at = std::time(nullptr) - 1, last = at + 4; at < last; ++at) {
        planted.push_back(folder_ / ("Dorvel.Data.unreadable-" + UtcStamp(at)));
        fs::create_symlink(absent, planted.back());
    }
    const auto aside = storage.KeepAside(kName);
    ASSERT_FALSE(aside.Error) << *aside.Error;
    for (const fs::path& link : planted) EXPECT_TRUE(fs::is_symlink(link) && fs::read_symlink(link) == absent) << link;
    EXPECT_FALSE(fs::exists(absent));
    EXPECT_FALSE(fs::is_symlink(folder_ / aside.Value));
    EXPECT_EQ(FileBytes(folder_ / aside.Value), Bytes{7});
    EXPECT_FALSE(storage.Exists(kName));
}

}  // namespace
