#include <gtest/gtest.h>

#include "engine/core/SceneService.h"
#include "support/EngineFixture.h"

// Apart from the other scene service tests: a death test runs in a child process, which a build
// without fork (the one under node) cannot make.
namespace {

struct Probe : eng::SceneService<Probe> {};

class SceneServicesDeathTest : public EngineFixture {};

TEST_F(SceneServicesDeathTest, AskingForAMissingServiceStopsTheProgramNamingIt) {
    EXPECT_DEATH(Probe::Instance(), "no .*Probe in this scene");
    eng::Object* holder = NewObject("Services");
    holder->AddComponent<Probe>();
    eng::Destroy(holder);
    Frames(1);
    EXPECT_DEATH(Probe::Instance(), "no .*Probe in this scene");
}

}  // namespace
