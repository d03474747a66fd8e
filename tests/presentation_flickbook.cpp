#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/Flickbook.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kStep = eng::HeadlessPlatform::kDefaultStep;
constexpr int kFinish = -1;  // the finishing sprite, in recorded frame sequences
constexpr int kNone = -2;

enum class Play { ForwardOnce, BackwardsOnce, PingPongOnce, ForwardLoop, PingPongLoop };

bool IsOnce(Play p) { return p == Play::ForwardOnce || p == Play::BackwardsOnce || p == Play::PingPongOnce; }

class FlickbookTest : public EngineFixture {
protected:
    void SetUp() override {
        Frames(1);
        book = NewObject("Flickbook")->AddComponent<Flickbook>();
        sr = NewObject("Art")->AddComponent<eng::SpriteRenderer>();
    }

    // The first n of ten in-memory frames.
    eng::SpriteSet Frames10(int n = 10) const {
        eng::SpriteSet set;
        for (int i = 0; i < n; ++i) set.push_back(&pictures[static_cast<std::size_t>(i)]);
        return set;
    }

    int Shown(const eng::SpriteRenderer* on) const {
        if (on->Picture == &finishing) return kFinish;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (on->Picture == &pictures[i]) return static_cast<int>(i);
        return kNone;
    }

    int Start(Play p, eng::SpriteRenderer* on, int n, float speed, bool totalTime, const eng::Sprite* finish) {
        const eng::SpriteSet set = Frames10(n);
        switch (p) {
            case Play::ForwardOnce: return book->PlayForwardOnce(on, set, finish, speed, totalTime);
            case Play::BackwardsOnce: return book->PlayBackwardsOnce(on, set, finish, speed, totalTime);
            case Play::PingPongOnce: return book->PlayPingPongOnce(on, set, finish, speed, totalTime);
            case Play::ForwardLoop: return book->PlayForwardContinuosly(on, set, finish, speed);
            case Play::PingPongLoop: return book->PlayPingPongContinuosly(on, set, finish, speed);
        }
        return -1;
    }

    bool Playing(int chum) const { return book->ChumBools[static_cast<std::size_t>(chum)]; }

    Flickbook* book = nullptr;
    eng::SpriteRenderer* sr = nullptr;
    std::vector<eng::Sprite> pictures = std::vector<eng::Sprite>(10);
    eng::Sprite finishing;
};

TEST_F(FlickbookTest, ForwardOnceWithTotalTimeShowsEachFrameItsShareAndEndsAfterIt) {
    const int chum = book->PlayForwardOnce(sr, Frames10(), nullptr, 0.5f, true);
    // 0.05 s a frame is three 1/60 s steps; the call shows frame 0.
    std::vector<int> seen{Shown(sr)};
    for (int i = 1; i < 30; ++i) {
        engine.RunFrame();
        seen.push_back(Shown(sr));
    }
    std::vector<int> expected;
    for (int f = 0; f < 10; ++f) expected.insert(expected.end(), 3, f);
    EXPECT_EQ(seen, expected);
    Frames(1);  // 0.5 s after the call
    EXPECT_TRUE(Playing(chum));
    EXPECT_EQ(Shown(sr), 9);
    Frames(2);
    EXPECT_FALSE(Playing(chum));
    EXPECT_EQ(Shown(sr), 9);
    EXPECT_TRUE(book->SRPSList.empty());
}

struct OrderCase {
    const char* name;
    Play play;
    int frames;
    float speed;  // seconds per frame, or the total when totalTime
    bool totalTime;
    bool withFinish;
    std::vector<int> expected;  // after the call, then after each frame
};
// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }


TEST_F(FlickbookTest, FramesComeInTheOrderOfEachVariant) {
    const float quarter = kStep / 4;
    const OrderCase cases[] = {
        {"forward once", Play::ForwardOnce, 4, kStep, false, true, {0, 1, 2, 3, 3, kFinish}},
        {"forward once without finish", Play::ForwardOnce, 3, kStep, false, false, {0, 1, 2, 2, 2}},
        {"backwards once", Play::BackwardsOnce, 4, kStep, false, true, {3, 2, 1, 0, 0, kFinish}},
        {"ping-pong once", Play::PingPongOnce, 4, kStep, false, true, {0, 1, 2, 3, 2, 1, 0, 0, kFinish}},
        // A total time is one pass: the ping-pong takes about twice as long.
        {"ping-pong once, total time", Play::PingPongOnce, 3, 3 * kStep, true, true, {0, 1, 2, 1, 0, 0, kFinish}},
        {"forward loop", Play::ForwardLoop, 3, kStep, false, true, {0, 1, 2, 0, 1, 2, 0}},
        {"ping-pong loop", Play::PingPongLoop, 3, kStep, false, true, {0, 1, 2, 1, 0, 1, 2, 1, 0, 1}},
        {"ping-pong loop of two", Play::PingPongLoop, 2, kStep, false, true, {0, 1, 0, 1, 0}},
        // Several steps in one frame.
        {"forward loop, four steps a frame", Play::ForwardLoop, 10, quarter, false, true, {0, 4, 8, 2, 6, 0}},
        {"forward once, four steps a frame", Play::ForwardOnce, 10, quarter, false, true, {0, 4, 8, 9, kFinish}},
        {"ping-pong once, four steps a frame", Play::PingPongOnce, 4, quarter, false, true, {0, 2, 0, kFinish}},
        {"no frame time: a step a frame", Play::ForwardLoop, 3, 0, false, true, {0, 1, 2, 0}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int chum = Start(c.play, sr, c.frames, c.speed, c.totalTime, c.withFinish ? &finishing : nullptr);
        std::vector<int> seen{Shown(sr)};
        while (seen.size() < c.expected.size()) {
            Frames(1);
            seen.push_back(Shown(sr));
        }
        EXPECT_EQ(seen, c.expected);
        if (IsOnce(c.play)) {
            EXPECT_FALSE(Playing(chum));
            EXPECT_TRUE(book->SRPSList.empty());
        } else {
            EXPECT_TRUE(Playing(chum));
            book->CancelChumBool(chum);
            Frames(1);
        }
    }
}

TEST_F(FlickbookTest, BackwardsOnceWithFrameZeroAsFinishEndsOnFrameZero) {
    const eng::SpriteSet set = Frames10(5);
    const int chum = book->PlayBackwardsOnce(sr, set, set[0], 0.25f, true);
    EXPECT_EQ(Shown(sr), 4);
    Frames(60);
    EXPECT_FALSE(Playing(chum));
    EXPECT_EQ(Shown(sr), 0);
}

TEST_F(FlickbookTest, CancellingALoopShowsItsFinishingSpriteAtTheNextFrame) {
    for (Play p : {Play::ForwardLoop, Play::PingPongLoop}) {
        SCOPED_TRACE(static_cast<int>(p));
        const int chum = Start(p, sr, 4, kStep, false, &finishing);
        Frames(30);
        ASSERT_TRUE(Playing(chum));
        book->CancelChumBool(chum);
        EXPECT_NE(Shown(sr), kFinish);
        Frames(1);
        EXPECT_EQ(Shown(sr), kFinish);
        EXPECT_TRUE(book->SRPSList.empty());
        Frames(5);
        EXPECT_EQ(Shown(sr), kFinish);
    }
}

TEST_F(FlickbookTest, CancellingAnUnknownHandleChangesNothing) {
    const int chum = book->PlayForwardContinuosly(sr, Frames10(3), nullptr, kStep);
    book->CancelChumBool(-1);
    book->CancelChumBool(Flickbook::kChumCount);
    Frames(3);
    EXPECT_TRUE(Playing(chum));
    EXPECT_EQ(book->SRPSList.size(), 1u);
}

TEST_F(FlickbookTest, AHandleOutsideTheRangeNeverReadsAsPlaying) {
    book->PlayForwardContinuosly(sr, Frames10(3), nullptr, kStep);
    EXPECT_FALSE(book->Playing(-1));
    EXPECT_FALSE(book->Playing(Flickbook::kChumCount));
}

TEST_F(FlickbookTest, HandlesGoRoundRobinAndThe1001stReusesTheFirst) {
    std::vector<int> handles;
    for (int i = 0; i < Flickbook::kChumCount + 1; ++i)
        handles.push_back(book->PlayForwardOnce(sr, Frames10(1), nullptr, 1, false));
    const std::set<int> distinct(handles.begin(), handles.end() - 1);
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(Flickbook::kChumCount));
    EXPECT_EQ(*distinct.begin(), 0);
    EXPECT_EQ(*distinct.rbegin(), Flickbook::kChumCount - 1);
    EXPECT_EQ(handles.back(), handles.front());
    EXPECT_EQ(book->ChumInt, handles.back());
}

TEST_F(FlickbookTest, DestroyedRendererEndsTheAnimationQuietly) {
    for (Play p : {Play::ForwardOnce, Play::BackwardsOnce, Play::PingPongOnce, Play::ForwardLoop, Play::PingPongLoop}) {
        SCOPED_TRACE(static_cast<int>(p));
        eng::SpriteRenderer* doomed = NewObject("Doomed")->AddComponent<eng::SpriteRenderer>();
        const int chum = Start(p, doomed, 6, 0.1f, false, &finishing);
        Frames(2);
        eng::Destroy(doomed->GetObject());
        Frames(2);
        EXPECT_TRUE(book->SRPSList.empty());
        // Loops never clear their handle themselves; their owner cancels it.
        EXPECT_EQ(Playing(chum), !IsOnce(p));
        book->CancelChumBool(chum);
    }
}

TEST_F(FlickbookTest, AnimationsOnDifferentRenderersRunSideBySide) {
    eng::SpriteRenderer* other = NewObject("Other")->AddComponent<eng::SpriteRenderer>();
    const int a = book->PlayForwardContinuosly(sr, Frames10(4), nullptr, kStep);
    const int b = book->PlayBackwardsOnce(other, Frames10(4), &finishing, 2 * kStep, false);
    EXPECT_NE(a, b);
    Frames(2);
    EXPECT_EQ(Shown(sr), 2);
    EXPECT_EQ(Shown(other), 2);
    EXPECT_EQ(book->SRPSList.size(), 2u);
}

TEST_F(FlickbookTest, InstanceIsTheAnimatorCreatedLast) {
    EXPECT_EQ(Flickbook::Find(), book);
    eng::Object* holder = NewObject("SecondFlickbook");
    Flickbook* second = holder->AddComponent<Flickbook>();
    EXPECT_EQ(Flickbook::Find(), second);
    eng::Destroy(holder);
    Frames(1);
    EXPECT_EQ(Flickbook::Find(), nullptr);
}

}  // namespace
