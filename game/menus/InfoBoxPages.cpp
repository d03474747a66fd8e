#include "game/menus/InfoBoxPages.h"

#include <cmath>
#include <cstdio>

#include "game/persistence/GlobalScript.h"

namespace InfoBoxPages {

std::string WholeSeconds(float seconds) {
    if (!std::isfinite(seconds)) return "0";
    // + 0.0 turns a negative zero into a plain one, so -0.4 reads "0" as well.
    const double whole = std::round(static_cast<double>(seconds)) + 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", whole);
    return text;
}

std::string GeneralText(const GlobalScript& s) {
    const auto n = [](std::int32_t v) { return std::to_string(v); };
    return "Total Games Played\n" + n(s.TotalGamesPlayed) + "\n\n" +                              //
           "Total Points Collected\n" + n(s.TotalPointsCollected) + "\n\n" +                      //
           "Total Shapes Played\n" + n(s.TotalShapesPlayed) + "\n\n" +                            //
           "Total Boxes Created\n" + n(s.TotalBoxes) + "\n\n" +                                   //
           "Total Classic Time\n" + WholeSeconds(s.TotalTimePlayedInClassic) + " Seconds\n" +     //
           "Total Marathon Timed\n" + WholeSeconds(s.TotalTimePlayedInMarathon) + " Seconds\n" +  //
           "Total Time Played\n" + WholeSeconds(s.TotalTimePlayed) + " Seconds\n\n" +             //
           "Highest Score\nFrom One Box\n" + n(s.HighestScoreFromOneBox) + "\n\n" +               //
           "Diamond Boxes\nin one run\n" + n(s.HighestNumberOfDiamondBoxesInOneGame) + "\n\n";
}

const std::string& CreditsText() {
    static const std::string text =
        "Cratelune\n"
        "\n"
        "Programming\n"
        "The Cratelune team\n"
        "\n"
        "Artwork\n"
        "Drawn by our own art generator\n"
        "\n"
        "Music and Sounds\n"
        "Synthesised by our own tools\n"
        "\n"
        "Font\n"
        "Comfortaa Bold\n"
        "under the SIL Open Font Licence\n"
        "\n"
        "Chief Playtesters\n"
        "The Cratelune team\n"
        "\n"
        "Game Designers\n"
        "The Cratelune team\n"
        "\n"
        "Thanks to all our playtesters\n"
        "In no particular order\n"
        "The computer player\n"
        "Everyone who tried an early build\n"
        "\n"
        "Thanks for Playing";
    return text;
}

std::string PageText(std::string_view page) {
    if (page == General) {
        if (GlobalScript::Instance) return GeneralText(*GlobalScript::Instance);
        const GlobalScript none;
        return GeneralText(none);
    }
    if (page == Credits) return CreditsText();
    return {};
}

}  // namespace InfoBoxPages
