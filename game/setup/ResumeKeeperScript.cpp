#include "game/setup/ResumeKeeperScript.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/ResumeGame.h"
#include "game/setup/ResumeMasterScript.h"

void ResumeKeeperScript::Start() { skill_ = GetComponent<SkillScalerScript>(); }

void ResumeKeeperScript::Update() {
    const SkillScalerScript* skill = skill_.get();
    if (!skill || !skill->GameInMotion || skill->AIModeOn || !ResumeGame::KeptMode(skill->Mode)) return;
    const bool paused = skill->GamePaused;
    const bool away = eng::Input::InBackground();
    if ((paused && !wasPaused_) || (away && !wasAway_)) due_ = true;
    wasPaused_ = paused;
    wasAway_ = away;
    // A paused game does not change, so it is not written again until it moves.
    if (!paused) sinceKept_ += eng::Time::DeltaTime();
    if (sinceKept_ >= kSecondsBetweenKeeps) due_ = true;
    if (due_ && ResumeGame::Quiet(*GetObject())) {
        // A refused write is not tried again each frame; the next one comes at the next moment.
        KeepNow();
        due_ = false;
        sinceKept_ = 0;
    }
}

bool ResumeKeeperScript::KeepNow() {
    if (!ResumeMasterScript::Instance || !ResumeGame::Quiet(*GetObject())) return false;
    const std::optional<ResumeState> state = ResumeGame::Capture(*GetObject());
    return state && ResumeMasterScript::Instance->Keep(*state);
}

bool ResumeKeeperScript::KeepShowingGame() {
    auto* keeper = eng::World::Current().FindComponent<ResumeKeeperScript>();
    return keeper && keeper->KeepNow();
}
