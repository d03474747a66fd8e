/*
 * Checks the life of objects and components: when their hooks run, how removal is put off to the
 * end of a frame, how transforms follow parents, and what templates, scene changes and references
 * do. The logging components append each hook call to one shared list, and the tests compare that
 * list with the exact order they expect. The fixture clears it before each test, and some tests
 * clear it again to drop lines from their own setup. Removals show only after a further frame has
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Templates.h"
#include "support/EngineFixture.h"

namespace {

std::vector<std::string> g_log;

// The tag tells several loggers apart in the shared list, so one comparison can cover the order
// between objects as well as between hooks.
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
        // Adds a component while the world is walking its updates, which must not disturb that
        // walk. The check on added keeps it to one, although Update runs in every frame.
        if (!added) added = GetObject()->AddComponent<Logger>("late");
    }
    Logger* added = nullptr;
};

struct SiblingFinder : eng::Component {
    Logger* found = nullptr;
    // Searches during Awake, so it finds a sibling added after it only if Awake is held back until
    // all components are in place.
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

// Awake runs inside AddComponent, while Start waits for the first frame and comes just before the
// first Update. Two frames give two updates; the third, after Destroy, adds only OnDestroy, so a
// marked object is not updated again.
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
    // Drops the Awake lines that the loggers wrote while being added.
    g_log.clear();
    Frames(2);
    // All waiting Starts run before any Update. The late logger gets Awake at once, in the middle
    // of the first frame, but its Start and first Update wait for the second. There it updates
    // after last, because the order follows creation and not the object it sits on.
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
    // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by
    // (1, 2) to (1, 4).
    EXPECT_NEAR(world.x, 1, 1e-5);
    EXPECT_NEAR(world.y, 4, 1e-5);

    // Takes a world position, so the parent's move, turn and scale have to be undone to find the
    // local one.
    child->SetPosition({5, 5, 0});
    EXPECT_NEAR(child->Position().x, 5, 1e-5);
    EXPECT_NEAR(child->Position().y, 5, 1e-5);

    eng::Ref<eng::Object> childRef(child);
    eng::Destroy(parent);
    Frames(1);
    EXPECT_FALSE(childRef);
}

// Removal walks the lists only from the oldest of the dead on: whichever die, old or new, the
// others keep updating in creation order and can still be found.
TEST_F(Objects, RemovalKeepsTheRestInCreationOrder) {
    // Covers the oldest, the newest, two neighbours in the middle, both ends, a pair destroyed
    // newest first, and all six.
    const std::vector<std::vector<int>> deaths = {{0}, {5}, {2, 3}, {0, 5}, {4, 1}, {0, 1, 2, 3, 4, 5}};
    for (const std::vector<int>& dying : deaths) {
        std::vector<eng::Object*> objects;
        for (int i = 0; i < 6; ++i) {
            objects.push_back(NewObject(("o" + std::to_string(i)).c_str()));
            objects.back()->AddComponent<Logger>(std::to_string(i));
        }
        Frames(1);
        const std::size_t objectsBefore = World().ObjectCount();
        const std::size_t behavioursBefore = World().WithRole(eng::Component::Role::Behaviour).size();
        for (const int i : dying) eng::Destroy(objects[static_cast<std::size_t>(i)]);
        Frames(1);
        EXPECT_EQ(World().ObjectCount(), objectsBefore - dying.size());
        EXPECT_EQ(World().WithRole(eng::Component::Role::Behaviour).size(), behavioursBefore - dying.size());
        g_log.clear();
        Frames(1);
        std::vector<std::string> expected;
        for (int i = 0; i < 6; ++i) {
            const bool died = std::find(dying.begin(), dying.end(), i) != dying.end();
            if (!died) expected.push_back(std::to_string(i) + ".Update");
            EXPECT_EQ(World().Find("o" + std::to_string(i)) != nullptr, !died) << i;
        }
        EXPECT_EQ(g_log, expected);
        // The names are used again in the next round, where a survivor would still be found by
        // Find and would add its own lines to the log.
        for (int i = 0; i < 6; ++i)
            if (eng::Object* o = World().Find("o" + std::to_string(i))) eng::Destroy(o);
        Frames(1);
    }
}

// World transforms are kept from ask to ask: each change between two asks, anywhere on the way
// up, must show in the next, bit for bit as working it out afresh gives.
TEST_F(Objects, AKeptWorldTransformSeesEveryChangeAboveIt) {
    struct Case {
        const char* name;
        std::function<void(eng::Object& top, eng::Object& middle, eng::Object& leaf, eng::Object& other)> change;
    };
    const Case cases[] = {
        {"OwnPosition", [](auto&, auto&, auto& leaf, auto&) { leaf.LocalPosition.x = 3; }},
        {"GrandparentPosition", [](auto& top, auto&, auto&, auto&) { top.LocalPosition.y = -2; }},
        {"GrandparentTurn", [](auto& top, auto&, auto&, auto&) { top.LocalRotation.z = 30; }},
        {"ParentScale",
         [](auto&, auto& middle, auto&, auto&) {
             middle.LocalScale = {2, 3, 1};
         }},
        {"NewParent", [](auto&, auto&, auto& leaf, auto& other) { leaf.SetParent(&other, false); }},
        {"ParentsNewParent", [](auto&, auto& middle, auto&, auto& other) { middle.SetParent(&other, false); }},
        {"ToTheRoot", [](auto&, auto&, auto& leaf, auto&) { leaf.SetParent(nullptr, false); }},
        {"OtherParentMovesAfterTheMove",
         [](auto&, auto&, auto& leaf, auto& other) {
             // The ask between the two changes makes the leaf keep a transform worked out under
             // its new parent. Only then does moving that parent test whether the kept value is
             // dropped.
             leaf.SetParent(&other, false);
             (void)leaf.LocalToWorld();
             other.LocalPosition.x = 7;
         }},
    };
    // Multiplies the local transforms from the root down without using any kept value. It reads
    // whatever local fields the change left, so the check does not depend on what SetParent does
    // to them. It is a std::function because a lambda cannot call itself by name.
    const std::function<eng::Affine(const eng::Object&)> afresh = [&](const eng::Object& o) {
        const eng::Affine local = eng::Affine::TRS(o.LocalPosition, o.LocalRotation, o.LocalScale);
        return o.Parent() ? afresh(*o.Parent()) * local : local;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Object* top = NewObject("top");
        top->LocalPosition = {1, 2, 0.5f};
        eng::Object* middle = NewObject("middle", top);
        middle->LocalRotation = {0, 0, 0};
        eng::Object* leaf = NewObject("leaf", middle);
        leaf->LocalPosition = {0.25f, 0, 0};
        eng::Object* other = NewObject("other");
        other->LocalPosition = {-4, 0, 1};
        other->LocalRotation = {0, 0, 45};
        (void)leaf->LocalToWorld();
        // The leaf was asked just before, so there is a kept transform for the change to make out
        // of date.
        c.change(*top, *middle, *leaf, *other);
        const eng::Affine kept = leaf->LocalToWorld(), fresh = afresh(*leaf);
        // Compares bytes rather than values, so even 0 and -0 count as different.
        EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0);
        // The change may have moved the leaf under other or to the root, so all three are
        // destroyed by hand. The pointers stay good until the frame below ends, even where the
        // leaf would go with its parent.
        eng::Destroy(top);
        eng::Destroy(other);
        eng::Destroy(leaf);
        Frames(1);
    }
}

TEST_F(Objects, TemplateComponentsAllExistBeforeAnyAwake) {
    eng::Templates::Register("Test/Pair", [](eng::Object* parent) {
        eng::Object* o = eng::World::Current().CreateObject("Pair", parent);
        o->AddComponent<SiblingFinder>();  // added first, finds the later sibling
        o->AddComponent<Logger>("pair");
        return o;
    });
    // A plain AddComponent runs Awake at once, before the next component exists. Create holds the
    // hooks back until the registered function has built the whole object.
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
    // The lines below read through first, so the test stops here if the scene did not make it.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->created, 1);
    // A Ref shows whether the object was really kept; comparing Instance alone would not tell
    // that.
    eng::Ref<eng::Object> keeper(first->GetObject());

    eng::SceneManager::LoadScene("WithAppWide");  // brings a second copy
    // After the second load, Instance must still be the first copy, and the object behind it must
    // have outlived the scene that made it.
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
    // Makes up the difference in size between WideLanes and a bare component, so both classes ask
    // for blocks of about the same size.
    char bytes[sizeof(WideLanes) - sizeof(eng::Component)] = {};
};

TEST_F(Objects, OverAlignedComponentsKeepTheirAlignment) {
    // One aligned address could be luck, so eight are checked, each after a plain component has
    // taken a block in between.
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

// References are copied, moved, reassigned and outlive what they watch all through play; each
// reads what it was last given until that is removed, then null, whoever else holds the same.
TEST_F(Objects, RefsFollowWhatTheyWereLastGivenThroughCopiesMovesAndRemovals) {
    struct Case {
        const char* name;
        // Given two objects, returns the reference and what it should read before and after `a`
        // is removed.
        std::function<void(eng::Object* a, eng::Object* b, eng::Ref<eng::Object>& out, eng::Object*& before,
                           eng::Object*& afterA)>
            make;
    };
    const std::vector<Case> cases = {
        {"a copy of a reference to a",
         [](eng::Object* a, eng::Object*, eng::Ref<eng::Object>& out, eng::Object*& before, eng::Object*& afterA) {
             // This reference ends with the function, so the copy in out must keep watching a
             // without it.
             const eng::Ref<eng::Object> first(a);
             out = first;
             before = a;
             afterA = nullptr;
         }},
        {"moved from a reference to a, which then reads null",
         [](eng::Object* a, eng::Object*, eng::Ref<eng::Object>& out, eng::Object*& before, eng::Object*& afterA) {
             eng::Ref<eng::Object> first(a);
             out = std::move(first);
             EXPECT_EQ(first.get(), nullptr);
             before = a;
             afterA = nullptr;
         }},
        {"given a, then b",
         [](eng::Object* a, eng::Object* b, eng::Ref<eng::Object>& out, eng::Object*& before, eng::Object*& afterA) {
             out = a;
             const eng::Ref<eng::Object> other(b);
             out = other;
             before = b;
             afterA = b;
         }},
        {"given itself",
         [](eng::Object* a, eng::Object*, eng::Ref<eng::Object>& out, eng::Object*& before, eng::Object*& afterA) {
             out = a;
             const eng::Ref<eng::Object>& self = out;
             // Assigned through a second name for the same reference. Letting go of the old target
             // before taking the new one could lose it here.
             out = self;
             before = a;
             afterA = nullptr;
         }},
        {"reset while a is there",
         [](eng::Object* a, eng::Object*, eng::Ref<eng::Object>& out, eng::Object*& before, eng::Object*& afterA) {
             out = a;
             out.Reset();
             before = nullptr;
             afterA = nullptr;
         }},
        {"one of many copies of a reference to b, the others dropped",
         [](eng::Object*, eng::Object* b, eng::Ref<eng::Object>& out, eng::Object*& before, eng::Object*& afterA) {
             // The eight copies are dropped when the function returns, while out still watches b.
             // Their going must not cut it off, even though a is removed first.
             std::vector<eng::Ref<eng::Object>> copies(8, eng::Ref<eng::Object>(b));
             out = copies.back();
             before = b;
             afterA = b;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Object* a = NewObject("a");
        eng::Object* b = NewObject("b");
        eng::Ref<eng::Object> ref;
        eng::Object* before = nullptr;
        eng::Object* afterA = nullptr;
        c.make(a, b, ref, before, afterA);
        EXPECT_EQ(ref.get(), before);
        // Removes a and b in separate frames, so a reference to b must come through the first
        // removal unchanged and read null only after the second.
        eng::Destroy(a);
        Frames(1);
        EXPECT_EQ(ref.get(), afterA);
        eng::Destroy(b);
        Frames(1);
        EXPECT_EQ(ref.get(), nullptr);
        // The reference outlives both: what it watched is let go with it.
    }
}

}  // namespace
