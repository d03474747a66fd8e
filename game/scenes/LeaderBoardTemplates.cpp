#include "game/scenes/LeaderBoardTemplates.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/common/LeaderBoardSizes.h"
#include "game/leaderboard/IndividualLeaderBoardEntryScript.h"
#include "game/leaderboard/LeaderBoardButtons.h"

namespace {

using namespace LeaderBoardSizes;
using Entry = IndividualLeaderBoardEntryScript;

// Over the rows' plates, as the menu's buttons are over its backdrop.
constexpr int kButtonOrder = 5;
// The name reads from its plate's left end; rank and score sit in their plates' middles.
constexpr float kNameInset = 0.1f;

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

// A holder with its plate `plateOffset` to its right and its text over the plate.
void Holder(eng::Object* row, const char* name, float x, const char* plate, float plateWidth, float plateOffset,
            float textX, eng::TextAlign align) {
    eng::Object* holder = New(name, row);
    holder->LocalPosition = {x, 0, 0};
    eng::Object* plateObject = New("Plate", holder);
    plateObject->LocalPosition = {plateOffset, 0, 0};
    auto* sr = plateObject->AddComponent<eng::SpriteRenderer>();
    sr->Picture = eng::AssetStore::Get().GetSprite(plate);
    sr->SortingOrder = Entry::kPlateOrder;
    sr->Size = {plateWidth, kPlateHeight};
    eng::Object* textObject = New("Text", holder);
    textObject->LocalPosition = {textX, 0, 0};
    auto* text = textObject->AddComponent<eng::TextLabel>();
    text->Size = Entry::kTextSize;
    text->SortingOrder = Entry::kTextOrder;
    text->Align = align;
}

eng::Object* IndividualEntryGO(eng::Object* parent) {
    namespace Sp = AssetNames::Sprites;
    eng::Object* row = New("IndividualEntryGO", parent);
    Holder(row, "PositionHolder", Entry::kPartX[0], Sp::LeaderBoardPositionPlate, kPositionPlateWidth, 0, 0,
           eng::TextAlign::Centre);
    Holder(row, "NameHolder", Entry::kPartX[1], Sp::LeaderBoardNamePlate, kNamePlateWidth, kNamePlateOffset,
           kNamePlateOffset - kNamePlateWidth * 0.5f + kNameInset, eng::TextAlign::Left);
    Holder(row, "ScoreHolder", Entry::kPartX[2], Sp::LeaderBoardScorePlate, kScorePlateWidth, kScorePlateOffset,
           kScorePlateOffset, eng::TextAlign::Centre);
    row->AddComponent<Entry>();
    return row;
}

// The sprite starts empty: the button shows its own pictures when it wakes.
template <class Button>
eng::Templates::Factory ButtonGO(const char* name, eng::Vec2 size) {
    return [name, size](eng::Object* parent) {
        eng::Object* button = New(name, parent);
        button->AddComponent<eng::SpriteRenderer>()->SortingOrder = kButtonOrder;
        button->AddComponent<eng::TouchArea>()->Size = size;
        button->AddComponent<Button>();
        return button;
    };
}

}  // namespace

void RegisterLeaderBoardTemplates() {
    namespace T = AssetNames::Templates;
    eng::Templates::Register(T::IndividualEntryGO, IndividualEntryGO);
    eng::Templates::Register(T::LeaderBoardBackButtonGO,
                             ButtonGO<LeaderBoardBackButtonScript>("LeaderBoardBackButtonGO", {kButton, kButton}));
    eng::Templates::Register(T::CurrentHiscoreButtonGO, ButtonGO<LeaderBoardCurrentHiscoreButtonScript>(
                                                            "CurrentHiscoreButtonGO", {kWideButtonWidth, kButton}));
    eng::Templates::Register(T::MyPositionButtonGO, ButtonGO<LeaderBoardMyPositionButtonScript>(
                                                        "MyPositionButtonGO", {kWideButtonWidth, kButton}));
    eng::Templates::Register(T::MoveLeaderBoardButtonGO,
                             ButtonGO<LeaderBoardMoveButtonScript>("MoveLeaderBoardButtonGO", {kButton, kButton}));
}
