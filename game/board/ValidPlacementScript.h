#pragma once
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "game/common/AssetNames.h"

class SelectabilityGuruScript;
class BoxCheckerScript;
class BoxDropScript;
class ConveyorBeltScript;
class BoxDownButtonScript;

// Watches for a jammed board: no waiting shape fits anywhere and no box stands to be smashed.
// A jammed board drops its loose tiles by itself, unless the game offers the drop-box button,
// which then flashes and leaves the drop to the player; DroppingBoxes while the automatic drop
// runs.
class ValidPlacementScript : public eng::Component {
public:
    static constexpr float kBannerSummonTime = 0.25f;
    static constexpr float kBannerIdleTime = 0.5f;

    eng::Ref<BoxDownButtonScript> _BoxDownButtonScript;
    SelectabilityGuruScript* _SelectabilityGuruScript = nullptr;
    BoxCheckerScript* _BoxCheckerScript = nullptr;
    BoxDropScript* _BoxDropScript = nullptr;
    eng::Ref<ConveyorBeltScript> _ConveyorBeltScript;
    const char* ActionParticleGO = AssetNames::Templates::ActionParticleGO;
    bool ButtonActive = false;
    bool DroppingBoxes = false;

    void Awake() override;
    void SetUpConveyorBelt(ConveyorBeltScript* conveyorBeltScript);
    void SetUpBoxDownButton(BoxDownButtonScript* boxDownButtonScript);

    // True when a move is left; a jammed board starts the no-more-moves drop.
    bool CheckIfThereIsAValidPlacement();
    void SortButtonOrInstaDrop(bool PlacementIsValid);
    // The no-more-moves drop; a request while one runs is ignored.
    void DropBoxes();

    // Only the scored modes put a skull on the belt and end a game that stays jammed.
    static bool JamIsPunished();

private:
    eng::Routine DropBoxesRoutine();
};
