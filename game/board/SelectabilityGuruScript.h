#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

class EmptySpaceScript;

// The placement owner: holds the grid and decides what a held shape may do over it.
class SelectabilityGuruScript : public eng::Component {
public:
    using SpaceGrid = std::array<std::array<eng::Ref<EmptySpaceScript>, 6>, 6>;  // [X][Y]

    SpaceGrid EmptySpaceSczs;
    bool PlayableShapeSelected = false;
    bool IsPlacementValid = false;
    eng::Ref<EmptySpaceScript> CurrentESS;

    // The pointer is over `ess` with a shape held: highlight the cells the shape would take.
    void CheckSelectability(EmptySpaceScript* ess);
    // Every space un-highlights and loses its invalid mark.
    void ResetSelectabilityTiles();
};
