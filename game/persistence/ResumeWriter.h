#pragma once
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace eng {
class SaveStorage;
}

// Writes the resume file. A file write syncs the disk, which can take longer than a frame on a
// phone, so the app can hand the writes to a thread of their own; the newest bytes win over any
// still waiting. Without the thread (tests, headless runs, the browser) each write is made at once.
class ResumeWriter {
public:
    static ResumeWriter& Get();
    ~ResumeWriter();

    // Starts or stops the thread; stopping makes every write still waiting first.
    void UseThread(bool on);
    // With the thread, true once queued; without, true when written.
    bool Write(std::vector<std::uint8_t> bytes);
    // Returns once every queued write is made.
    void Flush();

private:
    void Run();
    // On the main thread, with the lock held or the thread gone.
    void LogFailure();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::vector<std::uint8_t>> pending_;
    std::shared_ptr<eng::SaveStorage> storage_;
    std::optional<std::string> failure_;
    bool writing_ = false;
    bool stop_ = false;
    std::thread thread_;
};
