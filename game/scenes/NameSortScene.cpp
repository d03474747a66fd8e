#include "game/scenes/NameSortScene.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/TextInputField.h"
#include "engine/input/TouchArea.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/leaderboard/NameSortMaster.h"
#include "game/scenes/PanelWidgets.h"

namespace {

constexpr eng::Vec2 kPanelSize{4.9f, 4.4f};
constexpr eng::Vec3 kFieldAt{0, 0.55f, 0};
constexpr eng::Vec2 kFieldSize{4.3f, 0.95f};
constexpr float kNameHeight = 0.42f;
// Room at each end of the field for its rounded rim and the caret.
constexpr float kNameMargin = 0.35f;
// The gold ring of the focused field shows this far around it.
constexpr float kFocusRing = 0.08f;
constexpr eng::Vec2 kButtonSize{2.2f, 0.85f};
// The longest offered name ("BoxMaster" and five digits); wide letters meet the field's width first.
constexpr std::size_t kLongestName = 14;

}  // namespace

void BuildNameSortScene() {
    using namespace PanelWidgets;
    eng::World& world = eng::World::Current();
    world.CreateObject("Main Camera")->AddComponent<eng::Camera>();

    Panel("NamePanel", AssetNames::Sprites::NameEntryPanel, {0, 0.4f, 0}, kPanelSize, kPanelOrder);
    Text(NameSortMaster::kInfoTextObject, "Choose your name\nfor the leaderboards", {0, 1.85f, 0}, 0.34f, kLightText);

    // Behind the field, just nearer than the panel: only its rim shows.
    eng::Object* ring = Panel("NameFocusRing", AssetNames::Sprites::NameEntryButton, kFieldAt + eng::Vec3{0, 0, -0.01f},
                              kFieldSize + eng::Vec2{2 * kFocusRing, 2 * kFocusRing}, kPanelOrder);
    eng::Object* field = Panel(NameSortMaster::kNameInputObject, AssetNames::Sprites::NameEntryField, kFieldAt, kFieldSize, kWidgetOrder);
    field->AddComponent<eng::TouchArea>()->Size = kFieldSize;
    auto* input = field->AddComponent<eng::TextInputField>();
    input->MaxLength = kLongestName;
    input->MaxWidth = kFieldSize.x - 2 * kNameMargin;
    input->FocusCue = ring;
    // The screen holds nothing else to type into: the name keeps the keyboard, whatever is tapped.
    input->BlurOnPressOutside = false;
    Text("Label", "", {}, kNameHeight, kLightText, field);
    Text("Hint", "6 characters or more", {0, -0.2f, 0}, 0.24f, eng::Color::Hex(0xA99CF0));

    world.CreateObject("NameSortMaster")->AddComponent<NameSortMaster>();
    TextButton("ConfirmButton", "OK", {0, -0.95f, 0}, kButtonSize,
               [] { NameSortMaster::Instance().SetNameAndChangeScene(); });
    input->OnSubmit = [](const std::string&) { NameSortMaster::Instance().SetNameAndChangeScene(); };
}
