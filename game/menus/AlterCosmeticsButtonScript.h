#pragma once
#include "engine/core/Lifetime.h"
#include "game/menus/CrateluneButtonScript.h"

class CosmeticShowScript;

// The switch of one look (0 tiles, 1 values, 2 spaces): flips it in Master, shows the change on
// the preview and saves at once; the input lock stays until the preview has finished.
class AlterCosmeticsButtonScript : public CrateluneButtonScript {
public:
    const eng::Sprite* OnUpSprite = nullptr;
    const eng::Sprite* OnDownSprite = nullptr;
    const eng::Sprite* OffUpSprite = nullptr;
    const eng::Sprite* OffDownSprite = nullptr;
    eng::Ref<CosmeticShowScript> _CosmeticShowScript;
    int CosmeticInt = -1;

    void SetSpecificCosmeticSprites(int cosmeticInt, CosmeticShowScript* cosmeticShowScript);
    void SetSpritesAccordingToBool();
    void Activate() override;

private:
    // The look's bool, or null for an unknown number or without the app-wide settings.
    bool* Look() const;
    eng::Routine ActivateRoutine();
};
