#include "game/board/WarningUIScript.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/core/Time.h"
#include "game/common/AssetNames.h"
#include "game/presentation/Fade.h"
#include "game/progression/SkillScalerScript.h"

namespace {

// Sign colour per warning level: hidden, then ever more opaque white.
eng::Color ColourFor(int level) {
    constexpr float kAlphas[] = {0.f, 0.5f, 0.75f, 1.f};
    return level == 0 ? kClearColour : eng::Color{1, 1, 1, kAlphas[level]};
}
}  // namespace

void WarningUIScript::Awake() {
    WarningSR = GetComponent<eng::SpriteRenderer>();
    WarningSR->Tint = kClearColour;
    WarningSprites = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::WarningSprites);
    if (!WarningSprites.empty()) WarningSR->Picture = WarningSprites.front();
}

void WarningUIScript::SetWarning(int NumberOfBoxes) {
    const int d = _SkillScalerScript->ConveyorBoxTotal - NumberOfBoxes;
    WarningLevel = (d >= -1 && d <= 1) ? 2 - d : 0;
    if (WarningLevel > 0) {
        Alarming = true;
        WarningSR->Tint = ColourFor(WarningLevel);
        // One flashing routine at a time: it reads the level each frame, and a second one would
        // show its own phase in between and break the flash rate.
        if (!flashing_) StartRoutine(FlashRoutine());
    } else if (Alarming) {
        Alarming = false;
        WarningSR->Tint = ColourFor(0);
    }
}

eng::Routine WarningUIScript::FlashRoutine() {
    flashing_ = true;
    float t = 0;
    while (Alarming) {
        t += eng::Time::DeltaTime() * static_cast<float>(WarningLevel);
        if (t >= 1) t -= 1;
        if (!WarningSprites.empty()) {
            const auto frame = static_cast<std::size_t>(std::floor(t * static_cast<float>(WarningSprites.size())));
            WarningSR->Picture = WarningSprites[std::min(frame, WarningSprites.size() - 1)];
        }
        co_await eng::NextFrame();
    }
    flashing_ = false;
}
