#pragma once
#include "engine/core/Component.h"

// The board's box, formed from a filled rectangle of tiles and smashed by a tap.
class BigBoxScript : public eng::Component {};
