#include "Style.h"

Paint VerticalGradient(const Shape& s, Color top, Color bottom)
{
    return Linear({0.0f, s.bounds.y0}, {0.0f, s.bounds.y1}, top, bottom);
}

void DrawPanel(Canvas& c, const Shape& s, const PanelLook& look)
{
    if (look.shadowBlur > 0.0f)
        c.Fill(Move(s, look.shadowOffset), Solid(look.shadow), look.shadowBlur);
    c.Fill(s, Solid(look.rim));
    const Shape body = Grow(s, -look.rimWidth);
    c.Fill(body, VerticalGradient(body, look.top, look.bottom));
    c.InnerEdge(body, {0.0f, look.bevel}, look.bevel, look.light);
    c.InnerEdge(body, {0.0f, -look.bevel}, look.bevel, look.shade);
}

void DrawRecess(Canvas& c, const Shape& s, const RecessLook& look)
{
    c.Fill(s, VerticalGradient(s, look.top, look.bottom));
    c.InnerEdge(s, {0.0f, look.depth}, look.depth * 1.5f, look.shadow);
    c.InnerEdge(s, {0.0f, -look.lipWidth}, look.lipWidth, look.lip);
}

Shape Sparkle(Vec2 centre, float r, float w)
{
    std::vector<Vec2> pts;
    for (int i = 0; i < 8; ++i) {
        const float a = kPi * float(i) / 4.0f + kPi * 0.5f;
        const float radius = (i % 2 == 0) ? r : w;
        pts.push_back({centre.x + std::cos(a) * radius, centre.y - std::sin(a) * radius});
    }
    return Polygon(std::move(pts));
}
