#include "game/board/SingleBoxDesignerClass.h"

#include <array>
#include <string>

#include "engine/assets/AssetStore.h"
#include "game/board/SingleBoxScript.h"
#include "game/common/AssetNames.h"
#include "game/common/Modes.h"
#include "game/common/TileTints.h"
#include "game/progression/SkillScalerScript.h"
#include "game/setup/Master.h"

namespace {

using eng::Color;

Color FromTint(TileTints::Tint t) { return {t.r, t.g, t.b}; }

const Color kWhite = FromTint(TileTints::White);
const Color kYellow = FromTint(TileTints::Yellow);
const Color kRed = FromTint(TileTints::Red);
const Color kGhosty = FromTint(TileTints::Ghosty);

constexpr std::array<int, 61> kMarathonPoints{
    1,     2,     3,     4,     5,     10,    15,    20,    25,    30,    40,    50,    60,    70,    80,    100,
    125,   150,   175,   200,   250,   300,   350,   400,   450,   500,   600,   700,   800,   900,   1000,  1250,
    1500,  1750,  2000,  2500,  3000,  3500,  4000,  4500,  5000,  6000,  7000,  8000,  9000,  10000, 12500, 15000,
    17500, 20000, 25000, 30000, 35000, 40000, 45000, 50000, 60000, 70000, 80000, 90000, 100000};

SingleBoxDataClass Points(int n) { return {SingleBoxDataClass::Points, n}; }
SingleBoxDataClass Times(int n) { return {SingleBoxDataClass::Multiplier, n}; }

const eng::Sprite* Entry(const eng::SpriteSet* set, int index) {
    if (!set || index < 0 || index >= static_cast<int>(set->size())) return nullptr;
    return (*set)[static_cast<std::size_t>(index)];
}

}  // namespace

void SingleBoxDesignerClass::SetUp(SkillScalerScript* skillScalerScript) {
    SkillScaleScript = skillScalerScript;
    auto& assets = eng::AssetStore::Get();
    const Master* master = Master::Instance;
    const std::string mode = master ? master->ModeSetForGame : std::string();
    const bool marathonFaces = mode == Modes::Marathon || mode == Modes::MarathonAIMode;
    const bool blobFaces = master && master->BlobduleMode;
    BoxSprites = &assets.GetSpriteSet(AssetNames::SpriteSets::DefaultBoxSprites64);
    ValueSprites = &assets.GetSpriteSet(marathonFaces ? AssetNames::SpriteSets::MarathonTileValues
                                        : blobFaces   ? AssetNames::SpriteSets::BlobduleValueSprites
                                                      : AssetNames::SpriteSets::BoxValueSpritesFilled64);
    BrickWallSprites = &assets.GetSpriteSet(AssetNames::SpriteSets::BrickWallTileSprites);
    GlobduleBoxSprites = &assets.GetSpriteSet(AssetNames::SpriteSets::GlobduleTileSprites);
    WunnyBoxSprite = assets.GetSprite(AssetNames::Sprites::WunnyBoxSprite);
    BreakyBoxSprite = assets.GetSprite(AssetNames::Sprites::BreakyBoxSprite);
    GhostyBoxSprite = assets.GetSprite(AssetNames::Sprites::GhostyBoxSprite);
}

SingleBoxDesignerClass::ValueLook SingleBoxDesignerClass::ClassicValue(int r) {
    const Color tint = FromTint(TileTints::Classic(r));
    switch (r) {
        case 1:
            return {Points(1), tint};
        case 2:
            return {Points(2), tint};
        case 3:
            return {Points(3), tint};
        case 4:
            return {Points(4), tint};
        case 5:
            return {Points(5), tint};
        case 6:
            return {Times(2), tint, true};
        case 7:
            return {Times(3), tint, true};
        case 8:
            return {Times(4), tint, true};
        case 9:
            return {Times(5), tint, true};
        case 11:
            return {Points(10), tint};
        case 12:
            return {Points(15), tint};
        case 13:
            return {Points(20), tint};
        case 14:
            return {Points(25), tint};
        default:
            return {std::nullopt, kWhite};
    }
}

SingleBoxDesignerClass::ValueLook SingleBoxDesignerClass::MarathonValue(int r) {
    ValueLook look{std::nullopt, GetMarathonColour(r)};
    if (r >= 1 && r <= static_cast<int>(kMarathonPoints.size()))
        look.Record = Points(kMarathonPoints[static_cast<std::size_t>(r - 1)]);
    else if (r == 62)
        look.Record = Times(2);
    else if (r == 63)
        look.Record = Times(3);
    else if (r == 65)
        look.Record = Times(5);
    return look;
}

eng::Color SingleBoxDesignerClass::GetMarathonColour(int r) { return FromTint(TileTints::Marathon(r)); }

void SingleBoxDesignerClass::DesignBlock(SingleBoxScript* sbs, int ValueReference, int SingleBoxType) {
    const eng::Sprite* face = SingleBoxType == Breaky ? nullptr : Entry(ValueSprites, ValueReference - 1);
    const eng::Sprite* base = BaseSprite(SingleBoxType);

    const SkillScalerScript* scaler = SkillScaleScript.get();
    const std::string mode = scaler ? scaler->Mode : std::string();
    ValueLook look{std::nullopt, kWhite};
    if (mode == Modes::Classic)
        look = ClassicValue(ValueReference);
    else if (mode == Modes::Marathon)
        look = MarathonValue(ValueReference);
    sbs->_SingleBoxDataClass = look.Record;
    if (look.MultiplierEffect) sbs->CreateMultiplierPE(MultiplierPE);

    if (SingleBoxType == Ghosty) look.Tint = kGhosty;
    if (SingleBoxType == Breaky) look.Tint = kRed;
    if (SingleBoxType == Wunny) look.Tint = kYellow;
    sbs->SetSprite(base, face, look.Tint.r, look.Tint.g, look.Tint.b, look.Tint.a);
}

const eng::Sprite* SingleBoxDesignerClass::GetBinarySprite(int BinaryInt) const {
    return Entry(GlobduleBoxSprites, BinaryInt);
}

const eng::Sprite* SingleBoxDesignerClass::BaseSprite(int SingleBoxType) {
    switch (SingleBoxType) {
        case Wunny:
            return WunnyBoxSprite;
        case Breaky:
            return BreakyBoxSprite;
        case Ghosty:
            return GhostyBoxSprite;
        case BrickWall:
            return RandomLook(BrickWallSprites);
        default:
            return RandomLook(BoxSprites);
    }
}

const eng::Sprite* SingleBoxDesignerClass::RandomLook(const eng::SpriteSet* set) {
    if (!set || set->empty()) return nullptr;
    // xorshift32: plenty for picking one of a handful of equal looks.
    lookState_ ^= lookState_ << 13;
    lookState_ ^= lookState_ >> 17;
    lookState_ ^= lookState_ << 5;
    return (*set)[lookState_ % set->size()];
}
