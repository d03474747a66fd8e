/*
 * Runs the generator from the command line. With --contrast it only reports on tile contrast; with
 * a folder it passes one AssetWriter through the table of draw functions in order, then finishes
 * it. The exit code is 0 for success, 1 for a failed check or an exception and 2 for wrong usage.
 */
#include "AssetWriter.h"
#include "Families.h"
#include "TileContrast.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

// One table row: the name only labels error messages, while the function does the drawing.
struct Family {
    const char* name;
    void (*draw)(AssetWriter&);
};

// Add new families here (and to CMakeLists.txt and Families.h).
constexpr Family kFamilies[] = {
    {"background", DrawBackgroundArt},
    {"board", DrawBoardArt},
    {"spaces", DrawSpaceArt},
    {"banner", DrawBannerArt},
    {"particles", DrawParticleArt},
    {"test", DrawTestArt},
    {"sounds", DrawSounds},
    {"tiles", DrawTileArt},
    {"tile faces", DrawTileFaceArt},
    {"belt", DrawBeltArt},
    {"opener", DrawOpenerArt},
    {"in-game sounds", DrawInGameSounds},
    {"music", DrawMusic},
    {"boxes", DrawBoxArt},
    {"stages", DrawStageArt},
    {"action banners", DrawActionBannerArt},
    {"fizzy circle", DrawFizzyCircleArt},
    {"smash particles", DrawSmashParticleArt},
    {"drop buttons", DrawDropButtonArt},
    {"pause", DrawPauseArt},
    {"objectives", DrawObjectiveArt},
    {"achievements", DrawAchievementArt},
    {"name entry", DrawNameEntryArt},
    {"game over", DrawGameOverArt},
    {"quick messages", DrawQuickMessageArt},
    {"tutorial hand", DrawTutorialHandArt},
    {"title", DrawTitleArt},
    {"travel", DrawTravelArt},
    {"transitions", DrawTransitionArt},
    {"menu buttons", DrawMenuButtonArt},
    {"leaderboard", DrawLeaderboardArt},
    {"cosmetics", DrawCosmeticArt},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--contrast")
        return CheckTileContrast(std::cout) ? 0 : 1;
    // A folder name never starts with '-': a mistyped option must not become an asset tree.
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        std::cerr << "usage: artgen <output-asset-folder> | --contrast\n";
        return 2;
    }
    // Lives outside the try block so the handler can name the step that threw; "setup" covers
    // constructing the writer.
    const char* family = "setup";
    try {
        AssetWriter out(argv[1]);
        // The first exception ends the run: later families are not drawn and Finish is not
        // reached.
        for (const Family& f : kFamilies) {
            family = f.name;
            f.draw(out);
        }
        // Relabelled so a failure in Finish is not blamed on the last family drawn.
        family = "meta";
        out.Finish();
    } catch (const std::exception& e) {
        std::cerr << "artgen: error while writing " << family << " assets: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
