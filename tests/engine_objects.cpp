#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Templates.h"
#include "support/EngineFixture.h"

namespace {

std::vector<std::string> g_log;

struct Logger : eng::Component {
    std::string tag;
    explicit Logger(std::string t) : tag(std::move(t)) {}
    void Awake() override { g_log.push_back(tag + ".Awake"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void Update() override { g_log.push_back(tag + ".Update"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
};

// Updates through a middle class, and Start only: the world updates only classes with an Update.
struct InheritsUpdate : Logger {
    InheritsUpdate() : Logger("inherited") {}
    void Start() override { g_log.push_back("inherited.Start"); }
};
struct StartsOnly : eng::Component {
    void Start() override { g_log.push_back("startsOnly.Start"); }
};
struct AddsInUpdate : eng::Component {
    void Update() override {
        g_log.push_back("adder.Update");
        if (!added) added = GetObject()->AddComponent<Logger>("late");
    }
    Logger* added = nullptr;
};

struct SiblingFinder : eng::Component {
    Logger* found = nullptr;
    void Awake() override { found = GetComponent<Logger>(); }
};

struct AppWide : eng::Singleton<AppWide> {
    int created = 0;
    void Created() override { ++created; }
};

class Objects : public EngineFixture {
protected:
    Objects() { g_log.clear(); }
};

TEST_F(Objects, HooksRunInOrderAndDestroyIsDeferred) {
    eng::Object* o = NewObject();
    o->AddComponent<Logger>("a");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake"}));
    Frames(2);
    eng::Destroy(o);
    EXPECT_TRUE(o->Destroying());
    eng::Ref<eng::Object> ref(o);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.Start", "a.Update", "a.Update", "a.OnDestroy"}));
}

TEST_F(Objects, UpdatesGoInCreationOrderToEveryClassWithAnUpdate) {
    eng::Object* o = NewObject();
    o->AddComponent<StartsOnly>();
    o->AddComponent<InheritsUpdate>();
    o->AddComponent<AddsInUpdate>();
    o->AddComponent<Logger>("last");
    g_log.clear();
    Frames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"startsOnly.Start", "inherited.Start", "last.Start", "inherited.Update",
                                               "adder.Update", "late.Awake", "last.Update", "late.Start",
                                               "inherited.Update", "adder.Update", "last.Update", "late.Update"}));
}

TEST_F(Objects, ChildrenFollowParentTransformAndDieWithIt) {
    eng::Object* parent = NewObject("parent");
    parent->LocalPosition = {1, 2, 0};
    parent->LocalScale = {2, 2, 1};
    parent->LocalRotation = {0, 0, 90};
    eng::Object* child = NewObject("child", parent);
    child->LocalPosition = {1, 0, 0};
    const eng::Vec3 world = child->Position();
    EXPECT_NEAR(world.x, 1, 1e-5);
    EXPECT_NEAR(world.y, 4, 1e-5);

    child->SetPosition({5, 5, 0});
    EXPECT_NEAR(child->Position().x, 5, 1e-5);
    EXPECT_NEAR(child->Position().y, 5, 1e-5);

    eng::Ref<eng::Object> childRef(child);
    eng::Destroy(parent);
    Frames(1);
    EXPECT_FALSE(childRef);
}

TEST_F(Objects, TemplateComponentsAllExistBeforeAnyAwake) {
    eng::Templates::Register("Test/Pair", [](eng::Object* parent) {
        eng::Object* o = eng::World::Current().CreateObject("Pair", parent);
        o->AddComponent<SiblingFinder>();  // added first, finds the later sibling
        o->AddComponent<Logger>("pair");
        return o;
    });
    eng::Object* o = eng::Templates::Create("Test/Pair", {3, 4, 0}, nullptr);
    EXPECT_NE(o->GetComponent<SiblingFinder>()->found, nullptr);
    EXPECT_EQ(o->Position(), (eng::Vec3{3, 4, 0}));
}

TEST_F(Objects, SceneChangeKeepsAppWideObjectsAndSecondCopyRemovesItself) {
    eng::SceneManager::Register("Plain", [] { eng::World::Current().CreateObject("SceneThing"); });
    eng::SceneManager::Register("WithAppWide", [] {
        eng::World::Current().CreateObject("SceneThing");
        eng::World::Current().CreateObject("AppWide")->AddComponent<AppWide>();
    });
    eng::SceneManager::LoadScene("WithAppWide");
    Frames(1);
    AppWide* first = AppWide::Instance;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->created, 1);
    eng::Ref<eng::Object> keeper(first->GetObject());

    eng::SceneManager::LoadScene("WithAppWide");  // brings a second copy
    Frames(2);
    EXPECT_EQ(AppWide::Instance, first);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(eng::SceneManager::ActiveScene(), "WithAppWide");

    eng::SceneManager::LoadScene("Plain");
    Frames(1);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(AppWide::Instance, first);
    EXPECT_NE(World().Find("SceneThing"), nullptr);
    EXPECT_EQ(World().Find("Camera"), nullptr);  // the fixture's camera belonged to the old scene
}

// Components come from the engine's block pool, whose blocks are aligned only as the heap's plain
// ones are: a class that needs more must still get it, among plain components of its size.
struct alignas(64) WideLanes : eng::Component {
    float lanes[16] = {};
};
struct PlainOfTheSameSize : eng::Component {
    char bytes[sizeof(WideLanes) - sizeof(eng::Component)] = {};
};

TEST_F(Objects, OverAlignedComponentsKeepTheirAlignment) {
    for (int i = 0; i < 8; ++i) {
        NewObject()->AddComponent<PlainOfTheSameSize>();
        const auto* wide = NewObject()->AddComponent<WideLanes>();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % alignof(WideLanes), 0u) << i;
    }
}

TEST_F(Objects, RefOfComponentReadsNullOnceGone) {
    eng::Object* o = NewObject();
    eng::Ref<Logger> ref(o->AddComponent<Logger>("r"));
    EXPECT_TRUE(ref);
    eng::Destroy(o);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
