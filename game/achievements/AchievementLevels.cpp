#include "game/achievements/AchievementLevels.h"

#include <array>

#include "game/persistence/CrateluneMasterScript.h"
#include "game/persistence/GlobalScript.h"

namespace {

using Stats = const GlobalScript&;
using Menu = const CrateluneMasterScript&;

const std::array<AchievementLevels, 10> kLevels = {{
    {{200, 500, 2000, 5000, 10000},
     {"Play 200 Shapes", "Play 500 Shapes", "Play 2000 Shapes", "Play 5000 Shapes", "Play 10000 Shapes"},
     "Play Shapes! Achievement Complete!", " Shapes", "", {}, false,
     [](Stats g, Menu) { return double(g.TotalShapesPlayed); }},
    {{250, 2500, 25000, 250000, 2500000},
     {"Get a Classic hiscore of 250", "Get a Classic hiscore of 2500", "Get a Classic hiscore of 25000",
      "Get a Classic hiscore of 250000", "Get a Classic hiscore of 2500000"},
     "HiScore Achievement Complete!", "", "", {}, false,
     [](Stats, Menu m) { return double(m.ClassicHiscore); }},
    {{50, 125, 500, 1250, 2500},
     {"Smash 50 Boxes", "Smash 125 Boxes", "Smash 500 Boxes", "Smash 1250 Boxes", "Smash 2500 Boxes"},
     "Box Smashing Achievement Complete!", " Boxes Smashed", "", {}, false,
     [](Stats g, Menu) { return double(g.TotalBoxes); }},
    {{2, 5, 10, 25, 50},
     {"Smash 2 Diamond Box", "Smash 5 Diamond Boxes", "Smash 10 Diamond Boxes", "Smash 25 Diamond Boxes",
      "Smash 50 Diamond Boxes"},
     "Diamond Box Smashing Achievement Complete!", " Smashed", "", {}, false,
     [](Stats g, Menu) { return double(g.TotalDiamondBoxes); }},
    {{2, 3, 4},
     {"Reach the Jungle", "Reach the City", "Reach the Factory"},
     "Reached all stages, Achievement Complete!", "", "", {"Jungle", "City", "Factory"}, false,
     nullptr},
    {{125, 1250, 12500, 125000, 1250000},
     {"Get 125 from a single box", "Get 1250 from a single box", "Get 12500 from a single box",
      "Get 125000 from a single box", "Get 1250000 from a single box"},
     "Highest Score from one box! Achievement Complete!", "", "", {}, false,
     [](Stats g, Menu) { return double(g.HighestScoreFromOneBox); }},
    {{1, 2, 3, 4},
     {"Get 1 Diamond box", "Get 2 Diamond boxes in one run", "Get 3 Diamond boxes in one run",
      "Get 4 Diamond boxes in one run"},
     "Diamond Boxes in one run! Achievement Complete!", " in one run", "", {}, false,
     [](Stats g, Menu) { return double(g.HighestNumberOfDiamondBoxesInOneGame); }},
    {{2500, 25000, 250000, 2500000, 25000000},
     {"Score 2500 Points in total", "Score 25000 Points in total", "Score 250000 Points in total",
      "Score 2500000 Points in total", "Score 25000000 Points in total"},
     "Total points Achievement Complete!", " Total", "", {}, false,
     [](Stats g, Menu) { return double(g.TotalPointsCollected); }},
    // The texts name a tenth of the points really needed; the game has always read this way.
    {{2500, 25000, 250000, 2500000, 25000000},
     {"Get a Marathon hiscore of 250", "Get a Marathon hiscore of 2500", "Get a Marathon hiscore of 25000",
      "Get a Marathon hiscore of 250000", "Get a Marathon hiscore of 2500000"},
     "Marathon HiScore Achievement Complete!", "", "", {}, false,
     [](Stats, Menu m) { return double(m.MarathonHiscore); }},
    {{3600, 7200, 10800, 14400, 18000},
     {"Survive 3600 seconds in  Marathon", "Survive 7200 seconds in  Marathon", "Survive 10800 seconds in Marathon",
      "Survive 14400 seconds in Marathon", "Survive 18000 seconds in Marathon"},
     "Marathon Mode Time Achievement Complete!", "", " Seconds", {}, true,
     [](Stats g, Menu) { return double(g.TotalTimePlayedInMarathon); }},
}};

constexpr float kStep = 8.0f / 23.0f;
constexpr float kUpper = 7.5f / 23.0f;
constexpr float kLower = -8.5f / 23.0f;

}  // namespace

const AchievementLevels& LevelsOf(int TabInt) { return kLevels.at(static_cast<std::size_t>(TabInt)); }

const std::vector<eng::Vec3>& StarPositionsFor(int levelCount) {
    static const std::vector<eng::Vec3> kThreeStars = {{-kStep, kUpper, 0}, {kStep, kUpper, 0}, {0, kLower, 0}};
    static const std::vector<eng::Vec3> kFiveStars = {
        {-kStep, kUpper, 0}, {kStep, kUpper, 0}, {-kStep, kLower, 0}, {kStep, kLower, 0}, {0, 0, 0}};
    return levelCount == 3 ? kThreeStars : kFiveStars;
}
