// cratelune_lb: the online leaderboard service of the game, and its admin commands.
#include <pthread.h>
#include <signal.h>

#include <iostream>
#include <thread>

#include "server/AdminCommands.h"
#include "server/CommandLine.h"
#include "server/Service.h"

namespace {

// Creates the missing boards, then blocks in Run until a stop signal arrives or listening ends.
// Returns the exit code of the process.
int Serve(const lb::ServiceConfig& config, lb::LeaderboardStore& store) {
    for (const auto& board : config.boards) store.EnsureBoard(board.name);
    if (config.gameBoardsWithBuiltInCodes)
        std::cerr << "\n"
                     "*** WARNING: the boards use the game's BUILT-IN codes. They are PUBLIC (they ship in the\n"
                     "*** game's source): anyone can write to these boards. Fine on your own machine; a\n"
                     "*** deployment must set its own codes (board lines in --config, or --board).\n\n";

    // Signals are taken by one thread of their own, so the request threads never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so it must be set before the service and the watcher start
    // any.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed then returns an error instead of killing the
    // process.
    signal(SIGPIPE, SIG_IGN);

    lb::LeaderboardService service(config, store, lb::StandardOutputSink());
    // With port 0 the system picks one, so the line below prints this value and not config.port.
    const int port = service.Bind();
    if (port < 0) {
        std::cerr << "cratelune_lb: cannot listen on " << config.host << ":" << config.port << "\n";
        return 1;
    }
    std::cerr << "cratelune_lb: serving " << config.boards.size() << " board(s) on http://" << config.host << ":"
              << port << config.base << "\n";
    for (const auto& board : config.boards)
        std::cerr << "  " << board.name << ": read code " << board.readCode << ", write code set, keeps the "
                  << (board.keep == lb::KeepPolicy::Best ? "best" : "latest") << " score\n";

    // Stop sleeps and waits, which a signal handler must not do; after sigwait it runs as ordinary
    // code.
    std::thread watcher([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        std::cerr << "cratelune_lb: stopping; finishing the requests in flight\n";
        service.Stop();
    });
    service.Run();
    // Run also ends when listening fails: wake the watcher.
    pthread_kill(watcher.native_handle(), SIGTERM);
    watcher.join();
    std::cerr << "cratelune_lb: stopped\n";
    return 0;
}

}  // namespace

// Exits with 2 for a bad command line or unusable settings, and with 1 for a storage failure or a
// port that cannot be bound.
int main(int argc, char** argv) {
    const lb::CommandLine line = lb::ParseCommandLine(argc, argv);
    if (!line.error.empty()) {
        std::cerr << "cratelune_lb: " << line.error << "\n" << lb::kUsage;
        return 2;
    }
    const bool serving = line.command[0] == "serve";
    // Before the database is opened (and an SQLite file made) for a service that cannot start.
    if (const std::string problem = line.config.Problem(); serving && !problem.empty()) {
        std::cerr << "cratelune_lb: " << problem << "\n";
        return 2;
    }
    try {
        lb::LeaderboardStore store(
            lb::OpenConnection(line.config.db, serving ? lb::OpenMode::CreateIfMissing : lb::OpenMode::MustExist));
        // Admin commands migrate too, so they work on the same schema as the service.
        store.Migrate();
        // Serve returns before the store is destroyed, so the service never outlives it. A
        // StorageError from creating the boards is caught below.
        if (serving) return Serve(line.config, store);
        return lb::RunAdminCommand(line.command, store, std::cout, std::cerr);
    } catch (const lb::StorageError& error) {
        std::cerr << "cratelune_lb: " << error.what() << "\n";
        return 1;
    }
}
