#pragma once
#include <cstddef>
#include <cstdint>

namespace eng {

// The system calls a write goes through, one place for tests to make a step fail (a full disk,
// a rename that never happens) or to plant something in the way. Each behaves like the POSIX
// call of the same name.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    // Creates `path` for writing, readable by the player alone; fails with EEXIST when anything
    // is there already, a symlink included, so that nothing planted is ever written through.
    virtual int OpenNew(const char* path);
    virtual long Write(int fd, const std::uint8_t* data, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Rename(const char* from, const char* to);

    static FileCalls& System();
};

}  // namespace eng
