#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace lb {

// The request target as it may be logged: the segment after the base is kept only when it is a
// read code (public); anything else there, such as a write code, shows as "***". Control bytes
// are escaped and the text is cut short.
std::string MaskedTarget(std::string_view target, std::string_view base,
                         const std::function<bool(std::string_view)>& isReadCode);

// Where the lines go: each call gets one whole line, from any thread at any time.
using LogSink = std::function<void(std::string_view line)>;
// Standard output, one write(2) a line: lines never mix, and no request waits on a lock.
LogSink StandardOutputSink();

// One line a request: client address, method, masked target, status, milliseconds.
class AccessLog {
public:
    explicit AccessLog(LogSink sink) : sink_(std::move(sink)) {}
    void Write(std::string_view address, std::string_view method, std::string_view maskedTarget, int status,
               double milliseconds) const;

private:
    LogSink sink_;
};

}  // namespace lb
