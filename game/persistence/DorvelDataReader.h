#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/persistence/DorvelData.h"

struct DorvelDataRead {
    std::optional<DorvelData> Record;  // empty when the bytes are not a readable record
    std::string Error;                 // why not, for the debug log
};

// Reads a save stream, taking the members by name in whatever order the class record lists them.
// A text member may be a string, the null record or a reference to a string met earlier;
// members this game does not know are passed over. Anything else, including a record that lacks
// one of the members, is a damaged stream. Never reads outside `bytes`, and allocates no more
// than the stream's own size warrants.
DorvelDataRead ReadDorvelData(std::span<const std::uint8_t> bytes);
