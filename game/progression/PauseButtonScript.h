#pragma once
#include <string>

#include "engine/core/Lifetime.h"
#include "game/progression/BasicButtonScript.h"

class PauseMenuScript;
class SkillScalerScript;

// The pause button of a Classic or Marathon game; the back key pauses too, and so does the game
// going to the background (focus lost, window hidden or minimised).
class BasicPauseButtonScript : public BasicButtonScript {
public:
    std::string PauseMenuGO;
    eng::Ref<SkillScalerScript> _SkillScalerScript;

    void SetUpScripts(SkillScalerScript* skillScalerScript);
    // The game resumes and the button shows again.
    void MakeVisible();
    void Update() override;
    // True when the game was running and is now paused.
    bool Pause();

protected:
    void SetUpInGeneral() override;
    void Activate() override { Pause(); }

private:
    void SetShown(bool shown);

    bool pausedWhileAway_ = false;
};
