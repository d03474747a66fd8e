#pragma once
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"

class SelectabilityGuruScript;
class BusyScript;

// Builds the 6 × 6 grid on the board at game start, one column every 0.05 s, left to right.
class CreateEmptySpacesScript : public eng::Component {
public:
    static constexpr float kColumnPause = 0.05f;

    SelectabilityGuruScript* SGS = nullptr;
    BusyScript* _BusyScript = nullptr;
    bool Busy = false;

    void Awake() override;
    void CreateEmptySpaces(eng::Object* BaseUITrans);

private:
    eng::Routine CreateEmptySpacesRoutine(eng::Ref<eng::Object> BaseUITrans);
};
