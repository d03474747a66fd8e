#include "game/persistence/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <system_error>

namespace {

std::string Failure(const std::string& step, int error) { return step + ": " + std::generic_category().message(error); }

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return stamp;
}

// The rename is already done, and either file name holds a whole save; syncing the folder only
// makes the new name survive a power cut sooner, so a failure here changes nothing.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path folder, SaveFileCalls& calls) : folder_(std::move(folder)), calls_(calls) {}

std::filesystem::path SaveFile::TemporaryPath() const { return folder_ / (std::string(kFileName) + ".tmp"); }

bool SaveFile::Exists() const {
    std::error_code ec;
    return !folder_.empty() && std::filesystem::exists(Path(), ec);
}

SaveFileResult<std::vector<std::uint8_t>> SaveFile::Read() const {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(Path(), ec);
    if (ec) return {{}, "size of " + Path().string() + ": " + ec.message()};
    if (size > kLargestSave)
        return {{}, Path().string() + " is " + std::to_string(size) + " bytes, too big for a save"};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(Path(), std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in || static_cast<std::uintmax_t>(in.gcount()) != size) return {{}, "reading " + Path().string() + " failed"};
    return {std::move(bytes), std::nullopt};
}

SaveFileError SaveFile::Replace(std::span<const std::uint8_t> bytes) {
    if (folder_.empty()) return "there is no folder for the save file";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return "creating " + folder_.string() + ": " + ec.message();

    const std::filesystem::path temporary = TemporaryPath();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failure("creating " + temporary.string(), errno);
    const auto abandon = [&](const std::string& step, int error, bool open) -> SaveFileError {
        if (open) ::close(fd);
        std::filesystem::remove(temporary, ec);
        return Failure(step + " " + temporary.string(), error);
    };

    for (std::size_t done = 0; done < bytes.size();) {
        const long written = calls_.Write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return abandon("writing", written < 0 ? errno : ENOSPC, true);
        done += static_cast<std::size_t>(written);
    }
    if (calls_.Fsync(fd) != 0) return abandon("syncing", errno, true);
    if (::close(fd) != 0) return abandon("closing", errno, false);
    if (calls_.Rename(temporary.c_str(), Path().c_str()) != 0) return abandon("renaming", errno, false);
    SyncFolder(folder_);
    return std::nullopt;
}

SaveFileResult<std::filesystem::path> SaveFile::KeepAside() {
    const std::string stem = std::string(kFileName) + ".unreadable-" + UtcStamp();
    std::filesystem::path aside = folder_ / stem;
    std::error_code ec;
    for (int copy = 2; std::filesystem::exists(aside, ec); ++copy)
        aside = folder_ / (stem + "-" + std::to_string(copy));
    std::filesystem::rename(Path(), aside, ec);
    if (ec) return {{}, "keeping " + Path().string() + " aside: " + ec.message()};
    return {aside, std::nullopt};
}
