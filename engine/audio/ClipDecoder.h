#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace eng {

// A sound by its file's path without the extension: the .ogg, or else the .wav. Null when neither
// is there or both are damaged.
std::unique_ptr<AudioClip> LoadSound(const std::string& stem);

// Decodes the sounds of one asset folder on a worker thread, in the order they are asked for, so
// that start-up does not wait for them. Sounds go by their paths under the folder, as the asset
// store names them. Without a worker (the browser has no threads) each is decoded as it is asked
// for.
class ClipDecoder {
public:
    using Decode = std::function<std::unique_ptr<AudioClip>(const std::string& stem)>;
#ifdef __EMSCRIPTEN__
    static constexpr bool kThreads = false;
#else
    static constexpr bool kThreads = true;
#endif

    explicit ClipDecoder(std::string root, bool worker = kThreads, Decode decode = LoadSound);
    ~ClipDecoder();  // the sound being decoded is finished, those queued are dropped
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    const std::string& Root() const { return root_; }
    // Queues a sound once.
    void Request(const std::string& path);
    // The sound, decoded here if the worker has not begun it (it waits for no other), else once
    // the worker is done with it. Null as LoadSound.
    std::unique_ptr<AudioClip> Take(const std::string& path);

private:
    enum class Stage { Queued, Decoding, Done };
    struct Entry {
        Stage stage = Stage::Queued;
        std::unique_ptr<AudioClip> clip;
    };
    void Work();
    std::unique_ptr<AudioClip> DecodeNow(const std::string& path) const { return decode_(root_ + "/" + path); }

    const std::string root_;
    const Decode decode_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;
    std::unordered_map<std::string, Entry> entries_;
    bool stopping_ = false;
    std::thread worker_;  // last: it uses everything above
};

}  // namespace eng
