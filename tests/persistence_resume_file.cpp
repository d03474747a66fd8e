#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/persistence/DorvelDataWriter.h"
#include "game/persistence/ResumeFile.h"
#include "game/persistence/ResumeFormat.h"
#include "support/FolderFiles.h"
#include "support/TestSaveFolder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every field away from its fresh value, each a value of its own, so that a field read into
// another's place shows.
ResumeState FullState() {
    ResumeState s;
    s.Mode = "Marathon";
    s.CurrentLevel = 7;
    s.ShapesPlaced = 3;
    s.ValueChances = {40, 30, 20, 10, 0, 0};
    s.SpecialValueChances = {80, 15, 4, 1};
    s.ShapeChances = {3, 3, 4, 70, 14, 5, 1};
    s.TimeBetweenEachBoxAddition = 3.25f;
    s.ReductionInTimeBetweenEachBox = 0.95f;
    s.ConveyorBoxTotal = 11;
    s.NumberOfBoxesRefreshedAfterEmptyingConveyorBelt = 4;
    s.NumberOfValueUpgradesPerLevel = 14;
    s.NumberOfShapeUpgradesPerLevel = 6;
    s.NumberOfShapesThatAreNeededForLevelUp = 9;
    s.AllowTripleTriple = true;
    s.PrioritiseSquares = true;
    s.DroppingMode = 2;
    s.GameTimer = 123.5f;
    s.NumberOfValueUpgrades = 81;
    s.NOVUFromLevels = 60;
    s.NOVUFromEmptyConveyor = 20;
    s.NOVUFromBoxes = 1;
    s.ContinueAvailable = true;
    s.ClassicLevel = 3;
    s.ShapesInCurrentLevel = 17;
    s.ShapesNeededForNextLevel = 125;
    s.BeltTimer = 1.75f;
    ShapeGrid l(2, 3);
    l.At(0, 0) = 5;
    l.At(0, 1) = 61;
    l.At(0, 2) = 2;
    l.At(1, 0) = 9;
    s.Belt = {{l, 31, 2, false}, {ShapeGrid(1, 1), 0, 6, false}};
    s.Slots[0] = ResumeShape{ShapeGrid(2, 2), 30, 1, true};
    s.Slots[2] = ResumeShape{l, 32, 3, false};
    s.Spaces[0][0] = {true, false, ResumeTile{4, true, 0, 4}};
    s.Spaces[1][0] = {true, false, ResumeTile{7, true, 0, 0}};  // darkened
    s.Spaces[5][5] = {true, true, std::nullopt};
    s.Spaces[2][3] = {true, false, ResumeTile{12, false, 0, 0}};
    s.Boxes = {{1, 2, 4, 3, "4X3Standard", 18, 2, {3, 2}, 216}};
    s.Score = 4567;
    s.WoodenBoxes = 5;
    s.SteelBoxes = 4;
    s.RedBoxes = 2;
    s.DiamondBoxes = 1;
    s.ShapesPlayed = 88;
    s.TotalBoxes = 12;
    s.HighestScoreFromOneBox = 999;
    s.PracticeStep = 9;
    s.PracticeShapesAtThirdTip = 6;
    s.RandomState = 0x0123456789ABCDEFull;
    s.RandomIncrement = 0xFEDCBA9876543211ull;
    return s;
}

// A game just begun: the least a readable file holds.
ResumeState FreshState() {
    ResumeState s;
    s.Mode = "Classic";
    s.ValueChances = {90, 9, 1, 0, 0, 0};
    s.SpecialValueChances = {90, 9, 1, 0};
    s.ShapeChances = {3, 3, 4, 85, 4, 1, 0};
    return s;
}

TEST(ResumeFormat, EveryFieldReadsBackAsWritten) {
    const ResumeState state = FullState();
    const ResumeFormat::ReadResult read = ResumeFormat::Read(ResumeFormat::Write(state));
    ASSERT_TRUE(read.State) << read.Error;
    EXPECT_EQ(*read.State, state);
    EXPECT_EQ(ResumeFormat::Read(ResumeFormat::Write(FreshState())).State, FreshState());
}

// The payload starts after magic, version, length and checksum.
constexpr std::size_t kPayload = 14;

void FixHeader(Bytes& b) {
    // A damage inside the payload that keeps its checksum: what a foreign writer could make.
    const auto length = static_cast<std::uint32_t>(b.size() - kPayload);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = kPayload; i < b.size(); ++i) {
        crc ^= b[i];
        for (int k = 0; k < 8; ++k) crc = (crc & 1u) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    crc ^= 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i) {
        b[6 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
        b[10 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
}

struct Damage {
    const char* Name;
    const char* Why;  // part of the reason given
    std::function<void(Bytes&)> Apply;
};

const Damage kDamages[] = {
    {"ShorterThanItsHeader", "shorter than its header", [](Bytes& b) { b.resize(9); }},
    {"Truncated", "length does not match", [](Bytes& b) { b.resize(b.size() / 2); }},
    {"OneByteShort", "length does not match", [](Bytes& b) { b.pop_back(); }},
    {"OneByteMore", "length does not match", [](Bytes& b) { b.push_back(0); }},
    {"AFlippedBit", "checksum", [](Bytes& b) { b[b.size() / 2] ^= 0x10; }},
    {"ForeignMagic", "not a resume file", [](Bytes& b) { b[0] = 'X'; }},
    {"TheSaveInstead", "not a resume file", [](Bytes& b) { b = WriteDorvelData(DorvelData{}); }},
    {"LaterVersion", "version 2", [](Bytes& b) { b[4] = 2; }},
    {"ModeTextTooLong", "too long",
     [](Bytes& b) {
         b[kPayload + 3] = 0x7F;
         FixHeader(b);
     }},
    {"PayloadCutWithAGoodChecksum", "ends early",
     [](Bytes& b) {
         b.resize(b.size() - 3);
         FixHeader(b);
     }},
    {"TrailingBytesWithAGoodChecksum", "runs past",
     [](Bytes& b) {
         b.push_back(7);
         FixHeader(b);
     }},
    {"AYesNoThatIsNeither", "neither",
     [](Bytes& b) {
         // In a fresh state the end holds 36 spaces of three flags, the box count, the score,
         // seven counters, the guide's two figures and the generator: the first space's flag
         // is 168 bytes from the end.
         b = ResumeFormat::Write(FreshState());
         b[b.size() - 168] = 2;
         FixHeader(b);
     }},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.Name; }

class DamagedResumeFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedResumeFile, IsRefusedWithAReason) {
    Bytes bytes = ResumeFormat::Write(FullState());
    GetParam().Apply(bytes);
    const ResumeFormat::ReadResult read = ResumeFormat::Read(bytes);
    EXPECT_FALSE(read.State);
    EXPECT_NE(read.Error.find(GetParam().Why), std::string::npos) << read.Error;
}

TEST_P(DamagedResumeFile, IsLoggedAndKeptAsideWhole) {
    Bytes bytes = ResumeFormat::Write(FullState());
    GetParam().Apply(bytes);
    const auto path = TestSaveFolder() / std::string(ResumeFile::kFileName);
    WriteBytes(path, bytes);
    eng::Log::Clear();
    EXPECT_FALSE(ResumeFile::Load());
    const auto& log = eng::Log::Recent();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("not resumed") != std::string::npos; }));
    EXPECT_FALSE(std::filesystem::exists(path));
    std::vector<std::string> aside;
    for (const std::string& name : NamesIn(TestSaveFolder()))
        if (name.starts_with(ResumeFile::kFileName)) aside.push_back(name);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(FileBytes(TestSaveFolder() / aside[0]), bytes);
    // Nothing stands in the way of the next game's file.
    EXPECT_TRUE(ResumeFile::Save(FullState()));
    EXPECT_EQ(ResumeFile::Load(), FullState());
}

INSTANTIATE_TEST_SUITE_P(ResumeFormat, DamagedResumeFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.Name); });

// Well-formed files whose game could not be rebuilt: each is refused like a damaged one.
struct Implausible {
    const char* Name;
    std::function<void(ResumeState&)> Apply;
};

const Implausible kImplausible[] = {
    {"ABoxOutsideTheBoard", [](ResumeState& s) { s.Boxes[0].X = 4; }},  // four wide from column 4
    {"AWatchMode", [](ResumeState& s) { s.Mode = "ClassicAIMode"; }},
    {"ATutorial", [](ResumeState& s) { s.Mode = "Tutorial00"; }},
    {"AShortShapeTable", [](ResumeState& s) { s.ShapeChances.pop_back(); }},
    {"AShortSpecialTable", [](ResumeState& s) { s.SpecialValueChances.resize(3); }},
    {"NoValueTable", [](ResumeState& s) { s.ValueChances.clear(); }},
    {"ATileBeyondTheHighestValue", [](ResumeState& s) { s.Spaces[0][0].Tile->ValueReference = 66; }},
    {"ATileOfAThirdKind", [](ResumeState& s) { s.Spaces[0][0].Tile->ValueType = 2; }},
    {"ANegativeCellOnTheBelt", [](ResumeState& s) { s.Belt[0].Values.At(0, 0) = -1; }},
    {"ASlotCellBeyondTheHighestValue", [](ResumeState& s) { s.Slots[0]->Values.At(1, 1) = 1000; }},
};

void PrintTo(const Implausible& c, std::ostream* out) { *out << c.Name; }

class ImplausibleResumeFile : public ::testing::TestWithParam<Implausible> {};

TEST_P(ImplausibleResumeFile, IsRefused) {
    ResumeState state = FullState();
    GetParam().Apply(state);
    const ResumeFormat::ReadResult read = ResumeFormat::Read(ResumeFormat::Write(state));
    EXPECT_FALSE(read.State);
    EXPECT_FALSE(read.Error.empty());
}

INSTANTIATE_TEST_SUITE_P(ResumeFormat, ImplausibleResumeFile, ::testing::ValuesIn(kImplausible),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ResumeFile, MissingOrDiscardedIsNoGameAndNothingIsKeptAside) {
    eng::Log::Clear();
    EXPECT_FALSE(ResumeFile::Load());
    EXPECT_FALSE(ResumeFile::Present());
    ASSERT_TRUE(ResumeFile::Save(FullState()));
    EXPECT_TRUE(ResumeFile::Present());
    ASSERT_TRUE(ResumeFile::SaveBytes({}));  // a discard
    EXPECT_FALSE(ResumeFile::Present());
    EXPECT_FALSE(ResumeFile::Load());
    EXPECT_TRUE(eng::Log::Recent().empty());
    EXPECT_EQ(NamesIn(TestSaveFolder()), std::set<std::string>{std::string(ResumeFile::kFileName)});
}

TEST(ResumeFile, AFileTooBigForOneIsKeptAsideUnread) {
    WriteBytes(TestSaveFolder() / std::string(ResumeFile::kFileName), Bytes(ResumeFormat::kLargestFile + 1, 'C'));
    EXPECT_FALSE(ResumeFile::Load());
    EXPECT_FALSE(std::filesystem::exists(TestSaveFolder() / std::string(ResumeFile::kFileName)));
}

}  // namespace
