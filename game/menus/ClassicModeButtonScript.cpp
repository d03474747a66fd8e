#include "game/menus/ClassicModeButtonScript.h"

#include "engine/core/Lifetime.h"
#include "engine/core/World.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/menus/ClassicHiscoreScript.h"
#include "game/menus/MenuScreenHooks.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/persistence/DataScript.h"
#include "game/presentation/TweenWait.h"

std::string ClassicModeButtonScript::NextMode(const std::string& mode) {
    return mode == Modes::Marathon ? std::string(Modes::Classic) : std::string(Modes::Marathon);
}

void ClassicModeButtonScript::SetSprites() {
    CrateluneMasterScript* master = CrateluneMasterScript::Instance;
    if (master && master->CurrentMenuMode == Modes::Marathon) {
        LoadSprites(AssetNames::SpriteSets::MenuModeMarathonSprites);
        return;
    }
    if (master && master->CurrentMenuMode != Modes::Classic) master->CurrentMenuMode = Modes::Classic;
    LoadSprites(AssetNames::SpriteSets::MenuModeClassicSprites);
}

void ClassicModeButtonScript::Activate() {
    if (!CrateluneMasterScript::Instance) {
        ReleaseInputLock();
        return;
    }
    StartRoutine(SwitchModeRoutine());
}

eng::Routine ClassicModeButtonScript::SwitchModeRoutine() {
    Busy = true;
    CrateluneMasterScript& master = *CrateluneMasterScript::Instance;
    master.CurrentMenuMode = NextMode(master.CurrentMenuMode);
    SetSprites();
    if (DataScript::Instance) DataScript::Instance->SaveGame();
    const eng::Ref<ClassicHiscoreScript> hiscore = GetWorld().FindComponent<ClassicHiscoreScript>();
    if (hiscore) hiscore->FadeOut(true);
    co_await WhileTweenRuns(
        Mover::Instance().BoinkToSize(ButtonTrans, {1, 1, 1}, kBoinkSeconds, kSummonAmplification, kBoinkFirstBounce));
    while (hiscore && hiscore->Busy) co_await eng::NextFrame();
    co_await eng::WaitWhile([] { return MenuScreenHooks::Busy(); });
    PlayActionSound();
    ReleaseInputLock();
    Busy = false;
}
