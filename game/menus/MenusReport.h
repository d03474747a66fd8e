#pragma once
#include <string>

// The state report's title, menuOrganiser, menuButtons, infoBox and cosmetics sections, there
// while the scene has them.
void RegisterMenusReport();

// The scenario dump's view of the menu title, of the main menu's organiser, of the statistics and
// credits box and of the cosmetics display: one JSON object each, or null when the scene has none.
//   title:   busy, idling, position [x, y], alpha of background, lettering and outline, and
//            whether an outline frame shows
//   menuOrganiser: currentMenu (the screen shown, empty until the first), busy (buttons hiding or
//            showing, or the opening still running)
//   infoBox: busy, showing, dissolving, page, size [width, height], textAlpha, characterSize
std::string DescribeTitle();
std::string DescribeMenuOrganiser();
std::string DescribeInfoBox();
//   cosmetics: busy, position [x, y], and for tiles, values and spaces which look the previews
//              show: "plain", "alternative", or "changing" while a change runs through them
std::string DescribeCosmetics();
