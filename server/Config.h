#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lb {

// Whether a lower score than the stored one is kept out ("best", the game's rule) or replaces it.
enum class KeepPolicy { Best, Latest };

struct BoardConfig {
    std::string name;
    std::string writeCode;
    std::string readCode;
    KeepPolicy keep = KeepPolicy::Best;
};

inline constexpr std::size_t kMaxConfigBytes = 64 * 1024;
inline constexpr std::size_t kMaxConfigLine = 1024;
inline constexpr std::size_t kMaxBoards = 64;

// Everything the service runs with. Set line by line: "key = value" in a file, "--key value" on the
// command line; the later of two settings wins, boards add up.
struct ServiceConfig {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string db = "cratelune_lb.sqlite";  // a file path (SQLite) or postgres://... / postgresql://...
    std::string base = "/lb/";
    std::size_t threads = 32;
    std::size_t requestSeconds = 10;  // a request must arrive whole within this, or its connection is shut
    std::size_t rateBurst = 20;       // adds a client address may send at once
    std::size_t ratePerMinute = 60;   // and then at this pace
    std::vector<BoardConfig> boards;
    bool gameBoardsWithBuiltInCodes = false;  // set when a board took the game's public codes

    // Empty on success, else what is wrong with the line.
    std::string Apply(std::string_view key, std::string_view value);
    std::string LoadFile(const std::string& path);
    // The boards the game ships with, under the codes it is built with (or its environment's).
    void AddGameBoards();
    // What the service cannot start with: no boards, a board with a malformed code, two boards
    // sharing a name or code.
    std::string Problem() const;
};

}  // namespace lb
