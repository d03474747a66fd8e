#include "platform/sdl/ImageDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace eng {

namespace {

// Fully transparent pixels take the colour of an opaque neighbour, so linear filtering at a
// sprite's edge blends towards its own colour instead of a dark fringe. Neighbours are read as
// they were before the pass: only the row above and this row are kept aside, not a whole copy.
void BleedIntoTransparent(SDL_Surface* s) {
    const int w = s->w, h = s->h;
    auto* px = static_cast<Uint32*>(s->pixels);
    const int stride = s->pitch / 4;
    const Uint32 amask = s->format->Amask;
    std::vector<Uint32> above(static_cast<std::size_t>(w)), here(static_cast<std::size_t>(w));
    const auto original = [&](int x, int y, int row) {
        if (y < row) return above[static_cast<std::size_t>(x)];
        if (y == row) return here[static_cast<std::size_t>(x)];
        return px[y * stride + x];  // not changed yet
    };
    for (int y = 0; y < h; ++y) {
        std::memcpy(here.data(), px + y * stride, static_cast<std::size_t>(w) * 4u);
        for (int x = 0; x < w; ++x) {
            if (here[static_cast<std::size_t>(x)] & amask) continue;
            const auto bleed = [&] {
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny)
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx)
                        if (const Uint32 n = original(nx, ny, y); n & amask) {
                            px[y * stride + x] = n & ~amask;
                            return;
                        }
            };
            bleed();
        }
        std::swap(above, here);
    }
}

// The picture shrunk to fit, in its own format; the original is freed once it is replaced.
SDL_Surface* FitWithin(SDL_Surface* picture, int longestSide) {
    const int longest = std::max(picture->w, picture->h);
    if (longestSide <= 0 || longest <= longestSide) return picture;
    const double f = static_cast<double>(longestSide) / longest;
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, static_cast<int>(picture->w * f + 0.5)),
                                                        std::max(1, static_cast<int>(picture->h * f + 0.5)), 32,
                                                        picture->format->format);
    if (!small) return picture;
    if (SDL_SoftStretchLinear(picture, nullptr, small, nullptr) != 0) {
        SDL_FreeSurface(small);
        return picture;
    }
    SDL_FreeSurface(picture);
    return small;
}

std::size_t BytesOf(const DecodedImage& image) {
    return image.surface ? static_cast<std::size_t>(image.surface->pitch) * static_cast<std::size_t>(image.surface->h)
                         : 0;
}

DecodedImage Unread(const char* why) {
    DecodedImage out;
    out.error = why;
    return out;
}

// Keeps only where the frame differs from its first frame, when that is worth it.
void KeepPatchesOnly(DecodedImage& frame, const std::string& firstPath, int longestSide) {
    if (!frame.surface || !frame.opaque) return;
    DecodedImage first = DecodeImage(firstPath, longestSide);
    FramePatches patches;
    if (PatchesOver(frame.surface, first.surface, patches)) {
        SDL_FreeSurface(frame.surface);
        frame.surface = patches.surface;
        frame.patches = std::move(patches.patches);
        frame.overFirst = true;
    }
    SDL_FreeSurface(first.surface);
}

}  // namespace

DecodedImage DecodeImage(const std::string& path, int longestSide, const std::string& firstPath) {
    SDL_Surface* picture = IMG_Load(path.c_str());
    if (!picture) return Unread(IMG_GetError());
    // A picture with 32-bit alpha is kept in its own byte order (the renderer takes either);
    // anything else is converted first.
    if (picture->format->BytesPerPixel != 4 || picture->format->Amask == 0) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(picture);
        if (!argb) return Unread(SDL_GetError());
        picture = argb;
    }
    BleedIntoTransparent(picture);
    DecodedImage out;
    out.width = picture->w;
    out.height = picture->h;
    out.surface = FitWithin(picture, longestSide);
    out.fitWidth = out.surface->w;
    out.fitHeight = out.surface->h;
    out.opaque = FullyOpaque(out.surface);
    if (!firstPath.empty() && firstPath != path) KeepPatchesOnly(out, firstPath, longestSide);
    return out;
}

ImageDecoder::ImageDecoder(int workers, int longestSide) : longestSide_(longestSide) {
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

ImageDecoder::~ImageDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : workers_) t.join();
    Clear();
}

void ImageDecoder::Request(int id, const std::string& path, std::size_t bytes, bool urgent,
                           const std::string& firstPath) {
    if (workers_.empty()) return;  // nothing would take it: Take decodes it when it is drawn
    {
        std::lock_guard lock(mutex_);
        if (const auto it = entries_.find(id); it != entries_.end()) {
            // Wanted ahead, and now wanted at once: to the front.
            const auto job = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.id == id; });
            if (!urgent || job == queue_.end() || job->urgent) return;
            queue_.erase(job);
        } else {
            entries_[id] = Entry{Stage::Queued, path, firstPath, nextSerial_++, bytes, {}};
        }
        if (urgent)
            queue_.push_front({id, true});
        else
            queue_.push_back({id, false});
    }
    changed_.notify_one();
}

std::deque<ImageDecoder::Job>::iterator ImageDecoder::NextJob() {
    if (queue_.empty()) return queue_.end();
    const Job& job = queue_.front();
    if (job.urgent) return queue_.begin();
    const Entry& entry = entries_.at(job.id);
    // One picture at a time may go over the budget, or a large one would never be decoded.
    const bool roomToDecode = decodingBytes_ == 0 || decodingBytes_ + entry.bytes <= kAheadDecodingBytes;
    // A frame compared with its first frame holds both for a while: one such at a time.
    const bool oneFrameOverFirst = entry.firstPath.empty() || framesOverFirstDecoding_ == 0;
    return roomToDecode && oneFrameOverFirst && heldBytes_ < kAheadBudgetBytes ? queue_.begin() : queue_.end();
}

void ImageDecoder::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || NextJob() != queue_.end(); });
        if (stopping_) return;
        const int id = NextJob()->id;
        queue_.pop_front();
        Entry& entry = entries_.at(id);
        entry.stage = Stage::Decoding;
        const std::string path = entry.path;
        const std::string firstPath = entry.firstPath;
        const std::uint64_t serial = entry.serial;
        const std::size_t bytes = entry.bytes;
        const int longestSide = longestSide_;
        const int overFirst = firstPath.empty() ? 0 : 1;
        decodingBytes_ += bytes;
        framesOverFirstDecoding_ += overFirst;
        lock.unlock();
        DecodedImage image = DecodeImage(path, longestSide, firstPath);
        lock.lock();
        decodingBytes_ -= bytes;
        framesOverFirstDecoding_ -= overFirst;
        const auto it = entries_.find(id);
        if (it == entries_.end() || it->second.serial != serial) {
            SDL_FreeSurface(image.surface);  // cleared meanwhile
            changed_.notify_all();
            continue;
        }
        it->second.stage = Stage::Done;
        it->second.image = image;
        heldBytes_ += BytesOf(image);
        changed_.notify_all();
    }
}

DecodedImage ImageDecoder::Take(int id, const std::string& path) {
    std::unique_lock lock(mutex_);
    const int longestSide = longestSide_;
    const auto it = entries_.find(id);
    if (it == entries_.end()) {
        lock.unlock();
        return DecodeImage(path, longestSide);
    }
    if (it->second.stage == Stage::Queued) {
        queue_.erase(std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.id == id; }));
        entries_.erase(it);
        lock.unlock();
        changed_.notify_all();  // the queue's front may be another worker's job now
        return DecodeImage(path, longestSide);
    }
    changed_.wait(lock, [&] { return entries_.at(id).stage == Stage::Done; });
    const auto done = entries_.find(id);
    const DecodedImage image = done->second.image;
    heldBytes_ -= BytesOf(image);
    entries_.erase(done);
    lock.unlock();
    changed_.notify_all();  // room in the budget again
    return image;
}

bool ImageDecoder::Ready(int id) {
    if (workers_.empty()) return true;
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(id);
    return it != entries_.end() && it->second.stage == Stage::Done;
}

void ImageDecoder::Drop(int id) {
    {
        std::lock_guard lock(mutex_);
        const auto it = entries_.find(id);
        if (it == entries_.end()) return;
        // One being decoded is freed by its worker, which finds the entry gone.
        if (it->second.stage == Stage::Queued)
            queue_.erase(std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.id == id; }));
        heldBytes_ -= BytesOf(it->second.image);
        SDL_FreeSurface(it->second.image.surface);
        entries_.erase(it);
    }
    changed_.notify_all();  // room in the budget, or another job at the queue's front
}

void ImageDecoder::SetLongestSide(int longestSide) {
    std::lock_guard lock(mutex_);
    longestSide_ = longestSide;
}

std::size_t ImageDecoder::HeldBytes() {
    std::lock_guard lock(mutex_);
    return heldBytes_;
}

void ImageDecoder::Clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
    for (auto& [id, entry] : entries_) SDL_FreeSurface(entry.image.surface);
    entries_.clear();
    heldBytes_ = 0;
}

}  // namespace eng
