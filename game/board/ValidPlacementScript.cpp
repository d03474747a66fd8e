#include "game/board/ValidPlacementScript.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "game/ai/BoardSnapshot.h"
#include "game/board/BoxDownButtonScript.h"
#include "game/board/BoxDropScript.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/presentation/ActionParticleScript.h"
#include "game/setup/Master.h"

namespace {
constexpr int kSkullShape = 0;
}  // namespace

void ValidPlacementScript::Awake() {
    _SelectabilityGuruScript = GetComponent<SelectabilityGuruScript>();
    _BoxCheckerScript = GetComponent<BoxCheckerScript>();
    _BoxDropScript = GetComponent<BoxDropScript>();
}

void ValidPlacementScript::SetUpConveyorBelt(ConveyorBeltScript* conveyorBeltScript) {
    _ConveyorBeltScript = conveyorBeltScript;
}

void ValidPlacementScript::SetUpBoxDownButton(BoxDownButtonScript* boxDownButtonScript) {
    _BoxDownButtonScript = boxDownButtonScript;
    ButtonActive = true;
}

bool ValidPlacementScript::JamIsPunished() {
    if (!Master::Instance) return false;
    const std::string& mode = Master::Instance->ModeSetForGame;
    return mode == Modes::Classic || mode == Modes::Marathon;
}

bool ValidPlacementScript::CheckIfThereIsAValidPlacement() {
    // A standing box can always be smashed. Otherwise some slot's shape must fit somewhere in some
    // orientation, which the search's masks answer for every space at once.
    const bool valid =
        !_BoxCheckerScript->BigBoxList.empty() ||
        BoardSnapshot(*_SelectabilityGuruScript, *_SelectabilityGuruScript->_NextShapeCreatorScript).AnyShapeFits();
    SortButtonOrInstaDrop(valid);
    return valid;
}

void ValidPlacementScript::SortButtonOrInstaDrop(bool PlacementIsValid) {
    // The button flashes for the jam it answers: pressed then, it drops the board.
    if (ButtonActive) {
        if (BoxDownButtonScript* button = _BoxDownButtonScript.get())
            PlacementIsValid ? button->StopFlashingRed() : button->StartFlashingRed();
        return;
    }
    if (PlacementIsValid) return;
    if (JamIsPunished() && _ConveyorBeltScript) _ConveyorBeltScript->CreateSpecialBox(kSkullShape, 0);
    DropBoxes();
}

void ValidPlacementScript::DropBoxes() {
    if (!DroppingBoxes) StartRoutine(DropBoxesRoutine());
}

eng::Routine ValidPlacementScript::DropBoxesRoutine() {
    DroppingBoxes = true;
    // The banner removes itself when it has played out.
    const eng::Ref<ActionParticleScript> banner =
        eng::Templates::Create(ActionParticleGO, eng::Vec3{}, nullptr)->GetComponent<ActionParticleScript>();
    banner->Summon(eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::NoMoreMoves), kBannerSummonTime,
                   kBannerIdleTime);
    while (banner && banner->Busy) co_await eng::NextFrame();
    _BoxDropScript->DropBoxesDown(BoxDropScript::kNoMovesDrop, 0);
    co_await eng::WaitWhile([this] { return _BoxDropScript->Busy; });
    DroppingBoxes = false;
}
