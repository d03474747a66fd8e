#pragma once
#include "engine/core/Component.h"

// The scene-wide input lock of menu buttons: while Busy, no menu button acts.
class CrateluneBusyScript : public eng::Component {
public:
    static inline CrateluneBusyScript* Instance = nullptr;
    bool Busy = false;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    // A scene without a lock never holds one.
    static bool Locked() { return Instance && Instance->Busy; }
    static void SetLocked(bool locked) {
        if (Instance) Instance->Busy = locked;
    }
};
