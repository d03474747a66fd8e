#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

template <class T>
bool Before(const T& a, const T& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.created < b.created;
}

// Beyond this many shifts per renderer the order was shaken up (a scene change, a whole layer
// moved): sorting from scratch is cheaper than carrying on.
constexpr std::size_t kShiftsPerEntry = 4;

}  // namespace

void DrawOrder::CreationSet::Fill(const std::vector<std::uint64_t>& numbers) {
    bits_ = 1;
    while ((std::size_t{1} << bits_) < 2 * numbers.size()) ++bits_;
    slots_.assign(std::size_t{1} << bits_, 0);
    const std::size_t mask = slots_.size() - 1;
    for (const std::uint64_t n : numbers) {
        std::size_t i = Slot(n);
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = n;
    }
}

bool DrawOrder::CreationSet::Contains(std::uint64_t n) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Slot(n); slots_[i] != 0; i = (i + 1) & mask)
        if (slots_[i] == n) return true;
    return false;
}

void DrawOrder::Clear() {
    entries_.clear();
    known_.clear();
    membershipStamp_ = 0;
    newestCreated_ = 0;
}

void DrawOrder::FollowMembership(const World& world) {
    newcomers_ = 0;
    const std::uint64_t stamp = world.RoleStamp(Component::Role::Renderer);
    if (stamp == membershipStamp_) return;
    membershipStamp_ = stamp;
    const std::vector<Component*>& renderers = world.WithRole(Component::Role::Renderer);  // creation order
    // Those made since the last frame are the newest, at the back.
    std::size_t first = renderers.size();
    while (first > 0 && renderers[first - 1]->CreationNumber() > newestCreated_) --first;
    if (known_.size() != first) ForgetGone(renderers, first);
    for (std::size_t i = first; i < renderers.size(); ++i) {
        const auto* r = static_cast<const Renderer*>(renderers[i]);
        known_.push_back(r->CreationNumber());
        entries_.push_back({r->SortingOrder, r->GetObject()->LocalToWorld().tz, r->CreationNumber(), r, false,
                            r->ItemsMayLeaveItsKeys()});
    }
    newcomers_ = renderers.size() - first;
    if (!known_.empty()) newestCreated_ = known_.back();
}

void DrawOrder::ForgetGone(const std::vector<Component*>& renderers, std::size_t stayed) {
    // Those that stayed are in the same order in both lists: one walk tells the gone apart.
    gone_.clear();
    std::size_t kept = 0;
    for (const std::uint64_t n : known_) {
        if (kept < stayed && renderers[kept]->CreationNumber() == n)
            known_[kept++] = n;
        else
            gone_.push_back(n);
    }
    known_.resize(kept);
    goneSet_.Fill(gone_);
    std::erase_if(entries_, [&](const Entry& e) { return goneSet_.Contains(e.created); });
}

void DrawOrder::Reorder() {
    const auto settled = entries_.end() - static_cast<std::ptrdiff_t>(newcomers_);
    // Insertion sort of those already placed: one pass when nothing moved; one that did is
    // looked for among those before it (in order already) and the ones it passes move up at once.
    const std::size_t budget = kShiftsPerEntry * entries_.size();
    std::size_t shifts = 0;
    for (auto it = entries_.begin() + (entries_.empty() ? 0 : 1); it < settled; ++it) {
        if (!Before(*it, *(it - 1))) continue;
        const Entry moving = *it;
        const auto to = std::upper_bound(entries_.begin(), it - 1, moving, Before<Entry>);
        std::move_backward(to, it, it + 1);
        *to = moving;
        shifts += static_cast<std::size_t>(it - to);
        if (shifts > budget) {
            std::sort(entries_.begin(), settled, Before<Entry>);
            break;
        }
    }
    if (newcomers_ == 0) return;
    // Newcomers (a whole template at a time) are sorted among themselves, then each, the last
    // first, is put in its place: only the entries behind it move, and only once.
    std::sort(settled, entries_.end(), Before<Entry>);
    newcomerScratch_.assign(settled, entries_.end());
    auto placedEnd = settled;
    auto out = entries_.end();
    for (auto n = newcomerScratch_.rbegin(); n != newcomerScratch_.rend(); ++n) {
        const auto at = std::upper_bound(entries_.begin(), placedEnd, *n, Before<Entry>);
        out = std::move_backward(at, placedEnd, out);
        *--out = *n;
        placedEnd = at;
    }
}

void DrawOrder::Build(const World& world, DrawList& list) {
    list.Clear();
    const Object::FrozenTransforms frozen;  // renderers only read the scene
    FollowMembership(world);
    // Hidden renderers keep the keys they last had: the visible ones stay in order among them.
    for (Entry& e : entries_) {
        const Object* o = e.renderer->GetObject();
        e.visible = e.renderer->Enabled && !o->Destroying() && o->ActiveInHierarchy();
        if (!e.visible) continue;
        e.sortingOrder = e.renderer->SortingOrder;
        e.depth = o->LocalToWorld().tz;
    }
    Reorder();

    bool itemsKeyed = true;  // every item has its renderer's sorting order and depth
    runs_.clear();
    for (const Entry& e : entries_) {
        if (!e.visible) continue;
        const std::size_t first = list.items.size();
        e.renderer->Emit(list);
        if (list.items.size() == first) continue;
        runs_.push_back({static_cast<std::uint32_t>(first), e.created});
        if (!e.mayLeaveKeys) continue;
        for (std::size_t i = first; i < list.items.size(); ++i)
            itemsKeyed = itemsKeyed && list.items[i].sortingOrder == e.sortingOrder && list.items[i].depth == e.depth;
    }
    // Particles spawned at another depth than their emitter's are placed one by one.
    if (!itemsKeyed) SortItems(list);
}

void DrawOrder::SortItems(DrawList& list) const {
    list.keys.clear();
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const std::size_t end = r + 1 < runs_.size() ? runs_[r + 1].firstItem : list.items.size();
        for (std::size_t i = runs_[r].firstItem; i < end; ++i)
            list.keys.push_back(
                {list.items[i].sortingOrder, list.items[i].depth, runs_[r].created, static_cast<std::uint32_t>(i)});
    }
    // Within one renderer the items keep the order it emitted them in.
    std::sort(list.keys.begin(), list.keys.end(), [](const DrawList::SortKey& a, const DrawList::SortKey& b) {
        return Before(a, b) || (!Before(b, a) && a.index < b.index);
    });
    list.scratch.clear();
    for (const auto& k : list.keys) list.scratch.push_back(list.items[k.index]);
    list.items.swap(list.scratch);
}

}  // namespace eng
