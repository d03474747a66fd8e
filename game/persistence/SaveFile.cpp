#include "game/persistence/SaveFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace {

// A save's temporary file is "Dorvel.Data.tmp-" and a random suffix, drawn anew whenever the name
// is taken; that many taken names in a row is someone filling the folder, and the save gives up.
constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr int kTemporaryNameTries = 16;
// Files kept aside in the same second are numbered; far more than one run ever makes.
constexpr int kKeepAsideNameTries = 100;

std::string Failure(const std::string& step, int error) { return step + ": " + std::generic_category().message(error); }

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return stamp;
}

SaveFileResult<std::string> RandomSuffix() {
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::array<std::uint8_t, 12> random{};
    const long got = ::getrandom(random.data(), random.size(), 0);
    if (got != static_cast<long>(random.size()))
        return {{}, Failure("choosing a temporary name", got < 0 ? errno : EIO)};
    std::string suffix;
    for (const std::uint8_t r : random) suffix += kLetters[r % kLetters.size()];
    return {suffix, std::nullopt};
}

// rename(2) would replace whatever is at `to`. A filesystem without RENAME_NOREPLACE gets a hard
// link and an unlink instead, which refuse a taken name the same way.
int MoveWithoutReplacing(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return -1;
    if (::link(from, to) != 0) return -1;
    return ::unlink(from);
}

SaveFileResult<std::vector<std::uint8_t>> ReadRegularFile(int fd, const std::string& path) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return {{}, Failure("examining " + path, errno)};
    if (!S_ISREG(status.st_mode)) return {{}, path + " is not a regular file"};
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > SaveFile::kLargestSave) return {{}, path + " is " + std::to_string(size) + " bytes, too big for a save"};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    for (std::size_t done = 0; done < bytes.size();) {
        const long got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {{}, Failure("reading " + path, errno)};
        if (got == 0) return {{}, path + " grew shorter while it was read"};
        done += static_cast<std::size_t>(got);
    }
    return {std::move(bytes), std::nullopt};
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

bool SaveFile::Exists() const {
    std::error_code ec;
    return !folder_.empty() && std::filesystem::exists(Path(), ec);
}

SaveFileResult<std::vector<std::uint8_t>> SaveFile::Read() const {
    const std::string path = Path().string();
    // Checked before opening as well as after, so that no pipe or device is ever opened; a pipe
    // slipped in between does not block the open.
    std::error_code ec;
    const auto status = std::filesystem::status(Path(), ec);
    if (ec) return {{}, "examining " + path + ": " + ec.message()};
    if (!std::filesystem::is_regular_file(status)) return {{}, path + " is not a regular file"};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {{}, Failure("opening " + path, errno)};
    auto read = ReadRegularFile(fd, path);
    ::close(fd);
    return read;
}

SaveFileResult<SaveFile::Temporary> SaveFile::CreateTemporary() {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        const auto suffix = RandomSuffix();
        if (suffix.Error) return {{}, suffix.Error};
        std::filesystem::path path = folder_ / (std::string(kFileName) + std::string(kTemporaryInfix) + suffix.Value);
        const int fd = calls_.OpenNew(path.c_str());
        if (fd >= 0) return {{fd, std::move(path)}, std::nullopt};
        const int error = errno;
        if (error != EEXIST) return {{}, Failure("creating " + path.string(), error)};
    }
    return {{}, "creating a temporary file in " + folder_.string() + ": every name tried was taken"};
}

SaveFileError SaveFile::Replace(std::span<const std::uint8_t> bytes) {
    if (folder_.empty()) return "there is no folder for the save file";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return "creating " + folder_.string() + ": " + ec.message();

    const auto created = CreateTemporary();
    if (created.Error) return created.Error;
    const int fd = created.Value.Fd;
    const std::filesystem::path& temporary = created.Value.Path;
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
    for (int copy = 1; copy <= kKeepAsideNameTries; ++copy) {
        const std::filesystem::path aside = folder_ / (copy == 1 ? stem : stem + "-" + std::to_string(copy));
        if (MoveWithoutReplacing(Path().c_str(), aside.c_str()) == 0) return {aside, std::nullopt};
        const int error = errno;
        if (error != EEXIST) return {{}, Failure("keeping " + Path().string() + " aside", error)};
    }
    return {{}, "keeping " + Path().string() + " aside: every name tried was taken"};
}
