#include "game/setup/BaseUIScript.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/presentation/BackgroundAnimatorScript.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"
#include "game/setup/Master.h"

void BaseUIScript::Awake() { BaseUITrans = GetObject(); }

void BaseUIScript::Start() {
    const bool single = !Master::Instance || Master::Instance->SingleBoxRotationSquare;
    if (auto* sr = GetComponent<eng::SpriteRenderer>())
        sr->Picture = eng::AssetStore::Get().GetSprite(single ? AssetNames::Sprites::ClassicUISingle
                                                              : AssetNames::Sprites::ClassicUIDouble);
    const std::string mode = Master::Instance ? Master::Instance->ModeSetForGame : std::string();
    if (auto* background = BaseUITrans->GetComponentInChildren<BackgroundAnimatorScript>())
        background->ChooseBackground(mode);
}

void BaseUIScript::CreateExplosion() { eng::Templates::Create(AssetNames::Templates::BaseExplodePE, BaseUITrans); }

void BaseUIScript::DropDown() { StartRoutine(DropDownRoutine()); }

eng::Routine BaseUIScript::DropDownRoutine() {
    const int slot = Mover::Instance().MoveToPointAccelerate(BaseUITrans, {0, -10, 0}, 0, 1, 10);
    co_await WhileTweenRuns(slot);
    eng::Destroy(GetObject());
}
