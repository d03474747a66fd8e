#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The board object: parent of the grid, the score, the belt, the slots and their touch areas.
class BaseUIScript : public eng::Component {
public:
    eng::Object* BaseUITrans = nullptr;

    void Awake() override;
    void Start() override;

    eng::Object* GetTrans() const { return BaseUITrans; }
    void CreateExplosion();
    // The board falls off the bottom of the screen and is destroyed with everything on it.
    void DropDown();

private:
    eng::Routine DropDownRoutine();
};
