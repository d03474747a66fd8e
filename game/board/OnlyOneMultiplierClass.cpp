#include "game/board/OnlyOneMultiplierClass.h"

#include <algorithm>

ShapeGrid& OnlyOneMultiplierClass::MakeSureThereIsOnlyOneMultiplier(ShapeGrid& ValueInts,
                                                                    int MultipliersAllowed) const {
    int count = 0;
    int highest = 0;
    for (int x = 0; x < ValueInts.Width(); ++x)
        for (int y = 0; y < ValueInts.Height(); ++y)
            if (ValueInts.At(x, y) >= kFirstMultiplier) {
                ++count;
                highest = std::max(highest, ValueInts.At(x, y));
            }
    if (count <= MultipliersAllowed) return ValueInts;

    for (int v = highest; v >= kFirstMultiplier; --v)
        for (int x = 0; x < ValueInts.Width(); ++x)
            for (int y = 0; y < ValueInts.Height(); ++y) {
                int& cell = ValueInts.At(x, y);
                if (cell != v) continue;
                if (MultipliersAllowed <= 0)
                    cell = v + kPointsStepFromMultiplier;
                else
                    --MultipliersAllowed;
            }
    return ValueInts;
}
