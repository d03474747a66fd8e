#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

namespace {

// Identity below the knee, then a smooth approach to ±1: quiet mixes stay exact, loud ones
// never clip harshly.
float SoftLimit(float x) {
    constexpr float kKnee = 0.9f;
    const float mag = std::fabs(x);
    if (mag <= kKnee) return x;
    const float limited = kKnee + (1 - kKnee) * std::tanh((mag - kKnee) / (1 - kKnee));
    return std::copysign(limited, x);
}

// Clip frames a voice moves per output frame.
double Rate(const AudioClip& clip, float pitch) {
    return static_cast<double>(pitch) * clip.sampleRate / Mixer::kOutputRate;
}

// A NaN or negative volume would poison or invert the whole mix.
float SafeVolume(float volume) { return std::isfinite(volume) ? std::max(volume, 0.f) : 0.f; }

bool Playable(const AudioClip* clip) {
    return clip && clip->channels > 0 && clip->sampleRate > 0 && clip->FrameCount() > 0;
}

}  // namespace

std::unique_ptr<ClipStream> Mixer::TakeSpare(const StreamSource& source) {
    const auto it = std::find_if(spare_.begin(), spare_.end(), [&](const Spare& s) { return s.source == source; });
    if (it == spare_.end()) return nullptr;
    std::unique_ptr<ClipStream> stream = std::move(it->stream);
    spare_.erase(it);
    return stream;
}

void Mixer::Prepare(const AudioClip* clip) {
    if (silent_ || !Playable(clip) || !clip->stream) return;
    {
        std::lock_guard lock(mutex_);
        if (std::any_of(spare_.begin(), spare_.end(), [&](const Spare& s) { return s.source == *clip->stream; }))
            return;
    }
    auto stream = OpenStream(*clip->stream);  // opened outside the lock
    if (!stream) return;
    std::lock_guard lock(mutex_);
    if (spare_.size() >= kSpareStreams) spare_.erase(spare_.begin());
    spare_.push_back({*clip->stream, std::move(stream)});
}

VoiceId Mixer::Play(const AudioClip* clip, float volume, float pitch, bool loop) {
    if (!Playable(clip) || !(pitch > 0) || !std::isfinite(pitch)) return 0;
    std::unique_ptr<ClipStream> stream;
    if (clip->stream && !silent_) {
        {
            std::lock_guard lock(mutex_);
            stream = TakeSpare(*clip->stream);
        }
        if (!stream) stream = OpenStream(*clip->stream);
        if (!stream) return 0;
    }
    std::lock_guard lock(mutex_);
    const VoiceId id = nextId_++;
    voices_.push_back({id, clip, 0.0, SafeVolume(volume), pitch, loop, std::move(stream)});
    return id;
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->volume = SafeVolume(volume);
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    // A voice that cannot move would never end; keep the last usable pitch instead.
    if (!(pitch > 0) || !std::isfinite(pitch)) return;
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->pitch = pitch;
}

void Mixer::Stop(VoiceId id) {
    std::unique_ptr<ClipStream> evicted;  // closed outside the lock
    std::lock_guard lock(mutex_);
    const auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    // A stopped stream is kept for its clip's next voice: closing a decoder frees its many blocks
    // mid-play (a music change), and the next voice of the clip would open it all again.
    if (it->stream &&
        std::none_of(spare_.begin(), spare_.end(), [&](const Spare& s) { return s.source == *it->clip->stream; })) {
        if (spare_.size() >= kSpareStreams) {
            evicted = std::move(spare_.front().stream);
            spare_.erase(spare_.begin());
        }
        spare_.push_back({*it->clip->stream, std::move(it->stream)});
    }
    voices_.erase(it);
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

bool Mixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

std::size_t Mixer::PlayingCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

bool Mixer::StepVoice(Voice& v, double frames) {
    const double length = static_cast<double>(v.clip->FrameCount());
    v.position += frames;
    if (v.position < length) return true;
    if (!v.loop) return false;
    v.position = std::fmod(v.position, length);
    return true;
}

void Mixer::Mix(float* stereoOut, int frames) {
    if (frames <= 0) return;
    std::fill(stereoOut, stereoOut + 2 * static_cast<std::size_t>(frames), 0.f);
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](Voice& v) {
        const AudioClip& clip = *v.clip;
        const std::size_t channels = static_cast<std::size_t>(clip.channels);
        const std::size_t length = clip.FrameCount();
        const double step = Rate(clip, v.pitch);
        const std::size_t right = channels > 1 ? 1 : 0;
        ClipStream* stream = v.stream.get();
        if (clip.stream && !stream) return !StepVoice(v, step * frames);  // started while silent
        const auto level = [&](std::size_t frame, std::size_t channel) {
            return stream ? stream->At(frame, channel) : clip.At(frame * channels + channel);
        };
        for (int f = 0; f < frames; ++f) {
            const std::size_t i = static_cast<std::size_t>(v.position);
            const float u = static_cast<float>(v.position - static_cast<double>(i));
            // Past the last frame a loop blends into its start; a one-shot holds its last frame.
            const std::size_t j = i + 1 < length ? i + 1 : (v.loop ? 0 : i);
            stereoOut[2 * f] += v.volume * Lerp(level(i, 0), level(j, 0), u);
            stereoOut[2 * f + 1] += v.volume * Lerp(level(i, right), level(j, right), u);
            if (!StepVoice(v, step)) return true;
        }
        return false;
    });
    for (int k = 0; k < 2 * frames; ++k) stereoOut[k] = SoftLimit(stereoOut[k]);
}

void Mixer::Advance(float seconds) {
    if (!(seconds > 0)) return;
    const double outFrames = static_cast<double>(seconds) * kOutputRate;
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](Voice& v) { return !StepVoice(v, outFrames * Rate(*v.clip, v.pitch)); });
}

}  // namespace eng
