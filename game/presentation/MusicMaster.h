#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneService.h"
#include "game/common/AssetNames.h"
#include "game/presentation/QuickMusicScript.h"

// The scene's background music: one player at a time fades in; a player fading out may overlap
// the next one fading in. Nothing starts while the player has music switched off.
class MusicMaster : public eng::SceneService<MusicMaster> {
public:
    std::string MusicGO = AssetNames::Templates::MusicGO;
    eng::Ref<QuickMusicScript> _QuickMusicScript;
    std::vector<const eng::AudioClip*> ClassicACs;  // stage 1 to 4

    void GetMainMenuMusic();
    // The practice track in "Practice"; nothing in any other mode.
    void GetMainGameMusic();
    void SetUpClassicMusic();
    // Fades out what plays, then fades in that stage's track (stages 1 to 4, once set up).
    void GetClassicMusic(int ClassicLevel);
    void MakeMusicQuieter();
    void FadeOutMusic();

private:
    static bool MusicOn();
    static const eng::AudioClip* Track(const char* path);
    void StartPlayer(const eng::AudioClip* clip);
};
