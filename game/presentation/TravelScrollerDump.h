#pragma once
#include <string>

// The menu background scroller for the scenario dump: {"busy", "scrolling", "pieces", "offset"},
// offset being the first piece's distance left of its start; "null" when the scene has none.
std::string DescribeTravelScroller();
