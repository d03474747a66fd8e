/*
 * Turns the command line into one run: options are parsed and checked, the save storage is
 * installed, the assets are found, and control passes to the headless, tour or desktop runner,
 * whose result becomes the exit code. Bad options or folders end with 2 before any storage is set
 * up.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "engine/services/SaveStorage.h"
#include "platform/files/FolderStorage.h"
#include "platform/files/SaveFolder.h"

#ifdef CRATELUNE_HAS_DESKTOP
#include "app/desktop/DesktopRun.h"
#include "app/desktop/TourRun.h"
#endif

int main(int argc, char** argv) {
    Options options;
    if (const auto error = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::fprintf(stderr, "cratelune: %s\n%s", error->c_str(), UsageText());
        return 2;
    }
    // Answered before the folders are checked, so a wrong folder cannot keep the usage text from
    // being shown.
    if (options.help) {
        std::printf("%s", UsageText());
        return 0;
    }
    if (const auto problem = FolderProblem(options)) {
        std::fprintf(stderr, "cratelune: %s\n", problem->c_str());
        return 2;
    }
    // Every run, desktop or headless, keeps its save in the player's data folder (or --data-dir's,
    // which the options have just put in the environment).
    eng::Storage::Use(std::make_shared<eng::FolderStorage>(eng::ChooseSaveFolder()));
    const std::string assets = FindAssets(options, argv[0]);
    // Tested first, so a headless run needs no desktop support in the build.
    if (options.headless) return RunHeadless(options, assets);
#ifdef CRATELUNE_HAS_DESKTOP
    if (!options.tour.empty()) return RunTour(options, assets);
    return RunDesktop(options, assets);
#else
    std::fprintf(stderr, "cratelune: this build has no desktop window; use --headless\n");
    return 2;
#endif
}
