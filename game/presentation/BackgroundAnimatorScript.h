#pragma once
#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

// The animated backdrop of the game scene: one looping frame set per stage of the game.
class BackgroundAnimatorScript : public eng::Component {
public:
    static constexpr float kCalmTimePerFrame = 0.25f;
    static constexpr float kChaosTimePerFrame = 0.1f;

    eng::SpriteRenderer* BackgroundSR = nullptr;
    eng::SpriteSet BackgroundSpriteSet;  // the frames now playing
    float TimePerFrame = 0.1f;
    int ChumInt = -1;  // flip-book handle of the running loop; -1 while none runs
    eng::SpriteSet SpritesBasic;
    eng::SpriteSet SpritesStandard;
    eng::SpriteSet SpritesNitro;
    eng::SpriteSet SpritesChaos;

    void Awake() override;

    // At the start of a game: the practice backdrop for "Practice", the basic one otherwise.
    void ChooseBackground(std::string_view BackGroundString);
    // At a stage change: stages 1 to 4; any other stage keeps the current frames and speed.
    void ChooseBackground(int ClassicLevelInt);
    // The frames a stage change to that stage plays.
    const eng::SpriteSet& StageFrames(int ClassicLevelInt) const;
    void StopCurrentAnimation();
    // Frame 0 of the current set; null while there is none.
    const eng::Sprite* GetFirstSprite() const;

private:
    // A missing frame set keeps what plays now, so the backdrop never goes blank.
    void Play(const eng::SpriteSet& frames, float timePerFrame);
};
