#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TextAlign { Left, Centre, Right };

// One thing to draw, in world units. Sprites are textured quads; text is laid out by the platform.
struct DrawItem {
    enum class Kind : std::uint8_t { Sprite, Text };
    Kind kind = Kind::Sprite;
    int sortingOrder = 0;
    float depth = 0;  // world z: larger is farther, drawn first within a sorting order
    Color color;
    // Sprite: image id of the AssetStore and the source rectangle in image pixels (y down).
    int image = -1;
    float srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    // Corners in world space: bottom-left, bottom-right, top-right, top-left. With a flip the
    // source rectangle is mirrored onto them.
    Vec2 corners[4];
    bool flipX = false, flipY = false;
    // A mask sprite is not drawn itself: the frame's masks together mark where sprites that are
    // visible inside a mask may show.
    enum class Masking : std::uint8_t { None, Mask, VisibleInsideMask };
    Masking masking = Masking::None;
    // Text: index into DrawList::texts.
    int text = -1;
};

struct TextRun {
    std::string text;
    float size = 0.5f;  // line height in world units before the object's scale
    TextAlign align = TextAlign::Centre;
    Affine transform;  // places the text's anchor (its centre line at the alignment edge)
};

struct DrawList {
    std::vector<DrawItem> items;  // sorted back to front once built
    std::vector<TextRun> texts;
    void Clear() {
        items.clear();
        texts.clear();
    }
    // Room for `count` items, written once: the first frame whose effects draw that many neither
    // grows the list nor touches fresh memory.
    void ReserveItems(std::size_t count) {
        if (items.capacity() >= count) return;
        const std::size_t kept = items.size();
        items.resize(count);
        items.resize(kept);
    }

    // Reused between frames so that building the list allocates nothing once warm.
    struct SortKey {
        int sortingOrder;
        float depth;
        std::uint64_t created;  // of the item's renderer
        std::uint32_t index;
    };
    std::vector<SortKey> keys;
    std::vector<DrawItem> scratch;
};

}  // namespace eng
