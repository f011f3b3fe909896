// Objects, components, hooks, handles, destruction and finds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/routine.h"
#include "engine/test/fixture.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "world_probe.h"

using namespace engine;
using probe::Other;
using probe::Probe;
using ::testing::ElementsAre;

namespace {

class ObjectTest : public test::EngineFixture {
protected:
    void RegisterComponents(Registry& registry) override {
        registry.Register<Probe>();
        registry.Register<Other>();
    }
    void SetUp() override {
        EngineFixture::SetUp();
        probe::Calls().clear();
    }
    Probe* Make(const std::string& name, Transform* parent = nullptr) {
        GameObject& go = *GameObject::Create(name);
        if (parent) go.transform().SetParent(parent);
        return go.AddComponent<Probe>();
    }
};

TEST_F(ObjectTest, CreateGivesAnEmptyActiveRoot) {
    Ref<GameObject> go = GameObject::Create("hero");
    ASSERT_TRUE(go);
    EXPECT_EQ(go->name(), "hero");
    EXPECT_EQ(go->tag(), "Untagged");
    EXPECT_EQ(go->layer(), 0);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(go->componentCount(), 1u);
    EXPECT_EQ(go->GetComponent<Transform>(), &go->transform());
    EXPECT_EQ(go->transform().parent(), nullptr);
    EXPECT_EQ(world().SceneRoots().back(), go.get());
}

TEST_F(ObjectTest, HooksOfALifetimeRunInOrder) {
    Probe* p = Make("a");
    EXPECT_THAT(probe::Take(), ElementsAre("a.Awake", "a.OnEnable"));
    Step();
    EXPECT_THAT(probe::Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    Step();
    EXPECT_THAT(probe::Take(), ElementsAre("a.Update", "a.LateUpdate"));
    p->SetEnabled(false);
    EXPECT_THAT(probe::Take(), ElementsAre("a.OnDisable"));
    Step();
    EXPECT_TRUE(probe::Take().empty());
    p->SetEnabled(true);
    Destroy(p->gameObject());
    EXPECT_THAT(probe::Take(), ElementsAre("a.OnEnable"));
    Step();
    // Marked: no Update; at the end of the frame OnDisable, then OnDestroy.
    EXPECT_THAT(probe::Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
}

TEST_F(ObjectTest, InactiveObjectsWakeButStartOnlyWhenActive) {
    GameObject& go = *GameObject::Create("sleeper");
    go.SetActive(false);
    Probe* p = go.AddComponent<Probe>();
    EXPECT_THAT(probe::Take(), ElementsAre("sleeper.Awake"));
    Step(2);
    EXPECT_TRUE(probe::Take().empty());
    EXPECT_FALSE(p->started());
    go.SetActive(true);
    EXPECT_THAT(probe::Take(), ElementsAre("sleeper.OnEnable"));
    Step();
    EXPECT_THAT(probe::Take(), ElementsAre("sleeper.Start", "sleeper.Update", "sleeper.LateUpdate"));
}

TEST_F(ObjectTest, BehavioursCreatedDuringAFrameJoinAtTheRightPhase) {
    Probe* spawner = Make("spawner");
    Step();
    probe::Take();
    // Created in Update: Awake and OnEnable at once, Start and first Update next frame.
    bool spawned = false;
    spawner->onUpdate = [this, &spawned](Probe&) {
        if (std::exchange(spawned, true)) return;
        Make("fromUpdate");
    };
    // Created in Start: starts in the same Start phase.
    Probe* starter = Make("starter");
    starter->onStart = [this](Probe&) { Make("fromStart"); };
    probe::Take();
    Step();
    EXPECT_THAT(
        probe::Take(),
        ElementsAre("starter.Start", "fromStart.Awake", "fromStart.OnEnable", "fromStart.Start",
                    "spawner.Update", "fromUpdate.Awake", "fromUpdate.OnEnable", "starter.Update",
                    "fromStart.Update", "spawner.LateUpdate", "starter.LateUpdate", "fromStart.LateUpdate"));
    Step();
    EXPECT_THAT(probe::Take(),
                ElementsAre("fromUpdate.Start", "spawner.Update", "starter.Update", "fromStart.Update",
                            "fromUpdate.Update", "spawner.LateUpdate", "starter.LateUpdate",
                            "fromStart.LateUpdate", "fromUpdate.LateUpdate"));
}

TEST_F(ObjectTest, AnObjectBornAndKilledInOneFrameNeverStarts) {
    Probe* spawner = Make("spawner");
    Step();
    probe::Take();
    Probe* brief = nullptr;
    bool once = false;
    spawner->onUpdate = [&](Probe&) {
        if (!std::exchange(once, true)) brief = Make("brief");
    };
    spawner->onLateUpdate = [&](Probe&) {
        if (brief) Destroy(brief->gameObject());
    };
    Step();
    EXPECT_THAT(probe::Take(), ElementsAre("spawner.Update", "brief.Awake", "brief.OnEnable",
                                           "spawner.LateUpdate", "brief.OnDisable", "brief.OnDestroy"));
    EXPECT_EQ(world().AliveObjectCount(), 1u);
}

TEST_F(ObjectTest, DestroyInsideUpdateSkipsTheRestOfTheFrameButStaysUsable) {
    Probe* killer = Make("killer");
    Probe* victim = Make("victim");
    Step();
    probe::Take();
    Ref<GameObject> victimRef(victim->gameObject());
    killer->onUpdate = [&](Probe&) {
        Destroy(victim->gameObject());
        // At the mark it stays usable: handle alive, fields writable, still findable by handle.
        ASSERT_TRUE(victimRef);
        EXPECT_TRUE(victimRef->IsPendingDestroy());
        victim->label = "renamed";
        EXPECT_EQ(GameObject::Find("victim"), nullptr);
    };
    Step();
    EXPECT_THAT(probe::Take(),
                ElementsAre("killer.Update", "killer.LateUpdate", "renamed.OnDisable", "renamed.OnDestroy"));
    EXPECT_FALSE(victimRef);
    EXPECT_TRUE(victimRef == nullptr);
    EXPECT_EQ(world().AliveObjectCount(), 1u);
}

TEST_F(ObjectTest, RefsReadNoneAfterDestructionButKeepTheirIdentity) {
    Ref<GameObject> go = GameObject::Create("target");
    Probe* p = go->AddComponent<Probe>();
    Ref<Probe> probeRef(p);
    Ref<Component> asComponent = probeRef;  // Derived -> Base
    Ref<MonoBehaviour> viaCast = asComponent.As<MonoBehaviour>();
    EXPECT_TRUE(viaCast);
    EXPECT_FALSE(asComponent.As<Transform>());
    EXPECT_TRUE(asComponent == probeRef);

    const std::uint64_t id = probeRef.Id();
    const std::size_t hash = std::hash<Ref<Probe>>{}(probeRef);
    std::unordered_map<Ref<Probe>, int> map{{probeRef, 7}};

    Destroy(go);
    Step();
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(probeRef.get(), nullptr);
    EXPECT_TRUE(probeRef == nullptr);
    EXPECT_TRUE(probeRef == Ref<Probe>());  // a dead handle equals none
    EXPECT_EQ(probeRef.Id(), id);
    EXPECT_EQ(std::hash<Ref<Probe>>{}(probeRef), hash);
    EXPECT_EQ(map.count(probeRef), 1u);  // maps keyed by handles can still be pruned
    EXPECT_THROW((void)probeRef->label, MissingObject);
    EXPECT_THROW((void)*go, MissingObject);

    // A new object in a reused slot is not named by the old handle.
    Ref<GameObject> fresh = GameObject::Create("fresh");
    EXPECT_FALSE(go);
    EXPECT_NE(fresh.Id(), go.Id());
    EXPECT_FALSE(Ref<GameObject>() == fresh);
}

TEST_F(ObjectTest, SetActiveWalksTheSubtreePreOrderAndCallsHooksAtOnce) {
    Probe* root = Make("root");
    Probe* a = Make("a", &root->transform());
    Make("a1", &a->transform());
    Make("b", &root->transform());
    root->gameObject().AddComponent<Other>()->label = "root2";
    probe::Take();

    root->gameObject().SetActive(false);
    EXPECT_THAT(probe::Take(), ElementsAre("root.OnDisable", "root2.OnDisable", "a.OnDisable", "a1.OnDisable",
                                           "b.OnDisable"));
    EXPECT_FALSE(a->gameObject().activeInHierarchy());
    EXPECT_TRUE(a->gameObject().activeSelf());

    // A child switched off on its own stays off when the parent comes back.
    a->gameObject().SetActive(false);
    EXPECT_TRUE(probe::Take().empty());
    root->gameObject().SetActive(true);
    EXPECT_THAT(probe::Take(), ElementsAre("root.OnEnable", "root2.OnEnable", "b.OnEnable"));
}

TEST_F(ObjectTest, ReparentingAppliesTheActivationRules) {
    GameObject& off = *GameObject::Create("off");
    off.SetActive(false);
    Probe* p = Make("mover");
    probe::Take();
    p->transform().SetParent(&off.transform());
    EXPECT_THAT(probe::Take(), ElementsAre("mover.OnDisable"));
    EXPECT_FALSE(p->gameObject().activeInHierarchy());
    p->transform().SetParent(nullptr);
    EXPECT_THAT(probe::Take(), ElementsAre("mover.OnEnable"));
}

TEST_F(ObjectTest, ExceptionsInHooksAreLoggedAndTheFrameGoesOn) {
    Probe* bad = Make("bad");
    Probe* good = Make("good");
    bad->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    ExpectError("Update of probe::Probe on 'bad': boom");
    Step();
    probe::Take();
    ExpectError("LateUpdate of probe::Probe on 'bad': late");
    bad->onLateUpdate = [](Probe&) { throw std::runtime_error("late"); };
    Step();
    EXPECT_THAT(probe::Take(), ElementsAre("bad.Update", "good.Update", "bad.LateUpdate", "good.LateUpdate"));
    (void)good;
}

TEST_F(ObjectTest, GetComponentFamiliesFollowTheOrderingRules) {
    Probe* root = Make("root");
    Other* rootOther = root->gameObject().AddComponent<Other>();
    Probe* c1 = Make("c1", &root->transform());
    Probe* c1a = Make("c1a", &c1->transform());
    Probe* c2 = Make("c2", &root->transform());
    c2->SetEnabled(false);
    c1->gameObject().SetActive(false);

    GameObject& r = root->gameObject();
    EXPECT_EQ(r.GetComponent<Probe>(), root);  // T matches subclasses; first in component order
    EXPECT_EQ(r.GetComponent<Other>(), rootOther);
    EXPECT_THAT(r.GetComponents<Probe>(), ElementsAre(root, rootOther));
    EXPECT_EQ(r.GetComponent("Other"), rootOther);  // by registered class name, once registered
    EXPECT_THAT(r.GetComponentsInChildren<Probe>(), ElementsAre(root, rootOther, c2));  // disabled included
    EXPECT_THAT(r.GetComponentsInChildren<Probe>(true), ElementsAre(root, rootOther, c1, c1a, c2));
    EXPECT_EQ(c1a->GetComponentInChildren<Probe>(), nullptr);  // itself inactive in hierarchy
    EXPECT_EQ(c1a->GetComponentInChildren<Probe>(true), c1a);
    EXPECT_EQ(c1a->GetComponentInParent<Other>(), rootOther);
    EXPECT_THAT(c1a->GetComponentsInParent<Probe>(), ElementsAre(c1a, c1, root, rootOther));
    EXPECT_EQ(c1a->GetComponentInParent<Transform>(), &c1a->transform());
}

TEST_F(ObjectTest, GlobalFindsSkipInactiveAndPendingAndGoDepthFirst) {
    // Tree: a(b(x), x) and root x; depth first finds a/b/x before a/x before the root x.
    GameObject& a = *GameObject::Create("a");
    GameObject& b = *GameObject::Create("b");
    b.transform().SetParent(&a.transform());
    GameObject& deep = *GameObject::Create("x");
    deep.transform().SetParent(&b.transform());
    GameObject& shallow = *GameObject::Create("x");
    shallow.transform().SetParent(&a.transform());
    GameObject& rootX = *GameObject::Create("x");
    deep.SetTag("Player");
    rootX.SetTag("Player");

    EXPECT_EQ(GameObject::Find("x"), &deep);
    EXPECT_EQ(GameObject::Find("a/x"), &shallow);
    EXPECT_EQ(GameObject::Find("a/b/x"), &deep);
    EXPECT_EQ(GameObject::Find("/a/b"), &b);
    EXPECT_EQ(GameObject::Find("b/x"), nullptr);  // a path starts at a root
    EXPECT_EQ(GameObject::FindWithTag("Player"), &deep);

    b.SetActive(false);
    EXPECT_EQ(GameObject::Find("x"), &shallow);
    EXPECT_EQ(GameObject::Find("a/b/x"), nullptr);
    EXPECT_EQ(a.transform().Find("b/x"), &deep.transform());  // Transform::Find includes inactive
    EXPECT_EQ(GameObject::FindWithTag("Player"), &rootX);

    Destroy(shallow);
    EXPECT_EQ(GameObject::Find("x"), &rootX);
    EXPECT_THAT(GameObject::FindGameObjectsWithTag("Player"), ElementsAre(&rootX));
}

TEST_F(ObjectTest, FindObjectOfTypeScansTheSceneThenTheKeptSet) {
    Probe* kept = Make("kept");
    kept->gameObject().SetKeepAcrossLoads(true);
    Probe* first = Make("first");
    Other* other = first->gameObject().AddComponent<Other>();
    Probe* hidden = Make("hidden");
    hidden->gameObject().SetActive(false);
    Probe* doomed = Make("doomed");
    Destroy(doomed);  // the component alone

    EXPECT_EQ(FindObjectOfType<Probe>(), first);  // scene roots first
    EXPECT_EQ(FindObjectOfType<Other>(), other);
    EXPECT_THAT(FindObjectsOfType<Probe>(), ElementsAre(first, other, kept));
    EXPECT_EQ(FindObjectOfType<Transform>(), &first->transform());
}

TEST_F(ObjectTest, DestroyMarksTheSubtreeAndTakesEffectInMarkingOrder) {
    Probe* parent = Make("parent");
    Probe* child = Make("child", &parent->transform());
    Probe* lone = Make("lone");
    Step();
    probe::Take();
    Destroy(lone);  // a component: its object stays
    Destroy(parent->gameObject());
    EXPECT_TRUE(child->IsPendingDestroy());
    EXPECT_TRUE(child->gameObject().IsPendingDestroy());
    EXPECT_EQ(parent->transform().childCount(), 1u);  // still in its parent's list until the end
    Ref<GameObject> loneObj(lone->gameObject());
    Step();
    EXPECT_THAT(probe::Take(), ElementsAre("lone.OnDisable", "lone.OnDestroy", "parent.OnDisable",
                                           "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"));
    ASSERT_TRUE(loneObj);
    EXPECT_EQ(loneObj->componentCount(), 1u);
    EXPECT_EQ(world().AliveObjectCount(), 1u);
}

TEST_F(ObjectTest, DestroysRequestedWhileCleaningUpAreHandledInTheSamePhase) {
    Probe* first = Make("first");
    Probe* second = Make("second");
    Probe* third = Make("third");
    Ref<GameObject> thirdRef(third->gameObject());
    first->onDestroy = [&](Probe&) { Destroy(second->gameObject()); };
    second->onDestroy = [&](Probe&) { Destroy(third->gameObject()); };
    probe::Take();
    Destroy(first->gameObject());
    Step();
    // The first is marked before its Start: it never starts or updates.
    EXPECT_THAT(probe::Take(),
                ElementsAre("second.Start", "third.Start", "second.Update", "third.Update",
                            "second.LateUpdate", "third.LateUpdate", "first.OnDisable", "first.OnDestroy",
                            "second.OnDisable", "second.OnDestroy", "third.OnDisable", "third.OnDestroy"));
    EXPECT_FALSE(thirdRef);
}

TEST_F(ObjectTest, DelayedDestroyCountsScaledSeconds) {
    Probe* p = Make("timed");
    Ref<GameObject> ref(p->gameObject());
    Destroy(&p->gameObject(), 0.5f);
    EXPECT_FALSE(ref->IsPendingDestroy());
    Step(1, 0.25f);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0);
    Step(5, 0.25f);  // frozen: scaled time stands still
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1);
    Step(1, 0.1f);  // the scale applies from the next frame
    EXPECT_TRUE(ref);
    Step(1, 0.25f);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectTest, DestroyImmediateFromOwnHookFallsBackToDestroy) {
    Probe* self = Make("self");
    Probe* other = Make("other");
    Ref<GameObject> otherRef(other->gameObject());
    Ref<GameObject> selfRef(self->gameObject());
    Step();
    probe::LogCapture log;
    bool done = false;
    self->onUpdate = [&](Probe& me) {
        if (std::exchange(done, true)) return;
        DestroyImmediate(&other->gameObject());  // someone else: at once
        EXPECT_FALSE(otherRef);
        DestroyImmediate(&me.gameObject());  // itself: deferred, with a warning
        ASSERT_TRUE(selfRef);
        EXPECT_TRUE(selfRef->IsPendingDestroy());
    };
    Step();
    EXPECT_EQ(log.Count("DestroyImmediate of 'self' from its own code"), 1);
    EXPECT_FALSE(selfRef);
}

TEST_F(ObjectTest, DestroyEdgeCasesAreHarmless) {
    probe::LogCapture log;
    Destroy(static_cast<GameObject*>(nullptr));
    Destroy(Ref<Probe>());
    Probe* p = Make("p");
    Destroy(&p->transform());  // refused
    EXPECT_EQ(log.Count("a Transform cannot be destroyed"), 1);
    Destroy(p->gameObject());
    Destroy(p->gameObject());  // already marked
    Destroy(p);
    Step();
    EXPECT_EQ(world().AliveObjectCount(), 0u);
}

TEST_F(ObjectTest, SendMessageCallsNamedOperationsOnEveryComponent) {
    struct Receiver : public MonoBehaviour {
        ENGINE_NAMED_OPS(Receiver, MonoBehaviour, void(), (OnHit))
    public:
        int hits = 0;
        void OnHit() { ++hits; }
    };
    GameObject& go = *GameObject::Create("target");
    auto* a = go.AddComponent<Receiver>();
    go.AddComponent<Probe>();
    auto* b = go.AddComponent<Receiver>();
    go.SendMessage("OnHit");
    go.SendMessage("NoSuchMessage");
    EXPECT_EQ(a->hits, 1);
    EXPECT_EQ(b->hits, 1);
}

TEST_F(ObjectTest, KeptRootsSurviveDestroyAllNotKept) {
    Probe* kept = Make("kept");
    Probe* child = Make("child", &kept->transform());
    child->gameObject().SetKeepAcrossLoads(true);  // applies to its root
    Make("scene");
    EXPECT_TRUE(kept->gameObject().keepAcrossLoads());
    EXPECT_EQ(world().KeptRoots().size(), 1u);
    probe::Take();
    world().DestroyAllNotKept();
    EXPECT_THAT(probe::Take(), ElementsAre("scene.OnDisable", "scene.OnDestroy"));
    EXPECT_EQ(world().AliveObjectCount(), 2u);
    // Detached from a kept root, an object stays in the kept set.
    child->transform().SetParent(nullptr);
    EXPECT_EQ(world().KeptRoots().size(), 2u);
    EXPECT_TRUE(world().SceneRoots().empty());
}

// Routines stop when their host is disabled, deactivated through an ancestor or marked.
class Looper : public MonoBehaviour {
public:
    int ticks = 0;
    Routine Loop() {
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    }
};

TEST_F(ObjectTest, RoutinesStopOnDisableDeactivationAndMark) {
    struct Case {
        const char* what;
        std::function<void(Looper&, GameObject& parent)> stop;
    };
    const Case cases[] = {
        {"disable", [](Looper& l, GameObject&) { l.SetEnabled(false); }},
        {"ancestor inactive", [](Looper&, GameObject& parent) { parent.SetActive(false); }},
        {"destroy mark", [](Looper& l, GameObject&) { Destroy(l.gameObject()); }},
        {"component mark", [](Looper& l, GameObject&) { Destroy(&l); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& parent = *GameObject::Create("parent");
        GameObject& go = *GameObject::Create("host");
        go.transform().SetParent(&parent.transform());
        Looper* l = go.AddComponent<Looper>();
        RoutineHandle h = l->StartRoutine(l->Loop());
        EXPECT_EQ(l->ticks, 1);  // the first step runs inside the call
        Step();
        EXPECT_EQ(l->ticks, 2);
        c.stop(*l, parent);
        EXPECT_TRUE(h.finished());
        Step();
        Destroy(parent);
        Step();
    }
}

}  // namespace

namespace {

class NamedRoutines : public MonoBehaviour {
    ENGINE_NAMED_OPS(NamedRoutines, MonoBehaviour, Routine(), (Co_Count))

public:
    int count = 0;
    Routine Co_Count() {
        while (true) {
            ++count;
            co_await NextFrame{};
        }
    }
};

TEST_F(ObjectTest, RoutinesStartAndStopByName) {
    auto* r = GameObject::Create("named")->AddComponent<NamedRoutines>();
    RoutineHandle a = r->StartRoutineByName("Co_Count");
    RoutineHandle b = r->StartRoutineByName("Co_Count");
    EXPECT_TRUE(a.running());
    EXPECT_EQ(r->count, 2);  // each first step ran inside its call
    probe::LogCapture log;
    EXPECT_TRUE(r->StartRoutineByName("Co_Missing").empty());
    EXPECT_EQ(log.Count("no routine named 'Co_Missing'"), 1);
    Step();
    EXPECT_EQ(r->count, 4);
    r->StopRoutines("Co_Count");  // every instance of the name
    EXPECT_TRUE(a.finished());
    EXPECT_TRUE(b.finished());
    Step();
    EXPECT_EQ(r->count, 4);
}

}  // namespace

// ---- hook lists and live lists ----------------------------------------------------------------

namespace {

void Note(const Component& c, const char* hook) {
    probe::Calls().push_back(c.gameObject().name() + "." + hook);
}

// Each overrides one hook: privately, through a base, or by a registered class made by name.
class OnlyLate : public MonoBehaviour {
    void LateUpdate() override { Note(*this, "LateUpdate"); }
};
class UpdatesBase : public MonoBehaviour {
public:
    void Update() override { Note(*this, "Update"); }
};
class InheritsUpdate : public UpdatesBase {};
class StartsOnly : public MonoBehaviour {
    ENGINE_COMPONENT(StartsOnly, MonoBehaviour)
    void Start() override { Note(*this, "Start"); }
};
class NoHooks : public MonoBehaviour {};
static_assert(detail::FrameHooksOf<OnlyLate>() == detail::kHookLateUpdate, "a private override counts");
static_assert(detail::FrameHooksOf<InheritsUpdate>() == detail::kHookUpdate, "an inherited override counts");
static_assert(detail::FrameHooksOf<NoHooks>() == 0);
static_assert(detail::FrameHooksOf<Probe>() == detail::kAllFrameHooks - detail::kHookOverlay);

TEST_F(ObjectTest, FrameHooksReachTheClassesThatOverrideThemHoweverDeclared) {
    GameObject::Create("late")->AddComponent<OnlyLate>();
    GameObject::Create("inherits")->AddComponent<InheritsUpdate>();
    Component* byType = GameObject::Create("byType")->AddComponent(StartsOnly::StaticType());
    ASSERT_NE(byType, nullptr);
    auto* none = GameObject::Create("none")->AddComponent<NoHooks>();
    Step(2);
    EXPECT_THAT(probe::Take(), ElementsAre("byType.Start", "inherits.Update", "late.LateUpdate",
                                           "inherits.Update", "late.LateUpdate"));
    EXPECT_TRUE(none->started());  // nothing to call, yet it starts like the others
}

TEST_F(ObjectTest, EnablingAndDisablingDuringAPhaseFollowCreationOrder) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    Probe* c = Make("c");
    Make("d");
    Step();
    a->SetEnabled(false);
    c->SetEnabled(false);
    probe::Take();
    // b turns itself off, and turns on one behaviour after it and one before it.
    b->onUpdate = [&](Probe& self) {
        self.SetEnabled(false);
        c->SetEnabled(true);
        a->SetEnabled(true);
    };
    Step();
    EXPECT_THAT(probe::Take(), ElementsAre("b.Update", "b.OnDisable", "c.OnEnable", "a.OnEnable", "c.Update",
                                           "d.Update", "a.LateUpdate", "c.LateUpdate", "d.LateUpdate"));
    b->onUpdate = nullptr;
    b->SetEnabled(true);
    probe::Take();
    Step();
    EXPECT_THAT(probe::Take(), ElementsAre("a.Update", "b.Update", "c.Update", "d.Update", "a.LateUpdate",
                                           "b.LateUpdate", "c.LateUpdate", "d.LateUpdate"));
}

TEST_F(ObjectTest, DestroyingCreatingAndReactivatingDuringUpdateKeepTheWalkInOrder) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    Probe* c = Make("c");
    Probe* d = Make("d");
    Step();
    probe::Take();
    bool once = false;
    a->onUpdate = [&](Probe&) {
        if (std::exchange(once, true)) return;
        DestroyImmediate(&c->gameObject());  // freed from the list at once
        Destroy(d->gameObject());            // marked: skipped from now on
        Make("e");                           // starts next frame
        b->gameObject().SetActive(false);    // leaves and joins again behind a
        b->gameObject().SetActive(true);
    };
    Step();
    EXPECT_THAT(probe::Take(), ElementsAre("a.Update", "c.OnDisable", "c.OnDestroy", "e.Awake", "e.OnEnable",
                                           "b.OnDisable", "b.OnEnable", "b.Update", "a.LateUpdate",
                                           "b.LateUpdate", "d.OnDisable", "d.OnDestroy"));
    Step();
    EXPECT_THAT(probe::Take(), ElementsAre("e.Start", "a.Update", "b.Update", "e.Update", "a.LateUpdate",
                                           "b.LateUpdate", "e.LateUpdate"));
    EXPECT_EQ(world().AliveObjectCount(), 3u);
}

TEST_F(ObjectTest, AHookThatThrowsMidListLeavesTheOthersCalledInOrder) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    Probe* c = Make("c");
    b->onStart = [](Probe&) { throw std::runtime_error("no start"); };
    b->onUpdate = [](Probe&) { throw std::runtime_error("no update"); };
    b->onLateUpdate = [](Probe&) { throw std::logic_error("no late update"); };
    probe::Take();
    ExpectError("Start of probe::Probe on 'b': no start");
    ExpectError("Update of probe::Probe on 'b': no update");
    ExpectError("LateUpdate of probe::Probe on 'b': no late update");
    Step();
    EXPECT_THAT(probe::Take(), ElementsAre("a.Start", "b.Start", "c.Start", "a.Update", "b.Update",
                                           "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"));
    // The same next frame: a failing hook costs its behaviour nothing but that call.
    Step();
    EXPECT_THAT(probe::Take(), ElementsAre("a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                           "c.LateUpdate"));
    EXPECT_EQ(LoggedErrors().size(), 5u);
    (void)a, (void)c;
}

TEST_F(ObjectTest, AHookLoopSkipsBehavioursStoppedFarAheadOfIt) {
    // More behaviours than the loop reads ahead: the ones stopped far ahead are still skipped.
    std::vector<Probe*> probes;
    for (int i = 0; i < 14; ++i) probes.push_back(Make("p" + std::to_string(i)));
    Step();
    probe::Take();
    probes[2]->onUpdate = [&](Probe&) {
        probes[11]->SetEnabled(false);
        Destroy(&probes[12]->gameObject());
        probes[3]->gameObject().SetActive(false);
        Make("late");
    };
    Step();
    EXPECT_THAT(probe::Take(),
                ElementsAre("p0.Update", "p1.Update", "p2.Update", "p11.OnDisable", "p3.OnDisable",
                            "late.Awake", "late.OnEnable", "p4.Update", "p5.Update", "p6.Update", "p7.Update",
                            "p8.Update", "p9.Update", "p10.Update", "p13.Update", "p0.LateUpdate",
                            "p1.LateUpdate", "p2.LateUpdate", "p4.LateUpdate", "p5.LateUpdate",
                            "p6.LateUpdate", "p7.LateUpdate", "p8.LateUpdate", "p9.LateUpdate",
                            "p10.LateUpdate", "p13.LateUpdate", "p12.OnDisable", "p12.OnDestroy"));
    probes[2]->onUpdate = nullptr;
    Step();
    const std::vector<std::string> calls = probe::Take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "late.Start");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "late.Update"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "p11.Update"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "p3.Update"), 0);
    EXPECT_EQ(calls.size(), 1u + 2u * 12u);  // Start, then Update and LateUpdate of p0-p2, p4-p10, p13, late
}

std::vector<std::string> LiveNames(World& world) {
    std::vector<std::string> out;
    for (Probe* p : world.Live<Probe>()) out.push_back(p->Label());
    return out;
}

TEST_F(ObjectTest, LiveListsHoldActiveUnmarkedComponentsInFindOrder) {
    // Made in the order c, a, b, then c goes under a: find order is a, c, b.
    Probe* c = Make("c");
    Probe* a = Make("a");
    Probe* b = Make("b");
    c->transform().SetParent(&a->transform());
    EXPECT_THAT(LiveNames(world()), ElementsAre("a", "c", "b"));
    b->transform().SetSiblingIndex(0);
    EXPECT_THAT(LiveNames(world()), ElementsAre("b", "a", "c"));
    // A second component of the class (a subclass) on a: after a's first, before its child.
    Other* other = a->gameObject().AddComponent<Other>();
    other->label = "a2";
    EXPECT_THAT(LiveNames(world()), ElementsAre("b", "a", "a2", "c"));
    a->gameObject().SetActive(false);
    EXPECT_THAT(LiveNames(world()), ElementsAre("b"));
    a->gameObject().SetActive(true);
    Destroy(other);
    b->gameObject().SetKeepAcrossLoads(true);  // kept roots come after the scene's
    EXPECT_THAT(LiveNames(world()), ElementsAre("a", "c", "b"));
    Probe* late = Make("late");
    late->transform().SetParent(&c->transform());
    EXPECT_THAT(LiveNames(world()), ElementsAre("a", "c", "late", "b"));
    // The find agrees at every step; check the last one.
    std::vector<Probe*> live;
    world().Live<Probe>().CopyTo(live);
    EXPECT_EQ(live, FindObjectsOfType<Probe>());
    Step();
    EXPECT_THAT(LiveNames(world()), ElementsAre("a", "c", "late", "b"));
}

}  // namespace
