#pragma once
#include <SDL.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace eng {

class Mixer;

// The sound device: float stereo at the mixer's rate, pulled by SDL's audio thread. Without a
// usable device it stays closed and the game goes on silently. Finding out can take a while
// (each sound system tried in turn, each may time out), so the device is opened on a thread of
// its own and the game starts meanwhile.
class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();  // waits for the opening to end
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Open and pulling sound; until then, and without a device, the caller moves voices on.
    bool IsOpen() const { return open_.load(std::memory_order_acquire); }
    // Null detaches: the device then plays silence. Safe against the audio thread and against the
    // device opening meanwhile; a mixer set before that is pulled once it is open.
    void SetMixer(Mixer* mixer);

private:
    static void SDLCALL Fill(void* self, Uint8* stream, int bytes);
    void Open();
    bool OpenWith(const char* driver);

    std::mutex mutex_;  // device_ and mixer_ as the game thread sees them
    SDL_AudioDeviceID device_ = 0;
    Mixer* mixer_ = nullptr;
    std::atomic<bool> open_{false};
    std::thread opener_;  // last: it uses everything above
};

}  // namespace eng
