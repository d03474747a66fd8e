/*
 * Decodes sounds ahead of need and gives each to whoever takes it. With a worker, Request queues a
 * path, Work decodes it and Take collects it; without one, Request decodes on the spot. One mutex
 * guards the queue, the entries and the stop flag, and it is released during each decode so that
 * other callers are not held up.
 */
#include "engine/audio/ClipDecoder.h"

#include <algorithm>
#include <utility>

namespace eng {

std::unique_ptr<AudioClip> LoadSound(const std::string& stem) {
    auto clip = std::make_unique<AudioClip>();
    if (LoadOgg(stem + ".ogg", *clip) || LoadWav(stem + ".wav", *clip)) return clip;
    return nullptr;
}

ClipDecoder::ClipDecoder(std::string root, bool worker, Decode decode)
    : root_(std::move(root)), decode_(std::move(decode)) {
    if (worker) worker_ = std::thread([this] { Work(); });
}

ClipDecoder::~ClipDecoder() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between testing its wait condition and
        // going to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ClipDecoder::Request(const std::string& path) {
    std::unique_lock lock(mutex_);
    if (entries_.contains(path)) return;
    if (!worker_.joinable()) {
        lock.unlock();
        std::unique_ptr<AudioClip> clip = DecodeNow(path);
        lock.lock();
        entries_[path] = Entry{Stage::Done, std::move(clip)};
        return;
    }
    entries_[path] = Entry{};
    queue_.push_back(path);
    lock.unlock();
    changed_.notify_one();
}

void ClipDecoder::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const std::string path = std::move(queue_.front());
        queue_.pop_front();
        entries_.at(path).stage = Stage::Decoding;
        lock.unlock();
        std::unique_ptr<AudioClip> clip = DecodeNow(path);
        lock.lock();
        // Only Take removes an entry, and it waits for one being decoded.
        Entry& entry = entries_.at(path);
        entry.clip = std::move(clip);
        entry.stage = Stage::Done;
        changed_.notify_all();
    }
}

std::unique_ptr<AudioClip> ClipDecoder::Take(const std::string& path) {
    std::unique_lock lock(mutex_);
    auto it = entries_.find(path);
    if (it == entries_.end()) {
        lock.unlock();
        return DecodeNow(path);
    }
    if (it->second.stage == Stage::Queued) {
        // A queued path is in both queue_ and entries_; were it left in the queue, Work would
        // later find no entry for it and entries_.at would throw.
        queue_.erase(std::find(queue_.begin(), queue_.end(), path));
        entries_.erase(it);
        lock.unlock();
        return DecodeNow(path);
    }
    // Looks the entry up again by path, since a Request during the wait may rehash the map and
    // invalidate `it`.
    changed_.wait(lock, [&] { return entries_.at(path).stage == Stage::Done; });
    it = entries_.find(path);
    std::unique_ptr<AudioClip> clip = std::move(it->second.clip);
    entries_.erase(it);
    return clip;
}

}  // namespace eng
