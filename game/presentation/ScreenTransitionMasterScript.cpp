#include "game/presentation/ScreenTransitionMasterScript.h"

#include "engine/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/presentation/MusicMaster.h"
#include "game/presentation/ScreenTransitionerTwoScript.h"

void ScreenTransitionMasterScript::ServiceAwake() { CamTrans = GetObject(); }

void ScreenTransitionMasterScript::Start() {
    if (OpenOnStart) OpenScene();
}

ScreenTransitionerTwoScript* ScreenTransitionMasterScript::CreateWipe() {
    auto* wipe =
        eng::Templates::Create(ScreenTransitionGO, CamTrans.get())->GetComponent<ScreenTransitionerTwoScript>();
    wipe_ = wipe;
    return wipe;
}

void ScreenTransitionMasterScript::ChangeScene(const std::string& SceneString) {
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(CloseRoutine(SceneString, false));
}

void ScreenTransitionMasterScript::ExitGame() {
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(CloseRoutine({}, true));
}

void ScreenTransitionMasterScript::OpenScene() {
    if (LeaderboardNumberThree::Instance) LeaderboardNumberThree::Instance->QuickCheckLeaderBoard();
    StartRoutine(OpenSceneRoutine());
}

// The closed wipe stays: the scene change removes it.
eng::Routine ScreenTransitionMasterScript::CloseRoutine(std::string SceneString, bool quit) {
    if (MusicMaster* music = MusicMaster::Find()) music->FadeOutMusic();
    ScreenTransitioning = true;
    eng::Ref<ScreenTransitionerTwoScript> wipe = CreateWipe();
    wipe->CloseScene();
    while (wipe && wipe->ScreenTransitioningInProgress) co_await eng::NextFrame();
    ScreenTransitioning = false;
    if (quit)
        eng::Engine::Get().Quit();
    else
        eng::SceneManager::LoadScene(SceneString);
}

eng::Routine ScreenTransitionMasterScript::OpenSceneRoutine() {
    ScreenTransitioning = true;
    eng::Ref<ScreenTransitionerTwoScript> wipe = CreateWipe();
    wipe->OpenScene();
    while (wipe && wipe->ScreenTransitioningInProgress) co_await eng::NextFrame();
    // A change asked for meanwhile has its own wipe running.
    if (!leaving_) ScreenTransitioning = false;
}
