#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/Config.h"
#include "server/LeaderboardStore.h"
#include "server/PipeCache.h"
#include "server/RateLimiter.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace lb {

inline constexpr std::size_t kMaxPageCount = 1000;   // lines of one /pipe/{start}/{count}
inline constexpr std::size_t kMaxAroundCount = 100;  // lines on each side of /pipe-around/

// The leaderboard protocol on a request's raw target:
//   {base}{write code}/add/{name}/{score}     stores or raises an entry
//   {base}{read code}/pipe/                   every entry, best first
//   {base}{read code}/pipe/{start}/{count}    count entries from 0-based rank start
//   {base}{read code}/pipe-around/{name}/{count}   the name and up to count entries either side
//   /healthz
// Any path it does not know, and any code it does not know, is the same 404.
class Routes {
public:
    Routes(const ServiceConfig& config, LeaderboardStore& store, PipeCache& cache);

    void Handle(const httplib::Request& request, httplib::Response& response);
    bool IsReadCode(std::string_view code) const { return byReadCode_.contains(std::string(code)); }

private:
    void Add(const httplib::Request& request, httplib::Response& response, const std::vector<std::string>& segments);
    void Pipe(const httplib::Request& request, httplib::Response& response, const BoardConfig& board,
              const std::vector<std::string>& segments);

    const ServiceConfig& config_;
    LeaderboardStore& store_;
    PipeCache& cache_;
    RateLimiter limiter_;
    std::unordered_map<std::string, const BoardConfig*> byWriteCode_;
    std::unordered_map<std::string, const BoardConfig*> byReadCode_;
};

}  // namespace lb
