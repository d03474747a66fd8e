#include "game/presentation/Flickbook.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace {
// Frame sums of float steps land a hair under round frame times (3 × 1/60 against 0.05).
constexpr float kCounterTolerance = 1e-6f;
}  // namespace

int Flickbook::PlayForwardOnce(eng::SpriteRenderer* SR, const eng::SpriteSet& AnimatingSprites,
                               const eng::Sprite* FinishingSprite, float AnimSpeed, bool IsAnimSpeedTotalTime) {
    return Play(Mode::ForwardOnce, SR, AnimatingSprites, FinishingSprite, AnimSpeed, IsAnimSpeedTotalTime);
}

int Flickbook::PlayBackwardsOnce(eng::SpriteRenderer* SR, const eng::SpriteSet& AnimatingSprites,
                                 const eng::Sprite* FinishingSprite, float AnimSpeed, bool IsAnimSpeedTotalTime) {
    return Play(Mode::BackwardsOnce, SR, AnimatingSprites, FinishingSprite, AnimSpeed, IsAnimSpeedTotalTime);
}

int Flickbook::PlayPingPongOnce(eng::SpriteRenderer* SR, const eng::SpriteSet& AnimatingSprites,
                                const eng::Sprite* FinishingSprite, float AnimSpeed, bool IsAnimSpeedTotalTime) {
    return Play(Mode::PingPongOnce, SR, AnimatingSprites, FinishingSprite, AnimSpeed, IsAnimSpeedTotalTime);
}

int Flickbook::PlayForwardContinuosly(eng::SpriteRenderer* SR, const eng::SpriteSet& AnimatingSprites,
                                      const eng::Sprite* FinishingSprite, float AnimSpeed) {
    return Play(Mode::ForwardLoop, SR, AnimatingSprites, FinishingSprite, AnimSpeed, false);
}

int Flickbook::PlayPingPongContinuosly(eng::SpriteRenderer* SR, const eng::SpriteSet& AnimatingSprites,
                                       const eng::Sprite* FinishingSprite, float AnimSpeed) {
    return Play(Mode::PingPongLoop, SR, AnimatingSprites, FinishingSprite, AnimSpeed, false);
}

void Flickbook::CancelChumBool(int chumInt) {
    if (chumInt >= 0 && chumInt < kChumCount) ChumBools[static_cast<std::size_t>(chumInt)] = false;
}

int Flickbook::Play(Mode mode, eng::SpriteRenderer* sr, const eng::SpriteSet& sprites, const eng::Sprite* finishing,
                    float animSpeed, bool isTotalTime) {
    auto record = std::make_shared<SpriteRendClass>();
    record->SR = sr;
    record->AnimSpeed = isTotalTime && !sprites.empty() ? animSpeed / static_cast<float>(sprites.size()) : animSpeed;
    record->AnimatingSprites = sprites;
    record->FinishingSprite = finishing;
    SRPSList.push_back(record);

    ChumInt = ChumInt >= kChumCount - 1 ? 0 : ChumInt + 1;
    const int chum = ChumInt;
    ChumBools[static_cast<std::size_t>(chum)] = true;
    StartRoutine(PlayRoutine(std::move(record), chum, mode));
    return chum;
}

eng::Routine Flickbook::PlayRoutine(std::shared_ptr<SpriteRendClass> record, int chum, Mode mode) {
    const int n = static_cast<int>(record->AnimatingSprites.size());
    const bool once = mode == Mode::ForwardOnce || mode == Mode::BackwardsOnce || mode == Mode::PingPongOnce;
    const bool pingPong = mode == Mode::PingPongOnce || mode == Mode::PingPongLoop;
    int frame = mode == Mode::BackwardsOnce ? n - 1 : 0;
    int direction = mode == Mode::BackwardsOnce ? -1 : 1;
    // An empty set has nothing to show: a once variant runs out at once.
    bool runOut = n == 0 && once;
    const auto show = [&] {
        if (record->SR) record->SR->Picture = record->AnimatingSprites[static_cast<std::size_t>(frame)];
    };
    // One step. A once variant that steps past its end shows nothing new and runs out; ping-pong
    // once shows frame 0 again as it does.
    const auto advance = [&] {
        if (pingPong) {
            if (direction > 0 && frame + 1 > n - 1) {
                frame = std::max(n - 2, 0);
                direction = -1;
            } else if (direction < 0 && frame - 1 < 0) {
                if (once) {
                    runOut = true;
                } else {
                    frame = std::min(1, n - 1);
                    direction = 1;
                }
            } else {
                frame += direction;
            }
            show();
        } else if (once && (frame + direction < 0 || frame + direction > n - 1)) {
            runOut = true;
        } else {
            frame = (frame + direction + n) % n;
            show();
        }
    };

    if (n > 0) show();
    float counter = 0;
    while (true) {
        co_await eng::NextFrame();
        if (!ChumBools[static_cast<std::size_t>(chum)] || runOut || !record->SR) break;
        if (n == 0) continue;
        counter += eng::Time::DeltaTime();
        if (record->AnimSpeed <= 0) {
            advance();
            continue;
        }
        while (!runOut && counter + kCounterTolerance >= record->AnimSpeed) {
            counter -= record->AnimSpeed;
            advance();
        }
    }

    if (record->FinishingSprite && record->SR) record->SR->Picture = record->FinishingSprite;
    if (once) ChumBools[static_cast<std::size_t>(chum)] = false;
    std::erase(SRPSList, record);
}
