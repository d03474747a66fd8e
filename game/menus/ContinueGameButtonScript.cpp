#include "game/menus/ContinueGameButtonScript.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/setup/ResumeMasterScript.h"

std::string ContinueGameButtonScript::Caption(const std::string& mode, int score) {
    return "Continue your game\n" + mode + "\nScore " + std::to_string(score);
}

void ContinueGameButtonScript::SetSprites() {
    const eng::Sprite* plaque = eng::AssetStore::Get().GetSprite(AssetNames::Sprites::HiscoreBacking);
    ShowSprites(plaque, plaque);
    Label = GetObject()->GetComponentInChildren<eng::TextLabel>();
    const ResumeMasterScript* keeper = ResumeMasterScript::Instance;
    if (Label && keeper && keeper->Kept) Label->Text = Caption(keeper->Kept->Mode, keeper->Kept->Score);
}

void ContinueGameButtonScript::FadeExtraStuffOut() {
    if (Label) Label->Colour.a = 0;
}

void ContinueGameButtonScript::FadeTextIn() {
    if (Label) Label->Colour.a = 1;
}

void ContinueGameButtonScript::BeforeSceneChange() {
    if (ResumeMasterScript::Instance) ResumeMasterScript::Instance->ChooseResume();
}
