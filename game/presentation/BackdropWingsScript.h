#pragma once
#include <array>
#include <cstddef>
#include <unordered_map>

#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
struct Sprite;
}  // namespace eng

// Fills a window wider or taller than the backdrop: mirrored copies of the backdrop's current
// frame lie beside it (or above and below it), each flipped so the seams meet edge to edge. A
// stage with a moon or a sun has a side picture without it, which the copies show instead, so
// the window shows one.
class BackdropWingsScript : public eng::Component {
public:
    // Copies on each side, enough for a window of about 8 : 1 either way.
    static constexpr int kMostCopiesASide = 4;
    static constexpr int kCopies = 4 * kMostCopiesASide;  // left, right, below and above

    void Awake() override;
    void Update() override;
    int CopiesShown() const;
    // What the copies show beside this backdrop frame.
    const eng::Sprite* WingFor(const eng::Sprite* frame);

private:
    // Copies and side pictures are made the first time a window needs them: most windows have
    // the design's own shape, and a backdrop often comes in with a screen mid-game.
    eng::SpriteRenderer* Copy(std::size_t index);

    eng::SpriteRenderer* source_ = nullptr;
    std::array<eng::SpriteRenderer*, kCopies> copies_{};  // left, right, below, above: kMostCopiesASide of each
    bool wingsRead_ = false;
    std::unordered_map<const eng::Sprite*, const eng::Sprite*> wings_;  // by backdrop frame
};
