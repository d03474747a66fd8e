#pragma once
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "game/persistence/ResumeState.h"

class NextShapeCreatorScript;
class SkillScalerScript;
class UIKeeperScript;
class CreateEmptySpacesScript;
class GameTowerScript;
class ConveyorBeltScript;
class BaseUIScript;

// Turns an empty game scene into a running game: the board, the grid, the UI, the belt and the
// slots, then the game in motion. Each step waits for the one before it to finish.
class GameOrganiserScript : public eng::Component {
public:
    NextShapeCreatorScript* _NextShapeCreatorScript = nullptr;
    SkillScalerScript* _SkillScalerScript = nullptr;
    UIKeeperScript* _UIKeeperScript = nullptr;
    CreateEmptySpacesScript* _CreateEmptySpacesScript = nullptr;
    GameTowerScript* _GameTowerScript = nullptr;
    eng::Ref<ConveyorBeltScript> _ConveyorBeltScript;
    eng::Ref<BaseUIScript> _BaseUIScript;

    void Awake() override;
    void Start() override { StartGame(); }
    void StartGame();

private:
    eng::Routine StartGameRoutine();
    // In a tower game: builds the tower from its tutorial's record; returns the slots it locks.
    std::optional<std::array<bool, 3>> SetUpTower();
    void StartMusic();
    std::optional<ResumeState> TakeResume() const;
};
