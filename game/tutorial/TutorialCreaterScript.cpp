#include "game/tutorial/TutorialCreaterScript.h"

#include <cstddef>
#include <string_view>

#include "engine/core/Object.h"
#include "game/board/BlockShapeScript.h"
#include "game/common/Modes.h"
#include "game/progression/TutorialTowerClass.h"
#include "game/tutorial/TutorialRoutineScript.h"

namespace {

// '#' a brick of value reference 1, '.' an empty cell; row 0 first.
constexpr std::string_view kPattern[TutorialTowerClass::kRows] = {
    "######", "######", "##..##", "##..##", "######", "######", "######", "##.###", "##..##",
    "##.###", "######", "......", "###.##", "##..##", "#.#.#.", ".#.#.#", "#...#.", ".#.#.#",
};
// The square, the T, the square: the shapes the pattern's holes are cut for.
constexpr int kTutorialFamily = 3;
constexpr int kGroup[] = {0, 2, 0};
constexpr int kTutorial01Groups = 6;

}  // namespace

void TutorialCreaterScript::Awake() {
    _BlockShapeScript = GetComponent<BlockShapeScript>();
    _TutorialRoutineScript = GetComponent<TutorialRoutineScript>();
}

std::shared_ptr<TutorialTowerClass> TutorialCreaterScript::TutorialPattern() {
    auto tower = std::make_shared<TutorialTowerClass>();
    for (std::size_t row = 0; row < TutorialTowerClass::kRows; ++row)
        for (std::size_t c = 0; c < TutorialTowerClass::kColumns; ++c)
            tower->TowerIntSetUp[row][c] = kPattern[row][c] == '#' ? 1 : 0;
    tower->LockedShapeBools = {true, false, true};
    return tower;
}

std::shared_ptr<TutorialTowerClass> TutorialCreaterScript::GetTutorialClass(const std::string& TutorialString) {
    std::shared_ptr<TutorialTowerClass> tower = TutorialPattern();
    const bool first = TutorialString == Modes::Tutorial00, second = TutorialString == Modes::Tutorial01;
    const int groups = first ? 1 : second ? kTutorial01Groups : 0;
    for (int g = 0; g < groups && _BlockShapeScript; ++g)
        for (const int member : kGroup)
            tower->Shapes.push_back(_BlockShapeScript->GetEntireShapeClass(kTutorialFamily, member, true, 0));
    if (_TutorialRoutineScript) {
        if (first) _TutorialRoutineScript->Tutorial00();
        if (second) _TutorialRoutineScript->Tutorial01();
    }
    return tower;
}
