#include "game/presentation/Fade.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/presentation/Mover.h"

int FadeSprite(eng::SpriteRenderer* sr, eng::Color colour, float seconds) {
    return Mover::Instance().FadeSRToColour(sr, colour, seconds);
}

int FadeText(eng::TextLabel* label, eng::Color colour, float seconds) {
    return Mover::Instance().FadeTMToColour(label, colour, seconds);
}
