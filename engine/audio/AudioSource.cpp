/*
 * Holds mixer voices by id: one main voice that Play restarts, and a list of overlapping
 * one-shots. Update passes Volume and Pitch to the main voice only when they differ from the
 * values last applied.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"

namespace eng {

namespace {
Mixer& Audio() { return Engine::Get().Audio(); }
}  // namespace

void AudioSource::Play() {
    Mixer& mixer = Audio();
    mixer.Stop(voice_);
    voice_ = mixer.Play(Clip, Volume, Pitch, Loop);
    appliedVolume_ = Volume;
    appliedPitch_ = Pitch;
}

void AudioSource::Stop() {
    Audio().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ != 0 && Audio().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const AudioClip* clip, float volume) {
    Mixer& mixer = Audio();
    std::erase_if(oneShots_, [&](VoiceId id) { return !mixer.IsPlaying(id); });
    // With volume 0.5 and Volume 0.5 the voice starts at 0.25, and Update does not adjust it
    // later. An id of 0 means nothing started, so it is not kept.
    if (const VoiceId id = mixer.Play(clip, volume * Volume, Pitch, false)) oneShots_.push_back(id);
}

void AudioSource::Update() {
    if (voice_ == 0) return;
    Mixer& mixer = Audio();
    if (Volume != appliedVolume_) mixer.SetVolume(voice_, Volume);
    if (Pitch != appliedPitch_) mixer.SetPitch(voice_, Pitch);
    appliedVolume_ = Volume;
    appliedPitch_ = Pitch;
}

void AudioSource::OnDestroy() {
    Mixer& mixer = Audio();
    mixer.Stop(voice_);
    for (VoiceId id : oneShots_) mixer.Stop(id);
    voice_ = 0;
    oneShots_.clear();
}

}  // namespace eng
