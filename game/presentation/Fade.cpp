#include "game/presentation/Fade.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/presentation/Mover.h"

int FadeSprite(eng::SpriteRenderer* sr, eng::Color colour, float seconds) {
    if (Mover::Instance) return Mover::Instance->FadeSRToColour(sr, colour, seconds);
    sr->Tint = colour;
    return 0;
}

int FadeText(eng::TextLabel* label, eng::Color colour, float seconds) {
    if (Mover::Instance) return Mover::Instance->FadeTMToColour(label, colour, seconds);
    label->Colour = colour;
    return 0;
}
