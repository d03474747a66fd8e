#include "game/tutorial/TutorialReport.h"

#include <optional>

#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/tutorial/ClassicPracticeScript.h"
#include "game/tutorial/ClassicQuickMessageScript.h"
#include "game/tutorial/TutorialArrowScript.h"
#include "game/tutorial/TutorialHandScript.h"
#include "game/tutorial/TutorialRoutineScript.h"

namespace {

using eng::Json;
using eng::JsonList;

std::string Pair(float x, float y) { return JsonList().Number(x).Number(y).Close(); }

std::string Arrow(const TutorialArrowScript& arrow) {
    const eng::Vec3 at = arrow.GetObject()->Position();
    Json j;
    j.Raw("position", Pair(at.x, at.y)).Number("rotation", arrow.GetObject()->LocalRotation.z);
    j.Raw("destination", Pair(arrow.Destination.x, arrow.Destination.y)).Number("eulerZ", arrow.EulerZ);
    return j.Close();
}

std::string Message(const ClassicQuickMessageScript& m) {
    const eng::Object& o = *m.GetObject();
    const eng::Vec3 at = o.Position();
    JsonList arrows;
    for (const eng::Ref<TutorialArrowScript>& arrow : m.TutorialArrowScripts)
        if (arrow) arrows.Raw(Arrow(*arrow));
    const eng::Vec2 size = m.QuickSR ? m.QuickSR->Size : eng::Vec2{};
    Json j;
    j.String("text", m.Message()).String("shown", m.QuickTM ? m.QuickTM->Text : "");
    j.Raw("position", Pair(at.x, at.y)).Raw("size", Pair(size.x, size.y)).Number("scale", o.LocalScale.x);
    j.Bool("arrived", m.Arrived()).Bool("leaving", m.Leaving()).Raw("arrows", arrows.Close());
    return j.Close();
}

bool Shown(const ClassicQuickMessageScript* message) {
    return message && message->Alive() && !message->GetObject()->Destroying();
}

std::optional<std::string> Practice() {
    const auto* practice = eng::World::Current().FindComponent<ClassicPracticeScript>();
    if (!practice) return std::nullopt;
    const ClassicQuickMessageScript* tip = practice->_ClassicQuickMessageScript.get();
    Json j;
    j.Number("step", practice->Step()).Number("shapesAtThirdTip", practice->ShapesAtThirdTip());
    j.Raw("tip", Shown(tip) ? Json::Quote(tip->Message()) : "null");
    return j.Close();
}

std::string Hand(const TutorialHandScript& hand) {
    const eng::Vec3 at = hand.GetObject()->Position();
    Json j;
    j.String("gesture", hand.Gesture()).Raw("position", Pair(at.x, at.y));
    return j.Close();
}

std::optional<std::string> Tutorial() {
    const auto* routine = eng::World::Current().FindComponent<TutorialRoutineScript>();
    if (!routine || routine->Running().empty()) return std::nullopt;
    const TutorialHandScript* hand = routine->_TutorialHandScript.get();
    Json j;
    j.String("name", routine->Running()).Number("step", routine->Step());
    j.Raw("hand", hand && !hand->GetObject()->Destroying() ? Hand(*hand) : "null");
    return j.Close();
}

}  // namespace

std::string DescribeQuickMessages() {
    JsonList out;
    for (eng::Component* c : eng::World::Current().WithRole(eng::Component::Role::Behaviour)) {
        const auto* message = dynamic_cast<const ClassicQuickMessageScript*>(c);
        if (Shown(message)) out.Raw(Message(*message));
    }
    return out.Close();
}

void RegisterTutorialReport() {
    eng::StateReport::Get().Register(1600, "quickMessages", []() -> std::optional<std::string> {
        const std::string messages = DescribeQuickMessages();
        if (messages == "[]") return std::nullopt;
        return messages;
    });
    eng::StateReport::Get().Register(1550, "practice", Practice);
    eng::StateReport::Get().Register(1650, "tutorial", Tutorial);
}
