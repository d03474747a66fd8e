#include <gtest/gtest.h>

#include "engine/core/SceneService.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

struct Probe : eng::SceneService<Probe> {
    int awoken = 0;
    int* destroyed = nullptr;
    void ServiceAwake() override { ++awoken; }
    void ServiceDestroy() override {
        if (destroyed) ++*destroyed;
    }
};

// Wakes after the service in the same build and looks it up then.
struct ProbeUser : eng::Component {
    Probe* found = nullptr;
    void Awake() override { found = Probe::Find(); }
};

class SceneServices : public EngineFixture {};

TEST_F(SceneServices, TheLatestToWakeIsCurrentAndStopsBeingSoWhenItGoes) {
    EXPECT_FALSE(Probe::Exists());
    Probe* first = NewObject("First")->AddComponent<Probe>();
    EXPECT_EQ(&Probe::Instance(), first);
    Probe* second = NewObject("Second")->AddComponent<Probe>();
    EXPECT_EQ(&Probe::Instance(), second);

    eng::Destroy(first->GetObject());
    Frames(1);
    EXPECT_EQ(Probe::Find(), second) << "an older one going leaves the current one";

    eng::Destroy(second->GetObject());
    EXPECT_EQ(Probe::Find(), second) << "current until the end of the frame that destroys it";
    Frames(1);
    EXPECT_EQ(Probe::Find(), nullptr);
    EXPECT_FALSE(Probe::Exists());
}

TEST_F(SceneServices, ItIsCurrentFromItsAwakeAndRunsItsOwnHooks) {
    int destroyed = 0;
    Probe* probe = nullptr;
    ProbeUser* user = nullptr;
    {
        eng::World::Build build(World());
        eng::Object* services = NewObject("Services");
        probe = services->AddComponent<Probe>();
        probe->destroyed = &destroyed;
        user = NewObject("User")->AddComponent<ProbeUser>();
        EXPECT_FALSE(Probe::Exists()) << "not before it wakes";
    }
    EXPECT_EQ(user->found, probe);
    EXPECT_EQ(probe->awoken, 1);
    eng::Destroy(probe->GetObject());
    Frames(1);
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
