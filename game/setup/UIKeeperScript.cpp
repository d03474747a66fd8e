#include "game/setup/UIKeeperScript.h"

#include "engine/core/Templates.h"
#include "game/setup/BaseUIScript.h"

void UIKeeperScript::CreateUI(BaseUIScript* baseUIScript) {
    eng::Templates::Create(kScoreTemplate, kScorePosition, baseUIScript->GetTrans());
}
