#pragma once

#include <vector>

#include "Canvas.h"
#include "Shape.h"

// The raised, glossy cap of the menus' buttons (drawn in MenuButtonArt.cpp), for every menu
// screen's art to share. Lengths in pixels.

struct CapLook {
    Color top, low;       // the cap, top to bottom
    Color side, sideLow;  // the button's side showing under the cap
    Color light, shade;   // the cap's lit top edge and shaded bottom edge
    Color ink, inkShadow; // the icon and the shadow it casts on the cap
};

extern const CapLook kNight, kMintLook, kGoldLook, kCoralLook, kSkyLook, kVioletLook;

// One coloured part of an icon.
struct Ink {
    Shape shape;
    Color colour;
};

// Where a button's cap sits before any press, for placing its icon.
struct CapFrame {
    float x0, y0, x1, y1; // the cap's edges
    float thick;          // how far the cap stands above its side
    float radius;
    Vec2 Mid() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};

// Every cap is rounded fully: round buttons and pills.
CapFrame FrameFor(int w, int h);
Canvas CapButton(int w, int h, bool pressed, const CapLook& look, const std::vector<Ink>& icon);
// Up and pressed.
std::vector<Canvas> Pair(int w, int h, const CapLook& look, const std::vector<Ink>& icon);

// A pill with one word (or a few) as big as fits, in the look's ink.
std::vector<Canvas> WordFrames(int w, int h, const char* word, const CapLook& look);

// A left-pointing arrow of half-size s around c.
Shape BackArrow(Vec2 c, float s);
