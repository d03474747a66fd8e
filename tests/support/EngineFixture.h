#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "platform/headless/HeadlessPlatform.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

// A fresh headless engine per test, with a camera at the origin and a fixed 1/60 s step.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : engine(platform, CRATELUNE_TEST_ASSETS) {
        eng::World::Current().CreateObject("Camera")->AddComponent<eng::Camera>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    // A tap as a finger makes it: over the spot for a frame, down for a frame, then up.
    void TapAt(eng::Vec3 at) {
        platform.PointerToWorld(at);
        Frames(1);
        platform.Press();
        Frames(1);
        platform.Release();
        Frames(1);
    }
    eng::World& World() { return eng::World::Current(); }
    eng::Object* NewObject(const char* name = "Test", eng::Object* parent = nullptr) {
        return World().CreateObject(name, parent);
    }

    eng::HeadlessPlatform platform;
    eng::Engine engine;
};
