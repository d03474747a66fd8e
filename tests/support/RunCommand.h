#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

// A shell command's exit status (-1 when it did not exit normally or could not start) and all it
// printed on standard output.
struct CommandOutcome {
    int status = -1;
    std::string out;
};

inline CommandOutcome RunCommand(const std::string& command) {
    CommandOutcome outcome;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return outcome;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) outcome.out.append(buffer, n);
    const int raw = pclose(p);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}
