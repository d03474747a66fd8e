#pragma once
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "game/board/OnlyOneMultiplierClass.h"
#include "game/board/ShapeGrid.h"
#include "game/common/AssetNames.h"

class NextShapeCreatorScript;
class SkillScalerScript;
class ValidPlacementScript;
class PlayableShapeScript;
class SingleBoxScript;

// Merges three equal shapes in the slots: the outer two turn to lie like the middle one, their
// tiles fly onto its tiles, and each middle tile takes a value made from the three that met on it.
// Busy while it merges, which keeps the whole board busy.
class PlayableShapeTriplerScript : public eng::Component {
public:
    static constexpr float kMutateGap = 0.1f;
    static constexpr float kMutateFlightTime = 0.25f;
    static constexpr float kMutateArc = 0.25f;
    static constexpr float kMutateBoinkTime = 0.25f;
    // Classic: a merged cell never passes the ×5 tile; Marathon: never the top points tile.
    static constexpr int kClassicHighest = 9;
    static constexpr int kMarathonHighest = 61;

    NextShapeCreatorScript* _NextShapeCreatorScript = nullptr;
    SkillScalerScript* _SkillScalerScript = nullptr;
    OnlyOneMultiplierClass _OnlyOneMultiplierClass;
    ValidPlacementScript* _ValidPlacementScript = nullptr;
    const char* UpgradeTileGO = AssetNames::Templates::UpgradeTilePE;
    int MutateCount = 0;
    bool Busy = false;

    void Awake() override;

    // Starts a merge when the three slots hold the same fresh, idle shape.
    void CheckForTriple();
    static bool CheckTwoBoolSets(const ShapeGrid& FirstBoolSet, const ShapeGrid& SecondBoolSet);
    // Tiles of slots 0, 1 and 2 at one cell: the outer two fly onto the middle one, which turns
    // into NewValueReference.
    void MutateSingleBlock(const std::array<SingleBoxScript*, 3>& singleBoxScripts, int NewValueReference);

    // The merged value grid of three value grids lying alike, shaped like `occupied`. Marathon
    // adds the references; every other mode uses the Classic sum, so that practice tiles grow too.
    ShapeGrid TripleValues(std::string_view mode, const ShapeGrid& occupied,
                           const std::array<const ShapeGrid*, 3>& values) const;

private:
    using Slots = std::array<eng::Ref<PlayableShapeScript>, 3>;

    eng::Routine TripleRoutine(Slots shapes);
    // Turns `shape` clockwise until it lies like `model` (or either is gone).
    eng::Routine TurnToMatchRoutine(eng::Ref<PlayableShapeScript> shape, eng::Ref<PlayableShapeScript> model);
    eng::Routine MutateSingleBlockRoutine(std::array<eng::Ref<SingleBoxScript>, 3> tiles, int NewValueReference);
    bool SlotBusy(int slot) const;
};
