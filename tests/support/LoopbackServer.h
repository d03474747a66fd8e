#pragma once
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/FreeLoopbackPort.h"

// A tiny HTTP service on 127.0.0.1 for the real client: it records each request's path and
// answers with the status it is told to (after a pause, if asked), holds the connection open
// without a word, or sends a body that never ends. A 2xx answer carries the body served for the
// request's path, or the default body.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string body = {}) : body_(std::move(body)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 8) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            ADD_FAILURE() << "no loopback port";
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        for (int held : held_) close(held);
        close(listener_);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/lb/"; }
    // The board comes with a 2xx status, a short text with any other.
    void Answer(int status) {
        status_ = status;
        reply_ = Reply::Status;
    }
    void Hold() { reply_ = Reply::Silence; }
    // Requests whose path holds `pathPart` get `body` (in place of what that part was given before).
    void Serve(const std::string& pathPart, std::string body) {
        std::lock_guard lock(mutex_);
        for (auto& [part, served] : served_)
            if (part == pathPart) {
                served = std::move(body);
                return;
            }
        served_.emplace_back(pathPart, std::move(body));
    }
    // Every answer waits this long first (a slow service).
    void Delay(std::chrono::milliseconds pause) { delay_ = pause; }
    // An endless body, with or without a length header that promises more than any limit.
    void Stream(bool declareLength) { reply_ = declareLength ? Reply::EndlessDeclared : Reply::Endless; }
    std::vector<std::string> Paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }

private:
    enum class Reply { Status, Silence, Endless, EndlessDeclared };

    void Serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection >= 0) Handle(connection);
        }
    }
    void Handle(int connection) {
        std::string request;
        char chunk[1024];
        // A bounded read: the client sends its few header lines at once.
        for (int tries = 0; request.find("\r\n\r\n") == std::string::npos && tries < 100; ++tries) {
            pollfd readable{connection, POLLIN, 0};
            if (poll(&readable, 1, 20) <= 0) continue;
            const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
            if (got <= 0) break;
            request.append(chunk, static_cast<std::size_t>(got));
        }
        std::string path;
        {
            std::lock_guard lock(mutex_);
            const auto start = request.find(' ') + 1;
            path = request.substr(start, request.find(' ', start) - start);
            paths_.push_back(path);
        }
        // In short steps, so that a stopping server does not wait out the pause.
        for (const auto until = std::chrono::steady_clock::now() + delay_.load();
             !stop_ && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        switch (reply_.load()) {
            case Reply::Silence:
                held_.push_back(connection);
                return;
            case Reply::Status:
                AnswerWithStatus(connection, BodyFor(path));
                break;
            case Reply::Endless:
            case Reply::EndlessDeclared:
                SendEndlessly(connection);
                break;
        }
        close(connection);
    }
    std::string BodyFor(const std::string& path) {
        std::lock_guard lock(mutex_);
        for (const auto& [part, body] : served_)
            if (path.find(part) != std::string::npos) return body;
        return body_;
    }
    void AnswerWithStatus(int connection, const std::string& board) {
        const int status = status_;
        const std::string body = status == 204 ? "" : status / 100 == 2 ? board : "not the board";
        const std::string location = status / 100 == 3 ? "Location: " + Url() + "elsewhere\r\n" : "";
        const std::string answer = "HTTP/1.1 " + std::to_string(status) + " Status\r\n" + location +
                                   "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                                   body;
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
    // Until the client hangs up (or the server stops).
    void SendEndlessly(int connection) {
        const std::string head = reply_ == Reply::EndlessDeclared ? "Content-Length: 1099511627776\r\n" : "";
        const std::string answer = "HTTP/1.1 200 OK\r\n" + head + "Connection: close\r\n\r\n";
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        const std::string line(1024, 'x');
        while (!stop_) {
            pollfd writable{connection, POLLOUT, 0};
            if (poll(&writable, 1, 20) <= 0) continue;
            if (send(connection, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN) return;
        }
    }

    std::string body_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<Reply> reply_ = Reply::Status;
    std::atomic<int> status_ = 200;
    std::atomic<std::chrono::milliseconds> delay_{std::chrono::milliseconds(0)};
    std::mutex mutex_;
    std::vector<std::string> paths_;
    std::vector<std::pair<std::string, std::string>> served_;
    std::vector<int> held_;  // silent connections, closed with the server
    std::thread thread_;
};
