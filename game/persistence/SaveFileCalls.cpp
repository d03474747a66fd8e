#include "game/persistence/SaveFileCalls.h"

#include <unistd.h>

#include <cstdio>

long SaveFileCalls::Write(int fd, const std::uint8_t* data, std::size_t size) { return ::write(fd, data, size); }

int SaveFileCalls::Fsync(int fd) { return ::fsync(fd); }

int SaveFileCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }

SaveFileCalls& SaveFileCalls::System() {
    static SaveFileCalls calls;
    return calls;
}
