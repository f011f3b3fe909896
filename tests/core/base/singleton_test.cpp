// The four singleton bases: creating, finding, no object, after destruction; Exists never creates.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/singleton.h"
#include "engine/test/fixture.h"
#include "engine/transform.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Registers its own component name, which the Created cases expect back as the name of the
// generated object.
class VxTestGenerated : public VxMonoSingletonGeneratable<VxTestGenerated> {
    ENGINE_COMPONENT(VxTestGenerated, engine::MonoBehaviour)
};

// No ENGINE_COMPONENT: the created object takes the C++ class name.
class VxPlainGenerated : public VxMonoSingletonGeneratable<VxPlainGenerated> {};

// Must be placed by the test itself: with an empty scene this base answers null instead of
// building an object.
class VxTestPlaced : public VxMonoSingleton<VxTestPlaced> {};

// Stays null even when an active component of the class is in the scene, and is used here only
// through Instance, since this base has no Exists.
class VxTestStatic : public VxSingletonMono<VxTestStatic> {};

enum class Base { Generatable, Mono, StaticOnly };
// State of the scene before the checked Instance call. Destroyed means placed, looked up once and
// then destroyed, so it tests a slot that was already used.
enum class Scene { Empty, Placed, PlacedInactive, Destroyed };
enum class Expect { Created, ThePlaced, None };

struct Case {
    const char* name;
    Base base;
    Scene scene;
    Expect instance;
    // After Instance; only for bases with Exists.
    bool existsAfter;
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.name;
}

class SingletonTest : public engine::test::EngineFixture, public ::testing::WithParamInterface<Case> {
protected:
    // Returns the common component pointer, so one test body can compare the answers of three
    // unrelated classes with the placed component.
    static engine::Component* Instance(Base base) {
        switch (base) {
            case Base::Generatable:
                return VxTestGenerated::Instance();
            case Base::Mono:
                return VxTestPlaced::Instance();
            case Base::StaticOnly:
                return VxTestStatic::Instance();
        }
        // Reached only for a value outside the enumerators; it gives the function a result on that
        // path too.
        return nullptr;
    }
    static bool HasExists(Base base) { return base != Base::StaticOnly; }
    // Anything but Generatable is sent to VxTestPlaced, StaticOnly included, so callers have to
    // ask HasExists first.
    static bool Exists(Base base) {
        return base == Base::Generatable ? VxTestGenerated::Exists() : VxTestPlaced::Exists();
    }
    // Adds the very class that Instance looks up for the same base; the two switches must stay in
    // step or the pointer comparisons lose their meaning.
    static engine::Component* Place(Base base, GameObject& go) {
        switch (base) {
            case Base::Generatable:
                return go.AddComponent<VxTestGenerated>();
            case Base::Mono:
                return go.AddComponent<VxTestPlaced>();
            case Base::StaticOnly:
                return go.AddComponent<VxTestStatic>();
        }
        return nullptr;
    }
};

TEST_P(SingletonTest, InstanceAndExists) {
    const Case& c = GetParam();
    engine::Component* placed = nullptr;
    if (c.scene != Scene::Empty) {
        // The handle ends with this block while placed is used further down, so the test relies on
        // the world keeping the object alive.
        Ref<GameObject> go = GameObject::Create("placed");
        placed = Place(c.base, *go);
        if (c.scene == Scene::PlacedInactive) go->SetActive(false);
    }
    if (c.scene == Scene::Destroyed) {
        // Bound to the slot first, then destroyed: the slot reads empty once destruction takes effect.
        ASSERT_EQ(Instance(c.base), c.base == Base::StaticOnly ? nullptr : placed);
        engine::Destroy(&placed->gameObject());
        Step();
        // Drops the dangling pointer. A newly created component could reuse the old address, and
        // comparing it with the stale value would then fail by chance.
        placed = nullptr;
    }
    // In the Placed rows an active component is already there, yet false is expected: Exists
    // reports the slot and does not search. In the Destroyed rows the slot was filled earlier and
    // must read empty again.
    if (HasExists(c.base)) {
        EXPECT_FALSE(Exists(c.base)) << "Exists before any Instance";
    }
    // Taken after the setup, so a placed object is part of the baseline and a destroyed one has
    // already gone. The later counts then show only what the accessors add.
    const std::size_t before = world().AliveObjectCount();
    if (HasExists(c.base)) {
        // The result is dropped on purpose; only a change in the object count matters here.
        Exists(c.base);
        EXPECT_EQ(world().AliveObjectCount(), before) << "Exists created an object";
    }

    engine::Component* got = Instance(c.base);
    switch (c.instance) {
        case Expect::Created:
            ASSERT_NE(got, nullptr);
            // Carries weight in the inactive row, where placed is not null: the answer must be a
            // new component and not the inactive one. In the other Created rows placed is null.
            EXPECT_NE(got, placed);
            EXPECT_EQ(world().AliveObjectCount(), before + 1);
            EXPECT_EQ(got->gameObject().name(), "VxTestGenerated");
            EXPECT_TRUE(got->gameObject().keepAcrossLoads());
            break;
        case Expect::ThePlaced:
            EXPECT_EQ(got, placed);
            EXPECT_EQ(world().AliveObjectCount(), before);
            EXPECT_FALSE(got->gameObject().keepAcrossLoads()) << "a found instance is not marked by the base";
            break;
        case Expect::None:
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(world().AliveObjectCount(), before);
            break;
    }
    // For a Created case this call must reuse the first object, so the count stays at before + 1
    // instead of reaching before + 2. For a None case it must stay null.
    EXPECT_EQ(Instance(c.base), got) << "a second Instance gives the same answer";
    EXPECT_EQ(world().AliveObjectCount(), before + (c.instance == Expect::Created ? 1 : 0));
    if (HasExists(c.base)) {
        EXPECT_EQ(Exists(c.base), c.existsAfter);
    }
}

// The last argument turns each row's name into the test's suffix, so names must be unique and hold
// only letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Bases, SingletonTest,
    ::testing::Values(
        Case{"GeneratableCreatesInEmptyScene", Base::Generatable, Scene::Empty, Expect::Created, true},
        Case{"GeneratableFindsPlaced", Base::Generatable, Scene::Placed, Expect::ThePlaced, true},
        Case{"GeneratableIgnoresInactive", Base::Generatable, Scene::PlacedInactive, Expect::Created, true},
        Case{"GeneratableRecreatesAfterDestroy", Base::Generatable, Scene::Destroyed, Expect::Created, true},
        Case{"MonoGivesNoneInEmptyScene", Base::Mono, Scene::Empty, Expect::None, false},
        Case{"MonoFindsPlaced", Base::Mono, Scene::Placed, Expect::ThePlaced, true},
        Case{"MonoIgnoresInactive", Base::Mono, Scene::PlacedInactive, Expect::None, false},
        Case{"MonoGivesNoneAfterDestroy", Base::Mono, Scene::Destroyed, Expect::None, false},
        Case{"StaticOnlyGivesNoneInEmptyScene", Base::StaticOnly, Scene::Empty, Expect::None, false},
        Case{"StaticOnlyNeverFinds", Base::StaticOnly, Scene::Placed, Expect::None, false},
        Case{"StaticOnlyGivesNoneAfterDestroy", Base::StaticOnly, Scene::Destroyed, Expect::None, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

class SingletonObjectTest : public engine::test::EngineFixture {};

TEST_F(SingletonObjectTest, CreatedObjectSurvivesASceneLoadAndAFoundOneDoesNot) {
    VxTestGenerated* created = VxTestGenerated::Instance();
    Ref<GameObject> placedGo = GameObject::Create("placed");
    VxTestPlaced* placed = placedGo->AddComponent<VxTestPlaced>();
    // Fills the slot before the load, so the later null answers prove that a bound slot is
    // emptied, not merely that nothing was ever found.
    ASSERT_EQ(VxTestPlaced::Instance(), placed);

    // Plays the part of a scene load: objects marked to be kept stay, the others go. The Step
    // after it lets the destruction take effect.
    world().DestroyAllNotKept();
    Step();

    EXPECT_TRUE(VxTestGenerated::Exists());
    // Exists alone would also be true for a replacement; the same pointer shows that the original
    // component survived.
    EXPECT_EQ(VxTestGenerated::Instance(), created);
    EXPECT_FALSE(VxTestPlaced::Exists());
    EXPECT_EQ(VxTestPlaced::Instance(), nullptr);
}

TEST_F(SingletonObjectTest, ClassWithoutRegisteredNameIsNamedAfterItsClass) {
    VxPlainGenerated* got = VxPlainGenerated::Instance();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->gameObject().name(), "VxPlainGenerated");
    EXPECT_EQ(GameObject::Find("VxPlainGenerated"), &got->gameObject());
}

TEST_F(SingletonObjectTest, InstanceCalledFromTheNewComponentsAwakeFindsItself) {
    // A manager whose creation hook reaches its own accessor must not create a second object.
    struct VxSelfReaching : VxMonoSingletonGeneratable<VxSelfReaching> {
        VxSelfReaching* seenInAwake = nullptr;
        // Runs while the outer Instance call is still creating the component. If the inner call
        // found nothing, it would create another component whose Awake does the same again.
        void Awake() override { seenInAwake = Instance(); }
    };
    VxSelfReaching* got = VxSelfReaching::Instance();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->seenInAwake, got);
    EXPECT_EQ(engine::FindObjectsOfType<VxSelfReaching>().size(), 1u);
}

// Only qualifiers in front of the first template bracket may go. In the VxBox row the leading
// "ns::" is dropped but "ns::Item" and "std::map" stay; cutting at the last "::" would leave
// "map<int, int> >".
TEST(SingletonShortName, QualifiersOutsideTemplateArgumentsAreRemoved) {
    struct Row {
        const char* in;
        const char* out;
    } rows[] = {
        {"VxSceneManager", "VxSceneManager"},
        {"(anonymous namespace)::VxPlain", "VxPlain"},
        {"game::inner::VxThing", "VxThing"},
        {"ns::VxBox<ns::Item, std::map<int, int> >", "VxBox<ns::Item, std::map<int, int> >"},
    };
    for (const Row& r : rows) EXPECT_EQ(vx_singleton_detail::ShortTypeName(r.in), r.out) << r.in;
}

// ---- the plain base -----------------------------------------------------------------------------

// As the transaction queue uses it: the class is its own singleton.
class VxTestLazy : public VxLazySingleton<VxTestLazy> {
public:
    // A function-local static, so the count can be read without constructing any VxTestLazy.
    static int& Constructed() {
        static int n = 0;
        return n;
    }
    VxTestLazy() { ++Constructed(); }
    int value = 7;
};

TEST(LazySingleton, CreatedOnFirstUseOnlyAndExistsNeverCreates) {
    // The count lasts as long as the process, so nothing may use VxTestLazy before this test.
    ASSERT_EQ(VxTestLazy::Constructed(), 0);
    EXPECT_FALSE(VxTestLazy::Exists());
    EXPECT_FALSE(VxTestLazy::Exists());
    EXPECT_EQ(VxTestLazy::Constructed(), 0);

    VxTestLazy& first = VxTestLazy::Instance();
    EXPECT_EQ(first.value, 7);
    EXPECT_TRUE(VxTestLazy::Exists());
    // Moves the value off its initial 7, so a freshly built object would show up as 7 where 9 is
    // expected.
    first.value = 9;
    EXPECT_EQ(&VxTestLazy::Instance(), &first);
    EXPECT_EQ(VxTestLazy::Instance().value, 9);
    EXPECT_EQ(VxTestLazy::Constructed(), 1);
}

}  // namespace
