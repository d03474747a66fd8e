#pragma once

// The wipe between scenes and the level change's backdrop reveal.
void RegisterTransitionTemplates();
