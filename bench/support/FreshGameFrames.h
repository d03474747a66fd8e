#pragma once
#include <string>
#include <vector>

// The frames of one watch game played from a fresh engine and asset store, drawn headless, from
// the frame it is set in motion to the frame that hands over to the menu (the last one), in µs.
std::vector<double> FrameTimesOfAFreshGame();

// The benchmark program run with this argument prints FrameTimesOfAFreshGame, one a line, and
// exits: every process is as fresh as a player's, nothing warmed by the runs before it.
inline constexpr const char* kFrameTimesArgument = "--frame-times-of-a-fresh-game";
int PrintFrameTimesOfAFreshGame();

// Runs `program` with that argument; empty when it failed or printed nothing.
std::vector<double> FrameTimesFromAFreshProcess(const std::string& program);
