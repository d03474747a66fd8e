#include "game/presentation/Mover.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

using eng::Color;
using eng::Vec3;

template <class V>
struct Mover::Track {
    using Value = V;
    bool (*Exists)(const Mover&, int slot);
    V (*Start)(const Mover&, int slot);  // read once, at the first step
    V (*Target)(Mover&, int slot);       // read every step: the pointer move's target moves
    void (*Write)(Mover&, int slot, V value);
    V (*Curve)(const Mover&, int slot, V start, V target, float u);
    // Fades keep their slot for their whole time when their object is gone, so a caller waiting
    // on one waits as long as it planned to.
    bool RunsOutWhenGone;
};

namespace {

// Rises steeply to 1 at half time, falls back to 0 at the end like a parabola.
float Bounce(float u) {
    const float c = 2 * u;
    return c < 1 ? std::sqrt(c) : 1 - (c - 1) * (c - 1);
}

bool HasTrans(const Mover& m, int s) { return m.S2FTrans[s].get() != nullptr; }
bool HasSR(const Mover& m, int s) { return m.S2FSR[s].get() != nullptr; }
bool HasMaterial(const Mover& m, int s) { return !m.S2FMaterial[s].expired(); }
bool HasTM(const Mover& m, int s) { return m.S2FTM[s].get() != nullptr; }
bool HasImage(const Mover& m, int s) { return m.S2FImage[s].get() != nullptr; }

Vec3 TargetVec(Mover& m, int s) { return m.S2FVec[s]; }
Color TargetColour(Mover& m, int s) { return m.S2FColours[s]; }
Vec3 TargetPointer(Mover& m, int s) {
    Vec3 p = eng::Input::PointerWorld();
    p.z = 0;
    return m.S2FVec[s] = p;
}

Vec3 ReadPosition(const Mover& m, int s) { return m.S2FTrans[s]->Position(); }
void WritePosition(Mover& m, int s, Vec3 v) { m.S2FTrans[s]->SetPosition(v); }
Vec3 ReadLocalPosition(const Mover& m, int s) { return m.S2FTrans[s]->LocalPosition; }
void WriteLocalPosition(Mover& m, int s, Vec3 v) { m.S2FTrans[s]->LocalPosition = v; }
Vec3 ReadScale(const Mover& m, int s) { return m.S2FTrans[s]->LocalScale; }
void WriteScale(Mover& m, int s, Vec3 v) { m.S2FTrans[s]->LocalScale = v; }
void WriteRotation(Mover& m, int s, Vec3 v) { m.S2FTrans[s]->LocalRotation = v; }

// The start angles, each moved by whole turns to within 180° of the target; 31 turns in all at
// most, so absurd angles cannot stall the starting call.
Vec3 ReadRotationNearTarget(const Mover& m, int s) {
    Vec3 a = m.S2FTrans[s]->LocalRotation;
    const Vec3 t = m.S2FVec[s];
    float* angles[3] = {&a.x, &a.y, &a.z};
    const float targets[3] = {t.x, t.y, t.z};
    int turnsLeft = 31;
    for (int i = 0; i < 3; ++i) {
        float& angle = *angles[i];
        for (; turnsLeft > 0 && angle - targets[i] > 180; --turnsLeft) angle -= 360;
        for (; turnsLeft > 0 && targets[i] - angle > 180; --turnsLeft) angle += 360;
    }
    return a;
}

Color ReadSR(const Mover& m, int s) { return m.S2FSR[s]->Tint; }
void WriteSR(Mover& m, int s, Color c) { m.S2FSR[s]->Tint = c; }
Color ReadMaterial(const Mover& m, int s) { return m.S2FMaterialSeen[s]->Colour; }
void WriteMaterial(Mover& m, int s, Color c) { m.S2FMaterialSeen[s]->Colour = c; }
Color ReadTM(const Mover& m, int s) { return m.S2FTM[s]->Colour; }
void WriteTM(Mover& m, int s, Color c) { m.S2FTM[s]->Colour = c; }
Color ReadImage(const Mover& m, int s) { return m.S2FImage[s]->Tint; }
void WriteImage(Mover& m, int s, Color c) { m.S2FImage[s]->Tint = c; }

template <class V>
V Linear(const Mover&, int, V start, V target, float u) {
    return eng::Lerp(start, target, u);
}

Vec3 Hop(const Mover& m, int s, Vec3 start, Vec3 target, float u) {
    return eng::Lerp(start, target, u) + Vec3{0, 2 * m.S2FAmplification[s] * Bounce(u), 0};
}

// F - S is deliberately not normalised: the push grows with the square of the distance.
Vec3 OverShoot(const Mover& m, int s, Vec3 start, Vec3 target, float u) {
    const float push = Vec3::Distance(start, target) * m.S2FAmplification[s] * Bounce(u);
    return eng::Lerp(start, target, u) + (target - start) * push;
}

// One clock over the whole time, so the second phase starts in the frame the first one ends and
// the boink lasts exactly Time2Take.
Vec3 Boink(const Mover& m, int s, Vec3 start, Vec3 target, float u) {
    const float amplification = m.S2FAmplification[s];
    const Vec3 peak = target == Vec3{} ? start * amplification : target * amplification;
    const float share = m.S2FDecimalOfFirstBounce[s];
    if (u < share) return eng::Lerp(start, peak, u / share);
    return eng::Lerp(peak, target, (u - share) / (1 - share));
}

using VecTrack = Mover::Track<Vec3>;
using ColourTrack = Mover::Track<Color>;

constexpr VecTrack kMove{HasTrans, ReadPosition, TargetVec, WritePosition, Linear<Vec3>, false};
constexpr VecTrack kMoveLocal{HasTrans, ReadLocalPosition, TargetVec, WriteLocalPosition, Linear<Vec3>, false};
constexpr VecTrack kHop{HasTrans, ReadPosition, TargetVec, WritePosition, Hop, false};
constexpr VecTrack kHopLocal{HasTrans, ReadLocalPosition, TargetVec, WriteLocalPosition, Hop, false};
constexpr VecTrack kOverShoot{HasTrans, ReadPosition, TargetVec, WritePosition, OverShoot, false};
constexpr VecTrack kToPointer{HasTrans, ReadPosition, TargetPointer, WritePosition, Linear<Vec3>, false};
constexpr VecTrack kGrow{HasTrans, ReadScale, TargetVec, WriteScale, Linear<Vec3>, false};
constexpr VecTrack kBoink{HasTrans, ReadScale, TargetVec, WriteScale, Boink, false};
constexpr VecTrack kRotate{HasTrans, ReadRotationNearTarget, TargetVec, WriteRotation, Linear<Vec3>, false};
constexpr ColourTrack kFadeSR{HasSR, ReadSR, TargetColour, WriteSR, Linear<Color>, true};
constexpr ColourTrack kFadeMaterial{HasMaterial, ReadMaterial, TargetColour, WriteMaterial, Linear<Color>, true};
constexpr ColourTrack kFadeTM{HasTM, ReadTM, TargetColour, WriteTM, Linear<Color>, true};
constexpr ColourTrack kFadeImage{HasImage, ReadImage, TargetColour, WriteImage, Linear<Color>, true};

}  // namespace

void Mover::ServiceAwake() {
    const auto entries = static_cast<std::size_t>(std::max(NumberOfTransforms, 0)) + 1;
    S2FBool.assign(entries, 0);
    S2FTrans.assign(entries, nullptr);
    S2FVec.assign(entries, Vec3{});
    S2FSR.assign(entries, nullptr);
    S2FMaterial.assign(entries, {});
    S2FMaterialSeen.assign(entries, nullptr);
    S2FTM.assign(entries, nullptr);
    S2FImage.assign(entries, nullptr);
    S2FColours.assign(entries, Color{});
    S2FTime2Take.assign(entries, 0.f);
    S2FAmplification.assign(entries, 0.f);
    S2FDecimalOfFirstBounce.assign(entries, 0.f);
    generation_.assign(entries, 0);
}

int Mover::TakeSlot() const {
    const int overflow = static_cast<int>(S2FBool.size()) - 1;
    if (overflow <= 0) return overflow;
    // A placed shape starts dozens of tweens while a hundred run: the first free one is looked
    // for many bytes at a time.
    const void* free = std::memchr(S2FBool.data(), 0, static_cast<std::size_t>(overflow));
    return free ? static_cast<int>(static_cast<const char*>(free) - S2FBool.data()) : overflow;
}

bool Mover::IsOverflow(int slot) const { return slot == static_cast<int>(S2FBool.size()) - 1; }

bool Mover::Owns(int slot, std::uint32_t generation) const { return S2FBool[slot] && generation_[slot] == generation; }

void Mover::FreeSlot(int slot) {
    S2FBool[slot] = 0;
    S2FTrans[slot] = nullptr;
    S2FSR[slot] = nullptr;
    S2FMaterial[slot].reset();
    S2FMaterialSeen[slot] = nullptr;
    S2FTM[slot] = nullptr;
    S2FImage[slot] = nullptr;
    S2FAmplification[slot] = 0;
    S2FDecimalOfFirstBounce[slot] = 0;
}

void Mover::WarnExhausted() {
    if (warnedExhausted_) return;
    warnedExhausted_ = true;
    eng::Log::Debug("Mover: all " + std::to_string(NumberOfTransforms) +
                    " tween slots are in use; tweens are applied at once until slots free up");
}

template <const auto& kTrack>
eng::Routine Mover::TimedTweenRoutine(int slot, std::uint32_t generation) {
    using V = typename std::remove_cvref_t<decltype(kTrack)>::Value;
    const V start = kTrack.Exists(*this, slot) ? kTrack.Start(*this, slot) : V{};
    ++S2FTicker;
    const float duration = S2FTime2Take[slot];
    float elapsed = 0;
    while (duration > elapsed + eng::Time::DeltaTime()) {
        if (!Owns(slot, generation)) break;
        if (kTrack.Exists(*this, slot)) {
            elapsed += eng::Time::DeltaTime();
            kTrack.Write(*this, slot, kTrack.Curve(*this, slot, start, kTrack.Target(*this, slot), elapsed / duration));
        } else if (kTrack.RunsOutWhenGone) {
            elapsed += eng::Time::DeltaTime();
        } else {
            S2FBool[slot] = 0;
            break;
        }
        co_await eng::NextFrame();
    }
    if (Owns(slot, generation) && kTrack.Exists(*this, slot)) kTrack.Write(*this, slot, kTrack.Target(*this, slot));
    --S2FTicker;
    if (generation_[slot] == generation) FreeSlot(slot);
}

template <const auto& kTrack>
int Mover::Launch(int slot) {
    if (IsOverflow(slot)) {
        WarnExhausted();
        if (kTrack.Exists(*this, slot)) kTrack.Write(*this, slot, kTrack.Target(*this, slot));
        FreeSlot(slot);
        return slot;
    }
    S2FBool[slot] = 1;
    StartRoutine(TimedTweenRoutine<kTrack>(slot, ++generation_[slot]));
    return slot;
}

eng::Routine Mover::MoveToPointAccelerateRoutine(int slot, std::uint32_t generation) {
    const Vec3 start = S2FTrans[slot] ? S2FTrans[slot]->Position() : Vec3{};
    const Vec3 target = S2FVec[slot];
    const float distance = Vec3::Distance(start, target);
    float travelled = 0;
    float speed = S2FTime2Take[slot];
    ++S2FTicker;
    while (distance > travelled + speed) {
        if (!Owns(slot, generation)) break;
        if (!S2FTrans[slot]) {
            S2FBool[slot] = 0;
            break;
        }
        travelled += speed;
        speed = std::min(speed + S2FAmplification[slot] * eng::Time::DeltaTime(), S2FDecimalOfFirstBounce[slot]);
        S2FTrans[slot]->SetPosition(eng::Lerp(start, target, travelled / distance));
        co_await eng::NextFrame();
    }
    if (Owns(slot, generation) && S2FTrans[slot]) S2FTrans[slot]->SetPosition(target);
    --S2FTicker;
    if (generation_[slot] == generation) FreeSlot(slot);
}

namespace {
// The parts every object tween stores.
void Store(Mover& m, int slot, eng::Object* object, Vec3 target, float time, float amplification = 0, float share = 0) {
    m.S2FTrans[slot] = object;
    m.S2FVec[slot] = target;
    m.S2FTime2Take[slot] = time;
    m.S2FAmplification[slot] = amplification;
    m.S2FDecimalOfFirstBounce[slot] = share;
}
}  // namespace

int Mover::MoveToPoint(eng::Object* StartTrans, Vec3 TargVec, float Time2Take) {
    const int slot = TakeSlot();
    Store(*this, slot, StartTrans, TargVec, Time2Take);
    return Launch<kMove>(slot);
}

int Mover::MoveToPointLocal(eng::Object* StartTrans, Vec3 TargVecLocal, float Time2Take) {
    const int slot = TakeSlot();
    Store(*this, slot, StartTrans, TargVecLocal, Time2Take);
    return Launch<kMoveLocal>(slot);
}

int Mover::MoveToPointBounceY(eng::Object* StartTrans, Vec3 TargVec, float Time2Take, float BounceHeight) {
    const int slot = TakeSlot();
    Store(*this, slot, StartTrans, TargVec, Time2Take, BounceHeight);
    return Launch<kHop>(slot);
}

int Mover::MoveToPointLocalBounceY(eng::Object* StartTrans, Vec3 TargVec, float Time2Take, float BounceHeight) {
    const int slot = TakeSlot();
    Store(*this, slot, StartTrans, TargVec, Time2Take, BounceHeight);
    return Launch<kHopLocal>(slot);
}

int Mover::MoveToPointOverShoot(eng::Object* StartTrans, Vec3 TargVec, float Time2Take, float BounceHeight) {
    const int slot = TakeSlot();
    Store(*this, slot, StartTrans, TargVec, Time2Take, BounceHeight);
    return Launch<kOverShoot>(slot);
}

int Mover::MoveToPointAccelerate(eng::Object* StartTrans, Vec3 TargVec, float StartingSpeed, float Acceleration,
                                 float TerminalVelocity) {
    const int slot = TakeSlot();
    Store(*this, slot, StartTrans, TargVec, StartingSpeed, Acceleration, TerminalVelocity);
    if (IsOverflow(slot)) {
        WarnExhausted();
        if (StartTrans) StartTrans->SetPosition(TargVec);
        FreeSlot(slot);
        return slot;
    }
    S2FBool[slot] = 1;
    StartRoutine(MoveToPointAccelerateRoutine(slot, ++generation_[slot]));
    return slot;
}

int Mover::MoveToMousePosition(eng::Object* StartTrans, float Time2Take) {
    const int slot = TakeSlot();
    Store(*this, slot, StartTrans, Vec3{}, Time2Take);
    return Launch<kToPointer>(slot);
}

int Mover::GrowToSize(eng::Object* StartTrans, Vec3 TargVec, float Time2Take) {
    const int slot = TakeSlot();
    Store(*this, slot, StartTrans, TargVec, Time2Take);
    return Launch<kGrow>(slot);
}

int Mover::BoinkToSize(eng::Object* StartTrans, Vec3 TargVec, float Time2Take, float SizeAmplification,
                       float DecimalOfFirstBounce) {
    const int slot = TakeSlot();
    Store(*this, slot, StartTrans, TargVec, Time2Take, SizeAmplification, DecimalOfFirstBounce);
    return Launch<kBoink>(slot);
}

int Mover::RotateToPoint(eng::Object* StartTrans, Vec3 TargVec, float Time2Take) {
    const int slot = TakeSlot();
    Store(*this, slot, StartTrans, TargVec, Time2Take);
    return Launch<kRotate>(slot);
}

template <const auto& kTrack>
int Mover::LaunchFade(int slot, Color TargColour, float Time2Take) {
    S2FColours[slot] = TargColour;
    S2FTime2Take[slot] = Time2Take;
    return Launch<kTrack>(slot);
}

int Mover::FadeSRToColour(eng::SpriteRenderer* StartSR, Color TargColour, float Time2Take) {
    const int slot = TakeSlot();
    S2FSR[slot] = StartSR;
    return LaunchFade<kFadeSR>(slot, TargColour, Time2Take);
}

int Mover::FadeMaterialToColour(const std::shared_ptr<eng::Material>& StartMaterial, Color TargColour,
                                float Time2Take) {
    const int slot = TakeSlot();
    S2FMaterial[slot] = StartMaterial;
    S2FMaterialSeen[slot] = StartMaterial.get();
    return LaunchFade<kFadeMaterial>(slot, TargColour, Time2Take);
}

int Mover::FadeTMToColour(eng::TextLabel* StartSR, Color TargColour, float Time2Take) {
    const int slot = TakeSlot();
    S2FTM[slot] = StartSR;
    return LaunchFade<kFadeTM>(slot, TargColour, Time2Take);
}

int Mover::FadeImageToColour(eng::SpriteRenderer* StartImage, Color TargColour, float Time2Take) {
    const int slot = TakeSlot();
    S2FImage[slot] = StartImage;
    return LaunchFade<kFadeImage>(slot, TargColour, Time2Take);
}
