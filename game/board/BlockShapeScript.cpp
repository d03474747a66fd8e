#include "game/board/BlockShapeScript.h"

#include <cstddef>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/ShapeCatalogue.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/progression/SkillScalerScript.h"

namespace {

// Families that a given-member request may name.
constexpr int kLastRequestableFamily = ShapeCatalogue::Hard;

// Star tiles (value references): gold = multiplier level + 5, silver = points tile level + 10.
constexpr int kGoldStarOffset = 5;
constexpr int kSilverStarOffset = 10;
constexpr int kMarathonX2 = 62, kMarathonX3 = 63, kMarathonX5 = 65;

ShapeGrid SingleTile(int valueReference) {
    ShapeGrid grid(1, 1);
    grid.At(0, 0) = valueReference;
    return grid;
}

}  // namespace

void BlockShapeScript::Awake() {
    _NextShapeCreatorScript = GetComponent<NextShapeCreatorScript>();
    _SkillScalerScript = GetComponent<SkillScalerScript>();
    ConveyorBoxSprites = eng::AssetStore::Get().GetSpriteSet(AssetNames::SpriteSets::ConveyorBoxSprites);
}

std::shared_ptr<ShapeValueIntClass> BlockShapeScript::GetEntireShapeClass(int Bonus) {
    const int family = _SkillScalerScript->GetShapeChance();
    const int member = eng::Random::Range(0, ShapeCatalogue::MemberCount(family));
    return CatalogueShape(family, member, true, Bonus);
}

std::shared_ptr<ShapeValueIntClass> BlockShapeScript::GetEntireShapeClass(int ShapeType, int SpecificShape,
                                                                          bool KeepValuesAsOne, int Bonus) {
    if (ShapeType < 0 || ShapeType > kLastRequestableFamily) return nullptr;
    if (SpecificShape < 0 || SpecificShape >= ShapeCatalogue::MemberCount(ShapeType)) return nullptr;
    return CatalogueShape(ShapeType, SpecificShape, !KeepValuesAsOne, Bonus);
}

std::shared_ptr<ShapeValueIntClass> BlockShapeScript::GetSkullShapeClass() {
    const int member = eng::Random::Range(0, ShapeCatalogue::MemberCount(ShapeCatalogue::Skull));
    return MakeRecord(ShapeCatalogue::Grid(ShapeCatalogue::Skull, member),
                      ShapeCatalogue::Reference(ShapeCatalogue::Skull, member), Look(SkullBox));
}

std::shared_ptr<ShapeValueIntClass> BlockShapeScript::GetStarShapeClass(bool Gold, int ClassLevel) {
    if (Gold) return MakeRecord(SingleTile(ClassLevel + kGoldStarOffset), 0, Look(GoldStarBox));
    return MakeRecord(SingleTile(ClassLevel + kSilverStarOffset), 0, Look(SilverStarBox));
}

std::shared_ptr<ShapeValueIntClass> BlockShapeScript::GetStarShapeClassForMarathon(int Multiplier) {
    if (Multiplier == 5) return MakeRecord(SingleTile(kMarathonX5), 0, Look(GoldStarBox));
    return MakeRecord(SingleTile(Multiplier == 3 ? kMarathonX3 : kMarathonX2), 0, Look(SilverStarBox));
}

ShapeGrid BlockShapeScript::UpgradeIntSets(ShapeGrid IntSet, int Bonus) {
    const std::string& mode = _SkillScalerScript->Mode;
    if (mode == Modes::Classic) {
        for (int x = 0; x < IntSet.Width(); ++x)
            for (int y = 0; y < IntSet.Height(); ++y)
                if (IntSet.At(x, y) == 1) IntSet.At(x, y) = _SkillScalerScript->GetTileValue(Bonus);
        _OnlyOneMultiplierClass.MakeSureThereIsOnlyOneMultiplier(IntSet, 1);
    } else if (mode == Modes::Marathon) {
        const int value = _SkillScalerScript->GetTileValueForMarathon(Bonus);
        for (int x = 0; x < IntSet.Width(); ++x)
            for (int y = 0; y < IntSet.Height(); ++y)
                if (IntSet.At(x, y) == 1) IntSet.At(x, y) = value;
    }
    return IntSet;
}

BlockShapeScript::BoxLook BlockShapeScript::BoxLookFor(const ShapeGrid& IntValues) {
    int weight = 0;
    for (int x = 0; x < IntValues.Width(); ++x)
        for (int y = 0; y < IntValues.Height(); ++y) {
            const int v = IntValues.At(x, y);
            if (v >= OnlyOneMultiplierClass::kFirstMultiplier)
                weight += 2 * v;
            else if (v > 0)
                weight += v;
        }
    // Few tiles still make a shape worth carrying: small shapes weigh extra.
    switch (IntValues.SquareCount()) {
        case 1: weight += 6; break;
        case 2: weight += 4; break;
        case 3: weight += 2; break;
        default: break;
    }
    if (weight < 9) return LightBox;
    if (weight < 15) return MediumBox;
    if (weight <= 20) return HeavyBox;
    return HeaviestBox;
}

const eng::Sprite* BlockShapeScript::GetBoxSprite(const ShapeGrid& IntValues) const {
    return Look(BoxLookFor(IntValues));
}

PlayableShapeScript* BlockShapeScript::CreatePlayableShape(float x, float y, float z) {
    return eng::Templates::Create(AssetNames::Templates::PlayableShapeGO, eng::Vec3{x, y, z}, nullptr)
        ->GetComponent<PlayableShapeScript>();
}

std::shared_ptr<ShapeValueIntClass> BlockShapeScript::MakeRecord(ShapeGrid grid, int reference,
                                                                  const eng::Sprite* look) const {
    auto record = std::make_shared<ShapeValueIntClass>();
    record->SetIntValues(std::move(grid));
    record->SetShapeReference(reference);
    record->SetConveyorBoxSprite(look);
    return record;
}

std::shared_ptr<ShapeValueIntClass> BlockShapeScript::CatalogueShape(int family, int member, bool valued, int Bonus) {
    ShapeGrid grid = ShapeCatalogue::Grid(family, member);
    if (valued) grid = UpgradeIntSets(std::move(grid), Bonus + ShapeCatalogue::FamilyBonus(family));
    const eng::Sprite* look = GetBoxSprite(grid);
    return MakeRecord(std::move(grid), ShapeCatalogue::Reference(family, member), look);
}

const eng::Sprite* BlockShapeScript::Look(BoxLook look) const {
    const auto index = static_cast<std::size_t>(look);
    return index < ConveyorBoxSprites.size() ? ConveyorBoxSprites[index] : nullptr;
}

int BlockShapeScript::LookIndex(const eng::Sprite* look) const {
    if (!look) return -1;
    for (int i = LightBox; i <= GoldStarBox; ++i)
        if (Look(static_cast<BoxLook>(i)) == look) return i;
    return -1;
}
