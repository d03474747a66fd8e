#include <array>
#include <string>

#include "app/ScenarioArgs.h"
#include "app/ScenarioRunner.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/ValidPlacementScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/common/GridGeometry.h"
#include "game/gameover/GameOverContinueMenuScript.h"
#include "game/gameover/GameOverScript.h"
#include "game/setup/BusyScript.h"
#include "platform/headless/ScriptedAdService.h"

namespace {

template <class T>
T* Find() {
    return eng::World::Current().FindComponent<T>();
}

// A jam leaves two shaft columns with only two tiles each. Every three neighbouring columns hold
// one and no two are neighbours, so no 3 × 3 box can stand, even once the jam's drop has let the
// tiles fall, and only a shape one space wide can fit a shaft.
constexpr int kShaftTiles = 2;
constexpr std::array<std::array<int, 2>, 5> kShaftPairs{{{2, 5}, {1, 4}, {0, 3}, {1, 3}, {2, 4}}};

int TilesIn(const SelectabilityGuruScript& grid, int x) {
    int tiles = 0;
    for (int y = 0; y < Grid::Size; ++y) tiles += grid.EmptySpaceSczs[x][y]->Occupied ? 1 : 0;
    return tiles;
}

// The first pair of columns that hold few enough tiles to be the shafts; null when none do.
const std::array<int, 2>* Shafts(const SelectabilityGuruScript& grid) {
    for (const auto& pair : kShaftPairs)
        if (TilesIn(grid, pair[0]) <= kShaftTiles && TilesIn(grid, pair[1]) <= kShaftTiles) return &pair;
    return nullptr;
}

bool GridStands(const SelectabilityGuruScript* grid) {
    if (!grid) return false;
    for (const auto& column : grid->EmptySpaceSczs)
        for (const auto& space : column)
            if (!space) return false;
    return true;
}

// Fills the board with loose tiles, as landed tiles lie, so that no waiting shape fits, then lets
// the game look for a move as it does after every landing: it finds none and handles the jam by its
// own rules (a scored game drops the board, finds it still jammed and ends).
bool Jam(std::string& error) {
    auto* grid = Find<SelectabilityGuruScript>();
    auto* checker = Find<BoxCheckerScript>();
    auto* watcher = Find<ValidPlacementScript>();
    auto* creator = Find<NextShapeCreatorScript>();
    const auto* busy = Find<BusyScript>();
    const auto* gameOver = Find<GameOverScript>();
    if (!GridStands(grid) || !checker || !watcher || !creator || !busy) return error = "there is no grid now", false;
    if (gameOver && gameOver->GameOverOccuring) return error = "the game is already ending", false;
    if (busy->BUSY || grid->Busy || creator->Busy) return error = "the board is not at rest", false;
    if (!checker->BigBoxList.empty()) return error = "a box stands on the board (tapbox smashes it)", false;
    const std::array<int, 2>* shafts = Shafts(*grid);
    if (!shafts) return error = "no two columns three apart hold at most two tiles each", false;
    for (int x = 0; x < Grid::Size; ++x) {
        const bool shaft = x == (*shafts)[0] || x == (*shafts)[1];
        int tiles = TilesIn(*grid, x);
        for (int y = 0; y < Grid::Size; ++y) {
            EmptySpaceScript& space = *grid->EmptySpaceSczs[x][y];
            if (space.Occupied || (shaft && tiles >= kShaftTiles)) continue;
            // Points 1 to 4 in diagonal bands, so the tiles read apart.
            space.LayTile(1 + (x + y) % 4, creator->_SingleBoxDesignerClass);
            ++tiles;
        }
    }
    if (watcher->CheckIfThereIsAValidPlacement())
        return error = "a waiting shape still fits (a shape one space wide fits the shafts: set the slots first)",
               false;
    return true;
}

}  // namespace

void AddEndingCommands(ScenarioRunner& runner) {
    runner.Add("jam", [&runner](const auto& w, std::string& error) {
        return Arity(w, 0, 0, error) && Jam(error) && runner.Frames(1);
    });
    // Taps the offer's button, as a player would: during its first moments it does nothing.
    runner.Add("continue", [&runner](const auto& w, std::string& error) {
        if (!Arity(w, 1, 1, error)) return false;
        if (w[1] != "yes" && w[1] != "no") return error = "continue is yes or no", false;
        auto* menu = eng::World::Current().FindComponent<GameOverContinueMenuScript>();
        if (!menu) return error = "no continue is on offer", false;
        eng::Object* button = menu->GetObject()->FindChild(w[1] == "yes" ? "ContinueButton" : "GiveUpButton");
        if (!button) return error = "the offer has no such button", false;
        const eng::Vec3 at = button->Position();
        runner.Tap(at.x, at.y);
        return true;
    });
    runner.Add("ad", [&runner](const auto& w, std::string& error) {
        if (!Arity(w, 1, 1, error)) return false;
        eng::ShowResult result{};
        if (w[1] == "finished")
            result = eng::ShowResult::Finished;
        else if (w[1] == "skipped")
            result = eng::ShowResult::Skipped;
        else if (w[1] == "failed")
            result = eng::ShowResult::Failed;
        else
            return error = "ad is finished, skipped or failed", false;
        if (!runner.Ads().Answer(result)) return error = "no advertisement is showing", false;
        return runner.Frames(1);
    });
    runner.Add("ads", [&runner](const auto& w, std::string& error) {
        if (!Arity(w, 1, 1, error)) return false;
        if (w[1] != "ready" && w[1] != "none") return error = "ads is ready or none", false;
        runner.Ads().Ready = w[1] == "ready";
        return true;
    });
}
