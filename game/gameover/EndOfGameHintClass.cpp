#include "game/gameover/EndOfGameHintClass.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "game/persistence/CrateluneMasterScript.h"

namespace {

constexpr std::array<const char*, 12> kBasicHints{
    "If the conveyor belt at the bottom gets full, it will be game over",
    "Everytime you play a shape, the conveyor belt empties by one",
    "The bigger the box, the bigger the score multiplier will be",
    "If find you have no shapes to play, the blocks will drop down and add a skull shape to the conveyor belt",
    "The conveyor belt fills up with boxes over time, try not to let it get full",
    "Once you have played enough shapes you will advance to the next level",
    "If you have three of the same shape, they combine together",
    "A steel box gives you a *2 multiplier",
    "If you make a 6X6 diamond box, it will multiply the points by 5",
    "Red boxes will give you a *3 multiplier",
    "The numbers on the tile tell you how many points you make when you create a box with it",
    "The value of the points on the tiles goes up the longer you play in a game",
};

constexpr std::array<const char*, 4> kAdvancedHints{
    "Once you have played a total of 75 Shapes in a game, the tiles will drop after you smash a box",
    "Once you have played a total of 125 Shapes in a game, the conveyor belt fills up very quickly",
    "If you get a box that is 5x5 of bigger, it empties your conveyor belt a bit",
    "If you get a tile with a * symbol on, it means it will multiply the score of the box",
};

template <std::size_t N>
std::string Pick(const std::array<const char*, N>& hints) {
    return hints[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(N)))];
}

}  // namespace

std::string EndOfGameHintClass::GetEndOfGameHint() const { return FixString(GetClassicHint()); }

std::string EndOfGameHintClass::GetClassicHint() const {
    const int hiscore = CrateluneMasterScript::Instance ? CrateluneMasterScript::Instance->ClassicHiscore : 0;
    if (hiscore < kAdvancedFromHiscore || eng::Random::Range(0, 2) == 0) return Pick(kBasicHints);
    return Pick(kAdvancedHints);
}

std::string EndOfGameHintClass::FixString(std::string str) {
    int counter = 0;
    for (std::size_t i = 0; i < str.size(); ++i) {
        if (++counter <= kLineLength) continue;
        std::size_t cut = i;
        if (str[i] != ' ') {
            for (int step = 1; step <= kMaxStepBack && cut > 0; ++step) {
                --cut;
                if (str[cut] == ' ' && step < kMaxStepBack) break;
            }
        }
        str[cut] = '\n';
        counter = 0;
        i = cut;
    }
    return str;
}

int EndOfGameHintClass::NumberOfLineBreaks(const std::string& str) {
    return static_cast<int>(std::count(str.begin(), str.end(), '\n'));
}
