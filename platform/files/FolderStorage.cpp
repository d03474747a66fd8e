#include "platform/files/FolderStorage.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace eng {

namespace {

// A file's temporary is its name, ".tmp-" and a random suffix, drawn anew whenever the name is
// taken; that many taken names in a row is someone filling the folder, and the write gives up.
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

StorageResult<std::string> RandomSuffix() {
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::array<std::uint8_t, 12> random{};
    // getentropy, not getrandom: the browser build's C library has only the former.
    if (::getentropy(random.data(), random.size()) != 0) return {{}, Failure("choosing a temporary name", errno)};
    std::string suffix;
    for (const std::uint8_t r : random) suffix += kLetters[r % kLetters.size()];
    return {suffix, std::nullopt};
}

// A name that stays inside the folder: one path component, not "." or "..".
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

// rename(2) would replace whatever is at `to`. A filesystem without RENAME_NOREPLACE gets a hard
// link and an unlink instead, which refuse a taken name the same way.
int MoveWithoutReplacing(const char* from, const char* to) {
#ifdef __EMSCRIPTEN__
    // A browser page's files live in its own memory and nothing else writes there between the
    // look and the rename.
    struct stat taken {};
    if (::lstat(to, &taken) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
#else
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return -1;
    if (::link(from, to) != 0) return -1;
    return ::unlink(from);
#endif
}

StorageResult<std::vector<std::uint8_t>> ReadRegularFile(int fd, const std::string& path, std::uintmax_t maxBytes) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return {{}, Failure("examining " + path, errno)};
    if (!S_ISREG(status.st_mode)) return {{}, path + " is not a regular file"};
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > maxBytes)
        return {
            {},
            path + " is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed"};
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

// The rename is already done, and either file name holds a whole file; syncing the folder only
// makes the new name survive a power cut sooner, so a failure here changes nothing.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FolderStorage::FolderStorage(std::filesystem::path folder, FileCalls& calls)
    : folder_(std::move(folder)), calls_(calls) {}

StorageResult<std::filesystem::path> FolderStorage::PathOf(std::string_view name) const {
    if (folder_.empty()) return {{}, "there is no folder for saved files"};
    if (!IsPlainFileName(name))
        return {{}, std::string("\"").append(name).append("\" is not a file name of the data folder")};
    return {folder_ / name, std::nullopt};
}

bool FolderStorage::Exists(std::string_view name) const {
    const auto path = PathOf(name);
    std::error_code ec;
    return !path.Error && std::filesystem::exists(path.Value, ec);
}

StorageResult<std::vector<std::uint8_t>> FolderStorage::Read(std::string_view name, std::uintmax_t maxBytes) const {
    const auto at = PathOf(name);
    if (at.Error) return {{}, at.Error};
    const std::string path = at.Value.string();
    // Checked before opening as well as after, so that no pipe or device is ever opened; a pipe
    // slipped in between does not block the open.
    std::error_code ec;
    const auto status = std::filesystem::status(at.Value, ec);
    if (ec) return {{}, "examining " + path + ": " + ec.message()};
    if (!std::filesystem::is_regular_file(status)) return {{}, path + " is not a regular file"};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {{}, Failure("opening " + path, errno)};
    auto read = ReadRegularFile(fd, path, maxBytes);
    ::close(fd);
    return read;
}

StorageResult<FolderStorage::Temporary> FolderStorage::CreateTemporary(const std::filesystem::path& path) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        const auto suffix = RandomSuffix();
        if (suffix.Error) return {{}, suffix.Error};
        std::filesystem::path temporary = path.string() + std::string(kTemporaryInfix) + suffix.Value;
        const int fd = calls_.OpenNew(temporary.c_str());
        if (fd >= 0) return {{fd, std::move(temporary)}, std::nullopt};
        const int error = errno;
        if (error != EEXIST) return {{}, Failure("creating " + temporary.string(), error)};
    }
    return {{}, "creating a temporary file in " + folder_.string() + ": every name tried was taken"};
}

StorageError FolderStorage::Replace(std::string_view name, std::span<const std::uint8_t> bytes) {
    const auto path = PathOf(name);
    if (path.Error) return path.Error;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return "creating " + folder_.string() + ": " + ec.message();

    const auto created = CreateTemporary(path.Value);
    if (created.Error) return created.Error;
    const int fd = created.Value.Fd;
    const std::filesystem::path& temporary = created.Value.Path;
    const auto abandon = [&](const std::string& step, int error, bool open) -> StorageError {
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
    if (calls_.Rename(temporary.c_str(), path.Value.c_str()) != 0) return abandon("renaming", errno, false);
    SyncFolder(folder_);
    return std::nullopt;
}

StorageResult<std::string> FolderStorage::KeepAside(std::string_view name) {
    const auto path = PathOf(name);
    if (path.Error) return {{}, path.Error};
    const std::string stem = std::string(name) + ".unreadable-" + UtcStamp();
    for (int copy = 1; copy <= kKeepAsideNameTries; ++copy) {
        std::string aside = copy == 1 ? stem : stem + "-" + std::to_string(copy);
        if (MoveWithoutReplacing(path.Value.c_str(), (folder_ / aside).c_str()) == 0)
            return {std::move(aside), std::nullopt};
        const int error = errno;
        if (error != EEXIST) return {{}, Failure("keeping " + path.Value.string() + " aside", error)};
    }
    return {{}, "keeping " + path.Value.string() + " aside: every name tried was taken"};
}

}  // namespace eng
