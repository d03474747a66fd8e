#include "game/presentation/MusicMaster.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/common/Modes.h"
#include "game/setup/Master.h"

bool MusicMaster::MusicOn() { return Master::Instance && Master::Instance->MusicToggle; }

const eng::AudioClip* MusicMaster::Track(const char* name) {
    return eng::AssetStore::Get().GetClip(std::string("Sounds/Music/") + name);
}

void MusicMaster::StartPlayer(const eng::AudioClip* clip) {
    _QuickMusicScript = eng::Templates::Create(MusicGO)->GetComponent<QuickMusicScript>();
    _QuickMusicScript->FadeInMusic(clip);
}

void MusicMaster::GetMainMenuMusic() {
    if (MusicOn()) StartPlayer(Track("MUSMainMenu"));
}

void MusicMaster::GetMainGameMusic() {
    if (MusicOn() && Master::Instance->ModeSetForGame == Modes::Practice) StartPlayer(Track("MUSHundredShapes"));
}

void MusicMaster::SetUpClassicMusic() {
    ClassicACs = {Track("MUSHundredShapes"), Track("MUSStandard"), Track("MUSBuddiesMenu"), Track("MUSNitro")};
}

void MusicMaster::GetClassicMusic(int ClassicLevel) {
    FadeOutMusic();
    // Before SetUpClassicMusic there is no stage track to play.
    if (MusicOn() && ClassicLevel >= 1 && ClassicLevel <= static_cast<int>(ClassicACs.size()))
        StartPlayer(ClassicACs[static_cast<std::size_t>(ClassicLevel - 1)]);
}

void MusicMaster::MakeMusicQuieter() {
    if (_QuickMusicScript) _QuickMusicScript->QuietenMusic();
}

void MusicMaster::FadeOutMusic() {
    if (!_QuickMusicScript) return;
    _QuickMusicScript->FadeOutMusic();
    _QuickMusicScript.Reset();
}
