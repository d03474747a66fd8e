#pragma once
#include <string>

// The state report's travelScroller and transition sections, there while the scene has a
// scroller or a transition master.
void RegisterPresentationReport();


// The menu background scroller for the scenario dump: {"busy", "scrolling", "pieces", "offset"},
// offset being the first piece's distance left of its start; "null" when the scene has none.
std::string DescribeTravelScroller();
