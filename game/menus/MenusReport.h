#pragma once
#include <string>

// The state report's title, menuButtons, infoBox and cosmetics sections, there while the scene has them.
void RegisterMenusReport();

// The scenario dump's view of the menu title and of the statistics and credits box: one JSON
// object each, or null when the scene has none.
//   title:   busy, idling, position [x, y], alpha of background, lettering and outline, and
//            whether an outline frame shows
//   infoBox: busy, showing, dissolving, page, size [width, height], textAlpha, characterSize
std::string DescribeTitle();
std::string DescribeInfoBox();
//   cosmetics: busy, position [x, y], and for tiles, values and spaces which look the previews
//              show: "plain", "alternative", or "changing" while a change runs through them
std::string DescribeCosmetics();
