#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "game/ai/AIBitboard.h"
#include "game/board/ShapeGrid.h"
#include "game/boxes/BigBoxBoolClass.h"
#include "game/boxes/BigBoxScript.h"
#include "game/common/AssetNames.h"

// Scans the grid for filled rectangles in a fixed order, forms the board's one box from the first
// it finds, keeps the list of boxes on the board, and keeps boxes untouchable while a shape is held.
class BoxCheckerScript : public eng::Component {
public:
    static constexpr int kRectangleCount = 6;
    // The rectangles of the scan, biggest first: W × H.
    static constexpr std::array<Vec2Int, kRectangleCount> kRectangles{
        Vec2Int{6, 6}, Vec2Int{5, 5}, Vec2Int{4, 4}, Vec2Int{3, 6}, Vec2Int{6, 3}, Vec2Int{3, 3}};

    SelectabilityGuruScript* _SelectabilityGuruScript = nullptr;
    BoxEvolutionScript* _BoxEvolutionScript = nullptr;
    eng::Ref<ScoreScript> _ScoreScript;
    eng::Ref<CameraShakeScript> _CameraShakeScript;
    BoxDropScript* _BoxDropScript = nullptr;
    SkillScalerScript* _SkillScalerScript = nullptr;
    GameObjectiveScript* _GameObjectiveScript = nullptr;
    eng::Ref<ConveyorBeltScript> _ConveyorBeltScript;
    ClassicInGameLevelingScript* _ClassicInGameLevelingScript = nullptr;
    BusyScript* _BusyScript = nullptr;
    std::string BigBoxGO = AssetNames::Templates::BigBoxGO;
    std::string ScoreTextGO = AssetNames::Templates::ScoreTextGO;
    std::array<ShapeGrid, kRectangleCount> MainCheckingBoolGroup;
    ShapeGrid CheckingBoolGroup;
    std::int32_t NumberOfTrues = 0;
    std::vector<eng::Ref<BigBoxScript>> BigBoxList;  // in order of forming
    BigBoxBoolClass BBC;
    bool Busy = false;
    bool MakingBigBox = false;

    void Awake() override;
    void Start() override;

    // Anchors of a W × H rectangle in the order the scan tries them: corners, edges, interior.
    static std::vector<Vec2Int> AnchorsInOrder(int W, int H);

    void CheckAllBoxes();
    void CheckBoxes() { CheckAllBoxes(); }
    // True, with the forming started, when rectangle BoxToCheck at (X, Y) is all loose tiles
    // and no box stands.
    bool MainCheckSpaceCanTurnIntoBigBox(int X, int Y, int BoxToCheck);
    void BoolGroupToCheck(int BoxToCheck);
    void AddBigBoxToList(BigBoxScript* box);
    void RemoveBigBoxFromList(BigBoxScript* box);
    void TurnBigBoxCollidersOffTemporarily();
    void SetScoreScript(ScoreScript* scoreScript);
    void SetConveyorBeltScript(ConveyorBeltScript* conveyorBeltScript);
    // What every box works with; known again whenever one of them changes.
    const std::shared_ptr<const BigBoxScripts>& Collaborators() const { return collaborators_; }

private:
    // One rectangle of the scan at one anchor, with the spaces it covers.
    struct Candidate {
        int rectangle;
        Vec2Int anchor;
        AIBitboard::Board spaces;
    };
    std::vector<Candidate> ScanOrder;  // every rectangle at every anchor, in the order tried
    std::shared_ptr<const BigBoxScripts> collaborators_;

    void KnowCollaborators();

    eng::Routine CheckBoxesRoutine();
    eng::Routine TurnIntoBigBoxRoutine(int X, int Y);
    eng::Routine CollidersBackOnRoutine();
    void SetColliders(bool on);
};
