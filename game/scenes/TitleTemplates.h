#pragma once

// The menu's title and its statistics and credits box.
void RegisterTitleTemplates();
