#include "game/leaderboard/LeaderBoardButtons.h"

#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/leaderboard/LeaderBoardManipulatorScript.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/presentation/ScreenTransitionMasterScript.h"

void LeaderBoardBackButtonScript::SetSprites() { LoadSprites(AssetNames::SpriteSets::LeaderBoardBackSprites); }

// The input lock stays set: the scene goes.
void LeaderBoardBackButtonScript::Activate() {
    PlayActionSound();
    ScreenTransitionMasterScript::Instance().ChangeScene(kMenuScene);
}

void LeaderBoardCurrentHiscoreButtonScript::SetSprites() {
    const CrateluneMasterScript* menu = CrateluneMasterScript::Instance;
    HiscoreShowingString = menu && menu->CurrentMenuMode == Modes::Marathon ? Modes::Marathon : Modes::Classic;
    ShowBoardPicture();
}

void LeaderBoardCurrentHiscoreButtonScript::ShowBoardPicture() {
    LoadSprites(HiscoreShowingString == Modes::Marathon ? AssetNames::SpriteSets::LeaderBoardMarathonSprites
                                                        : AssetNames::SpriteSets::LeaderBoardClassicSprites);
}

void LeaderBoardCurrentHiscoreButtonScript::Activate() {
    PlayActionSound();
    LeaderBoardManipulatorScript* list = LeaderBoardManipulatorScript::Find();
    if (!list || list->Moving || list->Busy) return ReleaseInputLock();
    HiscoreShowingString = HiscoreShowingString == Modes::Marathon ? Modes::Classic : Modes::Marathon;
    ShowBoardPicture();
    list->CreateLeaderBoard(LeaderBoardManipulatorScript::kRowsShown, 0, HiscoreShowingString, true);
    StartRoutine(SwitchRoutine());
}

eng::Routine LeaderBoardCurrentHiscoreButtonScript::SwitchRoutine() {
    co_await eng::WaitWhile([] {
        const LeaderBoardManipulatorScript* list = LeaderBoardManipulatorScript::Find();
        return list && list->Busy;
    });
    ReleaseInputLock();
}

void LeaderBoardMyPositionButtonScript::SetSprites() {
    LoadSprites(AssetNames::SpriteSets::LeaderBoardMyPositionSprites);
}

void LeaderBoardMyPositionButtonScript::Activate() {
    PlayActionSound();
    if (LeaderBoardManipulatorScript* list = LeaderBoardManipulatorScript::Find()) list->MoveLeaderBoard(0, true);
    ReleaseInputLock();
}

void LeaderBoardMoveButtonScript::SetMoveIntAndSprites(std::int32_t moveAmount) {
    namespace S = AssetNames::SpriteSets;
    MoveAmount = moveAmount;
    const bool ten = moveAmount <= -10 || moveAmount >= 10;
    if (moveAmount < 0)
        LoadSprites(ten ? S::LeaderBoardUpTenSprites : S::LeaderBoardUpOneSprites);
    else
        LoadSprites(ten ? S::LeaderBoardDownTenSprites : S::LeaderBoardDownOneSprites);
}

void LeaderBoardMoveButtonScript::Activate() {
    PlayActionSound();
    if (LeaderBoardManipulatorScript* list = LeaderBoardManipulatorScript::Find())
        list->MoveLeaderBoard(MoveAmount, false);
    ReleaseInputLock();
}
