#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/SaveStorage.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/DorvelDataReader.h"
#include "game/persistence/DorvelDataWriter.h"
#include "game/persistence/GlobalScript.h"
#include "game/setup/Master.h"
#include "platform/files/FolderStorage.h"
#include "support/EngineFixture.h"
#include "support/FolderFiles.h"
#include "support/TestSaveFolder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The app-wide components on a headless engine, saving into the test's own empty folder.
class SaveRecordTest : public EngineFixture {
protected:
    // Puts a storage on the folder in place that goes through `calls`.
    DataScript* MakeAppWide(eng::FileCalls& calls = eng::FileCalls::System()) {
        eng::Storage::Use(std::make_shared<eng::FolderStorage>(folder_, calls));
        eng::World::Build build(World());
        app_ = NewObject("AppWide");
        app_->AddComponent<Master>();
        app_->AddComponent<GlobalScript>();
        app_->AddComponent<CrateluneMasterScript>();
        return app_->AddComponent<DataScript>();
    }
    // A new run: the app-wide object goes, a new one loads the file on its first frame.
    DataScript* Restart() {
        eng::Destroy(app_);
        Frames(1);
        DataScript* data = MakeAppWide();
        Frames(1);
        return data;
    }
    fs::path SavePath() const { return folder_ / "Dorvel.Data"; }
    DorvelData SavedRecord() const {
        const DorvelDataRead read = ReadDorvelData(FileBytes(SavePath()));
        EXPECT_TRUE(read.Record) << read.Error;
        return read.Record.value_or(DorvelData{});
    }
    std::vector<fs::path> FilesKeptAside() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().starts_with("Dorvel.Data.unreadable-")) kept.push_back(entry.path());
        return kept;
    }
    static bool Logged(const std::string& start) {
        for (const std::string& line : eng::Log::Recent())
            if (line.starts_with(start)) return true;
        return false;
    }

    const fs::path folder_ = TestSaveFolder();
    eng::Object* app_ = nullptr;
};

TEST_F(SaveRecordTest, FirstRunSavesTheFreshRecordWhichLoadsBack) {
    ASSERT_FALSE(fs::exists(SavePath()));
    MakeAppWide();
    Frames(1);
    EXPECT_EQ(fs::file_size(SavePath()), 1550u);
    EXPECT_EQ(SavedRecord(), DorvelData{});
    EXPECT_TRUE(Master::Instance->MusicToggle && Master::Instance->SFXToggle &&
                Master::Instance->SingleBoxRotationSquare);
    EXPECT_EQ(CrateluneMasterScript::Instance->CurrentMenuMode, "Classic");
}

TEST_F(SaveRecordTest, OwnedValuesSurviveARestart) {
    MakeAppWide();
    Frames(1);
    GlobalScript& g = *GlobalScript::Instance;
    g.TotalGamesPlayed = 3;
    g.HighestNumberOfDiamondBoxesInOneGame = 2;
    g.TotalTimePlayed = 754.3125f;
    g.TotalTimePlayedInMarathon = 0.016666668f;
    g.TotalTimePlayedInClassic = 700.5f;
    CrateluneMasterScript& c = *CrateluneMasterScript::Instance;
    c.HasModeButtonBeenShown = true;
    c.ClassicHiscore = 1234;
    c.MarathonHiscore = 98765;
    c.CurrentMenuMode = "Marathon";
    ASSERT_TRUE(DataScript::Instance->SaveGame());

    Restart();
    EXPECT_EQ(GlobalScript::Instance->TotalGamesPlayed, 3);
    EXPECT_EQ(GlobalScript::Instance->HighestNumberOfDiamondBoxesInOneGame, 2);
    EXPECT_EQ(GlobalScript::Instance->TotalTimePlayed, 754.3125f);
    EXPECT_EQ(GlobalScript::Instance->TotalTimePlayedInMarathon, 0.016666668f);
    EXPECT_EQ(GlobalScript::Instance->TotalTimePlayedInClassic, 700.5f);
    EXPECT_TRUE(CrateluneMasterScript::Instance->HasModeButtonBeenShown);
    EXPECT_EQ(CrateluneMasterScript::Instance->ClassicHiscore, 1234);
    EXPECT_EQ(CrateluneMasterScript::Instance->MarathonHiscore, 98765);
    EXPECT_EQ(CrateluneMasterScript::Instance->CurrentMenuMode, "Marathon");
}

struct Toggle {
    const char* name;
    bool Master::*member;
};
[[maybe_unused]] void PrintTo(const Toggle& t, std::ostream* os) { *os << t.name; }

constexpr Toggle kToggles[] = {{"MusicToggle", &Master::MusicToggle},
                               {"SFXToggle", &Master::SFXToggle},
                               {"SingleBoxRotationSquare", &Master::SingleBoxRotationSquare},
                               {"GlobduleMode", &Master::GlobduleMode},
                               {"BlobduleMode", &Master::BlobduleMode},
                               {"SpaceTickCrossMode", &Master::SpaceTickCrossMode}};

class MasterToggleTest : public SaveRecordTest, public ::testing::WithParamInterface<Toggle> {};

// One toggle at a time, so that two swapped toggles cannot hide each other.
TEST_P(MasterToggleTest, FlippedToggleAloneSurvivesARestart) {
    MakeAppWide();
    Frames(1);
    const Master fresh;
    bool Master::*const flipped = GetParam().member;
    Master::Instance->*flipped = !(fresh.*flipped);
    ASSERT_TRUE(DataScript::Instance->SaveGame());
    Restart();
    for (const Toggle& t : kToggles)
        EXPECT_EQ(Master::Instance->*t.member, t.member == flipped ? !(fresh.*t.member) : fresh.*t.member) << t.name;
}

INSTANTIATE_TEST_SUITE_P(SaveRecordTest, MasterToggleTest, ::testing::ValuesIn(kToggles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveRecordTest, MembersWithoutAnOwnerHereAreCarriedOverBySaves) {
    DorvelData stored;
    stored.INTERNALDiamondBoxesInOneRunAwardInt = 6;
    stored.MenuHandInt = 4;
    stored.LBNameString = "Ann";
    stored.MarathonLeaderBoardNeedsUpdating = true;
    stored.RandomlyAssignedNumber = 77;
    WriteBytes(SavePath(), WriteDorvelData(stored));
    MakeAppWide();
    Frames(1);
    ASSERT_TRUE(DataScript::Instance->SaveGame());
    stored.RandomlyAssignedNumber = 0;
    EXPECT_EQ(SavedRecord(), stored);
}

TEST_F(SaveRecordTest, ResetoResetsAtStartInsteadOfLoading) {
    DorvelData stored;
    stored.ClassicHiscore = 500;
    stored.SFXToggle = false;
    WriteBytes(SavePath(), WriteDorvelData(stored));
    MakeAppWide()->Reseto = true;
    Frames(1);
    EXPECT_EQ(CrateluneMasterScript::Instance->ClassicHiscore, 0);
    EXPECT_TRUE(Master::Instance->SFXToggle);
    EXPECT_EQ(SavedRecord(), DorvelData{});
}

// Damaged files: each must load as a failure, copy nothing, and be kept aside whole.
struct Damage {
    const char* Name;
    std::function<void(Bytes&)> Apply;
};

void Put(Bytes& b, std::size_t at, const Bytes& with) {
    std::copy(with.begin(), with.end(), b.begin() + static_cast<long>(at));
}
std::function<void(Bytes&)> CutTo(std::size_t size) {
    return [size](Bytes& b) { b.resize(size); };
}
std::function<void(Bytes&)> Set(std::size_t at, Bytes with) {
    return [at, with](Bytes& b) { Put(b, at, with); };
}

// Offsets in a fresh record: library name length 22, class 93, member count 109, binary types
// 1260, primitive types 1311, values 1364, menu mode string 1431, name string 1528, end 1549.
const Damage kDamages[] = {
    {"Empty", CutTo(0)},
    {"CutInTheHeader", CutTo(10)},
    {"CutInTheLibraryName", CutTo(50)},
    {"CutInTheMemberNames", CutTo(500)},
    {"CutBeforeTheValues", CutTo(1364)},
    {"CutInsideAText", CutTo(1440)},
    {"CutBeforeTheEnd", CutTo(1549)},
    {"NoHeader", Set(0, {0x01})},
    {"UnknownVersion", Set(9, {0x02})},
    {"OtherRecordWhereTheClassShouldBe", Set(93, {0x04})},
    {"AnotherClass", Set(99, {'W'})},
    {"AbsurdLibraryNameLength", Set(22, {0xFF, 0xFF, 0xFF, 0xFF, 0x07})},
    {"LengthOfSixBytes", Set(22, {0x80, 0x80, 0x80, 0x80, 0x80, 0x01})},
    {"AbsurdMemberCount", Set(109, {0xFF, 0xFF, 0xFF, 0x7F})},
    {"NegativeMemberCount", Set(109, {0xFF, 0xFF, 0xFF, 0xFF})},
    {"MemberOfAnUnusedBinaryType", Set(1260, {0x04})},
    {"TimeDeclaredAsInt", Set(1311 + 10, {0x08})},
    {"MemberMissing", Set(114, {'X'})},
    {"UnknownRecordForAText", Set(1431, {0x07})},
    {"ReferenceToNothing", Set(1528, {0x09, 0x07})},
    {"StringIdTwice", Set(1529, {0x03})},
    {"NoEndRecord", Set(1549, {0x00})},
    {"TooBigForASave", [](Bytes& b) { b.resize(DataScript::kLargestSave + 1); }},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.Name; }

class DamagedSaveTest : public SaveRecordTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, LoadsAsAFailureAndIsKeptAside) {
    Bytes damaged = WriteDorvelData(DorvelData{});
    GetParam().Apply(damaged);
    WriteBytes(SavePath(), damaged);
    DataScript* data = MakeAppWide();
    GlobalScript::Instance->TotalGamesPlayed = 12;
    eng::Log::Clear();

    EXPECT_FALSE(data->LoadGame());
    EXPECT_TRUE(Logged("Load failed: ")) << (eng::Log::Recent().empty() ? "" : eng::Log::Recent().back());
    EXPECT_EQ(GlobalScript::Instance->TotalGamesPlayed, 12) << "no value is copied";
    const auto kept = FilesKeptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(FileBytes(kept[0]), damaged);

    ASSERT_TRUE(data->SaveGame());
    EXPECT_EQ(SavedRecord().TotalGamesPlayed, 12);
}

INSTANTIATE_TEST_SUITE_P(SaveRecordTest, DamagedSaveTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.Name); });

// System calls that fail at one step of a save, as a full disk or a crash would.
class FailingCalls : public eng::FileCalls {
public:
    enum class Step { None, WriteAtOnce, WriteHalfThenDiskFull, WriteNothing, Fsync, Rename };
    Step Failing = Step::None;

    long Write(int fd, const std::uint8_t* data, std::size_t size) override {
        if (Failing == Step::WriteAtOnce || (Failing == Step::WriteHalfThenDiskFull && written_ > 0))
            return Fail(ENOSPC);
        if (Failing == Step::WriteNothing) return 0;
        const std::size_t part = Failing == Step::WriteHalfThenDiskFull ? size / 2 : size;
        written_ += part;
        return eng::FileCalls::Write(fd, data, part);
    }
    int Fsync(int fd) override {
        return Failing == Step::Fsync ? static_cast<int>(Fail(EIO)) : eng::FileCalls::Fsync(fd);
    }
    int Rename(const char* from, const char* to) override {
        return Failing == Step::Rename ? static_cast<int>(Fail(EXDEV)) : eng::FileCalls::Rename(from, to);
    }

private:
    static long Fail(int error) {
        errno = error;
        return -1;
    }
    std::size_t written_ = 0;
};

[[maybe_unused]] void PrintTo(FailingCalls::Step step, std::ostream* os) {
    constexpr const char* kNames[] = {"None",         "WriteAtOnce", "WriteHalfThenDiskFull",
                                      "WriteNothing", "Fsync",       "Rename"};
    *os << kNames[static_cast<int>(step)];
}

class InterruptedSaveTest : public SaveRecordTest, public ::testing::WithParamInterface<FailingCalls::Step> {};

TEST_P(InterruptedSaveTest, ReportsFailureAndLeavesThePreviousSaveReadable) {
    FailingCalls calls;
    DataScript* data = MakeAppWide(calls);
    Frames(1);
    GlobalScript::Instance->TotalGamesPlayed = 1;
    ASSERT_TRUE(data->SaveGame());

    GlobalScript::Instance->TotalGamesPlayed = 2;
    calls.Failing = GetParam();
    eng::Log::Clear();
    EXPECT_FALSE(data->SaveGame());
    EXPECT_TRUE(Logged("Save failed, the previous save is kept: "));
    EXPECT_EQ(SavedRecord().TotalGamesPlayed, 1);
    EXPECT_EQ(NamesIn(folder_), std::set<std::string>{"Dorvel.Data"}) << "no temporary file is left behind";

    calls.Failing = FailingCalls::Step::None;
    EXPECT_TRUE(data->SaveGame());
    EXPECT_EQ(SavedRecord().TotalGamesPlayed, 2);
}

INSTANTIATE_TEST_SUITE_P(SaveRecordTest, InterruptedSaveTest,
                         ::testing::Values(FailingCalls::Step::WriteAtOnce, FailingCalls::Step::WriteHalfThenDiskFull,
                                           FailingCalls::Step::WriteNothing, FailingCalls::Step::Fsync,
                                           FailingCalls::Step::Rename),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// Whatever sits at the save's name: a link is read through when it leads to a regular file, and
// anything else is no save; either way the next save puts a regular file of its own there.
struct AtTheSaveName {
    const char* Name;
    std::function<void(const fs::path& save, const fs::path& elsewhere)> Make;
    std::int32_t HiscoreLoaded;
    std::size_t KeptAside;
};

void PrintTo(const AtTheSaveName& at, std::ostream* out) { *out << at.Name; }

const AtTheSaveName kAtTheSaveName[] = {
    {"LinkToASaveElsewhere",
     [](const fs::path& save, const fs::path& elsewhere) {
         DorvelData stored;
         stored.ClassicHiscore = 77;
         WriteBytes(elsewhere, WriteDorvelData(stored));
         fs::create_symlink(elsewhere, save);
     },
     77, 0},
    {"LinkToNothing", [](const fs::path& save, const fs::path& elsewhere) { fs::create_symlink(elsewhere, save); }, 0,
     0},
    {"Folder", [](const fs::path& save, const fs::path&) { fs::create_directory(save); }, 0, 1},
    {"Pipe", [](const fs::path& save, const fs::path&) { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); }, 0, 1},
};

class SaveNameTest : public SaveRecordTest, public ::testing::WithParamInterface<AtTheSaveName> {};

TEST_P(SaveNameTest, LoadsOnlyARegularFileAndSavesOverTheNameItself) {
    const fs::path elsewhere = folder_ / "elsewhere";
    GetParam().Make(SavePath(), elsewhere);
    const bool elsewhereExisted = fs::exists(elsewhere);
    const Bytes elsewhereBytes = FileBytes(elsewhere);
    DataScript* data = MakeAppWide();
    Frames(1);
    EXPECT_EQ(CrateluneMasterScript::Instance->ClassicHiscore, GetParam().HiscoreLoaded);
    EXPECT_EQ(FilesKeptAside().size(), GetParam().KeptAside);

    ASSERT_TRUE(data->SaveGame());
    EXPECT_EQ(fs::symlink_status(SavePath()).type(), fs::file_type::regular);
    EXPECT_EQ(SavedRecord().ClassicHiscore, GetParam().HiscoreLoaded);
    EXPECT_EQ(fs::exists(elsewhere), elsewhereExisted);
    EXPECT_EQ(FileBytes(elsewhere), elsewhereBytes);
}

INSTANTIATE_TEST_SUITE_P(SaveRecordTest, SaveNameTest, ::testing::ValuesIn(kAtTheSaveName),
                         [](const auto& info) { return std::string(info.param.Name); });

// Earlier builds wrote their temporary file under this one name; a leftover is not ours to reuse.
TEST_F(SaveRecordTest, LeftoverAtTheOldTemporaryNameDoesNotStopASave) {
    MakeAppWide();
    Frames(1);
    WriteBytes(folder_ / "Dorvel.Data.tmp", Bytes(5000, 0xEE));
    GlobalScript::Instance->TotalBoxes = 8;
    ASSERT_TRUE(DataScript::Instance->SaveGame());
    EXPECT_EQ(SavedRecord().TotalBoxes, 8);
    EXPECT_EQ(FileBytes(folder_ / "Dorvel.Data.tmp"), Bytes(5000, 0xEE));
}

// Texts a .NET writer left null: the game reads them as empty, and saves give them back as null
// until the game puts a text of its own there.
struct NullTexts {
    const char* Name;
    bool MenuModeNull;
    bool NameNull;
};

void PrintTo(const NullTexts& texts, std::ostream* out) { *out << texts.Name; }

class NullTextTest : public SaveRecordTest, public ::testing::WithParamInterface<NullTexts> {
protected:
    // In one build, so that the record finds the leaderboard client as its owner.
    void MakeAppWideWithLeaderboard() {
        eng::World::Build build(World());
        MakeAppWide();
        app_->AddComponent<LeaderboardNumberThree>();
    }
};

TEST_P(NullTextTest, StaysNullThroughALoadAndASave) {
    DorvelData stored;
    stored.ClassicHiscore = 321;
    if (GetParam().MenuModeNull) stored.CurrentMenuMode.reset();
    if (GetParam().NameNull) stored.LBNameString.reset();
    const Bytes bytes = WriteDorvelData(stored);
    WriteBytes(SavePath(), bytes);
    MakeAppWideWithLeaderboard();
    Frames(1);
    ASSERT_EQ(CrateluneMasterScript::Instance->ClassicHiscore, 321);
    EXPECT_EQ(CrateluneMasterScript::Instance->CurrentMenuMode, GetParam().MenuModeNull ? "" : "Classic");
    EXPECT_EQ(LeaderboardNumberThree::Instance->LBNameString, "");

    ASSERT_TRUE(DataScript::Instance->SaveGame());
    EXPECT_EQ(FileBytes(SavePath()), bytes);

    CrateluneMasterScript::Instance->CurrentMenuMode = "Marathon";
    LeaderboardNumberThree::Instance->LBNameString = "Ann|000042";
    ASSERT_TRUE(DataScript::Instance->SaveGame());
    EXPECT_EQ(SavedRecord().CurrentMenuMode, "Marathon");
    EXPECT_EQ(SavedRecord().LBNameString, "Ann|000042");
}

TEST_P(NullTextTest, ResetStillSavesTheFreshTexts) {
    DorvelData stored;
    if (GetParam().MenuModeNull) stored.CurrentMenuMode.reset();
    if (GetParam().NameNull) stored.LBNameString.reset();
    WriteBytes(SavePath(), WriteDorvelData(stored));
    MakeAppWideWithLeaderboard();
    Frames(1);
    ASSERT_TRUE(DataScript::Instance->ResetGame());
    EXPECT_EQ(FileBytes(SavePath()), WriteDorvelData(DorvelData{}));
}

INSTANTIATE_TEST_SUITE_P(SaveRecordTest, NullTextTest,
                         ::testing::Values(NullTexts{"MenuMode", true, false}, NullTexts{"Name", false, true},
                                           NullTexts{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
