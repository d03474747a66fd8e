#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class TextLabel;
}
class AchievementRankScript;
class AchievementTabScript;
class BarDoScript;

// Where a tab stands on the drum for its height y in the column: flat in the middle band,
// rolling over the top and bottom edges, edge-on beyond them.
struct TabPose {
    eng::Vec3 Position;
    float XRotation = 0;  // degrees
};
// None for a y exactly on the edge of a band: the tab stays as it was.
std::optional<TabPose> DrumPose(float y);

// The achievement menu: the ten tabs as a column that slides in, scrolls under a drag and rolls
// over the drum's edges, with the star badge below and a scroll indicator beside it.
class AchievementMenuScript : public eng::Component {
public:
    static constexpr float kTopOfList = 0.5f;
    static constexpr float kBottomOfList = -6.2f;
    static constexpr float kBelowScreen = -10.5f;
    static constexpr float kAboveScreen = 10.5f;
    static constexpr float kSlideSpeed = 10;  // units of offset per second
    static constexpr float kHeadingFadeSeconds = 0.25f;
    static constexpr float kFirstTabY = 3.4f;
    static constexpr float kTabStep = 1.4f;

    AchievementRankScript* _AchievementRankScript = nullptr;
    std::vector<AchievementTabScript*> AchievementTabScripts;
    eng::TextLabel* AchievementTM = nullptr;
    BarDoScript* _BarDoScript = nullptr;
    bool Busy = false;
    float YPosOfAchievements = kTopOfList;

    void Awake() override;
    void Update() override;

    void OpenUp() { StartRoutine(OpenUpRoutine()); }
    // Slides the column away; the menu removes itself at the end.
    void CloseDown() { StartRoutine(CloseDownRoutine()); }
    void AdjustTabTrans();
    // Whether a drag is moving the column now.
    bool Dragging() const { return dragging_; }

private:
    eng::Routine OpenUpRoutine();
    eng::Routine CloseDownRoutine();
    eng::Routine DragRoutine();

    bool dragging_ = false;
};
