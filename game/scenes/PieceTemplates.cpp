#include "game/scenes/GameTemplates.h"

// Templates of the pieces: tiles, playable shapes, their rotation areas and effects.
void RegisterPieceTemplates() {}
