/*
 * Parses the arguments with one index in two stages: options up to the first argument that does
 * not begin with "--", then the command and its own arguments. Option values go through
 * ServiceConfig, so the command line and the settings file obey the same checks. Parsing stops at
 * the first bad option, with whatever was applied before it still in config, so error has to be
 * looked at before anything else is used.
 */
#include "server/CommandLine.h"

namespace lb {

const char* const kUsage =
    "usage: cratelune_lb [OPTIONS] [serve]          run the service\n"
    "       cratelune_lb [OPTIONS] boards           list the boards and their entry counts\n"
    "       cratelune_lb [OPTIONS] remove BOARD NAME   remove one entry (NAME is typed name|tag)\n"
    "       cratelune_lb [OPTIONS] reset BOARD      empty a board, its entries kept in the archive\n"
    "options:\n"
    "  --config FILE              settings file (key = value lines)\n"
    "  --db PATH|postgres://...   SQLite file (default cratelune_lb.sqlite) or PostgreSQL address\n"
    "  --listen HOST:PORT         default 127.0.0.1:8080\n"
    "  --board \"NAME WRITE READ [best|latest]\"   a board and its codes (repeatable)\n"
    "  --game-boards              the game's Classic and Marathon boards with its built-in codes\n"
    "  --base PATH                default /lb/\n"
    "  --threads N                request threads (default 32)\n"
    "  --request-seconds N        time a request has to arrive whole (default 10)\n"
    "  --rate-burst N, --rate-per-minute N   adds per client address (default 20, then 60 a minute)\n";

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!arg.starts_with("--")) break;
        if (arg == "--game-boards") {
            line.config.AddGameBoards();
            continue;
        }
        // Past this point the option takes the next argument as its value, even one that itself
        // begins with "--".
        if (i + 1 >= argc) {
            line.error = arg + " needs a value";
            return line;
        }
        const std::string value = argv[++i];
        std::string key = arg.substr(2);
        for (char& c : key)
            if (c == '-') c = '_';
        // Order decides between a file and an option: with threads = 4 in the file, "--threads 8
        // --config FILE" gives 4 and "--config FILE --threads 8" gives 8.
        const std::string problem = key == "config" ? line.config.LoadFile(value) : line.config.Apply(key, value);
        if (!problem.empty()) {
            line.error = arg + ": " + problem;
            return line;
        }
    }
    for (; i < argc; ++i) line.command.emplace_back(argv[i]);
    if (line.command.empty()) line.command.emplace_back("serve");
    const std::string& verb = line.command[0];
    // The counts include the verb, so "remove BOARD NAME" is 3 and the message below subtracts
    // one. 0 marks an unknown verb.
    const std::size_t expected = verb == "serve" || verb == "boards" ? 1
                                 : verb == "remove"                  ? 3
                                 : verb == "reset"                   ? 2
                                                                     : 0;
    if (expected == 0)
        line.error = "unknown command \"" + verb.substr(0, 64) + "\"";
    else if (line.command.size() != expected)
        line.error = verb + " takes " + std::to_string(expected - 1) + " argument(s)";
    return line;
}

}  // namespace lb
