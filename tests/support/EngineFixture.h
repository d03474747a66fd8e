#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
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
    eng::World& World() { return eng::World::Current(); }
    eng::Object* NewObject(const char* name = "Test", eng::Object* parent = nullptr) {
        return World().CreateObject(name, parent);
    }

    eng::HeadlessPlatform platform;
    eng::Engine engine;
};
