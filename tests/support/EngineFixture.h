#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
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
    // Frames until `done` holds, for answers that come from a socket: a frame leaves a moment of
    // wall time for them (only while `waiting`, when given), within a wall-time bound. True when
    // `done` held.
    bool FramesUntil(const std::function<bool()>& done, const std::function<bool()>& waiting = {},
                     std::chrono::seconds wallLimit = std::chrono::seconds(20)) {
        const auto giveUp = std::chrono::steady_clock::now() + wallLimit;
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            Frames(1);
            if (!waiting || waiting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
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
