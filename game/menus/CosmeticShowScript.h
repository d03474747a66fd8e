#pragma once
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class Object;
class SpriteRenderer;
}  // namespace eng

// The cosmetics preview: two free spaces, two blocked spaces, four tiles and four value faces in
// the current looks. It flies in from above, animates each change of look and flies away.
class CosmeticShowScript : public eng::Component {
public:
    static constexpr int kTileLook = 0;
    static constexpr int kValueLook = 1;
    static constexpr int kSpaceLook = 2;
    static constexpr float kTravelSeconds = 0.75f;
    static constexpr float kOverShoot = 0.06125f;
    static constexpr float kPreviewGapSeconds = 0.125f;
    static constexpr float kSpaceFrameSeconds = 0.1f;
    static constexpr int kRestingSpaceFrame = 5;
    static constexpr int kPreviewCount = 4;
    static constexpr eng::Vec3 kAway{0, 10, 0};
    static constexpr eng::Vec3 kShown{0, 0, 0};

    eng::Object* BaseTrans = nullptr;
    // In child order: 0 the panel, 1-2 free spaces, 3-4 blocked spaces, 5-8 tiles, 9-12 values.
    std::vector<eng::SpriteRenderer*> AllSRs;
    std::vector<eng::SpriteRenderer*> EmptySpaceSRs;
    std::vector<eng::SpriteRenderer*> TileSRs;
    std::vector<eng::SpriteRenderer*> ValuesSRs;
    const eng::SpriteSet* EmptySpaceGreenSprites = nullptr;
    const eng::SpriteSet* EmptySpaceRedSprites = nullptr;
    const eng::SpriteSet* EmptySpaceGreenTickSprites = nullptr;
    const eng::SpriteSet* EmptySpaceRedCrossSprites = nullptr;
    std::vector<const eng::Sprite*> TileSprites;
    std::vector<const eng::Sprite*> TileGlobduleSprites;
    std::vector<const eng::Sprite*> ValueSprites;
    std::vector<const eng::Sprite*> ValueBlobduleSprites;
    bool Busy = false;

    void Awake() override;

    void Summon();
    // Flies away, then the panel goes.
    void UnSummon();
    // Animates the switch of that look to its current state in Master; other numbers do nothing.
    void MakeCosmeticChange(int CosmeticInt);

private:
    // Finds the panel's displays and loads the looks' pictures.
    void Wire();
    const std::vector<const eng::Sprite*>& Tiles(bool globdule) const;
    const std::vector<const eng::Sprite*>& Values(bool blobdule) const;
    const eng::SpriteSet& FreeSpaces(bool tickCross) const;
    const eng::SpriteSet& BlockedSpaces(bool tickCross) const;
    void ShowCurrentLooks();
    eng::Routine SummonRoutine();
    eng::Routine UnSummonRoutine();
    eng::Routine PreviewsOneByOne(std::vector<eng::SpriteRenderer*> previews, std::vector<const eng::Sprite*> pictures);
    eng::Routine SpacesChange(bool tickCross);
};
