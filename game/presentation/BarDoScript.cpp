#include "game/presentation/BarDoScript.h"

#include "engine/core/Object.h"

void BarDoScript::Awake() {
    const auto& children = GetObject()->Children();
    if (!children.empty()) WibletTrans = children.front();
}

void BarDoScript::AdjustWiblet(float YPosAdjust) {
    if (WibletTrans) WibletTrans->LocalPosition = {0, KnobY(YPosAdjust), 0};
}
