#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/SdlDraw.h"

namespace eng {

namespace {

constexpr Uint64 kLineLifetimeMs = 3000;
constexpr std::size_t kMaxFonts = 8;
constexpr int kMaxLinePixels = 256;  // larger text is scaled up from this
constexpr int kMeasurePoints = 100;

// Sizes snap to steps of about 4% so a scale tween reuses a handful of renders, not one a frame.
int LinePixels(float target) {
    const float step = std::round(std::log2(target) * 16) / 16;
    return std::clamp(static_cast<int>(std::lround(std::exp2(step))), 1, kMaxLinePixels);
}

}  // namespace

SdlText::~SdlText() {
    ClearLines();
    CloseFonts();
}

void SdlText::CloseFonts() {
    for (auto& [points, f] : fonts_) TTF_CloseFont(f.font);
    fonts_.clear();
}

void SdlText::ClearLines() {
    for (auto& [key, line] : lines_)
        if (line.texture) SDL_DestroyTexture(line.texture);
    lines_.clear();
}

void SdlText::SetFontPath(const std::string& path) {
    if (path == fontPath_) return;
    ClearLines();
    CloseFonts();
    fontPath_ = path;
    fontReported_ = false;
    heightPerPoint_ = 0;
}

void SdlText::Sweep() {
    now_ = SDL_GetTicks64();
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (now_ - it->second.lastUsed <= kLineLifetimeMs) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = lines_.erase(it);
    }
}

TTF_Font* SdlText::Open(int points) {
    if (fontPath_.empty()) return nullptr;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), points);
    if (!font) {
        if (!fontReported_) std::fprintf(stderr, "cannot open font \"%s\": %s\n", fontPath_.c_str(), TTF_GetError());
        fontReported_ = true;
        return nullptr;
    }
    if (fonts_.size() >= kMaxFonts) {
        const auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    fonts_[points] = {font, now_};
    return font;
}

TTF_Font* SdlText::FontFor(int linePixels) {
    if (heightPerPoint_ <= 0) {
        TTF_Font* probe = FontAt(kMeasurePoints);
        if (!probe) return nullptr;
        heightPerPoint_ = static_cast<float>(std::max(TTF_FontHeight(probe), 1)) / kMeasurePoints;
    }
    return FontAt(std::max(1, static_cast<int>(std::lround(linePixels / heightPerPoint_))));
}

TTF_Font* SdlText::FontAt(int points) {
    if (const auto it = fonts_.find(points); it != fonts_.end()) {
        it->second.lastUsed = now_;
        return it->second.font;
    }
    return Open(points);
}

// Measured at one large size: the width for the line height scales with it, and a line drawn at
// any size keeps the same proportions (its texture is stretched to the line height).
std::optional<float> SdlText::Width(std::string_view line, float lineHeight) {
    if (line.empty()) return 0.0f;
    TTF_Font* font = FontAt(kMeasurePoints);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h) != 0 || h <= 0) return std::nullopt;
    return static_cast<float>(w) * lineHeight / static_cast<float>(h);
}

const SdlText::Line& SdlText::LineFor(const std::string& text, int linePixels) {
    const std::string key = std::to_string(linePixels) + '\n' + text;
    if (const auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = now_;
        return it->second;
    }
    Line line{nullptr, 0, 0, now_};
    if (TTF_Font* font = FontFor(linePixels)) {
        // White glyphs: the vertex colour tints them.
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            line.texture = SDL_CreateTextureFromSurface(renderer_, s);
            line.width = s->w;
            line.height = s->h;
            SDL_FreeSurface(s);
        }
        if (line.texture) {
            SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
        }
    }
    return lines_[key] = line;
}

void SdlText::Draw(const TextRun& run, Color colour, const View& view, SdlDraw& draw) {
    const Affine& t = run.transform;
    const float target = run.size * view.pixelsPerUnit * std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
    if (!(target >= 1)) return;
    const int linePixels = LinePixels(target);
    const auto count = static_cast<float>(std::count(run.text.begin(), run.text.end(), '\n') + 1);
    const bool upright = t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0;
    const float h = run.size;

    std::size_t start = 0;
    for (int i = 0; start <= run.text.size(); ++i) {
        std::size_t end = run.text.find('\n', start);
        if (end == std::string::npos) end = run.text.size();
        const std::string text = run.text.substr(start, end - start);
        start = end + 1;
        if (text.empty()) continue;
        const Line& line = LineFor(text, linePixels);
        if (!line.texture) continue;

        const float w = static_cast<float>(line.width) * h / static_cast<float>(line.height);
        const float x0 = run.align == TextAlign::Left ? 0 : run.align == TextAlign::Centre ? -w / 2 : -w;
        const float yc = ((count - 1) / 2 - static_cast<float>(i)) * h;
        const Vec2 local[4] = {{x0, yc - h / 2}, {x0 + w, yc - h / 2}, {x0 + w, yc + h / 2}, {x0, yc + h / 2}};
        SDL_FPoint px[4];
        for (int k = 0; k < 4; ++k) px[k] = WorldToPixels(t.Apply({local[k].x, local[k].y, 0}).xy(), view);
        // Unrotated text lands on whole pixels, or filtering would blur every glyph.
        if (upright) {
            const float dx = std::round(px[3].x) - px[3].x, dy = std::round(px[3].y) - px[3].y;
            for (SDL_FPoint& p : px) p = {p.x + dx, p.y + dy};
        }
        draw.Quad(line.texture, px, UvRect{}, colour);
    }
}

}  // namespace eng
