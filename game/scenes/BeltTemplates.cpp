#include "game/scenes/GameTemplates.h"

// Templates of the belt, its boxes, the warning sign and the opening animation.
void RegisterBeltTemplates() {}
