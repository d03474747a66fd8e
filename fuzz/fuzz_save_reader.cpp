// libFuzzer target for the save reader: any bytes must read as a record or as a failure, never
// crash or read outside the input; a record that reads must write and read back the same.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/persistence/DorvelDataReader.h"
#include "game/persistence/DorvelDataWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DorvelDataRead read = ReadDorvelData(std::span(data, size));
    if (!read.Record) return 0;
    // Bytes, not records, are compared: a float member may hold a NaN.
    const auto written = WriteDorvelData(*read.Record);
    const DorvelDataRead again = ReadDorvelData(written);
    if (!again.Record || WriteDorvelData(*again.Record) != written) std::abort();
    return 0;
}
