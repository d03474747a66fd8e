#pragma once

// A menu of the scene is still acting on a tap: the scene's input lock is held (a button's
// action, a screen switch, a star being collected), the main menu is still coming in or is
// hiding or showing buttons, or the achievement menu is opening or closing.
bool MenuAtWork();
