#pragma once
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

class SkillScalerScript;

// Keeps the running game for later: whenever it pauses or goes to the background, and every few
// seconds, at the first moment the board is at rest.
class ResumeKeeperScript : public eng::Component {
public:
    static constexpr float kSecondsBetweenKeeps = 3;

    void Start() override;
    void Update() override;
    // Writes the game now if it is one that is kept and is at rest; false otherwise.
    bool KeepNow();
    // The game of the scene now showing, kept as the app closes (nothing when there is none).
    static bool KeepShowingGame();

private:
    eng::Ref<SkillScalerScript> skill_;  // a sibling: looked up once, not every frame
    float sinceKept_ = 0;
    bool wasPaused_ = false;
    bool wasAway_ = false;
    bool due_ = false;
};
