#include "game/scenes/CoreTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/common/AssetNames.h"
#include "game/presentation/QuickMusicScript.h"
#include "game/presentation/QuickSoundScript.h"

namespace {

eng::Object* QuickSoundGO(eng::Object* parent) {
    eng::Object* sound = eng::World::Current().CreateObject("QuickSoundGO", parent);
    sound->AddComponent<eng::AudioSource>();
    sound->AddComponent<QuickSoundScript>();
    return sound;
}

eng::Object* MusicGO(eng::Object* parent) {
    eng::Object* music = eng::World::Current().CreateObject("MusicGO", parent);
    music->AddComponent<eng::AudioSource>()->Loop = true;
    music->AddComponent<QuickMusicScript>();
    return music;
}

}  // namespace

void RegisterCoreTemplates() {
    eng::Templates::Register(AssetNames::Templates::QuickSoundGO, QuickSoundGO);
    eng::Templates::Register(AssetNames::Templates::MusicGO, MusicGO);
}
