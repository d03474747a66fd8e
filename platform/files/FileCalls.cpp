#include "platform/files/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace eng {

int FileCalls::OpenNew(const char* path) {
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

long FileCalls::Write(int fd, const std::uint8_t* data, std::size_t size) { return ::write(fd, data, size); }

int FileCalls::Fsync(int fd) { return ::fsync(fd); }

int FileCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }

FileCalls& FileCalls::System() {
    static FileCalls calls;
    return calls;
}

}  // namespace eng
