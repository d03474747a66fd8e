#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/persistence/ResumeState.h"

// App-wide keeper of the interrupted game: loads it at start-up for the menu to offer, hands it
// to the game scene that resumes it, and writes or discards the file as the game goes.
class ResumeMasterScript : public eng::Singleton<ResumeMasterScript> {
public:
    // The game the file holds, as last loaded or written.
    std::optional<ResumeState> Kept;

    void Start() override;

    // The next game scene resumes the kept game, in its mode.
    bool ChooseResume();
    // For a game scene starting in `mode`: the kept game, if it was chosen for this start.
    std::optional<ResumeState> TakeChosen(const std::string& mode);
    // Writes the state over the file; the bytes are made in a buffer kept from one write to the next.
    bool Keep(const ResumeState& state);
    // No game is kept from now on.
    void Discard();

private:
    bool chosen_ = false;
    std::vector<std::uint8_t> buffer_;
};
