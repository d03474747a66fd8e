#pragma once
#include <string>

// The scene's menu buttons, its input lock and its hiscore label as one JSON object, for the
// scenario runner's state dump:
// {"inputLock":false,"buttons":[{"name":"MusicButtonGO","x":-1.75,"y":3.25,"busy":false,
//  "down":false,"summoning":false,"locked":false}],"hiscore":{"text":"...","busy":false}}
// "hiscore" is null when the scene has no label; "inputLock" is false when it has no lock.
std::string DescribeMenuButtons();
