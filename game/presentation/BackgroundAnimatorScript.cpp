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
    const bool stage = ClassicLevelInt >= 1 && ClassicLevelInt <= 4;
    const float pace = ClassicLevelInt == 4 ? kChaosTimePerFrame : stage ? kCalmTimePerFrame : TimePerFrame;
    Play(StageFrames(ClassicLevelInt), pace);
}

const eng::SpriteSet& BackgroundAnimatorScript::StageFrames(int ClassicLevelInt) const {
    switch (ClassicLevelInt) {
        case 1:
            return SpritesBasic;
        case 2:
            return SpritesStandard;
        case 3:
            return SpritesNitro;
        case 4:
            return SpritesChaos;
        default:
            return BackgroundSpriteSet;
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
