#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"

// Shakes the main camera; strengths add up while a shake runs.
class CameraShakeScript : public eng::Component {
public:
    static constexpr float kMaxShakeTotal = 0.5f;

    // The shake of the current scene.
    static inline CameraShakeScript* Instance = nullptr;

    eng::Ref<eng::Object> CameraTrans;
    bool Shaking = false;
    float ShakeTotal = 0;  // strength left; it also is the seconds left

    // Known from creation on, so that siblings created before it find it when they wake.
    CameraShakeScript() { Instance = this; }
    ~CameraShakeScript() override {
        if (Instance == this) Instance = nullptr;
    }
    void Awake() override;

    // A shake lasts as many seconds as its strength and weakens linearly; the camera ends
    // exactly where it started.
    void ShakeCamera(float ShakeAmountToAdd);

private:
    eng::Routine ShakeRoutine();
    float Jitter();  // [-ShakeTotal, ShakeTotal)

    // The jitter is cosmetic, so it never draws from the game's generator.
    std::uint32_t jitterState_ = 0x9E3779B9u;
};
