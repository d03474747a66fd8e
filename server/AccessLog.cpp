/*
 * Builds one line of text for a request and hands it to a sink. Write escapes the address and the
 * method itself but puts the target in as it stands, so the target has to come from MaskedTarget,
 * which both masks and escapes it.
 */
#include "server/AccessLog.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace lb {

namespace {

constexpr std::size_t kMaxLoggedTarget = 256;

// The cut counts input bytes, so the result can be longer than 256: each escaped byte takes four
// characters, a newline becoming \x0A. Quotes and backslashes are escaped as well, so the quoted
// target ends where it seems to and an escape cannot be mistaken for text. Bytes from 0x80 up pass
// unchanged.
std::string Printable(std::string_view text) {
    std::string out;
    for (const char ch : text.substr(0, kMaxLoggedTarget)) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || c == '\\' || c == '"') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    if (text.size() > kMaxLoggedTarget) out += "...";
    return out;
}

std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    char text[32] = "";
    if (gmtime_r(&now, &utc)) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

std::string MaskedTarget(std::string_view target, std::string_view base,
                         const std::function<bool(std::string_view)>& isReadCode) {
    if (!target.starts_with(base)) return Printable(target);
    std::string_view rest = target.substr(base.size());
    const std::size_t end = rest.find_first_of("/?");
    const std::string_view code = rest.substr(0, end);
    const std::string_view after = end == std::string_view::npos ? "" : rest.substr(end);
    return Printable(std::string(base) + (isReadCode(code) ? std::string(code) : std::string("***")) +
                     std::string(after));
}

LogSink StandardOutputSink() {
    return [](std::string_view line) {
        // write may take only part of the line; the loop then goes on with what is left.
        while (!line.empty()) {
            const ssize_t wrote = ::write(STDOUT_FILENO, line.data(), line.size());
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) return;  // a full disk or a closed pipe loses log lines, never requests
            line.remove_prefix(static_cast<std::size_t>(wrote));
        }
    };
}

void AccessLog::Write(std::string_view address, std::string_view method, std::string_view maskedTarget, int status,
                      double milliseconds) const {
    if (!sink_) return;
    char took[32] = "-";
    // A negative time is logged as "-".
    if (milliseconds >= 0) std::snprintf(took, sizeof took, "%.2fms", milliseconds);
    const std::string line = Now() + ' ' + Printable(address) + ' ' + Printable(method) + " \"" +
                             std::string(maskedTarget) + "\" " + std::to_string(status) + ' ' + took + '\n';
    sink_(line);
}

}  // namespace lb
