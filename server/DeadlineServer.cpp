#include "server/DeadlineServer.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace lb {

namespace {

using Clock = std::chrono::steady_clock;

// cpp-httplib bounds each header line but not how many come; this bounds them all together.
constexpr std::size_t kMostHeaderBytes = 64 * 1024;

int Milliseconds(time_t seconds, time_t microseconds) { return static_cast<int>(seconds * 1000 + microseconds / 1000); }

// 1 when the socket has `events` within the time, 0 when not, -1 on an error.
int WaitFor(int fd, short events, int milliseconds) {
    pollfd ready{fd, events, 0};
    while (true) {
        const int got = ::poll(&ready, 1, std::max(milliseconds, 0));
        if (got < 0 && errno == EINTR) continue;
        return got;
    }
}

void AddressOf(int fd, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? ::getpeername(fd, any, &length) : ::getsockname(fd, any, &length)) != 0) return;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (::getnameinfo(any, length, host.data(), host.size(), service.data(), service.size(),
                      NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host.data();
    port = std::atoi(service.data());
}

// A connection's socket as cpp-httplib reads and writes it, with reads buffered (its line reader
// asks for one byte at a time) and refused once the request's deadline has passed.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int fd, int readMilliseconds, int writeMilliseconds)
        : fd_(fd), readMilliseconds_(readMilliseconds), writeMilliseconds_(writeMilliseconds) {}

    void StartRequest(Clock::time_point due, std::size_t mostBytes) {
        due_ = due;
        mostBytes_ = mostBytes;
        readBytes_ = 0;
    }
    // The connection cannot go on to another request: its deadline passed, it grew too long, or
    // what is left of it was not read.
    void EndAfterThisRequest() { ending_ = true; }
    bool Ending() const { return expired_ || ending_; }
    // Bytes of the next request already read from the socket.
    bool Buffered() const { return start_ < end_; }

    bool is_readable() const override {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due_ - Clock::now()).count();
        if (left <= 0) {
            expired_ = true;
            return false;
        }
        return WaitFor(fd_, POLLIN, static_cast<int>(std::min<long long>(left, readMilliseconds_))) > 0;
    }

    bool is_writable() const override {
        if (WaitFor(fd_, POLLOUT, writeMilliseconds_) <= 0) return false;
        // A peer that has gone away shows as readable with nothing to read.
        if (WaitFor(fd_, POLLIN, 0) == 0) return true;
        char byte = 0;
        return ::recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }

    ssize_t read(char* out, size_t size) override {
        if (start_ == end_) {
            if (!is_readable()) return -1;
            const ssize_t got = Receive(buffer_.data(), buffer_.size());
            if (got <= 0) return got;
            start_ = 0;
            end_ = static_cast<std::size_t>(got);
        }
        if (readBytes_ >= mostBytes_) {
            ending_ = true;
            return -1;
        }
        const std::size_t taken = std::min({size, end_ - start_, mostBytes_ - readBytes_});
        std::memcpy(out, buffer_.data() + start_, taken);
        start_ += taken;
        readBytes_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* data, size_t size) override {
        if (!is_writable()) return -1;
        while (true) {
            const ssize_t sent = ::send(fd_, data, size, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            return sent;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(fd_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(fd_, false, ip, port); }
    socket_t socket() const override { return fd_; }

private:
    ssize_t Receive(char* out, std::size_t size) {
        while (true) {
            const ssize_t got = ::recv(fd_, out, size, 0);
            if (got < 0 && errno == EINTR) continue;
            return got;
        }
    }

    int fd_;
    int readMilliseconds_;
    int writeMilliseconds_;
    Clock::time_point due_;
    std::size_t mostBytes_ = 0;
    std::size_t readBytes_ = 0;
    mutable bool expired_ = false;
    bool ending_ = false;
    std::array<char, 4096> buffer_{};
    std::size_t start_ = 0;
    std::size_t end_ = 0;
};

// cpp-httplib reads the body of these methods only; any other request's body would be taken for
// the next request on the connection.
bool BodyIsReadForIt(const std::string& method) {
    return method == "POST" || method == "PUT" || method == "PATCH" || method == "PRI" || method == "DELETE";
}

// Reads the body cpp-httplib would leave unread, up to `most` bytes; a longer one, a chunked one,
// or one that does not come whole ends the connection after the answer instead.
void ReadLeftBody(DeadlineStream& stream, httplib::Request& request, std::size_t most) {
    if (BodyIsReadForIt(request.method)) return;
    const std::string length = request.get_header_value("Content-Length");
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), size);
    const bool declared = error == std::errc() && end == length.data() + length.size();
    if (!request.has_header("Transfer-Encoding") && (length.empty() || (declared && size == 0))) return;
    if (request.has_header("Transfer-Encoding") || !declared || size > most) return stream.EndAfterThisRequest();
    request.body.resize(size);
    for (std::size_t done = 0; done < size;) {
        const ssize_t got = stream.read(request.body.data() + done, size - done);
        if (got <= 0) return stream.EndAfterThisRequest();
        done += static_cast<std::size_t>(got);
    }
}

}  // namespace

// cpp-httplib's own loop over a keep-alive connection, on the stream above.
bool DeadlineServer::process_and_close_socket(socket_t sock) {
    DeadlineStream stream(sock, Milliseconds(read_timeout_sec_, read_timeout_usec_),
                          Milliseconds(write_timeout_sec_, write_timeout_usec_));
    bool served = false;
    for (std::size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
        if (!stream.Buffered() && WaitFor(sock, POLLIN, static_cast<int>(keep_alive_timeout_sec_ * 1000)) <= 0) break;
        stream.StartRequest(Clock::now() + limit_, kMostHeaderBytes + payload_max_length_);
        bool closed = false;
        served = process_request(stream, left == 1, closed, [&](httplib::Request& request) {
            ReadLeftBody(stream, request, payload_max_length_);
            // The answer then says so.
            if (!stream.Ending()) return;
            request.headers.erase("Connection");
            request.headers.emplace("Connection", "close");
        });
        if (!served || closed || stream.Ending()) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace lb
