#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/persistence/ResumeState.h"

// The interrupted game, kept beside the save in the app's storage. An empty file means there is
// none: a discard is an empty write, which every storage can make all at once.
namespace ResumeFile {
inline constexpr std::string_view kFileName = "Dorvel.Resume";

// The game kept, if there is one that reads whole. A damaged, truncated or foreign file is
// logged and kept aside, and counts as none.
std::optional<ResumeState> Load();
// False when the storage refused; the file that was there is left whole.
bool Save(const ResumeState& state);
// Writes bytes made by ResumeFormat (for a caller that made them ahead of time).
bool SaveBytes(const std::vector<std::uint8_t>& bytes);
// True when a non-empty file is there (it may still turn out unreadable).
bool Present();
}  // namespace ResumeFile
