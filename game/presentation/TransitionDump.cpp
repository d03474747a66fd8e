#include "game/presentation/TransitionDump.h"

#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/presentation/ClassicBackGroundScreenTransitionScript.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/presentation/ScreenTransitionerTwoScript.h"

namespace {

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", static_cast<double>(v));
    return text;
}

const ClassicBackGroundScreenTransitionScript* RunningReveal() {
    const auto* reveal = eng::World::Current().FindComponent<ClassicBackGroundScreenTransitionScript>();
    return reveal && reveal->Busy ? reveal : nullptr;
}

}  // namespace

std::string DescribeTransition() {
    const ScreenTransitionMasterScript* master = ScreenTransitionMasterScript::Find();
    const ScreenTransitionerTwoScript* wipe = master ? master->Wipe() : nullptr;
    std::string out = "{\"running\":";
    out += master && master->ScreenTransitioning ? "true" : "false";
    out += ",\"phase\":";
    if (wipe && wipe->ScreenTransitioningInProgress) {
        out += wipe->Closing() ? "\"closing\"" : "\"opening\"";
        const eng::Object* left = wipe->LeftScreenTrans.get();
        const eng::Object* right = wipe->RightScreenTrans.get();
        out += ",\"leftX\":" + Number(left ? left->LocalPosition.x : 0);
        out += ",\"rightX\":" + Number(right ? right->LocalPosition.x : 0);
    } else {
        out += "\"none\"";
    }
    out += ",\"reveal\":";
    if (const auto* reveal = RunningReveal())
        out += "{\"frame\":" + std::to_string(reveal->FrameIndex()) +
               ",\"frames\":" + std::to_string(reveal->TransitionSprites.size()) + "}";
    else
        out += "null";
    return out + "}";
}

bool TransitionRunning() {
    const ScreenTransitionMasterScript* master = ScreenTransitionMasterScript::Find();
    return (master && master->ScreenTransitioning) || RunningReveal();
}
