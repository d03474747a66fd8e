#include "game/ai/ClassicAIChillButtonScript.h"

#include "engine/assets/AssetStore.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/setup/Master.h"

void ClassicAIChillButtonScript::SetSprites() {
    eng::AssetStore& assets = eng::AssetStore::Get();
    ShowSprites(assets.GetSprite(AssetNames::Sprites::Glaive7), assets.GetSprite(AssetNames::Sprites::Glaive8));
}

// Any other menu mode leaves the mode of the next game as it was.
void ClassicAIChillButtonScript::BeforeSceneChange() {
    const CrateluneMasterScript* menu = CrateluneMasterScript::Instance;
    if (!menu) return;
    if (menu->CurrentMenuMode == Modes::Classic)
        Master::Instance->ModeSetForGame = Modes::ClassicAIMode;
    else if (menu->CurrentMenuMode == Modes::Marathon)
        Master::Instance->ModeSetForGame = Modes::MarathonAIMode;
}
