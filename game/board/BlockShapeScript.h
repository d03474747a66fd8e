#pragma once
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "game/board/OnlyOneMultiplierClass.h"
#include "game/board/ShapeGrid.h"
#include "game/board/ShapeValueIntClass.h"

class NextShapeCreatorScript;
class PlayableShapeScript;
class SkillScalerScript;

// Owns the shape catalogue: draws shapes, values their tiles for the mode, picks the look of the
// belt box that carries them, and makes the playable-shape objects.
class BlockShapeScript : public eng::Component {
public:
    // Index into ConveyorBoxSprites.
    enum BoxLook { LightBox, MediumBox, HeavyBox, HeaviestBox, SkullBox, SilverStarBox, GoldStarBox };

    NextShapeCreatorScript* _NextShapeCreatorScript = nullptr;
    SkillScalerScript* _SkillScalerScript = nullptr;
    OnlyOneMultiplierClass _OnlyOneMultiplierClass;
    eng::SpriteSet ConveyorBoxSprites;

    void Awake() override;

    // A random member of a random family, valued for the mode with Bonus plus the family's bonus.
    std::shared_ptr<ShapeValueIntClass> GetEntireShapeClass(int Bonus);
    // A given member of families 0 to 5; null for anything else. KeepValuesAsOne leaves every tile 1.
    std::shared_ptr<ShapeValueIntClass> GetEntireShapeClass(int ShapeType, int SpecificShape, bool KeepValuesAsOne,
                                                            int Bonus);
    // A random skull member; never valued.
    std::shared_ptr<ShapeValueIntClass> GetSkullShapeClass();
    // A single tile: gold carries the multiplier ClassLevel + 5, silver the points tile ClassLevel + 10.
    std::shared_ptr<ShapeValueIntClass> GetStarShapeClass(bool Gold, int ClassLevel);
    // A single Marathon multiplier tile of x5 (gold box), x3 or x2 (silver box).
    std::shared_ptr<ShapeValueIntClass> GetStarShapeClassForMarathon(int Multiplier);

    // The grid with values chosen for the difficulty scaler's mode.
    ShapeGrid UpgradeIntSets(ShapeGrid IntSet, int Bonus);
    const eng::Sprite* GetBoxSprite(const ShapeGrid& IntValues) const;
    static BoxLook BoxLookFor(const ShapeGrid& IntValues);

    // The box looks by index, for a shape kept aside and rebuilt; LookIndex gives -1 for none of them.
    const eng::Sprite* Look(BoxLook look) const;
    int LookIndex(const eng::Sprite* look) const;

    // A new playable shape at that world position.
    PlayableShapeScript* CreatePlayableShape(float x, float y, float z);

private:
    std::shared_ptr<ShapeValueIntClass> MakeRecord(ShapeGrid grid, int reference, const eng::Sprite* look) const;
    std::shared_ptr<ShapeValueIntClass> CatalogueShape(int family, int member, bool valued, int Bonus);
};
