#pragma once

// One candidate move of the computer player.
struct AIPieceDetermineClass {
    int XCoord = 0, YCoord = 0;  // the space under the first cell of the turned shape
    int PlaceNumber = 0;         // next-shape slot 0..2
    int NumberOfRotations = 0;   // clockwise quarter turns, 0..3
    int AIScore = 0;

    bool operator==(const AIPieceDetermineClass&) const = default;
};
