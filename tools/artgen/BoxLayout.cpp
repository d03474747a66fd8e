#include "BoxLayout.h"

BoxTier TierOfArea(int area)
{
    if (area >= 36)
        return BoxTier::Diamond;
    if (area >= 25)
        return BoxTier::Red;
    if (area >= 16)
        return BoxTier::Steel;
    return BoxTier::Wooden;
}
