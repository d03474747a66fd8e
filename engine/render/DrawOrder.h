#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace eng {

class Renderer;
class World;

// The world's renderers kept back to front from frame to frame: by sorting order, then depth
// (farther first), then creation. Each frame only what moved is moved: a frame where nothing
// changed costs one pass, and a few changes cost a few shifts.
class DrawOrder {
public:
    // Brings the order up to date with `world` and adds the visible renderers' items to `list`
    // back to front, as a full sort of every item by the same keys would place them.
    void Build(const World& world, DrawList& list);
    // Forgets every renderer (their world is going).
    void Clear();

private:
    struct Entry {
        int sortingOrder;
        float depth;
        std::uint64_t created;
        const Renderer* renderer;
        bool visible;
        bool mayLeaveKeys;  // its items are checked against its keys
    };
    void FollowMembership(const World& world);
    void ForgetGone(const std::vector<Component*>& renderers, std::size_t stayed);
    void Reorder();
    void SortItems(DrawList& list) const;

    std::vector<Entry> entries_;  // sorted by the keys each held when last visible
    std::uint64_t membershipStamp_ = 0;
    std::uint64_t newestCreated_ = 0;
    std::size_t newcomers_ = 0;  // at the back of entries_ this frame, not yet in place
    // Creation numbers of the renderers in entries_, in creation order as the world lists them.
    std::vector<std::uint64_t> known_;
    // Scratch, kept so that a warm frame allocates nothing.
    std::vector<std::uint64_t> gone_;  // creation numbers of the renderers gone this frame
    // Creation numbers (never 0) to look up at once: each entry is checked against the gone.
    class CreationSet {
    public:
        void Fill(const std::vector<std::uint64_t>& numbers);
        bool Contains(std::uint64_t n) const;

    private:
        std::size_t Slot(std::uint64_t n) const {
            return static_cast<std::size_t>((n * 0x9E3779B97F4A7C15ULL) >> (64 - bits_));
        }
        std::vector<std::uint64_t> slots_;  // open addressing; 0 is empty
        int bits_ = 1;
    };
    CreationSet goneSet_;
    std::vector<Entry> newcomerScratch_;
    struct Run {
        std::uint32_t firstItem;
        std::uint64_t created;
    };
    std::vector<Run> runs_;  // each visible renderer's first item, for a full sort of the items
};

}  // namespace eng
