#include "game/menus/DescribeMenuButtons.h"

#include <cstdio>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/menus/ClassicHiscoreScript.h"
#include "game/menus/CrateluneBusyScript.h"
#include "game/menus/CrateluneButtonScript.h"

namespace {

std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (ch == '\n') {
            out += "\\n";
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

const char* Bool(bool value) { return value ? "true" : "false"; }

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", static_cast<double>(value));
    return text;
}

std::string DescribeButton(const CrateluneButtonScript& button) {
    const eng::Vec3 at = button.GetObject()->Position();
    return "{\"name\":" + Quote(button.GetObject()->Name) + ",\"x\":" + Number(at.x) + ",\"y\":" + Number(at.y) +
           ",\"busy\":" + Bool(button.Busy) + ",\"down\":" + Bool(button.ButtonDown) +
           ",\"summoning\":" + Bool(button.Summoning) + ",\"locked\":" + Bool(button.Locked) + "}";
}

}  // namespace

std::string DescribeMenuButtons() {
    const eng::World& world = eng::World::Current();
    const CrateluneBusyScript* lock = CrateluneBusyScript::Find();
    std::string buttons;
    for (const eng::Component* component : world.WithRole(eng::Component::Role::Behaviour)) {
        const auto* button = dynamic_cast<const CrateluneButtonScript*>(component);
        if (!button || button->GetObject()->Destroying()) continue;
        if (!buttons.empty()) buttons += ",";
        buttons += DescribeButton(*button);
    }
    std::string hiscore = "null";
    if (const auto* label = world.FindComponent<ClassicHiscoreScript>(); label && label->HiscoreTM)
        hiscore = "{\"text\":" + Quote(label->HiscoreTM->Text) + ",\"busy\":" + Bool(label->Busy) + "}";
    return std::string("{\"inputLock\":") + Bool(lock && lock->Busy) + ",\"buttons\":[" + buttons +
           "],\"hiscore\":" + hiscore + "}";
}
