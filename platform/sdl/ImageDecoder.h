#pragma once
#include <SDL.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/sdl/FramePatches.h"

namespace eng {

// A picture ready to upload: 32 bits with alpha, transparent pixels bled, shrunk to fit.
struct DecodedImage {
    SDL_Surface* surface = nullptr;   // null when the file could not be read
    int width = 0, height = 0;        // the picture's own size, which source rectangles are measured in
    std::string error;                // why there is no surface (SDL's errors are per thread)
    int fitWidth = 0, fitHeight = 0;  // the size it was decoded at, which patches are placed in
    bool opaque = false;              // every pixel of it is: it may be drawn without blending
    // Set: it is drawn as its flip-book's first frame with `patches` over it, and `surface` holds
    // only those (null when there are none).
    bool overFirst = false;
    std::vector<FramePatch> patches;
};

// Reads a PNG and prepares it for upload. Pictures whose longest side exceeds `longestSide` (when
// it is above 0) are shrunk to it: they are never drawn larger than the window. Given the path of
// its flip-book's first frame, a frame that differs from it only in places keeps just those.
DecodedImage DecodeImage(const std::string& path, int longestSide, const std::string& firstPath = {});

// Decodes pictures on worker threads: those wanted ahead while the game plays, and those one
// frame draws first all side by side. Uploading stays with the renderer's thread.
class ImageDecoder {
public:
    ImageDecoder(int workers, int longestSide);
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    // Queues a picture once (with no workers, nothing: Take decodes it); urgent ones go before every picture only
    // wanted ahead. `bytes` is its size decoded in full. Pictures wanted ahead wait while those being decoded, or
    // decoded and not taken yet, would hold more than a budget of memory. With `firstPath`, it is
    // decoded as DecodeImage does with it.
    void Request(int id, const std::string& path, std::size_t bytes, bool urgent, const std::string& firstPath = {});
    // The picture, decoded now on the calling thread if no worker has begun it (whole: comparing
    // a frame with its first frame there would double the wait), else once its worker is done.
    // The caller owns the surface.
    DecodedImage Take(int id, const std::string& path);
    // Whether the picture has been decoded by a worker and waits to be taken (Take returns it at
    // once). Always true without workers: Take decodes it on the spot.
    bool Ready(int id);
    // No longer wanted: its request goes, and what was decoded of it is freed.
    void Drop(int id);
    // Drops every request and frees what was decoded and not taken.
    void Clear();
    // Pictures decoded from now on are shrunk to this (0: never).
    void SetLongestSide(int longestSide);
    // Decoded and not taken yet.
    std::size_t HeldBytes();

    static constexpr std::size_t kAheadBudgetBytes = 16u << 20;  // held, not taken
    static constexpr std::size_t kAheadDecodingBytes = 16u << 20;

private:
    enum class Stage { Queued, Decoding, Done };
    struct Entry {
        Stage stage = Stage::Queued;
        std::string path;
        std::string firstPath;
        std::uint64_t serial = 0;  // a worker's result for an entry since dropped is freed
        std::size_t bytes = 0;
        DecodedImage image;
    };
    struct Job {
        int id;
        bool urgent;
    };
    void Work();
    // Under the lock: the first job a worker may begin now, or queue_.end().
    std::deque<Job>::iterator NextJob();

    std::mutex mutex_;
    int longestSide_;
    std::condition_variable changed_;
    std::deque<Job> queue_;  // urgent jobs at the front
    std::unordered_map<int, Entry> entries_;
    std::size_t heldBytes_ = 0;      // decoded, not taken
    std::size_t decodingBytes_ = 0;  // being decoded by the workers
    int framesOverFirstDecoding_ = 0;
    std::uint64_t nextSerial_ = 1;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace eng
