#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/progression/SkillScalerScript.h"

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

    // A smashed box, counted by its tier multiplier (1 wooden, 2 steel, 3 red, 5 diamond); boxes the
    // computer smashes do not count.
    void AddBox(const std::string&, int BoxMultiplier) {
        const SkillScalerScript* skill = GetComponent<SkillScalerScript>();
        if (skill && skill->AIModeOn) return;
        switch (BoxMultiplier) {
            case 1: AddWoodenBox(); break;
            case 2: AddSteelBox(); break;
            case 3: AddRedBox(); break;
            case 5: AddDiamondBox(); break;
            default: break;
        }
    }
    void AddWoodenBox() { Count(WoodenBoxesCollected); }
    void AddSteelBox() { Count(SteelBoxesCollected); }
    void AddRedBox() { Count(RedBoxesCollected); }
    void AddDiamondBox() { Count(DiamondBoxesCollected); }
    void CheckForHighestBoxScore(int BoxScore) {
        if (BoxScore > HighestScoreFromOneBox) HighestScoreFromOneBox = BoxScore;
    }

private:
    void Count(int& kind) {
        ++kind;
        ++TotalBoxesCollected;
    }
};
