#include "game/board/ShapeCatalogue.h"

#include <array>
#include <string_view>
#include <vector>

namespace ShapeCatalogue {
namespace {

// Rows from the top row down; 'X' is a tile.
using Picture = std::vector<std::string_view>;

struct FamilyData {
    int bonus;
    std::vector<Picture> members;
};

const std::array<FamilyData, FamilyCount>& Families() {
    static const std::array<FamilyData, FamilyCount> families{{
        {50, {{"X"}}},
        {10, {{"XX"}}},
        {0, {{".X", "XX"}, {"XXX"}}},
        {0,
         {{"XX", "XX"},
          {"XXXX"},
          {".X.", "XXX"},
          {"..X", "XXX"},
          {"X..", "XXX"},
          {"XX.", ".XX"},
          {".XX", "XX."}}},
        {20,
         {{"X..", "XXX", "X.."},
          {"...X", "XXXX"},
          {"X...", "XXXX"},
          {"XXX", "X.X"},
          {"..X", "..X", "XXX"},
          {"XXX", "XXX"},
          {"..X", "XXX", "X.."},
          {"X..", "XXX", "..X"}}},
        {50,
         {{"..X", ".X.", "X.."},
          {"..X", "..X", "XX."},
          {"X.X", "XXX", "XXX"},
          {"X..X", "XXXX"},
          {"XXX", "XXX", "XXX"},
          {".X.", "XXX", ".X."},
          {"XXXX", ".XX."},
          {"..X", ".XX", "XX."},
          {".XX", "XXX", "XX."}}},
        {50,
         {{".X", "X."},
          {"..X", ".XX", "XXX"},
          {".XX", "XXX", "XXX"},
          {"XXXX", "XXXX"},
          {"XXX.", ".XXX"},
          {".XXX", "XXX."},
          {".XX", "XXX"},
          {"XXX", ".XX"},
          {"..X", "XX.", "XX."},
          {".X.", "XXX", "XXX"}}},
        {0,
         {{".X.", "X.X", ".X."},
          {"X.", ".X", "X."},
          {"XXX", "X.X", "XXX"},
          {"X.X.", ".X.X"},
          {".XX", "X.X", "XX."},
          {"..X", "X.X", "X.."},
          {"XX..", "..XX"},
          {"X..", "X.X", "..X"},
          {"XX.", "X.X", "XX."}}},
    }};
    return families;
}

ShapeGrid FromPicture(const Picture& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    ShapeGrid grid(width, height);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)] == 'X') grid.At(x, height - 1 - row) = 1;
    return grid;
}

}  // namespace

int MemberCount(int family) { return static_cast<int>(Families()[static_cast<std::size_t>(family)].members.size()); }

int FamilyBonus(int family) { return Families()[static_cast<std::size_t>(family)].bonus; }

ShapeGrid Grid(int family, int member) {
    return FromPicture(Families()[static_cast<std::size_t>(family)].members[static_cast<std::size_t>(member)]);
}

}  // namespace ShapeCatalogue
