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
constexpr eng::Vec2 kFieldSize{4.3f, 0.95f};
constexpr eng::Vec2 kButtonSize{2.2f, 0.85f};
// The longest offered name ("BoxMaster" and five digits), and it still fits the field.
constexpr std::size_t kLongestName = 14;

}  // namespace

void BuildNameSortScene() {
    using namespace PanelWidgets;
    eng::World& world = eng::World::Current();
    world.CreateObject("Main Camera")->AddComponent<eng::Camera>();

    Panel("NamePanel", AssetNames::Sprites::NameEntryPanel, {0, 0.4f, 0}, kPanelSize, kPanelOrder);
    Text(NameSortMaster::kInfoTextObject, "Choose your name\nfor the leaderboards", {0, 1.85f, 0}, 0.34f,
         kLightText);

    eng::Object* field = Panel(NameSortMaster::kNameInputObject, AssetNames::Sprites::NameEntryField, {0, 0.55f, 0},
                               kFieldSize, kWidgetOrder);
    field->AddComponent<eng::TouchArea>()->Size = kFieldSize;
    auto* input = field->AddComponent<eng::TextInputField>();
    input->MaxLength = kLongestName;
    Text("Label", "", {}, 0.42f, kLightText, field);
    Text("Hint", "6 characters or more", {0, -0.2f, 0}, 0.24f, eng::Color::Hex(0xA99CF0));

    NameSortMaster* master = world.CreateObject("NameSortMaster")->AddComponent<NameSortMaster>();
    TextButton("ConfirmButton", "OK", {0, -0.95f, 0}, kButtonSize, [master] { master->SetNameAndChangeScene(); });
    input->OnSubmit = [master](const std::string&) { master->SetNameAndChangeScene(); };
}
