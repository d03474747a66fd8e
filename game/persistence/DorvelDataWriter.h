#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/persistence/DorvelData.h"

// The library name written into every save. Readers ignore it; at 70 bytes a fresh record
// comes to 1,550 bytes, as saves of the game always have.
inline constexpr std::string_view kDorvelLibraryName =
    "Cratelune.Saves, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
static_assert(kDorvelLibraryName.size() == 70);

// The record as one binary serialisation stream: header, library, class, values, end.
std::vector<std::uint8_t> WriteDorvelData(const DorvelData& record);
