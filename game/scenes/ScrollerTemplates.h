#pragma once

// The main menu's background scroller and its scenery piece, registered by path.
void RegisterScrollerTemplates();
