#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

// Fills a window wider or taller than the backdrop: mirrored copies of the backdrop's current
// frame lie beside it (or above and below it), each flipped so the seams meet edge to edge.
class BackdropWingsScript : public eng::Component {
public:
    // Copies on each side, enough for a window of about 8 : 1 either way.
    static constexpr int kMostCopiesASide = 4;

    void Awake() override;
    void Update() override;
    int CopiesShown() const;

private:
    eng::SpriteRenderer* source_ = nullptr;
    std::vector<eng::SpriteRenderer*> copies_;  // left, right, below, above: kMostCopiesASide of each
};
