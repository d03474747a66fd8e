/*
 * Carries out one command on the store, with results on out and refusals on err. It relies on the
 * verb and the number of arguments having been checked, as ParseCommandLine does: at() throws on a
 * missing argument, and a verb that is neither boards nor remove ends up at the reset.
 */
#include "server/AdminCommands.h"

#include <ctime>

namespace lb {

int RunAdminCommand(const std::vector<std::string>& command, LeaderboardStore& store, std::ostream& out,
                    std::ostream& err) {
    const std::string& verb = command.at(0);
    if (verb == "boards") {
        for (const auto& board : store.Boards())
            out << board.name << ": " << board.entries << (board.entries == 1 ? " entry\n" : " entries\n");
        return 0;
    }
    // From here on the verb needs a board, so a command without one has to be handled above.
    const std::string& board = command.at(1);
    if (!store.HasBoard(board)) {
        err << "no board named \"" << board << "\" (see: cratelune_lb boards)\n";
        return 1;
    }
    if (verb == "remove") {
        if (!store.Remove(board, command.at(2))) {
            err << "board " << board << " has no entry \"" << command.at(2) << "\"\n";
            return 1;
        }
        out << "removed \"" << command.at(2) << "\" from " << board << "\n";
        return 0;
    }
    const std::int64_t archived = store.Reset(board, std::time(nullptr));
    out << "reset " << board << ": " << archived << " entries moved to the archive\n";
    return 0;
}

}  // namespace lb
