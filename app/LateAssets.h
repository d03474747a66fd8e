#pragma once

namespace eng {
class Engine;
}

// The browser page's assets come in two packages: the first holds what the opening scene shows
// and plays, the rest arrives after the first frame. Meanwhile the store does not take what is not
// there yet as missing, and a change to any other scene waits, the scene before it still on show
// (the opening has faded its title out by then).
void AwaitLateAssets(eng::Engine& engine);
// The rest is there: every scene may load, and every asset is read ahead as at a desktop start.
void LateAssetsArrived(eng::Engine& engine);
