#include "game/setup/GameOrganiserScript.h"

#include "engine/core/Templates.h"
#include "game/board/CreateEmptySpacesScript.h"
#include "game/progression/GameTowerScript.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/BaseUIScript.h"
#include "game/setup/UIKeeperScript.h"

void GameOrganiserScript::Awake() {
    _SkillScalerScript = GetComponent<SkillScalerScript>();
    _UIKeeperScript = GetComponent<UIKeeperScript>();
    _CreateEmptySpacesScript = GetComponent<CreateEmptySpacesScript>();
    _GameTowerScript = GetComponent<GameTowerScript>();
}

void GameOrganiserScript::StartGame() { StartRoutine(StartGameRoutine()); }

eng::Routine GameOrganiserScript::StartGameRoutine() {
    _BaseUIScript = eng::Templates::Create(kBoardTemplate)->GetComponent<BaseUIScript>();
    // The screen transition and the music for the mode start here; the grid waits for the
    // transition to open and then one more frame.
    co_await eng::NextFrame();

    _CreateEmptySpacesScript->CreateEmptySpaces(_BaseUIScript->GetTrans());
    co_await eng::WaitWhile([this] { return _CreateEmptySpacesScript->Busy; });

    // The level reset for the mode comes before the UI, which reads its settings.
    _UIKeeperScript->CreateUI(_BaseUIScript.get());
}
