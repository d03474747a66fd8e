#pragma once
#include <chrono>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

namespace lb {

// The request target as it may be logged: the segment after the base is kept only when it is a
// read code (public); anything else there, such as a write code, shows as "***". Control bytes
// are escaped and the text is cut short.
std::string MaskedTarget(std::string_view target, std::string_view base,
                         const std::function<bool(std::string_view)>& isReadCode);

// One line a request: client address, method, masked target, status, milliseconds.
class AccessLog {
public:
    explicit AccessLog(std::ostream* out) : out_(out) {}
    void Write(std::string_view address, std::string_view method, std::string_view maskedTarget, int status,
               double milliseconds);
    // For start-up and stop messages.
    void Note(std::string_view text);

private:
    std::mutex mutex_;
    std::ostream* out_;
};

}  // namespace lb
