#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Singleton.h"

// App-wide lifetime statistics.
class GlobalScript : public eng::Singleton<GlobalScript> {
public:
    std::int32_t TotalGamesPlayed = 0;
    std::int32_t TotalPointsCollected = 0;
    std::int32_t TotalShapesPlayed = 0;
    std::int32_t TotalBoxes = 0;
    std::int32_t TotalWoodenBoxes = 0;
    std::int32_t TotalSteelBoxes = 0;
    std::int32_t TotalRedBoxes = 0;
    std::int32_t TotalDiamondBoxes = 0;
    std::int32_t HighestScoreFromOneBox = 0;
    std::int32_t HighestNumberOfDiamondBoxesInOneGame = 0;
    float TotalTimePlayed = 0;
    float TotalTimePlayedInMarathon = 0;
    float TotalTimePlayedInClassic = 0;

    // Counts in the total always, and in the Classic or Marathon time for those two modes only.
    void AddTimePlayed(float TimePlayed, const std::string& Mode);
    void AddBoxes(std::int32_t WoodenBoxes, std::int32_t SteelBoxes, std::int32_t RedBoxes, std::int32_t DiamondBoxes);
    void AddShapes(std::int32_t Shapes) { TotalShapesPlayed += Shapes; }
    void AddGamePlayed() { ++TotalGamesPlayed; }
    void AddScore(std::int32_t Score) { TotalPointsCollected += Score; }
    void CheckBoxScore(std::int32_t BoxScore);
    // Ten lines "Label;<tabs>value \n", the time in the user's number format.
    std::string GetALLDATAstring() const;
};
