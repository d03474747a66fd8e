#include "game/boxes/BoxesReport.h"

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/StateReport.h"
#include "game/boxes/BigBoxScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/boxes/ScoreScript.h"

namespace {

using eng::Json;
using eng::JsonList;

std::string List(const std::vector<int>& numbers) {
    JsonList out;
    for (const int n : numbers) out.Number(n);
    return out.Close();
}

std::string Boxes(const BoxCheckerScript& checker) {
    JsonList out;
    for (const auto& entry : checker.BigBoxList) {
        BigBoxScript* box = entry.get();
        if (!box) continue;
        const BigBoxTextClass& value = box->GetBigBoxTextClass();
        const Vec2Int anchor = box->GetCoordVec2();
        Json j;
        j.Raw("anchor", List({anchor.x, anchor.y}));
        j.Number("width", box->Width).Number("height", box->Height).String("name", box->GetBigBoxName());
        j.Number("value", value.GetBoxScore())
            .Number("basePoints", value.BasePoints)
            .Raw("multipliers", List(value.OtherMultipliers));
        j.String("tier", box->Tier().name);
        out.Raw(j.Close());
    }
    return out.Close();
}

}  // namespace

void RegisterBoxesReport() {
    eng::StateReport& report = eng::StateReport::Get();
    report.RegisterFor<ScoreScript>(900, "score", [](const auto& s) { return Json::NumberValue(s.ActualScore); });
    report.RegisterFor<BoxCheckerScript>(1000, "boxes", Boxes);
}
