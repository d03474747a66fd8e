#include "game/scenes/LeaderBoardScene.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/leaderboard/LeaderBoardManipulatorScript.h"
#include "game/leaderboard/LeaderBoardSliderScript.h"
#include "game/menus/CrateluneMenuOrganiserScript.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/scenes/PanelWidgets.h"

namespace {

// The drag area covers the ten rows, between the buttons above and below them.
constexpr eng::Vec3 kSliderAt{0, 0.25f, 0};
constexpr eng::Vec2 kSliderSize{5.0f, 5.0f};
// Under the buttons, which take their own taps.
constexpr int kSliderTouchOrder = -1;
constexpr eng::Vec3 kNoticeAt{0, 0.6f, 0};
constexpr float kNoticeLine = 0.3f;
constexpr int kNoticeOrder = 10;

}  // namespace

void BuildLeaderBoardScene() {
    eng::World& world = eng::World::Current();
    world.Find("Main Camera")->GetComponent<ScreenTransitionMasterScript>()->OpenOnStart = true;
    // The menu's own sky and landscape, so the screen reads as a page of the menu; the list
    // raises it as it starts.
    eng::Templates::Create(AssetNames::Templates::TravelLevelGO, CrateluneMenuOrganiserScript::kScrollerAt, nullptr);

    eng::TextLabel* notice = PanelWidgets::Text(LeaderBoardManipulatorScript::kNoticeObject, "", kNoticeAt, kNoticeLine,
                                                PanelWidgets::kLightText);
    notice->SortingOrder = kNoticeOrder;

    eng::Object* slider = world.CreateObject("LeaderBoardSlider");
    slider->LocalPosition = kSliderAt;
    auto* area = slider->AddComponent<eng::TouchArea>();
    area->Size = kSliderSize;
    area->Order = kSliderTouchOrder;
    slider->AddComponent<LeaderBoardSliderScript>();

    world.CreateObject("LeaderBoardManipulator")->AddComponent<LeaderBoardManipulatorScript>();
}
