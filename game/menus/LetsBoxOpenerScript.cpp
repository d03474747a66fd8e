#include "game/menus/LetsBoxOpenerScript.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/boxes/BoxPEScalerScript.h"
#include "game/common/AssetNames.h"
#include "game/presentation/Flickbook.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"
#include "game/progression/SkillScalerScript.h"

namespace {
constexpr float kWordSeconds = 0.25f;
constexpr float kBounceSeconds = 0.25f;
constexpr float kBounceAmplification = 1.25f;
constexpr float kFirstBounce = 0.5f;
constexpr eng::Vec3 kBurstOffset{0.5f, 0.5f, 0};
constexpr eng::Vec3 kBurstSize{2, 2, 0};
}  // namespace

void LetsBoxOpenerScript::Awake() {
    LetsBoxTrans = GetObject();
    LetsBoxSR = GetComponent<eng::SpriteRenderer>();
    auto& assets = eng::AssetStore::Get();
    SpritesLets = assets.GetSpriteSet(AssetNames::SpriteSets::LetsBoxLets);
    SpritesBox = assets.GetSpriteSet(AssetNames::SpriteSets::LetsBoxBox);
    SpritesClose = assets.GetSpriteSet(AssetNames::SpriteSets::LetsBoxClose);
}

void LetsBoxOpenerScript::Opener(SkillScalerScript* skillScalerScript) {
    _SkillScalerScript = skillScalerScript;
    StartRoutine(OpenerRoutine());
}

eng::Routine LetsBoxOpenerScript::OpenerRoutine() {
    Busy = true;
    LetsBoxTrans->SetPosition({0, 0, 0});
    const eng::SpriteSet* words[kWordCount] = {&SpritesLets, &SpritesBox, &SpritesClose};
    for (int i = 0; i < kWordCount; ++i) {
        eng::Object* burst = eng::Templates::Create(LetsBoxPEs[i], LetsBoxTrans->Position(), nullptr);
        if (auto* scaler = burst->GetComponent<BoxPEScalerScript>()) scaler->SetSizeAndBurst(kBurstOffset, kBurstSize);
        const int word = Flickbook::Instance().PlayForwardOnce(LetsBoxSR, *words[i], nullptr, kWordSeconds, true);
        co_await eng::WaitWhile([word] { return Flickbook::Instance().Playing(word); });
        if (i + 1 < kWordCount) {
            const int bounce = Mover::Instance().BoinkToSize(LetsBoxTrans, {1, 1, 1}, kBounceSeconds,
                                                             kBounceAmplification, kFirstBounce);
            co_await WhileTweenRuns(bounce);
        }
    }
    Busy = false;
    co_await eng::NextFrame();
    eng::Destroy(GetObject());
}
