#pragma once
#include <unordered_map>
#include <vector>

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

    void Awake() override;
    void Update() override;
    int CopiesShown() const;
    // What the copies show beside this backdrop frame.
    const eng::Sprite* WingFor(const eng::Sprite* frame) const;

private:
    eng::SpriteRenderer* source_ = nullptr;
    std::vector<eng::SpriteRenderer*> copies_;  // left, right, below, above: kMostCopiesASide of each
    std::unordered_map<const eng::Sprite*, const eng::Sprite*> wings_;  // by backdrop frame
};
