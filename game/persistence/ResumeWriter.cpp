#include "game/persistence/ResumeWriter.h"

#include "engine/core/Log.h"
#include "engine/services/SaveStorage.h"
#include "game/persistence/ResumeFile.h"

ResumeWriter& ResumeWriter::Get() {
    static ResumeWriter writer;
    return writer;
}

ResumeWriter::~ResumeWriter() { UseThread(false); }

void ResumeWriter::UseThread(bool on) {
    if (on == thread_.joinable()) return;
    if (on) {
        stop_ = false;
        thread_ = std::thread([this] { Run(); });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
    LogFailure();
}

void ResumeWriter::LogFailure() {
    if (!failure_) return;
    eng::Log::Debug("The game could not be kept for later: " + *failure_);
    failure_.reset();
}

bool ResumeWriter::Write(std::vector<std::uint8_t> bytes) {
    if (!thread_.joinable()) return ResumeFile::SaveBytes(bytes);
    {
        std::lock_guard lock(mutex_);
        LogFailure();
        pending_ = std::move(bytes);
        // The storage of the moment of the write, kept alive for the thread.
        storage_ = eng::Storage::Shared();
    }
    changed_.notify_all();
    return true;
}

void ResumeWriter::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_ && !writing_; });
    LogFailure();
}

void ResumeWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stop_; });
        if (!pending_) return;  // stopping with nothing left to write
        const std::vector<std::uint8_t> bytes = std::move(*pending_);
        pending_.reset();
        const std::shared_ptr<eng::SaveStorage> storage = storage_;
        writing_ = true;
        lock.unlock();
        const eng::StorageError error = storage ? storage->Replace(ResumeFile::kFileName, bytes)
                                                : eng::StorageError("there is no storage for saved files");
        lock.lock();
        writing_ = false;
        // The log is the main thread's: the failure waits there for the next write or flush.
        if (error) failure_ = *error;
        changed_.notify_all();
    }
}
