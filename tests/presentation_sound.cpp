#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "game/presentation/MusicMaster.h"
#include "game/presentation/QuickMusicScript.h"
#include "game/presentation/QuickSoundScript.h"
#include "game/presentation/SoundMaster.h"
#include "game/scenes/CoreTemplates.h"
#include "game/setup/Master.h"
#include "support/EngineFixture.h"

namespace {

// Every live component of type T, in creation order.
template <class T>
std::vector<T*> LiveComponents() {
    std::vector<T*> found;
    for (eng::Component* c : eng::World::Current().WithRole(eng::Component::Role::Behaviour))
        if (auto* t = dynamic_cast<T*>(c); t && c->Alive() && !c->GetObject()->Destroying()) found.push_back(t);
    return found;
}

class SoundTest : public EngineFixture {
protected:
    SoundTest() {
        RegisterCoreTemplates();
        master = NewObject("AppWide")->AddComponent<Master>();
        eng::Object* s = NewObject("SoundMaster");
        s->AddComponent<eng::AudioSource>();
        sound = s->AddComponent<SoundMaster>();
        music = NewObject("MusicMaster")->AddComponent<MusicMaster>();
        quiet.samples.assign(eng::Mixer::kOutputRate, eng::ToSample(0.5f));  // one second at half level
    }

    static std::vector<eng::AudioSource*> Sounds() {
        std::vector<eng::AudioSource*> sources;
        for (QuickSoundScript* q : LiveComponents<QuickSoundScript>()) sources.push_back(q->_AudioSource);
        return sources;
    }
    static std::vector<QuickMusicScript*> Players() { return LiveComponents<QuickMusicScript>(); }
    static const eng::AudioClip* Clip(const std::string& path) {
        const eng::AudioClip* clip = eng::AssetStore::Get().GetClip(path);
        EXPECT_NE(clip, nullptr) << path;
        return clip;
    }
    float MixedSample() {
        float stereo[2];
        engine.Audio().Mix(stereo, 1);
        return stereo[0];
    }

    Master* master;
    SoundMaster* sound;
    MusicMaster* music;
    eng::AudioClip quiet;
};

TEST_F(SoundTest, EffectsOffCreateNoSoundObject) {
    master->SFXToggle = false;
    sound->MakeSound(&quiet, 1, 1);
    sound->MakeUnsortedSound(9, 1, 0.25f);
    sound->MakeBoxCreationSound(4, 2, 1);
    sound->MakeBoxTapSound(5, 1, 1);
    sound->MakeBoxSmashSound(1, 1, 1);
    sound->MakeShapeSound(9, SoundMaster::PickUp);
    Frames(10);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(engine.Audio().PlayingCount(), 0u);

    master->SFXToggle = true;
    sound->MakeSound(&quiet, 1, 1);
    EXPECT_EQ(Sounds().size(), 1u);
}

// Nobody hears a simulated game: its sounds would only cost objects and mixing.
TEST_F(SoundTest, ASimulatedGameCreatesNoSoundObject) {
    engine.SetSimulating(true);
    sound->MakeSound(&quiet, 1, 1);
    sound->MakeShapeSound(9, SoundMaster::PickUp);  // with its delayed copies
    Frames(30);
    EXPECT_TRUE(Sounds().empty());

    engine.SetSimulating(false);
    sound->MakeSound(&quiet, 1, 1);
    EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(SoundTest, EachCallPlaysItsClipAtTheGivenPitchAndVolume) {
    struct Case {
        const char* name;
        std::function<void(SoundMaster&)> call;
        std::string clip;
        float pitch, volume;
    };
    const Case cases[] = {
        {"unsorted 9", [](SoundMaster& s) { s.MakeUnsortedSound(9, 1, 0.25f); }, "Sounds/SFX/InGame/ToSort/09", 1, 0.25f},
        {"unsorted 14", [](SoundMaster& s) { s.MakeUnsortedSound(14, 1, 1); }, "Sounds/SFX/InGame/ToSort/14", 1, 1},
        {"creation 4", [](SoundMaster& s) { s.MakeBoxCreationSound(4, 2, 1); }, "Sounds/SFX/InGame/BoxCreation/04", 2, 1},
        {"creation 10", [](SoundMaster& s) { s.MakeBoxCreationSound(10, 2, 1); }, "Sounds/SFX/InGame/BoxCreation/10", 2, 1},
        {"tap diamond", [](SoundMaster& s) { s.MakeBoxTapSound(5, 1.2f, 0.5f); }, "Sounds/SFX/InGame/BoxHit/00", 1.2f, 0.5f},
        {"tap red", [](SoundMaster& s) { s.MakeBoxTapSound(3, 1, 1); }, "Sounds/SFX/InGame/BoxHit/01", 1, 1},
        {"tap steel", [](SoundMaster& s) { s.MakeBoxTapSound(2, 1, 1); }, "Sounds/SFX/InGame/BoxHit/02", 1, 1},
        {"tap wooden", [](SoundMaster& s) { s.MakeBoxTapSound(1, 1, 1); }, "Sounds/SFX/InGame/BoxHit/03", 1, 1},
        {"smash diamond", [](SoundMaster& s) { s.MakeBoxSmashSound(5, 1, 1); }, "Sounds/SFX/InGame/BoxSmash/00", 1, 1},
        {"smash wooden", [](SoundMaster& s) { s.MakeBoxSmashSound(1, 0.8f, 1); }, "Sounds/SFX/InGame/BoxSmash/03", 0.8f, 1},
    };
    for (const Case& c : cases) {
        c.call(*sound);
        const auto sounds = Sounds();
        ASSERT_EQ(sounds.size(), 1u) << c.name;
        EXPECT_EQ(sounds[0]->Clip, Clip(c.clip)) << c.name;
        EXPECT_FLOAT_EQ(sounds[0]->Pitch, c.pitch) << c.name;
        EXPECT_FLOAT_EQ(sounds[0]->Volume, c.volume) << c.name;
        EXPECT_TRUE(sounds[0]->IsPlaying()) << c.name;
        Frames(240);  // every clip has ended and removed its object
        EXPECT_TRUE(Sounds().empty()) << c.name;
    }
}

TEST_F(SoundTest, UnknownTiersAndIndicesPlayNothing) {
    sound->MakeBoxTapSound(4, 1, 1);
    sound->MakeBoxTapSound(0, 1, 1);
    sound->MakeBoxSmashSound(6, 1, 1);
    sound->MakeUnsortedSound(-1, 1, 1);
    sound->MakeUnsortedSound(static_cast<int>(sound->UnsortedAC.size()), 1, 1);
    sound->MakeBoxCreationSound(static_cast<int>(sound->IGBoxCreationAC.size()), 1, 1);
    sound->MakeShapeSound(4, 3);
    Frames(10);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(SoundTest, TheSetsHoldWhatTheCallersIndex) {
    EXPECT_GE(sound->UnsortedAC.size(), 15u);
    EXPECT_GE(sound->IGBoxCreationAC.size(), 11u);
    EXPECT_EQ(sound->IGBoxTapAC.size(), 4u);
    EXPECT_EQ(sound->IGBoxSmashAC.size(), 4u);
    for (const eng::AudioClip* c : {sound->IGPickUpShapeAC, sound->IGDropShapeAC, sound->IGRotateShapeAC,
                                    sound->IGCollectStarAC})
        EXPECT_NE(c, nullptr);
}

TEST_F(SoundTest, BigShapesAddDelayedCopiesWithJitteredPitch) {
    struct Case {
        int tiles, type;
        const eng::AudioClip* clip;
        std::size_t sounds;
    };
    const Case cases[] = {
        {1, SoundMaster::PickUp, sound->IGPickUpShapeAC, 1}, {2, SoundMaster::Drop, sound->IGDropShapeAC, 1},
        {3, SoundMaster::Rotate, sound->IGRotateShapeAC, 2}, {5, SoundMaster::PickUp, sound->IGPickUpShapeAC, 2},
        {6, SoundMaster::Drop, sound->IGDropShapeAC, 3},     {9, SoundMaster::Rotate, sound->IGRotateShapeAC, 3},
    };
    for (const Case& c : cases) {
        sound->MakeShapeSound(c.tiles, c.type);
        ASSERT_EQ(Sounds().size(), 1u) << c.tiles;  // the copies wait for their delay
        EXPECT_FLOAT_EQ(Sounds()[0]->Volume, 0.1f);
        Frames(7);  // past the longest delay of 0.1 s
        const auto sounds = Sounds();
        ASSERT_EQ(sounds.size(), c.sounds) << c.tiles;
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            EXPECT_EQ(sounds[i]->Clip, c.clip);
            EXPECT_FLOAT_EQ(sounds[i]->Volume, i == 0 ? 0.1f : 0.2f);
            EXPECT_GE(sounds[i]->Pitch, 0.9f);
            EXPECT_LE(sounds[i]->Pitch, 1.1f);
        }
        Frames(120);
    }
}

TEST_F(SoundTest, SwitchingEffectsOffLetsPlayingSoundsFinish) {
    sound->MakeSound(&quiet, 1, 1);
    master->SFXToggle = false;
    Frames(30);
    EXPECT_EQ(Sounds().size(), 1u);
    Frames(40);
    EXPECT_TRUE(Sounds().empty());
}

class MusicTest : public SoundTest {
protected:
    QuickMusicScript* NewPlayer() {
        return eng::Templates::Create("Prefabs/Core/MusicGO")->GetComponent<QuickMusicScript>();
    }
    std::vector<const eng::AudioClip*> PlayingTracks() {
        std::vector<const eng::AudioClip*> tracks;
        for (QuickMusicScript* p : Players()) tracks.push_back(p->QMAudionSource->Clip);
        return tracks;
    }
    static const eng::AudioClip* Track(const char* name) { return Clip(std::string("Sounds/Music/") + name); }
};

TEST_F(MusicTest, FadeInRisesOverHalfASecondThenHoldsFullVolume) {
    QuickMusicScript* player = NewPlayer();
    player->FadeInMusic(&quiet);
    EXPECT_FLOAT_EQ(MixedSample(), 0);
    Frames(15);
    EXPECT_NEAR(player->QMAudionSource->Volume, 0.5f, 0.05f);
    EXPECT_NEAR(MixedSample(), 0.25f, 0.03f);
    Frames(20);
    EXPECT_FLOAT_EQ(player->QMAudionSource->Volume, 1);
    EXPECT_FLOAT_EQ(MixedSample(), 0.5f);
    Frames(120);  // the track loops
    EXPECT_TRUE(player->QMAudionSource->IsPlaying());
}

TEST_F(MusicTest, FadeOutFallsFromTheCurrentVolumeThenRemovesThePlayer) {
    QuickMusicScript* player = NewPlayer();
    player->FadeInMusic(&quiet);
    Frames(40);
    player->QuietenMusic();
    Frames(1);
    EXPECT_FLOAT_EQ(MixedSample(), 0.5f * QuickMusicScript::kQuietVolume);
    player->FadeOutMusic();
    Frames(15);
    EXPECT_NEAR(player->QMAudionSource->Volume, 0.5f * QuickMusicScript::kQuietVolume, 0.03f);
    Frames(20);
    EXPECT_TRUE(Players().empty());
    EXPECT_EQ(engine.Audio().PlayingCount(), 0u);
}

TEST_F(MusicTest, ClassicStagesChangeTracksWithACrossFade) {
    music->SetUpClassicMusic();
    ASSERT_EQ(music->ClassicACs.size(), 4u);
    const eng::AudioClip* stages[] = {Track("MUSHundredShapes"), Track("MUSStandard"), Track("MUSBuddiesMenu"),
                                      Track("MUSNitro")};
    for (int stage = 1; stage <= 4; ++stage) EXPECT_EQ(music->ClassicACs[stage - 1], stages[stage - 1]);

    music->GetClassicMusic(1);
    Frames(40);
    music->GetClassicMusic(2);
    EXPECT_EQ(PlayingTracks(), (std::vector<const eng::AudioClip*>{stages[0], stages[1]}));
    Frames(40);
    EXPECT_EQ(PlayingTracks(), (std::vector<const eng::AudioClip*>{stages[1]}));
    EXPECT_EQ(music->_QuickMusicScript->QMAudionSource->Clip, stages[1]);

    music->GetClassicMusic(5);  // past the last stage: the music just ends
    Frames(40);
    EXPECT_TRUE(Players().empty());
    EXPECT_FALSE(music->_QuickMusicScript);
}

TEST_F(MusicTest, WhichTrackEachSceneAsksFor) {
    struct Case {
        const char* mode;
        std::function<void(MusicMaster&)> call;
        const char* track;  // null: no music
    };
    const Case cases[] = {
        {"Classic", [](MusicMaster& m) { m.GetMainMenuMusic(); }, "MUSMainMenu"},
        {"Practice", [](MusicMaster& m) { m.GetMainGameMusic(); }, "MUSHundredShapes"},
        {"Tutorial00", [](MusicMaster& m) { m.GetMainGameMusic(); }, nullptr},
        {"Classic", [](MusicMaster& m) { m.GetMainGameMusic(); }, nullptr},
        {"Classic", [](MusicMaster& m) { m.GetClassicMusic(1); }, nullptr},  // not set up yet
    };
    for (const Case& c : cases) {
        master->ModeSetForGame = c.mode;
        c.call(*music);
        const auto expected = c.track ? std::vector<const eng::AudioClip*>{Track(c.track)}
                                      : std::vector<const eng::AudioClip*>{};
        EXPECT_EQ(PlayingTracks(), expected) << c.mode;
        music->FadeOutMusic();
        Frames(40);
    }
}

TEST_F(MusicTest, MusicOffStartsNothingAndQuickToggleOverlapsPlayers) {
    master->MusicToggle = false;
    music->SetUpClassicMusic();
    music->GetMainMenuMusic();
    music->GetClassicMusic(1);
    master->ModeSetForGame = "Practice";
    music->GetMainGameMusic();
    EXPECT_TRUE(Players().empty());

    master->MusicToggle = true;
    music->GetMainMenuMusic();
    Frames(40);
    music->FadeOutMusic();  // switched off ...
    EXPECT_FALSE(music->_QuickMusicScript);
    Frames(5);
    music->GetMainMenuMusic();  // ... and on again
    const auto players = Players();
    ASSERT_EQ(players.size(), 2u);
    Frames(5);
    EXPECT_LT(players[0]->QMAudionSource->Volume, 0.8f);  // fading out
    EXPECT_GT(players[1]->QMAudionSource->Volume, 0.1f);  // fading in
    Frames(40);
    EXPECT_EQ(Players().size(), 1u);
}

TEST_F(MusicTest, QuieterDropsTheCurrentPlayerAtOnce) {
    music->GetMainMenuMusic();
    Frames(10);  // mid fade-in
    music->MakeMusicQuieter();
    Frames(30);
    EXPECT_FLOAT_EQ(music->_QuickMusicScript->QMAudionSource->Volume, QuickMusicScript::kQuietVolume);
    music->FadeOutMusic();
    music->MakeMusicQuieter();  // no player: nothing to do
}

}  // namespace
