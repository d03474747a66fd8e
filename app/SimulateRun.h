#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "app/Options.h"
#include "game/common/BoxTiers.h"

namespace eng {
class Engine;
}

// One watch game played to its end, as the headless simulation reports it.
struct SimulatedGame {
    std::int32_t score = 0;
    std::int32_t shapesPlayed = 0;
    std::array<int, kBoxTiers.size()> boxesByTier{};  // smashed, in tier order
    int highestStage = 1;
    long frames = 0;
    double simulatedSeconds = 0;
    int busyRepairs = 0;  // times the busy watchdog had to clear a stuck flag
    bool capped = false;  // still in motion when the frame limit came

    bool operator==(const SimulatedGame&) const = default;
};

// An hour of play: far longer than any watch game lasts.
constexpr long kSimulatedGameFrameCap = 60L * 60 * 60;

// The seed of game `index` of a simulation seeded with `seed`.
std::uint64_t SimulatedGameSeed(std::uint64_t seed, long index);
// Plays one game of options.mode on a fresh headless engine with the shared generator seeded.
SimulatedGame SimulateGame(const Options& options, const std::string& assets, std::uint64_t seed,
                           long frameCap = kSimulatedGameFrameCap);
// The same on an engine that is restarted for it (its asset store is kept) and left simulating.
SimulatedGame SimulateGame(eng::Engine& engine, const Options& options, std::uint64_t seed,
                           long frameCap = kSimulatedGameFrameCap);
// Plays options.simulate games; one JSON line per game, then a summary line.
int RunSimulation(const Options& options, const std::string& assets);
