#include "game/presentation/SoundMaster.h"

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "game/common/AssetNames.h"
#include "game/common/BoxTiers.h"
#include "game/presentation/QuickSoundScript.h"
#include "game/setup/Master.h"

namespace {
constexpr float kShapeVolume = 0.1f;
constexpr float kCopyVolume = 0.2f;
constexpr float kMaxCopyDelay = 0.1f;
}  // namespace

void SoundMaster::ServiceAwake() {
    _AudioSource = GetComponent<eng::AudioSource>();
    if (eng::Engine::Get().Simulating()) return;  // it plays none of them (MakeSound)
    auto& assets = eng::AssetStore::Get();
    IGBoxCreationAC = assets.GetClipSet(AssetNames::ClipSets::BoxCreation.folder);
    IGBoxTapAC = assets.GetClipSet(AssetNames::ClipSets::BoxHit.folder);
    IGBoxSmashAC = assets.GetClipSet(AssetNames::ClipSets::BoxSmash.folder);
    IGPickUpShapeAC = assets.GetClip(AssetNames::Clips::ShapePickup);
    IGDropShapeAC = assets.GetClip(AssetNames::Clips::ShapeDrop);
    IGRotateShapeAC = assets.GetClip(AssetNames::Clips::ShapeRotate);
    IGCollectStarAC = assets.GetClip(AssetNames::Clips::StarCollect);
    UnsortedAC = assets.GetClipSet(AssetNames::ClipSets::ToSort.folder);
}

bool SoundMaster::EffectsOn() { return Master::Instance && Master::Instance->SFXToggle; }

const eng::AudioClip* SoundMaster::At(const std::vector<const eng::AudioClip*>& set, int index) {
    if (index < 0 || index >= static_cast<int>(set.size())) return nullptr;
    return set[static_cast<std::size_t>(index)];
}

int SoundMaster::TierClip(int BoxMultiplier) {
    const BoxTier* tier = TierOfMultiplier(BoxMultiplier);
    return tier ? tier->soundClip : -1;
}

void SoundMaster::MakeSound(const eng::AudioClip* audioClip, float Pitch, float Volume) {
    // Nobody hears a simulated game, and nothing waits on its sounds.
    if (!EffectsOn() || eng::Engine::Get().Simulating()) return;
    eng::Object* sound = eng::Templates::Create(QuickSoundGO);
    sound->GetComponent<QuickSoundScript>()->PlaySound(audioClip, Pitch, Volume);
}

void SoundMaster::MakeUnsortedSound(int ToSortInt, float Pitch, float Volume) {
    if (const eng::AudioClip* clip = At(UnsortedAC, ToSortInt)) MakeSound(clip, Pitch, Volume);
}

void SoundMaster::MakeBoxCreationSound(int BoxBuilds, float Pitch, float Volume) {
    if (const eng::AudioClip* clip = At(IGBoxCreationAC, BoxBuilds)) MakeSound(clip, Pitch, Volume);
}

void SoundMaster::MakeBoxTapSound(int BoxMultiplier, float Pitch, float Volume) {
    if (const eng::AudioClip* clip = At(IGBoxTapAC, TierClip(BoxMultiplier))) MakeSound(clip, Pitch, Volume);
}

void SoundMaster::MakeBoxSmashSound(int BoxMultiplier, float Pitch, float Volume) {
    if (const eng::AudioClip* clip = At(IGBoxSmashAC, TierClip(BoxMultiplier))) MakeSound(clip, Pitch, Volume);
}

void SoundMaster::MakeShapeSound(int NumberOfBoxes, int SoundType) {
    if (!EffectsOn()) return;
    const eng::AudioClip* clip = nullptr;
    switch (SoundType) {
        case PickUp: clip = IGPickUpShapeAC; break;
        case Drop: clip = IGDropShapeAC; break;
        case Rotate: clip = IGRotateShapeAC; break;
        default: return;
    }
    MakeSound(clip, JitteredPitch(), kShapeVolume);
    const int copies = NumberOfBoxes >= 6 ? 2 : NumberOfBoxes >= 3 ? 1 : 0;
    for (int i = 0; i < copies; ++i) {
        const float pitch = JitteredPitch();
        StartRoutine(DelayedSoundRoutine(clip, kMaxCopyDelay * Jitter(), pitch, kCopyVolume));
    }
}

float SoundMaster::Jitter() {
    jitterState_ ^= jitterState_ << 13;
    jitterState_ ^= jitterState_ >> 17;
    jitterState_ ^= jitterState_ << 5;
    return static_cast<float>(jitterState_ >> 8) / 16777216.0f;
}

float SoundMaster::JitteredPitch() { return 0.9f + 0.2f * Jitter(); }

eng::Routine SoundMaster::DelayedSoundRoutine(const eng::AudioClip* clip, float delay, float Pitch, float Volume) {
    for (float waited = 0; waited < delay; waited += eng::Time::DeltaTime()) co_await eng::NextFrame();
    MakeSound(clip, Pitch, Volume);
}
