#pragma once
#include "engine/core/Component.h"

// Counters of one game: shapes played, boxes smashed by kind, the best score from one box.
class GameObjectiveScript : public eng::Component {
public:
    int OJCompletesInPlay = 0;
    int WoodenBoxesCollected = 0;
    int SteelBoxesCollected = 0;
    int RedBoxesCollected = 0;
    int DiamondBoxesCollected = 0;
    int ShapesPlayed = 0;
    int TotalBoxesCollected = 0;
    int HighestScoreFromOneBox = 0;

    void AddShape() { ++ShapesPlayed; }
    int GetShapesPlayed() const { return ShapesPlayed; }
};
