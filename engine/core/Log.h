#pragma once
#include <deque>
#include <string>

namespace eng {

// The debug log: diagnostic lines the player never sees. They go to standard error when
// CRATELUNE_LOG is set in the environment, and the latest lines are kept for tests.
class Log {
public:
    static constexpr std::size_t kKept = 200;

    static void Debug(const std::string& line);
    static const std::deque<std::string>& Recent() { return recent_; }
    static void Clear() { recent_.clear(); }

private:
    static inline std::deque<std::string> recent_;
};

}  // namespace eng
