#pragma once
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "game/common/AssetNames.h"

class SkillScalerScript;
class BackgroundAnimatorScript;
namespace eng {
class Object;
}

// Counts the shapes the player places and moves the game through its four in-game levels, each
// with its own tuning and music.
class ClassicInGameLevelingScript : public eng::Component {
public:
    static constexpr int kLastLevel = 4;

    eng::Ref<BackgroundAnimatorScript> _BackgroundAnimatorScript;  // on the board, found at set-up
    SkillScalerScript* _SkillScalerScript = nullptr;
    const char* ScreenTransitionerGO = AssetNames::Templates::ClassicScreenTransitionGO;  // the backdrop reveal
    int ClassicLevel = 1;
    int ShapesInCurrentLevel = 0;
    int ShapesNeededForNextLevel = 0;
    bool ShapeTickActive = false;
    bool Busy = false;

    void Awake() override;
    // A new game starts counting at level 1 (only Classic and Marathon count at all). The
    // background that follows the levels is the one on `board`, if there is a board.
    void SetUp(const eng::Object* board);
    // One shape has landed.
    void ShapeLevelTick();
    void LevelUp(int BGInt);

    // Shapes to place in a level before the next one, by mode.
    static int ShapesNeededInLevel(bool marathon, int level);

    // Of the level change's reveal, the mask frames asked for ahead.
    static constexpr int kMaskFramesAhead = 3;

private:
    eng::Routine LevelUpRoutine(int level);
    void ForeseeLevel(int level) const;
};
