#pragma once
#include <cstdint>

#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/core/SceneService.h"

// Shakes the main camera; strengths add up while a shake runs.
class CameraShakeScript : public eng::SceneService<CameraShakeScript> {
public:
    static constexpr float kMaxShakeTotal = 0.5f;

    eng::Ref<eng::Object> CameraTrans;
    bool Shaking = false;
    float ShakeTotal = 0;  // strength left; it also is the seconds left

    void ServiceAwake() override;

    // A shake lasts as many seconds as its strength and weakens linearly; the camera ends
    // exactly where it started.
    void ShakeCamera(float ShakeAmountToAdd);

private:
    eng::Routine ShakeRoutine();
    float Jitter();  // [-ShakeTotal, ShakeTotal)

    // The jitter is cosmetic, so it never draws from the game's generator.
    std::uint32_t jitterState_ = 0x9E3779B9u;
};
