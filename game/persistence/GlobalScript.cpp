#include "game/persistence/GlobalScript.h"

#include <algorithm>
#include <locale>
#include <stdexcept>

#include "engine/core/FloatText.h"
#include "game/common/Modes.h"

namespace {

// The shortest text that reads back as the same float, with the user's decimal separator.
std::string GeneralFloat(float value) {
    std::string text = eng::ShortestFloatText(value);
    char separator = '.';
    try {
        separator = std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        // An unknown locale in the environment: keep the point.
    }
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

}  // namespace

void GlobalScript::AddTimePlayed(float TimePlayed, const std::string& Mode) {
    TotalTimePlayed += TimePlayed;
    if (Mode == Modes::Classic) TotalTimePlayedInClassic += TimePlayed;
    if (Mode == Modes::Marathon) TotalTimePlayedInMarathon += TimePlayed;
}

void GlobalScript::AddBoxes(std::int32_t WoodenBoxes, std::int32_t SteelBoxes, std::int32_t RedBoxes,
                            std::int32_t DiamondBoxes) {
    TotalWoodenBoxes += WoodenBoxes;
    TotalSteelBoxes += SteelBoxes;
    TotalRedBoxes += RedBoxes;
    TotalDiamondBoxes += DiamondBoxes;
    TotalBoxes = TotalWoodenBoxes + TotalSteelBoxes + TotalRedBoxes + TotalDiamondBoxes;
}

void GlobalScript::CheckBoxScore(std::int32_t BoxScore) {
    HighestScoreFromOneBox = std::max(HighestScoreFromOneBox, BoxScore);
}

std::string GlobalScript::GetALLDATAstring() const {
    struct Row {
        const char* Label;
        int Tabs;
        std::string Value;
    };
    const auto n = [](std::int32_t v) { return std::to_string(v); };
    const Row rows[] = {
        {"TotalGamesPlayed;", 5, n(TotalGamesPlayed)},
        {"TotalPointsCollected;", 4, n(TotalPointsCollected)},
        {"TotalShapesPlayed;", 5, n(TotalShapesPlayed)},
        {"TotalBoxes;", 7, n(TotalBoxes)},
        {"TotalWoodenBoxes;", 5, n(TotalWoodenBoxes)},
        {"TotalSteelBoxes;", 5, n(TotalSteelBoxes)},
        {"TotalRedBoxes;", 6, n(TotalRedBoxes)},
        {"TotalDiamondBoxes;", 5, n(TotalDiamondBoxes)},
        {"HighestScoreFromOneBox;", 4, n(HighestScoreFromOneBox)},
        {"TotalTimePlayed;", 5, GeneralFloat(TotalTimePlayed)},
    };
    std::string text;
    for (const Row& row : rows)
        text += row.Label + std::string(static_cast<std::size_t>(row.Tabs), '\t') + row.Value + " \n";
    return text;
}
