#include "server/Service.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

#include "server/DeadlineServer.h"

namespace lb {

namespace {

std::vector<std::string> BoardNames(const ServiceConfig& config) {
    std::vector<std::string> names;
    for (const auto& board : config.boards) names.push_back(board.name);
    return names;
}

void Preflight(httplib::Response& response) {
    response.status = 204;
    response.set_header("Access-Control-Allow-Methods", "GET, OPTIONS");
    response.set_header("Access-Control-Allow-Headers", "*");
    response.set_header("Access-Control-Max-Age", "86400");
}

// When the request on this thread began (set as it is routed; requests refused earlier show none).
thread_local std::chrono::steady_clock::time_point requestStart;

}  // namespace

LeaderboardService::LeaderboardService(const ServiceConfig& config, LeaderboardStore& store, LogSink log)
    : config_(config),
      log_(std::move(log)),
      cache_(store, BoardNames(config), std::chrono::seconds(1)),
      routes_(config, store, cache_),
      server_(std::make_unique<DeadlineServer>(std::chrono::seconds(config.requestSeconds))) {
    auto& server = *server_;
    const std::size_t threads = config.threads;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server.set_payload_max_length(kMaxRequestBody);
    server.set_read_timeout(kReadTimeoutSeconds, 0);
    server.set_write_timeout(kReadTimeoutSeconds, 0);
    server.set_keep_alive_max_count(1000);
    server.set_tcp_nodelay(true);
    // cpp-httplib's default adds SO_REUSEPORT, which lets a second service bind the same port and
    // silently take half of the connections; a port in use must be an error instead.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_default_headers({{"Access-Control-Allow-Origin", "*"},
                                {"Access-Control-Expose-Headers", "X-First-Rank"},
                                {"X-Content-Type-Options", "nosniff"}});

    // Requests without a body are answered before cpp-httplib's pattern routing (the hot path);
    // one with a body goes through the routes below, once it has been read (bounded), so no unread
    // body is ever taken for the next request on the connection.
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        requestStart = std::chrono::steady_clock::now();
        const bool bodiless =
            (!request.has_header("Content-Length") || request.get_header_value("Content-Length") == "0") &&
            !request.has_header("Transfer-Encoding");
        if (!bodiless) return httplib::Server::HandlerResponse::Unhandled;
        if (request.method == "GET" || request.method == "HEAD")
            routes_.Handle(request, response);
        else if (request.method == "OPTIONS")
            Preflight(response);
        else
            return httplib::Server::HandlerResponse::Unhandled;
        return httplib::Server::HandlerResponse::Handled;
    });
    // The routes read the raw target themselves; this pattern takes every path, line feeds included.
    const std::string anyPath = "[\\s\\S]*";
    server.Get(anyPath, [this](const httplib::Request& request, httplib::Response& response) {
        routes_.Handle(request, response);
    });
    server.Options(anyPath, [](const httplib::Request&, httplib::Response& response) { Preflight(response); });
    const auto refuse = [](const httplib::Request&, httplib::Response& response) {
        response.status = 405;
        response.set_header("Allow", "GET, OPTIONS");
        response.set_content("only GET and OPTIONS\n", "text/plain; charset=utf-8");
    };
    server.Post(anyPath, refuse);
    server.Put(anyPath, refuse);
    server.Patch(anyPath, refuse);
    server.Delete(anyPath, refuse);
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty() && !response.content_length_)
            response.set_content(std::to_string(response.status) + "\n", "text/plain; charset=utf-8");
    });
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        response.status = 500;
        response.set_content("internal error\n", "text/plain; charset=utf-8");
    });
    server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        double milliseconds = -1;
        if (requestStart != std::chrono::steady_clock::time_point{})
            milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - requestStart).count();
        requestStart = {};
        log_.Write(request.remote_addr, request.method,
                   MaskedTarget(request.target, config_.base,
                                [this](std::string_view code) { return routes_.IsReadCode(code); }),
                   response.status, milliseconds);
    });
}

LeaderboardService::~LeaderboardService() { Stop(); }

int LeaderboardService::Bind() {
    if (config_.port == 0) return server_->bind_to_any_port(config_.host);
    return server_->bind_to_port(config_.host, config_.port) ? config_.port : -1;
}

void LeaderboardService::Run() {
    running_ = true;
    if (!stopping_) server_->listen_after_bind();
    running_ = false;
}

void LeaderboardService::Stop() {
    stopping_ = true;
    // A Run that has begun but not yet opened its loop would miss the stop: wait for one or the other.
    while (running_ && !server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server_->stop();
}

}  // namespace lb
