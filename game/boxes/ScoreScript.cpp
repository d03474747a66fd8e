#include "game/boxes/ScoreScript.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"

namespace {

// The score holds at its top rather than wrap round to a negative number.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void ScoreScript::Awake() {
    ScoreTextMesh = GetComponent<eng::TextLabel>();
    ResetScore();
}

void ScoreScript::ResetScore() {
    ActualScore = ShownScore = PointsThatNeedAdding = 0;
    Show();
}

void ScoreScript::SetScore(std::int32_t score) {
    ActualScore = ShownScore = score;
    PointsThatNeedAdding = 0;
    Show();
}

std::string ScoreScript::NineDigits(std::int32_t score) {
    const std::string digits = std::to_string(score);
    return digits.size() < 9 ? std::string(9 - digits.size(), '0') + digits : digits;
}

void ScoreScript::Show() {
    if (ScoreTextMesh) ScoreTextMesh->Text = NineDigits(ShownScore);
}

void ScoreScript::AddPoints(std::int32_t ScoreToAdd) {
    ActualScore = SaturatingAdd(ActualScore, ScoreToAdd);
    if (BusyAddingPoints) {
        PointsThatNeedAdding = SaturatingAdd(PointsThatNeedAdding, ScoreToAdd);
        return;
    }
    BusyAddingPoints = true;
    PointsThatNeedAdding = ScoreToAdd;
    StartRoutine(AddPointsRoutine());
}

eng::Routine ScoreScript::AddPointsRoutine() {
    while (PointsThatNeedAdding > 0) {
        const std::int32_t step = PointsThatNeedAdding <= 10 ? 1 : PointsThatNeedAdding / 5;
        ShownScore = SaturatingAdd(ShownScore, step);
        PointsThatNeedAdding -= step;
        Show();
        co_await eng::WaitSeconds(kStepTime);
    }
    ShownScore = ActualScore;
    Show();
    BusyAddingPoints = false;
}
