#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/persistence/ResumeState.h"

// The resume file: "CRLR", a 16-bit version, the payload's length and its CRC-32, then the
// payload, all little-endian. Every count in it is bounded, so a foreign file is refused whole.
namespace ResumeFormat {
inline constexpr std::uint16_t kVersion = 1;
// Far above any real game; a bigger file is not one of ours.
inline constexpr std::uintmax_t kLargestFile = 1u << 16;

std::vector<std::uint8_t> Write(const ResumeState& state);
// Appends to `out`, which keeps its capacity from one write to the next.
void WriteInto(const ResumeState& state, std::vector<std::uint8_t>& out);

struct ReadResult {
    std::optional<ResumeState> State;
    std::string Error;  // why not, when there is no state
};
ReadResult Read(std::span<const std::uint8_t> bytes);
}  // namespace ResumeFormat
