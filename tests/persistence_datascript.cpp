#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/DorvelDataReader.h"
#include "game/persistence/DorvelDataWriter.h"
#include "game/persistence/GlobalScript.h"
#include "game/persistence/SaveFolder.h"
#include "game/setup/Master.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The app-wide components on a headless engine, saving into the test's own empty folder.
class SaveRecordTest : public EngineFixture {
protected:
    DataScript* MakeAppWide(SaveFileCalls& calls = SaveFileCalls::System()) {
        eng::World::Build build(World());
        app_ = NewObject("AppWide");
        app_->AddComponent<Master>();
        app_->AddComponent<GlobalScript>();
        app_->AddComponent<CrateluneMasterScript>();
        return app_->AddComponent<DataScript>(folder_, calls);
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

    const fs::path folder_ = ChooseSaveFolder();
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
    {"TooBigForASave", [](Bytes& b) { b.resize(SaveFile::kLargestSave + 1); }},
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
class FailingCalls : public SaveFileCalls {
public:
    enum class Step { None, WriteAtOnce, WriteHalfThenDiskFull, Fsync, Rename };
    Step Failing = Step::None;

    long Write(int fd, const std::uint8_t* data, std::size_t size) override {
        if (Failing == Step::WriteAtOnce || (Failing == Step::WriteHalfThenDiskFull && written_ > 0))
            return Fail(ENOSPC);
        const std::size_t part = Failing == Step::WriteHalfThenDiskFull ? size / 2 : size;
        written_ += part;
        return SaveFileCalls::Write(fd, data, part);
    }
    int Fsync(int fd) override {
        return Failing == Step::Fsync ? static_cast<int>(Fail(EIO)) : SaveFileCalls::Fsync(fd);
    }
    int Rename(const char* from, const char* to) override {
        return Failing == Step::Rename ? static_cast<int>(Fail(EXDEV)) : SaveFileCalls::Rename(from, to);
    }

private:
    static long Fail(int error) {
        errno = error;
        return -1;
    }
    std::size_t written_ = 0;
};

[[maybe_unused]] void PrintTo(FailingCalls::Step step, std::ostream* os) {
    constexpr const char* kNames[] = {"None", "WriteAtOnce", "WriteHalfThenDiskFull", "Fsync", "Rename"};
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
    EXPECT_FALSE(fs::exists(data->File().TemporaryPath()));

    calls.Failing = FailingCalls::Step::None;
    EXPECT_TRUE(data->SaveGame());
    EXPECT_EQ(SavedRecord().TotalGamesPlayed, 2);
}

INSTANTIATE_TEST_SUITE_P(SaveRecordTest, InterruptedSaveTest,
                         ::testing::Values(FailingCalls::Step::WriteAtOnce, FailingCalls::Step::WriteHalfThenDiskFull,
                                           FailingCalls::Step::Fsync, FailingCalls::Step::Rename),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(SaveRecordTest, LeftoverOfASaveCutShortIsWrittenOver) {
    MakeAppWide();
    Frames(1);
    WriteBytes(folder_ / "Dorvel.Data.tmp", Bytes(5000, 0xEE));
    GlobalScript::Instance->TotalBoxes = 8;
    ASSERT_TRUE(DataScript::Instance->SaveGame());
    EXPECT_EQ(SavedRecord().TotalBoxes, 8);
    EXPECT_FALSE(fs::exists(folder_ / "Dorvel.Data.tmp"));
}

}  // namespace
