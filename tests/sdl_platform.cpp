// Needs the test binary linked with cratelune_sdl; without SDL headers there is nothing to test.
#if __has_include(<SDL.h>)
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/Mixer.h"
#include "platform/sdl/SdlPlatform.h"

#ifndef CRATELUNE_TEST_ASSETS
// A build that names no asset folder still compiles; the tests hand this value to AssetStore as it
// stands.
#define CRATELUNE_TEST_ASSETS ""
#endif

namespace eng {
namespace {

// Tests push made-up events onto SDL's own queue and then call Pump, which lets the platform turn
// what is waiting into one InputFrame. The window is asked for at 540 by 960, so a finger at (0.5,
// 0.25) should land at pixel (270, 240).
class SdlInput : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The drivers have to be chosen before the first SdlPlatform starts SDL, hence once for
        // the suite. The last argument, 1, overwrites a value already in the environment, so the
        // tests open neither a real window nor a real sound device.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // A new platform for each test keeps a held pointer, a lost focus or the text input setting
    // from leaking into the next one.
    void SetUp() override { platform_ = std::make_unique<SdlPlatform>("test", 540, 960); }

    InputFrame Pump() {
        // The frame starts out fresh on each call, so a flag still true in a later Pump comes from
        // state the platform holds, not from the frame before.
        InputFrame frame;
        open_ = platform_->PumpEvents(frame);
        return frame;
    }

    std::unique_ptr<SdlPlatform> platform_;
    // The answer of the latest PumpEvents, kept aside because Pump returns the frame; it turns
    // false once a quit event has been pumped.
    bool open_ = true;
};

// x and y are fractions of the window from 0 to 1, as SDL reports touches, unlike the pixel
// positions of the mouse helpers.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// `which` names the mouse. SDL_TOUCH_MOUSEID marks the events SDL makes up from a touch, and the
// default 0 stands for an ordinary mouse.
void PushButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

// A `repeat` other than 0 marks the key-downs SDL sends while a key is held, which the platform
// treats differently from key to key.
void PushKey(SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
}

// Down and up both arrive before the one Pump, so the frame must carry both edges although nothing
// is held by its end. The made-up mouse events sit at (10, 10): were they obeyed, the position
// would not be 0.5 * 540 = 270 and 0.25 * 960 = 240.
TEST_F(SdlInput, QuickTapIsOnePressAndOneReleaseEvenWithSyntheticMouseEvents) {
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID);
    PushFinger(SDL_FINGERUP, 7, 0.5f, 0.25f);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID);
    const InputFrame f = Pump();
    EXPECT_TRUE(f.pointerPressed);
    EXPECT_TRUE(f.pointerReleased);
    EXPECT_FALSE(f.pointerHeld);
    EXPECT_EQ(f.pointerScreen, (Vec2{270, 240}));
    // With no new events the edges must be gone: a press or a release is reported for one frame.
    const InputFrame next = Pump();
    EXPECT_FALSE(next.pointerPressed || next.pointerReleased);
}

TEST_F(SdlInput, MouseHoldSpansFramesAndOtherButtonsAreIgnored) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5);
    EXPECT_FALSE(Pump().pointerPressed);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200);
    InputFrame f = Pump();
    EXPECT_TRUE(f.pointerPressed && f.pointerHeld);
    EXPECT_EQ(f.pointerScreen, (Vec2{100, 200}));
    // A finger while the mouse is down is not a second pointer.
    PushFinger(SDL_FINGERDOWN, 1, 0.9f, 0.9f);
    f = Pump();
    EXPECT_TRUE(f.pointerHeld);
    EXPECT_FALSE(f.pointerPressed);
    EXPECT_EQ(f.pointerScreen, (Vec2{100, 200}));
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 220);
    f = Pump();
    // The release moves the pointer too: it is reported where the button came up, not at the (100,
    // 200) of the press.
    EXPECT_TRUE(f.pointerReleased);
    EXPECT_FALSE(f.pointerHeld);
    EXPECT_EQ(f.pointerScreen, (Vec2{110, 220}));
}

// The second finger goes down, moves and lifts within the same batch. Its release must not end the
// first finger's press, and the position must stay at 0.1 * 540 = 54 and 0.1 * 960 = 96.
TEST_F(SdlInput, OnlyTheFirstFingerDrives) {
    PushFinger(SDL_FINGERDOWN, 1, 0.1f, 0.1f);
    PushFinger(SDL_FINGERDOWN, 2, 0.9f, 0.9f);
    PushFinger(SDL_FINGERMOTION, 2, 0.8f, 0.8f);
    PushFinger(SDL_FINGERUP, 2, 0.8f, 0.8f);
    const InputFrame f = Pump();
    EXPECT_TRUE(f.pointerPressed && f.pointerHeld);
    EXPECT_FALSE(f.pointerReleased);
    // 0.1f has no exact binary form, so the product is compared with a tolerance.
    EXPECT_NEAR(f.pointerScreen.x, 54, 1e-3);
    EXPECT_NEAR(f.pointerScreen.y, 96, 1e-3);
}

// The events are wrapped in a function because the cases are built before a platform exists; the
// test calls it once the platform is up and text input is set. `expected` is the complete set of
// keys, so an empty one means that no key may be down.
struct KeyCase {
    const char* name;
    bool textInput;
    std::function<void()> push;
    std::vector<Key> expected;
};
// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class SdlKeys : public SdlInput, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SdlKeys, MapToGameKeys) {
    // Text input has to be switched before the events are pumped, as it changes their meaning: F
    // is a game key when it is off and no key at all while the player types.
    platform_->SetTextInput(GetParam().textInput);
    GetParam().push();
    const InputFrame f = Pump();
    // Walks all the keys up to Key::Count rather than just the expected ones, so a key reported by
    // mistake fails as well.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        const bool want = std::find(GetParam().expected.begin(), GetParam().expected.end(), static_cast<Key>(k)) !=
                          GetParam().expected.end();
        EXPECT_EQ(f.keysDown[static_cast<std::size_t>(k)], want) << "key " << k;
    }
}

// A repeated Escape is dropped, so holding it does not go back again and again, while a repeated
// Backspace counts, so holding it goes on deleting. The last argument turns the case name into the
// test name, which GoogleTest wants unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Sdl, SdlKeys,
    ::testing::Values(
        KeyCase{"Escape", false, [] { PushKey(SDLK_ESCAPE); }, {Key::Back}},
        KeyCase{"AndroidBack", false, [] { PushKey(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK); }, {Key::Back}},
        KeyCase{"F", false, [] { PushKey(SDLK_f); }, {Key::F}},
        KeyCase{"FWhileTyping", true, [] { PushKey(SDLK_f); }, {}},
        KeyCase{"RepeatedEscape", false, [] { PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 1); }, {}},
        KeyCase{"HeldBackspace", true, [] { PushKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 1); }, {Key::Backspace}},
        KeyCase{"BothEnters",
                false,
                [] {
                    // Both Enter keys lead to the same Key::Enter, and pressing the two in one
                    // frame sets nothing else.
                    PushKey(SDLK_RETURN);
                    PushKey(SDLK_KP_ENTER);
                },
                {Key::Enter}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlInput, TypedTextArrivesOnlyWhileTextInputIsOn) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "fé", sizeof e.text.text);
    platform_->SetTextInput(true);
    SDL_PushEvent(&e);
    // SDL copies an event as it is pushed, so one variable can be sent repeatedly. Two texts in
    // one frame must be joined in order, with the two-byte é unbroken.
    SDL_PushEvent(&e);
    EXPECT_EQ(Pump().typedText, "féfé");
    platform_->SetTextInput(false);
    SDL_PushEvent(&e);
    EXPECT_EQ(Pump().typedText, "");
}

// Longer than the platform waits before a loss of focus counts as going away; the 50 ms used
// further down must stay shorter than that wait.
constexpr Uint32 kLastingFocusLossMs = 350;

void PushWindow(SDL_WindowEventID event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(event);
    SDL_PushEvent(&e);
}

void PushApp(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

// Each way of going away holds until its own way back, and only then is the game in front again.
// A loss of focus counts once it has lasted a moment.
TEST_F(SdlInput, FocusLossHidingAndTheAppBackgroundEachHoldUntilUndone) {
    const struct {
        const char* name;
        std::function<void()> away, back;
    } cases[] = {
        {"focus", [] { PushWindow(SDL_WINDOWEVENT_FOCUS_LOST); }, [] { PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED); }},
        {"hidden", [] { PushWindow(SDL_WINDOWEVENT_HIDDEN); }, [] { PushWindow(SDL_WINDOWEVENT_SHOWN); }},
        {"minimised", [] { PushWindow(SDL_WINDOWEVENT_MINIMIZED); }, [] { PushWindow(SDL_WINDOWEVENT_RESTORED); }},
        {"app", [] { PushApp(SDL_APP_WILLENTERBACKGROUND); }, [] { PushApp(SDL_APP_DIDENTERFOREGROUND); }},
    };
    EXPECT_FALSE(Pump().inBackground);
    for (const auto& c : cases) {
        c.away();
        // This pump delivers the event and its result goes unchecked, since a loss of focus does
        // not count yet. The delay then takes it past the wait; the other ways of leaving go
        // through the same steps.
        Pump();
        SDL_Delay(kLastingFocusLossMs);
        EXPECT_TRUE(Pump().inBackground) << c.name;
        EXPECT_TRUE(Pump().inBackground) << c.name << " is held, not one frame's news";
        c.back();
        EXPECT_FALSE(Pump().inBackground) << c.name;
    }
    // Two reasons to be away overlap here. Restoring the window undoes the minimising alone, so
    // the lost focus must still keep the game in the background until it is regained.
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    Pump();
    SDL_Delay(kLastingFocusLossMs);
    EXPECT_TRUE(Pump().inBackground) << "restored but still without focus";
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(Pump().inBackground);
}

// Switching to full screen makes some window managers take focus away for a frame or two.
TEST_F(SdlInput, AMomentWithoutFocusIsNotGoingAway) {
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(Pump().inBackground);
    SDL_Delay(50);
    EXPECT_FALSE(Pump().inBackground);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(Pump().inBackground);
    // Waits out the full time after focus is back, to show that the short loss was cancelled and
    // is not still being counted.
    SDL_Delay(kLastingFocusLossMs);
    EXPECT_FALSE(Pump().inBackground);
}

// A mouse stays over the window between presses until it leaves; a finger is there only while it
// touches, whatever mouse events SDL makes up from it.
TEST_F(SdlInput, AMouseIsOverTheWindowUntilItLeavesAndAFingerOnlyWhileItTouches) {
    EXPECT_FALSE(Pump().pointerOver);
    PushFinger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    // The motion SDL makes up from the finger must not pass for a mouse hovering over the window,
    // neither during the touch nor after it.
    PushMotion(270, 480, SDL_TOUCH_MOUSEID);
    InputFrame f = Pump();
    EXPECT_TRUE(f.pointerHeld);
    EXPECT_FALSE(f.pointerOver);
    PushFinger(SDL_FINGERUP, 3, 0.5f, 0.5f);
    PushMotion(270, 480, SDL_TOUCH_MOUSEID);
    EXPECT_TRUE(Pump().pointerReleased);
    f = Pump();
    EXPECT_FALSE(f.pointerOver || f.pointerHeld);
    PushMotion(100, 200);
    EXPECT_TRUE(Pump().pointerOver);
    EXPECT_TRUE(Pump().pointerOver) << "held, not one frame's news";
    PushWindow(SDL_WINDOWEVENT_LEAVE);
    EXPECT_FALSE(Pump().pointerOver);
}

TEST_F(SdlInput, TextIsMeasuredWithTheFontAndEstimatedWithoutOne) {
    // Without a font the width depends on the number of characters, so four wide letters measure
    // the same as four narrow ones.
    EXPECT_FLOAT_EQ(platform_->TextWidth("WWWW", 1), platform_->TextWidth("iiii", 1)) << "no font yet: an estimate";
    AssetStore assets(CRATELUNE_TEST_ASSETS);
    Mixer mixer;
    // Declared after the store and the mixer, so the attachment is destroyed before the two
    // objects it was given.
    auto attached = platform_->Attach(assets, mixer);
    const float wide = platform_->TextWidth("WWWW", 1);
    const float narrow = platform_->TextWidth("iiii", 1);
    // A ratio above two can't come from the estimate, which gave both strings one width, so it
    // proves that the font is in use.
    EXPECT_GT(wide, 2 * narrow);
    EXPECT_GT(narrow, 0);
    // Width must grow in proportion to size: at 0.42 a name takes 0.42 times its width at size 1.
    EXPECT_NEAR(platform_->TextWidth("BoxMaster09999", 0.42f), 0.42f * platform_->TextWidth("BoxMaster09999", 1),
                1e-4f);
    EXPECT_EQ(platform_->TextWidth("", 1), 0);
}

// The sound device opens on a thread of its own while the window is made: a mixer attached before
// it is open is pulled once it is, so voices play and end with no frame moving them on.
TEST_F(SdlInput, AMixerAttachedWhileTheSoundDeviceOpensIsPulledOnceItIs) {
    AssetStore assets(CRATELUNE_TEST_ASSETS);
    Mixer mixer;
    auto attached = platform_->Attach(assets, mixer);
    AudioClip clip;
    clip.samples.assign(Mixer::kOutputRate / 20, 1000);  // 50 ms
    mixer.Play(&clip, 1, 1, false);
    // Nothing in this loop advances the mixer, so the count can fall to zero only if the sound
    // device pulls samples. The wait goes up to 3 s in steps of 10 ms, as the device may take a
    // while to open.
    for (int waited = 0; waited < 3000 && mixer.PlayingCount() > 0; waited += 10) SDL_Delay(10);
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST_F(SdlInput, QuitClosesAndFullScreenToggles) {
    EXPECT_FALSE(platform_->IsFullScreen());
    platform_->SetFullScreen(true);
    EXPECT_TRUE(platform_->IsFullScreen());
    platform_->SetFullScreen(false);
    EXPECT_FALSE(platform_->IsFullScreen());
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    Pump();
    EXPECT_FALSE(open_);
}

}  // namespace
}  // namespace eng
#endif
