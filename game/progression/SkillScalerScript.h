#pragma once
#include "engine/core/Component.h"

// Difficulty state of the running game; GameInMotion once the game has been put in motion.
class SkillScalerScript : public eng::Component {
public:
    bool GameInMotion = false;
};
