#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

void Log::Debug(const std::string& line) {
    static const bool echo = std::getenv("CRATELUNE_LOG") != nullptr;
    if (echo) std::fprintf(stderr, "%s\n", line.c_str());
    recent_.push_back(line);
    if (recent_.size() > kKept) recent_.pop_front();
}

}  // namespace eng
