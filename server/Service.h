#pragma once
#include <atomic>
#include <memory>

#include "server/AccessLog.h"
#include "server/Config.h"
#include "server/LeaderboardStore.h"
#include "server/PipeCache.h"
#include "server/Routes.h"

namespace httplib {
class Server;
}

namespace lb {

inline constexpr std::size_t kMaxRequestBody = 1024;
inline constexpr int kReadTimeoutSeconds = 5;

// The HTTP side: cpp-httplib with bounded requests and a fixed pool of threads, the protocol's
// routes, CORS for the browser build, and the access log.
class LeaderboardService {
public:
    LeaderboardService(const ServiceConfig& config, LeaderboardStore& store, LogSink log);
    ~LeaderboardService();

    // Binds the configured address (port 0: any free one); returns the port, or -1.
    int Bind();
    // Serves until Stop; the requests in flight are finished first.
    void Run();
    void Stop();

private:
    const ServiceConfig& config_;
    AccessLog log_;
    PipeCache cache_;
    Routes routes_;
    std::unique_ptr<httplib::Server> server_;
    std::atomic<bool> running_{false};
    std::atomic<bool> stopping_{false};
};

}  // namespace lb
