#include "game/persistence/SaveFileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int SaveFileCalls::OpenNew(const char* path) {
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

long SaveFileCalls::Write(int fd, const std::uint8_t* data, std::size_t size) { return ::write(fd, data, size); }

int SaveFileCalls::Fsync(int fd) { return ::fsync(fd); }

int SaveFileCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }

SaveFileCalls& SaveFileCalls::System() {
    static SaveFileCalls calls;
    return calls;
}
