#include "game/presentation/BackgroundAnimatorScript.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/presentation/Flickbook.h"

void BackgroundAnimatorScript::Awake() {
    BackgroundSR = GetComponent<eng::SpriteRenderer>();
    auto& assets = eng::AssetStore::Get();
    SpritesBasic = assets.GetSpriteSet(AssetNames::SpriteSets::BackgroundBasic);
    SpritesStandard = assets.GetSpriteSet(AssetNames::SpriteSets::BackgroundHundredShapes);
    SpritesNitro = assets.GetSpriteSet(AssetNames::SpriteSets::BackgroundStandard);
    SpritesChaos = assets.GetSpriteSet(AssetNames::SpriteSets::BackgroundChaos);
}

void BackgroundAnimatorScript::ChooseBackground(std::string_view BackGroundString) {
    const char* frames = BackGroundString == Modes::Practice ? AssetNames::SpriteSets::BackgroundPractice
                                                             : AssetNames::SpriteSets::BackgroundBasic;
    Play(eng::AssetStore::Get().GetSpriteSet(frames), kCalmTimePerFrame);
}

void BackgroundAnimatorScript::ChooseBackground(int ClassicLevelInt) {
    switch (ClassicLevelInt) {
        case 1: Play(SpritesBasic, kCalmTimePerFrame); break;
        case 2: Play(SpritesStandard, kCalmTimePerFrame); break;
        case 3: Play(SpritesNitro, kCalmTimePerFrame); break;
        case 4: Play(SpritesChaos, kChaosTimePerFrame); break;
        default: Play(BackgroundSpriteSet, TimePerFrame); break;
    }
}

void BackgroundAnimatorScript::Play(const eng::SpriteSet& frames, float timePerFrame) {
    if (!frames.empty()) {
        BackgroundSpriteSet = frames;
        TimePerFrame = timePerFrame;
    }
    // Two loops on one renderer would fight over its picture.
    StopCurrentAnimation();
    if (BackgroundSpriteSet.empty() || !BackgroundSR) return;
    ChumInt = Flickbook::Instance().PlayForwardContinuosly(BackgroundSR, BackgroundSpriteSet, nullptr, TimePerFrame);
}

void BackgroundAnimatorScript::StopCurrentAnimation() {
    Flickbook::Instance().CancelChumBool(ChumInt);
    ChumInt = -1;
}

const eng::Sprite* BackgroundAnimatorScript::GetFirstSprite() const {
    return BackgroundSpriteSet.empty() ? nullptr : BackgroundSpriteSet.front();
}
