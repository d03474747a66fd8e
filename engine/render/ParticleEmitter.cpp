#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {
constexpr float kRadians = 3.14159265358979f / 180.f;
// A zero or negative duration would make the cycle loop forever within one frame.
constexpr float kShortestCycle = 1e-3f;

// Every emitter gets its own stream; the sequence of seeds is fixed, so effects look the same
// from run to run without touching the game's generator.
std::uint64_t g_seedSequence = 0x2545F4914F6CDD1DULL;

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

Vec2 Normalised(Vec2 v, Vec2 fallback) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 1e-6f ? v * (1 / len) : fallback;
}
}  // namespace

ParticleEmitter::ParticleEmitter() : rng_(SplitMix(g_seedSequence)) {}

ParticleEmitter::~ParticleEmitter() {
    auto& spare = SpareStorage();
    if (particles_.capacity() == 0 || particles_.capacity() > kLargestSpareStorage ||
        spare.size() >= kSpareStorageCount)
        return;
    particles_.clear();
    spare.push_back(std::move(particles_));
}

std::vector<std::vector<ParticleEmitter::Particle>>& ParticleEmitter::SpareStorage() {
    // Never destroyed: an emitter may go after static destruction has begun.
    static auto* spare = new std::vector<std::vector<Particle>>();
    return *spare;
}

void ParticleEmitter::FreeSpareStorage() { std::vector<std::vector<Particle>>().swap(SpareStorage()); }

void ParticleEmitter::StockSpareStorage(std::span<const std::size_t> capacities) {
    if (!MoveParticles) return;  // particles kept as lifetimes need none of it
    auto& spare = SpareStorage();
    std::vector<char> claimed(spare.size() + capacities.size(), 0);
    for (const std::size_t wanted : capacities) {
        const std::size_t capacity = std::min(wanted, kLargestSpareStorage);
        if (capacity == 0) continue;
        bool held = false;
        for (std::size_t i = 0; i < spare.size() && !held; ++i) {
            if (claimed[i] || spare[i].capacity() < capacity) continue;
            claimed[i] = 1;
            held = true;
        }
        if (held || spare.size() >= kSpareStorageCount) continue;
        claimed[spare.size()] = 1;
        spare.emplace_back().reserve(capacity);
    }
}

float ParticleEmitter::Uniform() {
    // xorshift64*: small, fast and plenty for looks.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    const std::uint64_t out = rng_ * 0x2545F4914F6CDD1DULL;
    return static_cast<float>(out >> 40) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Awake() {
    ReserveForItsEffect();
    playing_ = PlayOnAwake;
}

void ParticleEmitter::Start() {
    // PlayOnAwake may have been switched after AddComponent ran Awake.
    if (!controlled_) playing_ = PlayOnAwake;
}

void ParticleEmitter::Play() {
    controlled_ = true;
    playing_ = true;
    clock_ = 0;
    rateDebt_ = 0;
}

void ParticleEmitter::Stop(bool clear) {
    controlled_ = true;
    playing_ = false;
    rateDebt_ = 0;
    if (clear) {
        particles_.clear();
        unseenBatches_.clear();
        unseenLifetimes_.clear();
    }
}

std::size_t ParticleEmitter::Capacity() const { return static_cast<std::size_t>(std::max(MaxParticles, 0)); }

void ParticleEmitter::ReserveForItsEffect() {
    // Room for what the effect puts out at once, not for MaxParticles: effects are made in play,
    // a few at a time, and 500 particles' room each would be 34 KB from the heap's slow path.
    std::size_t expected = 0;
    for (const Burst& b : Bursts) expected += static_cast<std::size_t>(std::max(b.count, 0));
    const float fromRate = std::max(RateOverTime, 0.f) * std::max(StartLifetime.max, 0.f);
    if (fromRate < static_cast<float>(Capacity())) expected += static_cast<std::size_t>(std::ceil(fromRate));
    expected = std::min(expected, Capacity());
    if (expected == 0) return;
    if (!MoveParticles) {
        unseenLifetimes_.reserve(expected);
        return;
    }
    if (particles_.capacity() >= expected) return;
    // The smallest spare that holds the effect.
    auto& spare = SpareStorage();
    auto best = spare.end();
    for (auto it = spare.begin(); it != spare.end(); ++it)
        if (it->capacity() >= expected && (best == spare.end() || it->capacity() < best->capacity())) best = it;
    if (best == spare.end()) {
        particles_.reserve(expected);
        return;
    }
    best->insert(best->end(), particles_.begin(), particles_.end());
    particles_.swap(*best);
    spare.erase(best);
}

void ParticleEmitter::Emit(int count) {
    engaged_ = true;
    const std::size_t cap = Capacity();
    const Affine toWorld = SpawnTransform();
    for (int i = 0; i < count && ParticleCount() < cap; ++i) SpawnOne(toWorld);
}

Affine ParticleEmitter::SpawnTransform() const {
    // A simulation places no particles, so it skips working out the emitter's place.
    return MoveParticles ? GetObject()->LocalToWorld() : Affine{};
}

void ParticleEmitter::SpawnOne(const Affine& toWorld) {
    // The draws come first, in one order, so that a particle lives as long in a simulation,
    // which skips the rest, as in a drawn game.
    const float boxX = Uniform(), boxY = Uniform(), boxZ = Uniform();
    const float angleDraw = Uniform();
    const float speed = Pick(StartSpeed);
    const float lifetime = std::max(Pick(StartLifetime), 0.f);
    const float size = Pick(StartSize);
    const float rotation = Pick(StartRotation);
    const float angularVelocity = Pick(AngularVelocity);
    if (!MoveParticles) {
        AddUnseen(lifetime);
        return;
    }
    Particle& p = particles_.emplace_back();
    p.lifetime = lifetime;
    p.size = size;
    p.rotation = rotation;
    p.angularVelocity = angularVelocity;
    p.colour = StartColour;

    const Vec3 local =
        ShapeOffset + Vec3{(boxX - 0.5f) * ShapeScale.x, (boxY - 0.5f) * ShapeScale.y, (boxZ - 0.5f) * ShapeScale.z};
    Vec2 dir;
    if (DirectionMode == Direction::ConeUp) {
        const float angle = (90 + (angleDraw - 0.5f) * ConeSpread) * kRadians;
        dir = {std::cos(angle), std::sin(angle)};
    } else {
        const float angle = angleDraw * 360 * kRadians;
        dir = Normalised((local - ShapeOffset).xy(), {std::cos(angle), std::sin(angle)});
    }
    if (SimulationSpace == Space::World) {
        p.position = toWorld.Apply(local);
        // The emitter's turn steers the particles; its scale shapes the box, not the speed.
        dir = Normalised(toWorld.ApplyVector(dir), dir);
    } else {
        p.position = local;
    }
    p.velocity = {dir.x * speed, dir.y * speed, 0};
}

void ParticleEmitter::AddUnseen(float lifetime) {
    // A particle emitted now has the age of the last batch only if that batch has not aged yet.
    if (unseenBatches_.empty() || unseenBatches_.back().age != 0) unseenBatches_.push_back({});
    UnseenBatch& batch = unseenBatches_.back();
    const auto first = unseenLifetimes_.end() - static_cast<std::ptrdiff_t>(batch.count);
    unseenLifetimes_.insert(std::upper_bound(first, unseenLifetimes_.end(), lifetime, std::greater<>()), lifetime);
    ++batch.count;
}

void ParticleEmitter::AgeUnseen(float dt) {
    // Each batch loses its shortest lifetimes, at its end; what is left closes up, oldest first.
    std::size_t read = 0, write = 0, keptBatches = 0;
    for (UnseenBatch& batch : unseenBatches_) {
        batch.age += dt;
        std::size_t alive = batch.count;
        while (alive > 0 && batch.age >= unseenLifetimes_[read + alive - 1]) --alive;
        if (write != read)
            std::copy_n(unseenLifetimes_.begin() + static_cast<std::ptrdiff_t>(read), alive,
                        unseenLifetimes_.begin() + static_cast<std::ptrdiff_t>(write));
        read += batch.count;
        write += alive;
        batch.count = alive;
        if (alive > 0) unseenBatches_[keptBatches++] = batch;
    }
    unseenLifetimes_.resize(write);
    unseenBatches_.resize(keptBatches);
}

void ParticleEmitter::Simulate(float dt) {
    if (!unseenBatches_.empty()) AgeUnseen(dt);
    if (particles_.empty()) return;
    const auto dead = [](const Particle& p) { return p.age >= p.lifetime; };
    Vec3 gravity = Gravity;
    if (SimulationSpace == Space::Local) {
        // Gravity pulls down in the world whichever way the emitter is turned.
        const Affine toLocal = GetObject()->LocalToWorld().Inverse();
        const Vec2 g = toLocal.ApplyVector(Gravity.xy());
        gravity = {g.x, g.y, Gravity.z * toLocal.sz};
    }
    const float keep = std::exp(-std::max(Drag, 0.f) * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Removing in place keeps the oldest-first order without allocating.
    std::erase_if(particles_, dead);
}

void ParticleEmitter::AdvanceCycle(float dt) {
    if (!playing_) return;
    engaged_ = true;
    const float duration = std::max(Duration, kShortestCycle);
    const Affine toWorld = SpawnTransform();
    const std::size_t cap = Capacity();
    const auto spawn = [&](int count) {
        for (int i = 0; i < count && ParticleCount() < cap; ++i) SpawnOne(toWorld);
    };

    float remaining = dt;
    while (remaining > 0) {
        const float left = std::max(duration - clock_, 0.f);  // Duration may shrink mid-cycle
        const bool cycleEnds = remaining >= left;
        const float step = cycleEnds ? left : remaining;
        const float end = cycleEnds ? duration : clock_ + step;
        for (const Burst& b : Bursts)
            if (b.time >= clock_ && (b.time < end || (cycleEnds && b.time <= duration))) spawn(b.count);

        rateDebt_ += std::max(RateOverTime, 0.f) * step;
        const float whole = std::floor(rateDebt_);
        rateDebt_ -= whole;
        spawn(static_cast<int>(whole));

        remaining -= step;
        clock_ = end;
        if (!cycleEnds) continue;
        clock_ = 0;
        if (!Looping) {
            playing_ = false;
            rateDebt_ = 0;
            return;
        }
    }
}

void ParticleEmitter::Update() {
    const float dt = Time::DeltaTime();
    Simulate(dt);
    AdvanceCycle(dt);
    if (DestroyWhenDone && engaged_ && !IsAlive()) Destroy(GetObject());
}

void ParticleEmitter::Emit(DrawList& list) const {
    if (!Picture || particles_.empty()) return;
    const float aspect = Picture->height > 0 ? Picture->width / Picture->height : 1;
    const Affine toWorld = GetObject()->LocalToWorld();
    const float localTurn = std::atan2(toWorld.b, toWorld.a) / kRadians;
    for (const Particle& p : particles_) {
        const float u = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1;
        const Color colour = EndColour ? Lerp(p.colour, *EndColour, u) : p.colour;
        if (colour.a <= 0) continue;  // faded out: nothing to draw, as SpriteRenderer does
        const float h = p.size * Lerp(StartSizeMultiplier, EndSizeMultiplier, u);
        const float w = h * aspect;
        Vec3 at = p.position;
        float turn = p.rotation;
        if (SimulationSpace == Space::Local) {
            at = toWorld.Apply(p.position);
            turn += localTurn;
        }
        const Affine t = Affine::TRS(at, {0, 0, turn}, {1, 1, 1});
        EmitSpriteQuad(list, *Picture, t, -w / 2, -h / 2, w / 2, h / 2, 0, 0, Picture->width, Picture->height, colour,
                       SortingOrder);
    }
}

}  // namespace eng
