#pragma once
#include <SDL.h>

namespace eng {

class Mixer;

// The sound device: float stereo at the mixer's rate, pulled by SDL's audio thread. Without a
// usable device it stays closed and the game goes on silently.
class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool IsOpen() const { return device_ != 0; }
    // Null detaches: the device then plays silence. Safe against the audio thread.
    void SetMixer(Mixer* mixer);

private:
    static void SDLCALL Fill(void* self, Uint8* stream, int bytes);
    bool OpenWith(const char* driver);

    SDL_AudioDeviceID device_ = 0;
    Mixer* mixer_ = nullptr;
};

}  // namespace eng
