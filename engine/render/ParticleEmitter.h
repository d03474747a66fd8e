#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"

namespace eng {

// Sprite particles: bursts, sparkles, dust. Randomness comes from the emitter's own generator,
// never from eng::Random, so a seeded game replays the same whatever effects play.
class ParticleEmitter : public Renderer {
public:
    // Fired once per cycle when the cycle's clock passes `time` (seconds from the cycle start).
    struct Burst {
        float time = 0;
        int count = 0;
    };
    // Each new particle picks a value uniformly in [min, max].
    struct Range {
        float min = 0, max = 0;
    };
    enum class Direction {
        Outward,  // away from the shape centre (any way in the plane when spawned right on it)
        ConeUp,   // around the emitter's local +y, within ConeSpread
    };
    enum class Space {
        World,  // particles stay where they were emitted when the emitter moves
        Local,  // particles ride along with the emitter
    };

    const Sprite* Picture = nullptr;  // drawn centred, StartSize tall, keeping its aspect
    float Duration = 1;
    bool Looping = false;
    bool PlayOnAwake = true;
    float RateOverTime = 0;  // particles per second while playing
    std::vector<Burst> Bursts;

    // A box in the emitter's local space; spawns fall uniformly inside it. Zero scale is a point.
    Vec3 ShapeOffset;
    Vec3 ShapeScale;

    Range StartLifetime{1, 1};  // seconds
    Range StartSpeed{1, 1};     // world units per second
    Direction DirectionMode = Direction::Outward;
    float ConeSpread = 30;        // full opening angle of the cone in degrees
    Range StartSize{0.2f, 0.2f};  // world units
    Range StartRotation{0, 0};    // degrees
    Range AngularVelocity{0, 0};  // degrees per second

    Color StartColour;
    std::optional<Color> EndColour;  // when set, the colour runs linearly to it over each lifetime
    float StartSizeMultiplier = 1;   // size over lifetime: from this at birth ...
    float EndSizeMultiplier = 1;     // ... linearly to this at death

    Vec3 Gravity;    // world units per second squared
    float Drag = 0;  // fraction of speed lost per second, frame-rate independent
    Space SimulationSpace = Space::World;
    int MaxParticles = 500;  // emissions beyond it are dropped
    // Destroys the object once the effect has played and is no longer alive: fire and forget.
    bool DestroyWhenDone = false;

    ParticleEmitter();
    ~ParticleEmitter() override;  // its storage is kept for the next emitter
    ParticleEmitter(const ParticleEmitter&) = delete;
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;

    // Off in a simulation, where nothing is drawn: particles only age, so each still lives out
    // its lifetime (an effect ends, and its object goes, on the same frame) without moving. They
    // are kept as lifetimes only, with one age for all those emitted between the same two updates.
    static inline bool MoveParticles = true;

    // Sets storage aside for effects a scene makes in play, one spare per capacity (in particles)
    // unless a spare that holds it is there already: the first of each then takes warm memory
    // instead of the heap's slow path. Bounded like the spares emitters leave.
    static void StockSpareStorage(std::span<const std::size_t> capacities);
    // Gives back every spare: the engine's end, so the next engine starts from none.
    static void FreeSpareStorage();

    // Starts a cycle from its beginning; particles already out carry on.
    void Play();
    // Stops emitting. Particles already out live out their lifetime unless `clear`.
    void Stop(bool clear = false);
    // Spawns `count` particles now, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return playing_; }
    bool IsAlive() const { return playing_ || ParticleCount() > 0; }
    std::size_t ParticleCount() const { return particles_.size() + unseenLifetimes_.size(); }
    std::size_t StorageCapacity() const { return particles_.capacity(); }  // particles it holds unallocated

    void Awake() override;
    void Start() override;
    void Update() override;
    void Emit(DrawList& list) const override;
    bool ItemsMayLeaveItsKeys() const override { return true; }
    const Sprite* DrawnPicture() const override { return Picture; }

private:
    struct Particle {
        Vec3 position;  // in the simulation space
        Vec3 velocity;
        Color colour;
        float age = 0, lifetime = 1;
        float size = 1;
        float rotation = 0, angularVelocity = 0;  // degrees
    };

    // Particles emitted between the same two updates: they age alike, so they share one age.
    struct UnseenBatch {
        float age = 0;
        std::size_t count = 0;  // its lifetimes in unseenLifetimes_, longest first
    };

    void Simulate(float dt);
    void AgeUnseen(float dt);
    void AddUnseen(float lifetime);
    void AdvanceCycle(float dt);
    std::size_t Capacity() const;  // MaxParticles
    void ReserveForItsEffect();
    // Storage of emitters that went, for the next ones: an effect made in play takes warm memory
    // instead of the heap's slow path for a block of its size, and gives it back when it goes.
    static std::vector<std::vector<Particle>>& SpareStorage();
    static constexpr std::size_t kSpareStorageCount = 16;
    static constexpr std::size_t kLargestSpareStorage = 512;  // particles; larger storage is freed
    Affine SpawnTransform() const;                            // where new particles are placed from
    void SpawnOne(const Affine& toWorld);
    float Uniform();  // [0, 1)
    float Pick(Range r) { return r.min + (r.max - r.min) * Uniform(); }

    std::vector<Particle> particles_;  // oldest first
    // Emitted while particles do not move: batches oldest first, each batch's lifetimes in turn.
    std::vector<UnseenBatch> unseenBatches_;
    std::vector<float> unseenLifetimes_;
    std::uint64_t rng_;
    float clock_ = 0;     // seconds into the current cycle
    float rateDebt_ = 0;  // fractional particles owed by RateOverTime
    bool playing_ = false;
    bool controlled_ = false;  // Play or Stop was called: PlayOnAwake no longer decides
    bool engaged_ = false;     // has played or emitted: DestroyWhenDone may act
};

}  // namespace eng
