#include "platform/sdl/SdlAudio.h"

#include <cstdio>
#include <cstring>

#include "engine/audio/Mixer.h"

namespace eng {

#ifdef __EMSCRIPTEN__
// The browser build has no threads; its sound opens at once.
SdlAudio::SdlAudio() { Open(); }
#else
SdlAudio::SdlAudio() : opener_([this] { Open(); }) {}
#endif

SdlAudio::~SdlAudio() {
    if (opener_.joinable()) opener_.join();
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_AudioQuit();
}

void SdlAudio::Open() {
    // SDL's own choice first (it honours SDL_AUDIODRIVER), then every other real driver: one may
    // load but have no device behind it. "dummy" and "disk" are never a fallback.
    if (OpenWith(nullptr)) return;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const char* name = SDL_GetAudioDriver(i);
        if (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "disk") == 0) continue;
        if (OpenWith(name)) return;
    }
    std::fprintf(stderr, "no sound device; playing silently\n");
}

bool SdlAudio::OpenWith(const char* driver) {
    if (SDL_AudioInit(driver) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = Mixer::kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts if the hardware wants another format. It opens paused.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device) {
        SDL_AudioQuit();
        return false;
    }
    std::lock_guard lock(mutex_);
    device_ = device;
    open_.store(true, std::memory_order_release);
    if (mixer_) SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::SetMixer(Mixer* mixer) {
    std::lock_guard lock(mutex_);
    if (!device_) {
        mixer_ = mixer;  // nothing pulls yet
        return;
    }
    SDL_LockAudioDevice(device_);
    mixer_ = mixer;
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, mixer ? 0 : 1);
}

void SDLCALL SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
    Mixer* mixer = static_cast<SdlAudio*>(self)->mixer_;
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    if (mixer)
        mixer->Mix(reinterpret_cast<float*>(stream), frames);
    else
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
}

}  // namespace eng
