/*
 * Checks that an AudioSource steers its voices in the engine's mixer through its own fields. The
 * fixture gives an object a source with a one-second clip; the tests set fields, call Play, Stop
 * or PlayOneShot, run engine frames, and then read IsPlaying, the mixer's voice count or one mixed
 * sample.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "support/EngineFixture.h"

namespace {

class AudioSourceTest : public EngineFixture {
protected:
    AudioSourceTest() {
        clip.samples.assign(eng::Mixer::kOutputRate, eng::ToSample(0.5f));  // one second
        object = NewObject("Speaker");
        source = object->AddComponent<eng::AudioSource>();
        source->Clip = &clip;
    }
    // Mixing the frame also moves each voice on by one frame; the left channel is returned.
    float NextSample() {
        float stereo[2];
        engine.Audio().Mix(stereo, 1);
        return stereo[0];
    }

    eng::AudioClip clip;
    eng::Object* object;
    eng::AudioSource* source;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthAtItsPitch) {
    source->Pitch = 2;
    source->Play();
    Frames(27);  // 0.45 s
    EXPECT_TRUE(source->IsPlaying());
    // At pitch 2 the second of sound lasts 0.5 s, or 30 engine frames, so 27 fall short of its end
    // and 33 are past it.
    Frames(6);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPitchFollowTheFieldsWhilePlaying) {
    source->Loop = true;
    source->Play();
    EXPECT_FLOAT_EQ(NextSample(), 0.5f);
    source->Volume = 0.5f;
    // The source gets one engine frame in which to pass the changed field on to its voice.
    Frames(1);
    EXPECT_FLOAT_EQ(NextSample(), 0.25f);

    source->Loop = false;
    source->Play();
    source->Pitch = 4;
    Frames(14);  // 0.93 s of clip at four times the speed
    EXPECT_TRUE(source->IsPlaying());
    // Sixteen frames at four times the speed come to 1.07 s of clip, past its end.
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, StopEndsOnlyTheMainVoice) {
    source->Loop = true;
    source->Play();
    source->Play();  // restarting does not stack voices
    source->PlayOneShot(&clip, 0.5f);
    EXPECT_EQ(engine.Audio().PlayingCount(), 2u);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(engine.Audio().PlayingCount(), 1u);
    // The level tells which voice is left: the one-shot gives 0.5 * 0.5 = 0.25, while the main
    // voice would give 0.5.
    EXPECT_FLOAT_EQ(NextSample(), 0.25f);
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsEveryVoice) {
    source->Loop = true;
    source->Play();
    source->PlayOneShot(&clip, 1);
    eng::Destroy(object);
    // One frame is far shorter than the clip, so the one-shot cannot have ended by itself, and the
    // main voice loops.
    Frames(1);
    EXPECT_EQ(engine.Audio().PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, NothingToPlayIsNotPlaying) {
    source->Clip = nullptr;
    source->Play();
    source->PlayOneShot(nullptr, 1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(engine.Audio().PlayingCount(), 0u);
}

}  // namespace
