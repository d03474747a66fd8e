/*
 * Gathers the service's settings and checks them. Apply handles one key and value, LoadFile feeds
 * it the lines of a file, and AddGameBoards adds boards without those checks. Errors come back as
 * text, and settings applied before a failure stay in place, so a configuration that reported one
 * is half done. Problem judges the boards as a whole and belongs after the last source has been
 * applied, since names and codes can clash between sources.
 */
#include "server/Config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <set>

#include "game/leaderboard/LeaderboardSettings.h"
#include "server/EntryRules.h"

namespace lb {

namespace {

// A carriage return is dropped at the end only, which lets a file with CRLF line ends read like
// any other.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// out is written only on success, so a refused value leaves the setting as it was. ParseBounded is
// given the upper bound alone; the lower one is checked here.
bool ReadNumber(std::string_view text, std::size_t min, std::size_t max, std::size_t& out) {
    const auto value = ParseBounded(text, max);
    if (!value || *value < min) return false;
    out = *value;
    return true;
}

// The words are views into the caller's text and must not outlive it. Trimming on each round skips
// runs of blanks, so blank text gives no words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        const std::size_t end = text.find_first_of(" \t");
        words.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    }
    return words;
}

bool IsBoardName(std::string_view name) {
    if (name.empty() || name.size() > 32) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

// A lone "/" passes, being both the first and the last character.
bool IsBase(std::string_view base) {
    if (base.size() < 1 || base.size() > 64 || base.front() != '/' || base.back() != '/') return false;
    for (const char c : base)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '_' ||
              c == '-' || c == '.'))
            return false;
    return base.find("//") == std::string_view::npos;
}

}  // namespace

std::string ServiceConfig::Apply(std::string_view key, std::string_view value) {
    value = Trim(value);
    if (key == "listen") {
        // The last colon separates the port, so an IPv6 host keeps its own colons: "::1:8080"
        // gives host "::1" and port 8080. An empty host is refused.
        const std::size_t colon = value.rfind(':');
        std::size_t port = 0;
        if (colon == std::string_view::npos || colon == 0 || !ReadNumber(value.substr(colon + 1), 0, 65535, port))
            return "listen must be HOST:PORT with a port from 0 to 65535";
        host = std::string(value.substr(0, colon));
        this->port = static_cast<int>(port);
    } else if (key == "db") {
        if (value.empty() || value.size() > 1024) return "db must be a file path or a postgres:// address";
        db = std::string(value);
    } else if (key == "base") {
        if (!IsBase(value)) return "base must be a path that starts and ends with \"/\", such as /lb/";
        base = std::string(value);
    } else if (key == "threads") {
        if (!ReadNumber(value, 1, 1024, threads)) return "threads must be from 1 to 1024";
    } else if (key == "request_seconds") {
        if (!ReadNumber(value, 1, 600, requestSeconds)) return "request_seconds must be from 1 to 600";
    } else if (key == "rate_burst") {
        if (!ReadNumber(value, 1, 100000, rateBurst)) return "rate_burst must be from 1 to 100000";
    } else if (key == "rate_per_minute") {
        if (!ReadNumber(value, 1, 6000000, ratePerMinute)) return "rate_per_minute must be from 1 to 6000000";
    } else if (key == "board") {
        const auto words = Words(value);
        if (words.size() < 3 || words.size() > 4) return "board must be: NAME WRITE_CODE READ_CODE [best|latest]";
        // The board is built aside and added after the last check, so a refused line adds nothing.
        // Without a fourth word it keeps the best score.
        BoardConfig board{std::string(words[0]), std::string(words[1]), std::string(words[2]), KeepPolicy::Best};
        if (!IsBoardName(board.name)) return "a board name is 1 to 32 letters, digits, \"_\" or \"-\"";
        if (!IsWriteCode(board.writeCode)) return "a write code is 44 letters, digits, \"_\" or \"-\"";
        if (!IsReadCode(board.readCode)) return "a read code is 24 lowercase hexadecimal digits";
        if (words.size() == 4) {
            if (words[3] == "latest")
                board.keep = KeepPolicy::Latest;
            else if (words[3] != "best")
                return "a board keeps its \"best\" or \"latest\" score";
        }
        // The count takes in boards from every source so far, the game's included.
        if (boards.size() >= kMaxBoards) return "too many boards";
        boards.push_back(std::move(board));
    } else if (key == "game_boards") {
        if (value != "yes") return "game_boards takes the value yes";
        AddGameBoards();
    } else {
        return "unknown setting \"" + std::string(key.substr(0, 64)) + "\"";
    }
    return {};
}

void ServiceConfig::AddGameBoards() {
    // A default-constructed set stands for the built-in codes, to compare with what the
    // environment gives. One write code still equal to its default is enough to set the flag; read
    // codes do not count.
    const LeaderboardSettings builtIn;
    const LeaderboardSettings settings = LeaderboardSettings::FromEnvironment();
    boards.push_back({"Classic", settings.PrivateCodeCLASSIC, settings.PublicCodeCLASSIC, KeepPolicy::Best});
    boards.push_back({"Marathon", settings.PrivateCodeMARATHON, settings.PublicCodeMARATHON, KeepPolicy::Best});
    if (settings.PrivateCodeCLASSIC == builtIn.PrivateCodeCLASSIC ||
        settings.PrivateCodeMARATHON == builtIn.PrivateCodeMARATHON)
        gameBoardsWithBuiltInCodes = true;
}

// The whole file is read and the descriptor closed before any line is applied, so a file that is
// unreadable or too large changes no setting. A bad line ends the loading but leaves the lines
// above it applied.
std::string ServiceConfig::LoadFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "cannot open the configuration file " + path;
    struct stat info {};
    std::string text;
    std::string problem;
    // The open descriptor is examined, not the path, so the answer holds for the very file that is
    // read below.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = path + " is not a regular file";
    } else if (static_cast<std::size_t>(info.st_size) > kMaxConfigBytes) {
        problem = path + " is larger than 64 KiB";
    } else {
        char chunk[4096];
        ssize_t got = 0;
        // The file can grow after its size was taken, so the reading is bounded too. The length is
        // tested before each append, so text passes the limit by one chunk at most, which is
        // enough for the check below to notice.
        while ((got = read(fd, chunk, sizeof chunk)) > 0 && text.size() <= kMaxConfigBytes)
            text.append(chunk, static_cast<std::size_t>(got));
        if (got < 0) problem = "cannot read " + path;
        if (text.size() > kMaxConfigBytes) problem = path + " is larger than 64 KiB";
    }
    close(fd);
    if (!problem.empty()) return problem;

    std::size_t number = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // A last line without a newline takes all that is left, which ends the loop.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        ++number;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        // The length is measured before trimming and before comments are skipped, so blanks count
        // and a long comment is refused too.
        if (line.size() > kMaxConfigLine) return where + "line is longer than 1024 characters";
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        // The first equals sign splits the line, so a value may hold more of them: "db = x?a=b"
        // sets db to "x?a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return where + "expected key = value";
        const std::string error = Apply(Trim(line.substr(0, equals)), line.substr(equals + 1));
        if (!error.empty()) return where + error;
    }
    return {};
}

std::string ServiceConfig::Problem() const {
    if (boards.empty()) return "no boards: add board lines to the configuration, or --game-boards";
    // Write and read codes go into one set, so a code may appear only once among all boards,
    // whatever its role.
    std::set<std::string> names, codes;
    for (const auto& board : boards) {
        // The game's boards take their codes from the environment, unchecked until here.
        if (!IsWriteCode(board.writeCode))
            return "board " + board.name + ": a write code is 44 letters, digits, \"_\" or \"-\"";
        if (!IsReadCode(board.readCode))
            return "board " + board.name + ": a read code is 24 lowercase hexadecimal digits";
        // Names are compared exactly, so "Classic" and "classic" are two boards. Adding the game's
        // boards twice, once in the file and once as an option, is caught here.
        if (!names.insert(board.name).second) return "two boards are named " + board.name;
        if (!codes.insert(board.writeCode).second || !codes.insert(board.readCode).second)
            return "board " + board.name + " shares a code with another board";
    }
    return {};
}

}  // namespace lb
