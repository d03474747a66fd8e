#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/common/AssetNames.h"

// The scene's sound effects. Every effect is its own one-shot sound object; all of them stay
// silent while the player has sound effects switched off (read at every call).
class SoundMaster : public eng::Component {
public:
    // The sound master of the current scene; cleared when it goes.
    static inline SoundMaster* Instance = nullptr;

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

    void Awake() override;
    void OnDestroy() override;

    void MakeSound(const eng::AudioClip* audioClip, float Pitch, float Volume);
    // Indices outside a set play nothing.
    void MakeUnsortedSound(int ToSortInt, float Pitch, float Volume);
    void MakeBoxCreationSound(int BoxBuilds, float Pitch, float Volume);
    // By tier: 5 diamond, 3 red, 2 steel, 1 wooden; any other multiplier plays nothing.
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
