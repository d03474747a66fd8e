#pragma once
#include <charconv>
#include <iosfwd>
#include <string>
#include <vector>

class ScenarioRunner;

// Argument helpers of the scenario commands.
template <class T>
bool Number(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

inline bool Arity(const std::vector<std::string>& w, std::size_t least, std::size_t most, std::string& error) {
    if (w.size() - 1 >= least && w.size() - 1 <= most) return true;
    error = "\"" + w[0] + "\" takes " +
            (least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most)) +
            " argument" + (most == 1 ? "" : "s");
    return false;
}

// Registers drag, turn, tile and slot.
void AddPieceCommands(ScenarioRunner& runner);
// Registers tapbox.
void AddBoxCommands(ScenarioRunner& runner);
// Registers continue, ad and ads: answers to the continue offer and its advertisement.
void AddEndingCommands(ScenarioRunner& runner);
// Registers save, reload and record (which prints the saved record to `out`).
void AddRecordCommands(ScenarioRunner& runner, std::ostream& out);
