#pragma once
#include <string>
#include <vector>

#include "server/Config.h"

namespace lb {

struct CommandLine {
    ServiceConfig config;
    std::vector<std::string> command;  // "serve" when none is given
    std::string error;                 // set when the arguments do not parse
};

// Options are the configuration's keys with "--" and "-" for "_" (--db, --rate-burst, ...), plus
// --config FILE (read where it stands) and --game-boards. Then the command and its arguments.
CommandLine ParseCommandLine(int argc, const char* const* argv);

extern const char* const kUsage;

}  // namespace lb
