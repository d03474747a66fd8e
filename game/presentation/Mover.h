#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

// The scene-wide tween service. Each operation brings one property of an object from its current
// value to a target and returns a slot number; the tween runs while S2FBool[slot] is true, so a
// caller that must wait tests that flag once per frame.
//
// - The first step runs inside the starting call, then one step per frame. A tween shorter than
//   the current frame sets its target inside the call and frees its slot before returning.
// - A tween that runs its course ends on its exact target. Clearing S2FBool[slot] stops it at its
//   next step where it is, without the target.
// - Moves, scales and rotations stop at their next step once their object is gone. Colour fades
//   keep their slot for their whole time and simply stop writing.
// - A freed slot is reused by the next tween, so test a slot only while your own tween can still
//   be running.
// - Timing is u = elapsed / Time2Take, elapsed summing frame durations from the starting frame.
//
// Pool: NumberOfTransforms slots (default 500), allocated in Awake. Whoever builds the scene sets
// it before Awake, i.e. inside an eng::World::Build. When every slot is busy, the tween is not
// animated: its target is applied at once (if the object exists), one diagnostic line is logged
// per Mover, and the returned number is NumberOfTransforms, an extra entry of S2FBool that always
// reads false.
//
// Every tween is a routine of this component: destroying the Mover stops them all where they are.
class Mover : public eng::SceneService<Mover> {
public:
    static constexpr int kDefaultNumberOfTransforms = 500;

    int NumberOfTransforms = kDefaultNumberOfTransforms;

    // Per slot. Each holds NumberOfTransforms + 1 entries; the last is the overflow slot above.
    std::vector<char> S2FBool;  // running; char because std::vector<bool> entries are not addressable
    std::vector<eng::Ref<eng::Object>> S2FTrans;
    std::vector<eng::Vec3> S2FVec;  // target position, local position, scale or rotation
    std::vector<eng::Ref<eng::SpriteRenderer>> S2FSR;
    // Weak: a fade must not keep a material alive that nothing draws with any more.
    std::vector<std::weak_ptr<eng::Material>> S2FMaterial;
    // The same materials, reached while S2FMaterial says they are there: a fade's every step
    // would otherwise lock and release its material's count.
    std::vector<eng::Material*> S2FMaterialSeen;
    std::vector<eng::Ref<eng::TextLabel>> S2FTM;
    // Interface pictures are sprite renderers in this engine.
    std::vector<eng::Ref<eng::SpriteRenderer>> S2FImage;
    std::vector<eng::Color> S2FColours;
    std::vector<float> S2FTime2Take;      // duration; accelerating move: starting speed
    std::vector<float> S2FAmplification;  // boink amplification, hop/overshoot height; accelerating move: acceleration
    std::vector<float> S2FDecimalOfFirstBounce;  // boink's first-phase share; accelerating move: top speed
    int S2FTicker = 0;                           // tweens running

    void ServiceAwake() override;

    // World position, linear.
    int MoveToPoint(eng::Object* StartTrans, eng::Vec3 TargVec, float Time2Take);
    // Local position, linear.
    int MoveToPointLocal(eng::Object* StartTrans, eng::Vec3 TargVecLocal, float Time2Take);
    // World position, linear plus an upward hop peaking 2 * BounceHeight above the line at half time.
    int MoveToPointBounceY(eng::Object* StartTrans, eng::Vec3 TargVec, float Time2Take, float BounceHeight);
    // Local position, as MoveToPointBounceY.
    int MoveToPointLocalBounceY(eng::Object* StartTrans, eng::Vec3 TargVec, float Time2Take, float BounceHeight);
    // World position, linear plus a push along the travel (F - S) * D * BounceHeight * bounce:
    // at half time D * D * BounceHeight past the midpoint.
    int MoveToPointOverShoot(eng::Object* StartTrans, eng::Vec3 TargVec, float Time2Take, float BounceHeight);
    // World position by speed, in world units per frame: starts at StartingSpeed, gains
    // Acceleration * frame duration each frame up to TerminalVelocity. No duration.
    int MoveToPointAccelerate(eng::Object* StartTrans, eng::Vec3 TargVec, float StartingSpeed, float Acceleration,
                              float TerminalVelocity);
    // World position towards the pointer (z 0), re-read every frame; ends on the pointer.
    int MoveToMousePosition(eng::Object* StartTrans, float Time2Take);
    // Local scale, linear.
    int GrowToSize(eng::Object* StartTrans, eng::Vec3 TargVec, float Time2Take);
    // Local scale in two linear phases: to A = TargVec * SizeAmplification (or start * amplification
    // when TargVec is zero) over the DecimalOfFirstBounce share of the time, then to TargVec.
    int BoinkToSize(eng::Object* StartTrans, eng::Vec3 TargVec, float Time2Take, float SizeAmplification,
                    float DecimalOfFirstBounce);
    // Local rotation in degrees, linear, from start angles moved by whole turns to within 180° of
    // the target (so it takes the short way round).
    int RotateToPoint(eng::Object* StartTrans, eng::Vec3 TargVec, float Time2Take);
    // Colours, linear in r, g, b, a.
    int FadeSRToColour(eng::SpriteRenderer* StartSR, eng::Color TargColour, float Time2Take);
    int FadeMaterialToColour(const std::shared_ptr<eng::Material>& StartMaterial, eng::Color TargColour,
                             float Time2Take);
    int FadeTMToColour(eng::TextLabel* StartSR, eng::Color TargColour, float Time2Take);
    int FadeImageToColour(eng::SpriteRenderer* StartImage, eng::Color TargColour, float Time2Take);

    // How a kind of timed tween reaches and shapes its property (public for the .cpp's tables).
    template <class V>
    struct Track;

private:
    int TakeSlot() const;
    bool IsOverflow(int slot) const;
    bool Owns(int slot, std::uint32_t generation) const;
    void FreeSlot(int slot);
    // The track is a template argument so that each tween's steps call its accessors directly.
    template <const auto& kTrack>
    int Launch(int slot);
    template <const auto& kTrack>
    int LaunchFade(int slot, eng::Color TargColour, float Time2Take);
    void WarnExhausted();
    template <const auto& kTrack>
    eng::Routine TimedTweenRoutine(int slot, std::uint32_t generation);
    eng::Routine MoveToPointAccelerateRoutine(int slot, std::uint32_t generation);

    // Bumped whenever a slot is taken: a routine stopped by a cleared flag must not touch the
    // slot once a newer tween has taken it before that routine's next step.
    std::vector<std::uint32_t> generation_;
    bool warnedExhausted_ = false;
};
