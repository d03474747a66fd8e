#include "game/boxes/ScoreTextScript.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/SortingOrders.h"
#include "game/presentation/Mover.h"
#include "game/presentation/TweenWait.h"

void ScoreTextScript::Awake() { ScoreTextMesh = GetComponent<eng::TextLabel>(); }

float ScoreTextScript::GetSizeOfScore(std::int32_t Score) {
    if (Score < 21) return 0.25f;
    if (Score < 51) return 0.5f;
    if (Score < 101) return 0.75f;
    if (Score < 201) return 1.f;
    if (Score <= 500) return 1.25f;
    return 1.5f;
}

void ScoreTextScript::SummonText(std::int32_t Score, eng::Vec3 SpawnPoint) {
    StartRoutine(SummonTextRoutine(Score, SpawnPoint));
}

eng::Routine ScoreTextScript::SummonTextRoutine(std::int32_t Score, eng::Vec3 SpawnPoint) {
    eng::Object* self = GetObject();
    self->SetPosition(SpawnPoint);
    const float size = GetSizeOfScore(Score);
    self->LocalScale = {size, size, 1};
    if (ScoreTextMesh) {
        ScoreTextMesh->Text = std::to_string(Score);
        ScoreTextMesh->SortingOrder = SortingOrders::FloatingScore;
    }
    Mover& mover = Mover::Instance();
    const int boink = mover.BoinkToSize(self, {size * kBoink, size * kBoink, 1}, kPopTime, kBoink, 0.5f);
    mover.MoveToPointBounceY(self, SpawnPoint + eng::Vec3{0, kRise, 0}, kPopTime, kRiseHop);
    if (ScoreTextMesh) mover.FadeTMToColour(ScoreTextMesh, eng::Color::White(), kPopTime);
    co_await WhileTweenRuns(boink);
    const int fade = ScoreTextMesh ? Mover::Instance().FadeTMToColour(ScoreTextMesh, {1, 1, 1, 0}, kPopTime) : boink;
    co_await WhileTweenRuns(fade);
    eng::Destroy(self);
}
