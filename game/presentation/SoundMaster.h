#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneService.h"
#include "game/common/AssetNames.h"

// The scene's sound effects. Every effect is its own one-shot sound object; all of them stay
// silent while the player has sound effects switched off (read at every call).
class SoundMaster : public eng::SceneService<SoundMaster> {
public:
    enum ShapeSoundType { PickUp = 0, Drop = 1, Rotate = 2 };

    std::string QuickSoundGO = AssetNames::Templates::QuickSoundGO;
    eng::AudioSource* _AudioSource = nullptr;
    std::vector<const eng::AudioClip*> IGBoxCreationAC;
    std::vector<const eng::AudioClip*> IGBoxTapAC;
    std::vector<const eng::AudioClip*> IGBoxSmashAC;
    const eng::AudioClip* IGPickUpShapeAC = nullptr;
    const eng::AudioClip* IGDropShapeAC = nullptr;
    const eng::AudioClip* IGRotateShapeAC = nullptr;
    const eng::AudioClip* IGCollectStarAC = nullptr;
    std::vector<const eng::AudioClip*> UnsortedAC;

    void ServiceAwake() override;

    void MakeSound(const eng::AudioClip* audioClip, float Pitch, float Volume);
    // Indices outside a set play nothing.
    void MakeUnsortedSound(int ToSortInt, float Pitch, float Volume);
    void MakeBoxCreationSound(int BoxBuilds, float Pitch, float Volume);
    // The clip of the tier with that multiplier; a multiplier no tier has plays nothing.
    void MakeBoxTapSound(int BoxMultiplier, float Pitch, float Volume);
    void MakeBoxSmashSound(int BoxMultiplier, float Pitch, float Volume);
    // SoundType 0 pick-up, 1 drop, 2 rotate; bigger shapes add softly delayed copies.
    void MakeShapeSound(int NumberOfBoxes, int SoundType);

private:
    static bool EffectsOn();
    static const eng::AudioClip* At(const std::vector<const eng::AudioClip*>& set, int index);
    static int TierClip(int BoxMultiplier);
    // Pitch and delay jitter are cosmetic, so they have their own generator rather than the game's.
    float Jitter();  // [0, 1)
    float JitteredPitch();
    eng::Routine DelayedSoundRoutine(const eng::AudioClip* clip, float delay, float Pitch, float Volume);

    std::uint32_t jitterState_ = 0x9E3779B9u;
};
