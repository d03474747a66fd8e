#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "game/persistence/DorvelDataMembers.h"
#include "game/persistence/DorvelDataReader.h"
#include "game/persistence/DorvelDataWriter.h"
#include "game/persistence/NrbfBytes.h"
#include "game/persistence/NrbfMemberTypes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::int32_t Int32At(const Bytes& b, std::size_t at) {
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                     static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::size_t Find(const Bytes& haystack, const Bytes& needle) {
    const auto at = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end());
    return at == haystack.end() ? std::string::npos : static_cast<std::size_t>(at - haystack.begin());
}

// The string record that opens a text value with the given object id.
Bytes StringRecord(std::uint8_t id) { return {0x06, id, 0, 0, 0}; }

// Every member away from its fresh value, each different from the others.
DorvelData EveryMemberSet() {
    DorvelData r;
    r.TotalGamesPlayed = 1;
    r.TotalPointsCollected = 2000000000;
    r.TotalShapesPlayed = 3;
    r.TotalBoxes = 4;
    r.TotalWoodenBoxes = 5;
    r.TotalSteelBoxes = 6;
    r.TotalRedBoxes = 7;
    r.TotalDiamondBoxes = 8;
    r.HighestScoreFromOneBox = 9;
    r.HighestNumberOfDiamondBoxesInOneGame = 10;
    r.TotalTimePlayed = 3600.125f;
    r.TotalTimePlayedInMarathon = 0.1f;
    r.TotalTimePlayedInClassic = 1e-7f;
    r.MusicToggle = false;
    r.SFXToggle = false;
    r.SingleBoxRotationSquare = false;
    r.GlobduleMode = true;
    r.BlobduleMode = true;
    r.SpaceTickCrossMode = true;
    r.ClassicHiscore = 21;
    r.MarathonHiscore = 22;
    r.HasModeButtonBeenShown = true;
    r.CurrentMenuMode = "Marathon";
    r.ShapesPlayedAwardInt = 24;
    r.HiSccoreAwardInt = 25;
    r.BoxesSmashedAwardInt = 26;
    r.DiamondBoxesSmashedAwardInt = 27;
    r.StagesReachedAwardInt = 28;
    r.HighestScoreFromOneBoxAwardInt = 29;
    r.DiamondBoxesInOneRunAwardInt = 30;
    r.TotalPointsAwardInt = 31;
    r.MarathonHiSccoreAwardInt = 32;
    r.TotalTimeInMarathonGamesInt = 33;
    r.INTERNALShapesPlayedAwardInt = 34;
    r.INTERNALHiSccoreAwardInt = 35;
    r.INTERNALBoxesSmashedAwardInt = 36;
    r.INTERNALDiamondBoxesSmashedAwardInt = 37;
    r.INTERNALStagesReachedAwardInt = 38;
    r.INTERNALHighestScoreFromOneBoxAwardInt = 39;
    r.INTERNALDiamondBoxesInOneRunAwardInt = 40;
    r.INTERNALTotalPointsAwardInt = 41;
    r.INTERNALMarathonHiSccoreAwardInt = 42;
    r.INTERNALTotalTimeInMarathonGamesInt = 43;
    r.MenuHandInt = std::numeric_limits<std::int32_t>::min();
    r.LBNameString = "Zoë the Boxer";
    r.LBClassicHiscore = 46;
    r.LBMarathonHiscore = std::numeric_limits<std::int32_t>::max();
    r.RandomlyAssignedNumber = -48;
    r.HasNameBeenSet = true;
    r.ClassicLeaderBoardNeedsUpdating = true;
    r.MarathonLeaderBoardNeedsUpdating = true;
    return r;
}

DorvelData Read(const Bytes& bytes) {
    const DorvelDataRead read = ReadDorvelData(bytes);
    EXPECT_TRUE(read.Record) << read.Error;
    return read.Record.value_or(DorvelData{});
}

TEST(SaveStream, FreshRecordHasTheKnownLayout) {
    const Bytes bytes = WriteDorvelData(DorvelData{});
    ASSERT_EQ(bytes.size(), 1550u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 17),
              (Bytes{0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bytes[17], 0x0C);
    EXPECT_EQ(Int32At(bytes, 18), 2);
    EXPECT_EQ(bytes[22], 70);
    EXPECT_EQ(std::string(bytes.begin() + 23, bytes.begin() + 93), kDorvelLibraryName);

    EXPECT_EQ(bytes[93], 0x05);
    EXPECT_EQ(Int32At(bytes, 94), 1);
    EXPECT_EQ(std::string(bytes.begin() + 98, bytes.begin() + 109),
              "\x0A"
              "DorvelData");
    EXPECT_EQ(Int32At(bytes, 109), 51);
    EXPECT_EQ(std::string(bytes.begin() + 113, bytes.begin() + 130),
              "\x10"
              "TotalGamesPlayed");
    EXPECT_EQ(Int32At(bytes, 1360), 2) << "library id closes the class record";

    EXPECT_EQ(Find(bytes, StringRecord(3)), 1431u);
    EXPECT_EQ(Find(bytes, Bytes{0x06, 3, 0, 0, 0, 7, 'C', 'l', 'a', 's', 's', 'i', 'c'}), 1431u);
    EXPECT_EQ(Find(bytes, Bytes{0x06, 4, 0, 0, 0, 0}), 1528u) << "the empty name is a string of length 0, not null";
    EXPECT_EQ(bytes.back(), 0x0B);
}

TEST(SaveStream, ValuesStartAtByte1364) {
    DorvelData record;
    record.TotalGamesPlayed = 0x11223344;
    const Bytes bytes = WriteDorvelData(record);
    EXPECT_EQ(Int32At(bytes, 1364), 0x11223344);
}

TEST(SaveStream, ClassDeclaresTheTypesOfItsMembers) {
    const Bytes bytes = WriteDorvelData(DorvelData{});
    const std::size_t binaryTypes = 1364 - 4 - 49 - 51;
    for (std::size_t i = 0; i < 51; ++i) {
        const bool text = kDorvelMembers[i].Name == "CurrentMenuMode" || kDorvelMembers[i].Name == "LBNameString";
        EXPECT_EQ(bytes[binaryTypes + i], text ? 1 : 0) << kDorvelMembers[i].Name;
    }
    const Bytes primitives(bytes.begin() + binaryTypes + 51, bytes.begin() + 1360);
    EXPECT_EQ(std::count(primitives.begin(), primitives.end(), 8), 36);
    EXPECT_EQ(std::count(primitives.begin(), primitives.end(), 11), 3);
    EXPECT_EQ(std::count(primitives.begin(), primitives.end(), 1), 10);
    EXPECT_EQ(primitives[10], 11) << "TotalTimePlayed";
}

TEST(SaveStream, EveryMemberReadsBackExactly) {
    const DorvelData record = EveryMemberSet();
    EXPECT_EQ(Read(WriteDorvelData(record)), record);
    EXPECT_EQ(Read(WriteDorvelData(DorvelData{})), DorvelData{});
}

TEST(SaveStream, TextWithoutValueIsTheNullRecordAndShiftsTheStringIds) {
    DorvelData record;
    record.CurrentMenuMode.reset();
    record.LBNameString = "Ann";
    const Bytes bytes = WriteDorvelData(record);
    EXPECT_EQ(bytes[1431], 0x0A);
    EXPECT_EQ(Find(bytes, Bytes{0x06, 3, 0, 0, 0, 3, 'A', 'n', 'n'}), 1432u + 84);
    EXPECT_EQ(Read(bytes), record);
}

struct NameLength {
    std::size_t Length;
    Bytes Prefix;
};
[[maybe_unused]] void PrintTo(const NameLength& c, std::ostream* os) { *os << "name of " << c.Length; }

class SaveStreamNameLength : public ::testing::TestWithParam<NameLength> {};

TEST_P(SaveStreamNameLength, TakesAsManyPrefixBytesAsItsSevenBitGroups) {
    DorvelData record;
    record.LBNameString = std::string(GetParam().Length, 'n');
    const Bytes bytes = WriteDorvelData(record);
    const std::size_t prefix = Find(bytes, StringRecord(4)) + 5;
    EXPECT_EQ(Bytes(bytes.begin() + static_cast<long>(prefix),
                    bytes.begin() + static_cast<long>(prefix + GetParam().Prefix.size())),
              GetParam().Prefix);
    EXPECT_EQ(bytes.size(), 1550 + GetParam().Length + GetParam().Prefix.size() - 1);
    EXPECT_EQ(Read(bytes), record);
}

INSTANTIATE_TEST_SUITE_P(SaveStream, SaveStreamNameLength,
                         ::testing::Values(NameLength{127, {0x7F}}, NameLength{128, {0x80, 0x01}},
                                           NameLength{300, {0xAC, 0x02}}, NameLength{16384, {0x80, 0x80, 0x01}}),
                         [](const auto& info) { return "Of" + std::to_string(info.param.Length); });

TEST(SaveStream, TextMayReferToAStringWrittenEarlier) {
    DorvelData record;
    record.LBNameString = "Zed";
    Bytes bytes = WriteDorvelData(record);
    const Bytes name{0x06, 4, 0, 0, 0, 3, 'Z', 'e', 'd'};
    const std::size_t at = Find(bytes, name);
    ASSERT_NE(at, std::string::npos);
    const Bytes reference{0x09, 3, 0, 0, 0};
    bytes.erase(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + name.size()));
    bytes.insert(bytes.begin() + static_cast<long>(at), reference.begin(), reference.end());
    EXPECT_EQ(Read(bytes).LBNameString, "Classic");
}

// A stream written member by member in any order, as another writer might.
struct Member {
    std::string Name;
    nrbf::MemberType Type;
    std::function<void(nrbf::ByteWriter&)> Value;
};

Bytes StreamOf(const std::vector<Member>& members) {
    nrbf::ByteWriter out;
    for (std::uint8_t b : Bytes{0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0}) out.Byte(b);
    out.Byte(0x0C);
    out.Int32(7);
    out.Text("Some.Other.Library, Version=2.0.0.0");
    out.Byte(0x05);
    out.Int32(1);
    out.Text("DorvelData");
    out.Int32(static_cast<std::int32_t>(members.size()));
    for (const Member& m : members) out.Text(m.Name);
    for (const Member& m : members) out.Byte(static_cast<std::uint8_t>(m.Type.Binary));
    for (const Member& m : members)
        if (m.Type.Binary == nrbf::BinaryType::Primitive) out.Byte(static_cast<std::uint8_t>(m.Type.Primitive));
    out.Int32(7);
    for (const Member& m : members) m.Value(out);
    out.Byte(0x0B);
    return out.Take();
}

Member Known(const DorvelData& record, const DorvelMember& member, std::int32_t& nextId) {
    return {std::string(member.Name), nrbf::TypeOf(member.Field),
            [&record, &nextId, field = member.Field](nrbf::ByteWriter& out) {
                std::visit(
                    [&](auto m) {
                        const auto& v = record.*m;
                        using V = std::remove_cvref_t<decltype(v)>;
                        if constexpr (std::is_same_v<V, std::int32_t>)
                            out.Int32(v);
                        else if constexpr (std::is_same_v<V, float>)
                            out.Float(v);
                        else if constexpr (std::is_same_v<V, bool>)
                            out.Byte(v);
                        else {
                            out.Byte(0x06);
                            out.Int32(nextId++);
                            out.Text(*v);
                        }
                    },
                    field);
            }};
}

TEST(SaveStream, ReaderTakesMembersByNameAndPassesOverOnesItDoesNotKnow) {
    const DorvelData record = EveryMemberSet();
    std::int32_t nextId = 10;
    std::vector<Member> members;
    members.push_back({"SomethingNewer", nrbf::kInt32Member, [](nrbf::ByteWriter& out) { out.Int32(99); }});
    members.push_back({"NewerText", nrbf::kTextMember, [](nrbf::ByteWriter& out) {
                           out.Byte(0x06);
                           out.Int32(5);
                           out.Text("Marathon");
                       }});
    for (auto m = kDorvelMembers.rbegin(); m != kDorvelMembers.rend(); ++m)
        members.push_back(Known(record, *m, nextId));
    EXPECT_EQ(Read(StreamOf(members)), record);

    // The menu mode as a reference back to the unknown member's string.
    std::replace_if(
        members.begin(), members.end(), [](const Member& m) { return m.Name == "CurrentMenuMode"; },
        Member{"CurrentMenuMode", nrbf::kTextMember, [](nrbf::ByteWriter& out) {
                   out.Byte(0x09);
                   out.Int32(5);
               }});
    EXPECT_EQ(Read(StreamOf(members)).CurrentMenuMode, "Marathon");
}

}  // namespace
