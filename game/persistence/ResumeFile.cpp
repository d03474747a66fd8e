#include "game/persistence/ResumeFile.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/services/SaveStorage.h"
#include "game/persistence/ResumeFormat.h"

namespace ResumeFile {

namespace {

eng::StorageResult<std::vector<std::uint8_t>> ReadBytes() {
    return eng::Storage::Get().Read(kFileName, ResumeFormat::kLargestFile);
}

void KeepAside(const std::string& why) {
    std::string report = "The kept game is not resumed: " + why;
    const auto aside = eng::Storage::Get().KeepAside(kFileName);
    report += aside.Error ? "; " + *aside.Error : "; the file is kept as " + aside.Value;
    eng::Log::Debug(report);
}

}  // namespace

std::optional<ResumeState> Load() {
    if (!eng::Storage::Get().Exists(kFileName)) return std::nullopt;
    const auto bytes = ReadBytes();
    if (bytes.Error) {
        KeepAside(*bytes.Error);
        return std::nullopt;
    }
    if (bytes.Value.empty()) return std::nullopt;
    ResumeFormat::ReadResult read = ResumeFormat::Read(bytes.Value);
    if (!read.State) KeepAside(read.Error);
    return std::move(read.State);
}

bool SaveBytes(const std::vector<std::uint8_t>& bytes) {
    if (const eng::StorageError error = eng::Storage::Get().Replace(kFileName, bytes)) {
        eng::Log::Debug("The game could not be kept for later: " + *error);
        return false;
    }
    return true;
}

bool Save(const ResumeState& state) { return SaveBytes(ResumeFormat::Write(state)); }

bool Present() {
    if (!eng::Storage::Get().Exists(kFileName)) return false;
    const auto bytes = ReadBytes();
    return bytes.Error || !bytes.Value.empty();
}

}  // namespace ResumeFile
