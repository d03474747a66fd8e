#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneService.h"
#include "engine/render/SpriteRenderer.h"

// One playing flip-book.
struct SpriteRendClass {
    eng::Ref<eng::SpriteRenderer> SR;
    float AnimSpeed = 0;  // seconds per frame
    eng::SpriteSet AnimatingSprites;
    const eng::Sprite* FinishingSprite = nullptr;  // shown at the end; null keeps the last frame
};

// Plays flip-books (sprite sets shown one after another on a sprite renderer) and hands out
// handles: ChumBools[handle] is true while that animation plays.
//
// - A play shows its first frame inside the call. Each later frame adds the frame duration to a
//   counter and advances one step per AnimSpeed in it, so a slow frame may advance several steps.
// - The once variants keep their last frame up for one step, then end: they clear their handle.
//   Ping-pong once shows 0 … n−1 … 0 and frame 0 for one more step.
// - The continuous variants loop until CancelChumBool(handle) or until their renderer is gone;
//   they never clear their handle themselves.
// - At the end the finishing sprite (when given) replaces the frame, if the renderer still exists.
// - IsAnimSpeedTotalTime: AnimSpeed is the time of one pass, divided by the frame count; a
//   ping-pong takes about twice that.
// - Handles go round-robin over 1000 (the first play gets 1), so a handle names a new animation
//   after 1000 further plays; poll a handle only while your animation can still be playing.
// - Frame sets need one frame, ping-pong sets two. An AnimSpeed of 0 or less advances one step per
//   frame.
class Flickbook : public eng::SceneService<Flickbook> {
public:
    static constexpr int kChumCount = 1000;

    std::vector<std::shared_ptr<SpriteRendClass>> SRPSList;  // the animations playing
    std::array<bool, kChumCount> ChumBools{};
    std::int32_t ChumInt = 0;  // the last handle given out

    int PlayForwardOnce(eng::SpriteRenderer* SR, const eng::SpriteSet& AnimatingSprites,
                        const eng::Sprite* FinishingSprite, float AnimSpeed, bool IsAnimSpeedTotalTime);
    int PlayBackwardsOnce(eng::SpriteRenderer* SR, const eng::SpriteSet& AnimatingSprites,
                          const eng::Sprite* FinishingSprite, float AnimSpeed, bool IsAnimSpeedTotalTime);
    int PlayPingPongOnce(eng::SpriteRenderer* SR, const eng::SpriteSet& AnimatingSprites,
                         const eng::Sprite* FinishingSprite, float AnimSpeed, bool IsAnimSpeedTotalTime);
    int PlayForwardContinuosly(eng::SpriteRenderer* SR, const eng::SpriteSet& AnimatingSprites,
                               const eng::Sprite* FinishingSprite, float AnimSpeed);
    int PlayPingPongContinuosly(eng::SpriteRenderer* SR, const eng::SpriteSet& AnimatingSprites,
                                const eng::Sprite* FinishingSprite, float AnimSpeed);

    // Stops that animation at its next frame. Handles outside 0..999 are ignored.
    void CancelChumBool(int chumInt);
    // Whether the animation given that handle still plays; false for handles outside 0..999.
    bool Playing(int chumInt) const {
        return chumInt >= 0 && chumInt < kChumCount && ChumBools[static_cast<std::size_t>(chumInt)];
    }

private:
    enum class Mode { ForwardOnce, BackwardsOnce, PingPongOnce, ForwardLoop, PingPongLoop };

    int Play(Mode mode, eng::SpriteRenderer* sr, const eng::SpriteSet& sprites, const eng::Sprite* finishing,
             float animSpeed, bool isTotalTime);
    eng::Routine PlayRoutine(std::shared_ptr<SpriteRendClass> record, int chum, Mode mode);
};
