#pragma once
#include <charconv>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/FloatText.h"

class ScenarioRunner;

// What the commands take, bounded to what makes sense in a game.
inline constexpr long kMostFrames = 216000;        // an hour of play at 60 frames a second
inline constexpr int kLargestValueReference = 65;  // Marathon's x5, the highest any mode deals
inline constexpr int kFarthestPoint = 100;         // world units; the view is 5.6 × 10 of them

// Argument helpers of the scenario commands.
template <class T>
bool Number(const std::string& text, T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return eng::FloatFromText(text, value);
    } else {
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        return ec == std::errc() && ptr == end;
    }
}

// A number from `least` to `most`; written so that a NaN is out of range too.
template <class T>
bool NumberIn(const std::string& text, T least, T most, T& value) {
    return Number(text, value) && value >= least && value <= most;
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
// Registers jam (a board on which no waiting shape fits), and continue, ad and ads: answers to the
// continue offer and its advertisement.
void AddEndingCommands(ScenarioRunner& runner);
// Registers save, reload and record (which prints the saved record to `out`, or sets one of its
// members with `record set NAME VALUE`).
void AddRecordCommands(ScenarioRunner& runner, std::ostream& out);
// Registers resume keep, load and continue: the interrupted game's file and its offer.
void AddResumeCommands(ScenarioRunner& runner);
