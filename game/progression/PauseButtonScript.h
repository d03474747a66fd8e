#pragma once
#include <string>

#include "engine/core/Lifetime.h"
#include "game/progression/BasicButtonScript.h"

class PauseMenuScript;
class SkillScalerScript;

// The pause button of a Classic or Marathon game; the back key pauses too.
class BasicPauseButtonScript : public BasicButtonScript {
public:
    std::string PauseMenuGO;
    eng::Ref<SkillScalerScript> _SkillScalerScript;

    void SetUpScripts(SkillScalerScript* skillScalerScript);
    // The game resumes and the button shows again.
    void MakeVisible();
    void Update() override;

protected:
    void SetUpInGeneral() override;
    void Activate() override { Pause(); }

private:
    void Pause();
    void SetShown(bool shown);
};
