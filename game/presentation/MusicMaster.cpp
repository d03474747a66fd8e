#include "game/presentation/MusicMaster.h"

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/setup/Master.h"

bool MusicMaster::MusicOn() { return Master::Instance && Master::Instance->MusicToggle; }

const eng::AudioClip* MusicMaster::Track(const char* path) { return eng::AssetStore::Get().GetClip(path); }

void MusicMaster::StartPlayer(const eng::AudioClip* clip) {
    _QuickMusicScript = eng::Templates::Create(MusicGO)->GetComponent<QuickMusicScript>();
    _QuickMusicScript->FadeInMusic(clip);
}

void MusicMaster::GetMainMenuMusic() {
    if (MusicOn()) StartPlayer(Track(AssetNames::Clips::MUSMainMenu));
}

void MusicMaster::GetMainGameMusic() {
    if (MusicOn() && Master::Instance->ModeSetForGame == Modes::Practice)
        StartPlayer(Track(AssetNames::Clips::MUSHundredShapes));
}

void MusicMaster::SetUpClassicMusic() {
    ClassicACs = {Track(AssetNames::Clips::MUSHundredShapes), Track(AssetNames::Clips::MUSStandard),
                  Track(AssetNames::Clips::MUSBuddiesMenu), Track(AssetNames::Clips::MUSNitro)};
    // Their files are opened now, so that a stage's track starts mid-play without opening one.
    for (const eng::AudioClip* clip : ClassicACs) eng::Engine::Get().Audio().Prepare(clip);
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
