#pragma once
#include <string>

// The scene's transitions as a JSON object for the scenario dump:
//   {"running":true,"phase":"closing","leftX":-2.5,"rightX":2.5,"reveal":null}
// "phase" is "closing", "opening" or "none" (then no panel x); "reveal" is null or
// {"frame":F,"frames":N} while a level change's backdrop reveal plays.
std::string DescribeTransition();

// Whether a wipe or a backdrop reveal still runs: a scene is not still until both are done.
bool TransitionRunning();
