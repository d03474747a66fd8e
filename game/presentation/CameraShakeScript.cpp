#include "game/presentation/CameraShakeScript.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

void CameraShakeScript::ServiceAwake() {
    if (const eng::Camera* camera = eng::Camera::Main()) CameraTrans = camera->GetObject();
}

void CameraShakeScript::ShakeCamera(float ShakeAmountToAdd) {
    if (Shaking) {
        ShakeTotal = std::min(ShakeTotal + ShakeAmountToAdd, kMaxShakeTotal);
        return;
    }
    if (!CameraTrans) return;
    ShakeTotal = ShakeAmountToAdd;
    StartRoutine(ShakeRoutine());
}

eng::Routine CameraShakeScript::ShakeRoutine() {
    const eng::Vec3 rest = CameraTrans->Position();
    Shaking = true;
    while (CameraTrans) {
        ShakeTotal -= eng::Time::DeltaTime();
        if (ShakeTotal <= 0) break;
        CameraTrans->SetPosition(rest + eng::Vec3{Jitter(), Jitter(), Jitter()});
        co_await eng::NextFrame();
    }
    ShakeTotal = 0;
    Shaking = false;
    if (CameraTrans) CameraTrans->SetPosition(rest);
}

float CameraShakeScript::Jitter() {
    jitterState_ ^= jitterState_ << 13;
    jitterState_ ^= jitterState_ >> 17;
    jitterState_ ^= jitterState_ << 5;
    const float unit = static_cast<float>(jitterState_ >> 8) / static_cast<float>(1u << 24);  // [0, 1)
    return (unit * 2 - 1) * ShakeTotal;
}
