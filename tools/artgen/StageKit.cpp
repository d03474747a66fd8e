#include "StageKit.h"

static Shape Whole(const Canvas& c)
{
    return RoundRectEdges(-2.0f, -2.0f, float(c.Width()) + 2.0f, float(c.Height()) + 2.0f, 0.0f);
}

void FillSky(Canvas& c, const std::vector<std::pair<float, Color>>& stops)
{
    c.Fill(Whole(c), [&stops](Vec2 p) {
        const float y = kStage.halfHeight - p.y / kPixelsPerUnit;
        if (y >= stops.front().first)
            return stops.front().second;
        for (size_t i = 1; i < stops.size(); ++i) {
            if (y >= stops[i].first) {
                const float t = (stops[i - 1].first - y) / (stops[i - 1].first - stops[i].first);
                return Mix(stops[i - 1].second, stops[i].second, SmoothStep(0.0f, 1.0f, t));
            }
        }
        return stops.back().second;
    });
}

Shape BelowCurve(std::function<float(float)> top, float highest)
{
    const float width = kStage.PixelWidth(), height = kStage.PixelHeight();
    return {[top = std::move(top)](Vec2 p) {
                const float x = p.x / kPixelsPerUnit - kStage.halfWidth;
                const float dx = 1.0f / kPixelsPerUnit;
                const float y = kStage.P(0.0f, top(x)).y;
                const float slope = (kStage.P(0.0f, top(x + dx)).y - kStage.P(0.0f, top(x - dx)).y) * 0.5f;
                return (y - p.y) / std::sqrt(1.0f + slope * slope);
            },
            Rect{-2.0f, kStage.P(0.0f, highest).y, width + 2.0f, height + 2.0f}};
}

void DrawGlow(Canvas& c, float x, float y, float radius, Color colour, float alpha)
{
    const Vec2 p = kStage.P(x, y);
    const float r = WorldFrame::L(radius);
    c.Fill(Circle(p, r), [=](Vec2 q) {
        const float t = 1.0f - Clamp01(Length(q - p) / r);
        return WithAlpha(colour, alpha * t * t);
    });
}

float Wave(float phase, float offset, int turns)
{
    return std::sin(2.0f * kPi * (phase * float(turns) + offset));
}
