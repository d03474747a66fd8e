#include "game/setup/UIKeeperScript.h"

#include "engine/core/Templates.h"
#include "game/board/BlockShapeScript.h"
#include "game/board/BoxDownButtonScript.h"
#include "game/board/BoxDropScript.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/ValidPlacementScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/ScoreScript.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/gameover/GameOverScript.h"
#include "game/progression/ClassicInGameLevelingScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BaseUIScript.h"
#include "game/setup/BusyScript.h"

void UIKeeperScript::Awake() {
    _BlockShapeScript = GetComponent<BlockShapeScript>();
    _SkillScalerScript = GetComponent<SkillScalerScript>();
    _BusyScript = GetComponent<BusyScript>();
    _GameOverScript = GetComponent<GameOverScript>();
    _NextShapeCreatorScript = GetComponent<NextShapeCreatorScript>();
    _ClassicInGameLevelingScript = GetComponent<ClassicInGameLevelingScript>();
    _BoxCheckerScript = GetComponent<BoxCheckerScript>();
}

void UIKeeperScript::CreateUI(BaseUIScript* baseUIScript) {
    eng::Object* board = baseUIScript->GetTrans();
    _ScoreScript = eng::Templates::Create(AssetNames::Templates::ClassicScoreGO, kScorePosition, board)
                       ->GetComponent<ScoreScript>();
    _ClassicInGameLevelingScript->SetUp(board);
    _BoxCheckerScript->SetScoreScript(_ScoreScript.get());

    _ConveyorBeltScript = eng::Templates::Create(AssetNames::Templates::ConveyorBeltGO, kBeltPosition, board)
                              ->GetComponent<ConveyorBeltScript>();
    _ConveyorBeltScript->SetScripts(_BlockShapeScript, _SkillScalerScript, _BusyScript, _GameOverScript);
    _NextShapeCreatorScript->SetScripts(_ConveyorBeltScript.get());
    GetComponent<ValidPlacementScript>()->SetUpConveyorBelt(_ConveyorBeltScript.get());
    _BoxCheckerScript->SetConveyorBeltScript(_ConveyorBeltScript.get());
    _GameOverScript->SetScripts(_ConveyorBeltScript.get(), baseUIScript);
    // The first tutorial teaches the button on the jam its tower ends in; the second lets the board
    // drop by itself, as a scored game does.
    if (_SkillScalerScript->TowerMode && _SkillScalerScript->Mode == Modes::Tutorial00) CreateBoxDownButton();
}

void UIKeeperScript::CreateBoxDownButton() {
    auto* button = eng::Templates::Create(AssetNames::Templates::BoxDownButtonGO, kBoxDownButtonPosition, nullptr)
                       ->GetComponent<BoxDownButtonScript>();
    button->SetScripts(GetComponent<BoxDropScript>(), _GameOverScript, _SkillScalerScript);
    GetComponent<ValidPlacementScript>()->SetUpBoxDownButton(button);
    _BoxDownButtonScript = button;
}
