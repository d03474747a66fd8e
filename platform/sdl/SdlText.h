#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Platform.h"

namespace eng {

class SdlDraw;

// Text runs drawn with the game's TrueType font. Each line is rendered once at the pixel size it
// shows at (so it stays crisp), kept while it is in use and dropped a few seconds after.
class SdlText {
public:
    explicit SdlText(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // Empty: no font, text is skipped.
    void SetFontPath(const std::string& path);
    // Once a frame, before drawing: frees lines that went unused.
    void Sweep();
    void Draw(const TextRun& run, Color colour, const View& view, SdlDraw& draw);
    // Drops every rendered line (a lost render device).
    void ClearLines();
    // How wide one line is drawn at a line height, in its units; nothing without a font.
    std::optional<float> Width(std::string_view line, float lineHeight);

private:
    struct Font {
        TTF_Font* font;
        Uint64 lastUsed;
    };
    struct Line {
        SDL_Texture* texture;  // null when it could not be rendered
        int width, height;
        Uint64 lastUsed;
    };
    TTF_Font* FontFor(int linePixels);
    TTF_Font* FontAt(int points);
    TTF_Font* Open(int points);
    const Line& LineFor(const std::string& text, int linePixels);
    void CloseFonts();

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool fontReported_ = false;
    float heightPerPoint_ = 0;                     // line height of the font per point, measured once
    std::unordered_map<int, Font> fonts_;          // by point size
    std::unordered_map<std::string, Line> lines_;  // by line pixels and text
    Uint64 now_ = 0;
};

}  // namespace eng
