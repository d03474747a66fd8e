#include "game/presentation/PresentationReport.h"

#include <cstdio>

#include "engine/core/StateReport.h"
#include "game/presentation/ScreenTransitionMasterScript.h"
#include "game/presentation/TransitionDump.h"
#include "game/presentation/TravelScrollerMasterScript.h"

std::string DescribeTravelScroller() {
    const TravelScrollerMasterScript* master = TravelScrollerMasterScript::Find();
    if (!master) return "null";
    int pieces = 0;
    float offset = 0;
    for (const eng::Ref<TravelScrollerScript>& ref : master->_TravelScrollerScripts) {
        const TravelScrollerScript* piece = ref.get();
        if (!piece) continue;
        if (pieces++ == 0) offset = piece->FlexiVec.x;
    }
    char text[128];
    std::snprintf(text, sizeof text, "{\"busy\":%s,\"scrolling\":%s,\"pieces\":%d,\"offset\":%.6g}",
                  master->Busy ? "true" : "false", master->Scrolling ? "true" : "false", pieces,
                  static_cast<double>(offset));
    return text;
}

void RegisterPresentationReport() {
    eng::StateReport& report = eng::StateReport::Get();
    report.Register(2000, "travelScroller", eng::StateReport::UnlessNull(DescribeTravelScroller));
    report.RegisterFor<ScreenTransitionMasterScript>(2100, "transition",
                                                     [](const auto&) { return DescribeTransition(); });
}
