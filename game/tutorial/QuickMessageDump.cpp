#include "game/tutorial/QuickMessageDump.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/tutorial/ClassicQuickMessageScript.h"
#include "game/tutorial/TutorialArrowScript.h"

namespace {

std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string Number(float value) {
    if (!std::isfinite(value)) return "null";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", value);
    return buf;
}

std::string Pair(float x, float y) {
    std::string out = "[";
    out += Number(x);
    out += ',';
    out += Number(y);
    out += ']';
    return out;
}

std::string Arrow(const TutorialArrowScript& arrow) {
    const eng::Vec3 at = arrow.GetObject()->Position();
    return "{\"position\":" + Pair(at.x, at.y) + ",\"rotation\":" + Number(arrow.GetObject()->LocalRotation.z) +
           ",\"destination\":" + Pair(arrow.Destination.x, arrow.Destination.y) +
           ",\"eulerZ\":" + Number(arrow.EulerZ) + "}";
}

std::string Message(const ClassicQuickMessageScript& m) {
    const eng::Object& o = *m.GetObject();
    const eng::Vec3 at = o.Position();
    std::string arrows = "[";
    for (const eng::Ref<TutorialArrowScript>& arrow : m.TutorialArrowScripts) {
        if (!arrow) continue;
        if (arrows.size() > 1) arrows += ',';
        arrows += Arrow(*arrow);
    }
    arrows += ']';
    const eng::Vec2 size = m.QuickSR ? m.QuickSR->Size : eng::Vec2{};
    return "{\"text\":" + Quote(m.Message()) + ",\"shown\":" + Quote(m.QuickTM ? m.QuickTM->Text : "") +
           ",\"position\":" + Pair(at.x, at.y) + ",\"size\":" + Pair(size.x, size.y) +
           ",\"scale\":" + Number(o.LocalScale.x) + ",\"arrived\":" + (m.Arrived() ? "true" : "false") +
           ",\"leaving\":" + (m.Leaving() ? "true" : "false") + ",\"arrows\":" + arrows + "}";
}

}  // namespace

std::string DescribeQuickMessages() {
    std::string out = "[";
    for (eng::Component* c : eng::World::Current().WithRole(eng::Component::Role::Behaviour)) {
        const auto* message = dynamic_cast<const ClassicQuickMessageScript*>(c);
        if (!message || !message->Alive() || message->GetObject()->Destroying()) continue;
        if (out.size() > 1) out += ',';
        out += Message(*message);
    }
    return out + "]";
}
