#include "game/leaderboard/FittedText.h"

#include <algorithm>

#include "engine/core/Unicode.h"
#include "engine/render/TextLabel.h"

namespace {

std::string Printable(std::string_view text) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size() && characters < kLongestText;) {
        const char32_t c = eng::unicode::DecodeNext(text, i);
        if (c == eng::unicode::kInvalid || eng::unicode::IsControl(c)) continue;
        eng::unicode::AppendUtf8(out, c);
        ++characters;
    }
    return out;
}

}  // namespace

void ShowFitted(eng::TextLabel& label, std::string_view text, float size, float smallestSize, float room) {
    std::string shown = Printable(text);
    label.Size = size;
    const float width = label.WidthOf(shown);
    if (width <= room) {
        label.Text = std::move(shown);
        return;
    }
    // A hair under the exact ratio, so that rounding cannot leave it just too wide.
    label.Size = std::max(smallestSize, size * room / width * 0.999f);
    if (label.WidthOf(shown) <= room) {
        label.Text = std::move(shown);
        return;
    }
    while (!shown.empty() && label.WidthOf(shown + std::string(kEllipsis)) > room) eng::unicode::PopCharacter(shown);
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    label.Text = shown + std::string(kEllipsis);
}
