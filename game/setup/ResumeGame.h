#pragma once
#include <optional>
#include <string_view>

#include "game/persistence/ResumeState.h"

namespace eng {
class Object;
}

// Taking a running game apart into its resume state, and putting one back together.
namespace ResumeGame {
// Only the player's own games are kept: not the watch modes, not the tutorials.
bool KeptMode(std::string_view mode);
// The board and the slots are at rest and the game runs: nothing half done to be caught.
bool Quiet(eng::Object& controller);
// The state of the game on this controller; none when it is not a game that is kept.
std::optional<ResumeState> Capture(eng::Object& controller);

// The belt and the slots as kept, once the rotaters stand.
void DealShapes(eng::Object& controller, const ResumeState& state);
// The tiles and the boxes on the built grid.
void LayBoard(eng::Object& controller, const ResumeState& state);
// Every rule's figure, the score and the counters, the generator last; the game stays paused.
void ApplyRules(eng::Object& controller, const ResumeState& state);
}  // namespace ResumeGame
