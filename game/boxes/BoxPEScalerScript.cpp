#include "game/boxes/BoxPEScalerScript.h"

void BoxPEScalerScript::SetSizeAndBurst(eng::Vec3, eng::Vec3) {}
