#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "server/LeaderboardStore.h"

namespace lb {

// "boards", "remove BOARD NAME", "reset BOARD" on the database; each checks that its board and
// entry exist. Returns the exit status. A running service sees the change within a second.
int RunAdminCommand(const std::vector<std::string>& command, LeaderboardStore& store, std::ostream& out,
                    std::ostream& err);

}  // namespace lb
