#pragma once

// The main menu's buttons, their lock and the hiscore label, registered by path.
void RegisterMenuButtonTemplates();
