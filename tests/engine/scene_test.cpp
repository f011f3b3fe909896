/*
 * Steps the engine frame by frame against small scene resources and checks when a requested load
 * takes effect, what survives it, how failures are reported and in what order component hooks run.
 * Tests ask for a scene through SceneManager, call Step() to let the load happen, then look
 * objects up by name or compare a text dump. SceneProbe writes its hooks to a static log that
 * outlives the objects a load destroys, and SceneLoader watches a load from inside a routine.
 * Expected log entries carry frame numbers, so adding or removing a Step() in a test shifts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/test/fixture.h"
#include "engine/time.h"
#include "engine/transform.h"

// Records its hooks as "<label>.<hook>@<frame>".
class SceneProbe : public engine::MonoBehaviour {
    ENGINE_COMPONENT(SceneProbe, engine::MonoBehaviour)
    ENGINE_FIELDS(SceneProbe, (m_label)(m_peer))
public:
    std::string m_label;
    engine::Ref<engine::GameObject> m_peer;

    // Static because the OnDestroy entries are read after the probes that wrote them are gone.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void OnDestroy() override {
        Note("OnDestroy");
        // Only the probe labelled A asks, and an empty name means no request. Clearing the name
        // afterwards stops a later A from asking again.
        if (!LoadOnDestroy().empty() && m_label == "A") {
            RequestedOp() = engine::SceneManager::LoadSceneAsync(LoadOnDestroy());
            LoadOnDestroy().clear();
        }
    }
    // A scene A's OnDestroy asks for (once).
    static std::string& LoadOnDestroy() {
        static std::string name;
        return name;
    }
    // Keeps the operation reachable for the test, since the component that asked for it is being
    // destroyed at that moment.
    static std::shared_ptr<engine::AsyncOperation>& RequestedOp() {
        static std::shared_ptr<engine::AsyncOperation> op;
        return op;
    }

private:
    void Note(const char* hook) {
        // Label "A" with hook "Awake" in frame 1 gives "A.Awake@1".
        Log().push_back(m_label + "." + hook + "@" + std::to_string(engine::Time::frameCount()));
    }
};

// Loads a scene from a routine and notes what it finds once the load is done.
class SceneLoader : public engine::MonoBehaviour {
    ENGINE_COMPONENT(SceneLoader, engine::MonoBehaviour)
public:
    bool foundAfterLoad = false;
    std::int64_t resumedFrame = 0;
    std::vector<std::string> logAtResume;

    // The name is taken by value so that the coroutine frame owns it. A reference could dangle
    // once the caller's temporary string is gone and the routine is still suspended.
    engine::Routine LoadAndLook(std::string name) {
        auto op = engine::SceneManager::LoadSceneAsync(name);
        co_await engine::WaitAsync{op};
        resumedFrame = engine::Time::frameCount();
        foundAfterLoad = engine::GameObject::Find("Probe_A") != nullptr;
        // A copy, so hooks that run after the resume cannot change what the test compares.
        logAtResume = SceneProbe::Log();
    }
};

namespace engine {
namespace {

class SceneTest : public test::EngineFixture {
protected:
    void RegisterComponents(Registry& registry) override {
        registry.Register<SceneProbe>();
        registry.Register<SceneLoader>();
        // These statics last as long as the process, so entries or requests left by one test would
        // otherwise show up in the next.
        SceneProbe::Log().clear();
        SceneProbe::LoadOnDestroy().clear();
        SceneProbe::RequestedOp().reset();
    }
    SceneSystem& scenes() { return *engine().scenes(); }
};

TEST_F(SceneTest, ALoadTakesEffectAtTheEndOfTheFrame) {
    SceneManager::LoadScene("one");
    EXPECT_TRUE(scenes().HasPendingLoad());
    // The request alone builds nothing; the objects appear only once Step() has run.
    EXPECT_EQ(GameObject::Find("One_A"), nullptr);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "one");
    EXPECT_TRUE(SceneManager::GetActiveScene().IsValid());
    EXPECT_NE(GameObject::Find("One_A"), nullptr);
    EXPECT_NE(GameObject::Find("One_A/One_A_Child"), nullptr);
    EXPECT_NE(GameObject::FindWithTag("Respawn"), nullptr);
    EXPECT_FALSE(scenes().HasPendingLoad());
}

TEST_F(SceneTest, ALoadReplacesObjectsNotKeptAndKeepsTheKeptOnes) {
    auto temp = GameObject::Create("Temp");
    auto keeper = GameObject::Create("Keeper");
    keeper->SetKeepAcrossLoads(true);
    // Not marked as kept itself: it survives because its parent is.
    auto keptChild = GameObject::Create("KeptChild");
    keptChild->transform().SetParent(&keeper->transform());
    SceneManager::LoadScene("probe");
    Step();
    ASSERT_NE(GameObject::Find("Probe_A"), nullptr);

    SceneManager::LoadScene("two");
    Step();
    EXPECT_FALSE(temp);
    EXPECT_TRUE(keeper);
    EXPECT_TRUE(keptChild);
    EXPECT_EQ(GameObject::Find("Probe_A"), nullptr);
    EXPECT_NE(GameObject::Find("Two_A"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper/KeptChild"), nullptr);
    // The replaced scene's components were destroyed with their hooks, in the load's frame.
    const auto& log = SceneProbe::Log();
    // The probe scene loads in frame 1 and is replaced in frame 2, hence "@2". Only presence is
    // checked here, not order.
    EXPECT_NE(std::find(log.begin(), log.end(), "A.OnDestroy@2"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "B.OnDestroy@2"), log.end());
}

TEST_F(SceneTest, TheLastOfSeveralLoadsInAFrameWinsAndAllComplete) {
    auto first = SceneManager::LoadSceneAsync("one");
    auto second = SceneManager::LoadSceneAsync("probe");
    auto third = SceneManager::LoadSceneAsync("two");
    EXPECT_FALSE(first->isDone());
    Step();
    // Superseded operations finish as done and not failed, so code waiting on one of them is not
    // left hanging.
    for (auto& op : {first, second, third}) {
        EXPECT_TRUE(op->isDone());
        EXPECT_FALSE(op->failed());
    }
    EXPECT_EQ(SceneManager::GetActiveScene().name, "two");
    EXPECT_EQ(GameObject::Find("One_A"), nullptr);
    EXPECT_EQ(GameObject::Find("Probe_A"), nullptr);
    EXPECT_NE(GameObject::Find("Two_A"), nullptr);
    EXPECT_TRUE(SceneProbe::Log().empty());  // the superseded scene was never built
}

TEST_F(SceneTest, AnUnknownOrBrokenSceneFailsAndChangesNothing) {
    SceneManager::LoadScene("one");
    Step();
    auto before = SceneDump();

    struct Case {
        const char* name;
        const char* error;
        // Stays null when a case reports a single error; the malformed scene reports both the
        // parse error and the failed load.
        const char* alsoError = nullptr;
    };
    const Case cases[] = {
        {"nosuch", "cannot load scene 'nosuch'"},
        {"broken", "scenes/broken.scene: line 3: malformed XML", "cannot load scene 'broken'"},
        {"", "bad scene name ''"},
        {"../scenes/one", "bad scene name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectError(c.error);
        if (c.alsoError) ExpectError(c.alsoError);
        auto op = SceneManager::LoadSceneAsync(c.name);
        // A bad request is turned down at the call and never becomes pending, so it cannot
        // displace a valid one.
        EXPECT_FALSE(scenes().HasPendingLoad());
        Step();
        EXPECT_TRUE(op->isDone());
        EXPECT_TRUE(op->failed());
        EXPECT_EQ(SceneManager::GetActiveScene().name, "one");
        EXPECT_EQ(SceneDump(), before);
    }

    // A failed request after a valid one in the same frame leaves the valid one in place.
    auto good = SceneManager::LoadSceneAsync("two");
    auto bad = SceneManager::LoadSceneAsync("nosuch");
    Step();
    EXPECT_FALSE(good->failed());
    EXPECT_TRUE(bad->failed());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "two");
}

// With failures fatal (the client's choice) a scene that cannot load ends the run with its reason,
// naming the file and line, and logs nothing; the first reason is kept.
TEST_F(SceneTest, WithFailuresFatalAFailedLoadEndsTheRunWithItsReason) {
    SceneManager::LoadScene("one");
    Step();
    scenes().SetFailuresFatal(true);
    auto op = SceneManager::LoadSceneAsync("broken");
    // A second failure with a different reason, so the next check shows that the first is not
    // overwritten.
    SceneManager::LoadScene("nosuch");
    // Read before any Step(): the failure is recorded during the request. The empty fallback makes
    // a missing failure show up as a plain mismatch.
    EXPECT_EQ(Application::failure().value_or(""),
              "the scene 'broken' did not load: scenes/broken.scene: line 3: malformed XML: "
              "Start-end tags mismatch");
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_TRUE(LoggedErrors().empty());
    EXPECT_FALSE(Step()) << "the run ends as a quit does";
    EXPECT_TRUE(op->failed());
    // The fixture reports an unexpected failure at its end; this one is expected.
    ExpectError("Application.Fail: the scene 'broken' did not load");
}

TEST_F(SceneTest, ReloadingTheLoadedSceneRebuildsIt) {
    SceneManager::LoadScene("probe");
    Step();
    GameObject* oldA = GameObject::Find("Probe_A");
    ASSERT_NE(oldA, nullptr);
    // The raw pointer is unusable after the reload, and comparing addresses would prove nothing
    // because memory can be reused. The Ref turns false when its object is destroyed.
    Ref<GameObject> oldRef(oldA);
    SceneManager::LoadScene("probe");
    Step();
    EXPECT_FALSE(oldRef);
    GameObject* newA = GameObject::Find("Probe_A");
    ASSERT_NE(newA, nullptr);
    // Frame 2 first starts the old pair, then at its end destroys them and awakens the new pair.
    // The new pair's Starts are absent because they would come in frame 3.
    EXPECT_EQ(SceneProbe::Log(),
              (std::vector<std::string>{"A.Awake@1", "B.Awake@1", "A.Start@2", "B.Start@2", "A.OnDestroy@2",
                                        "B.OnDestroy@2", "A.Awake@2", "B.Awake@2"}));
}

TEST_F(SceneTest, ALoadAskedForWhileALoadRunsHappensNextFrame) {
    SceneManager::LoadScene("probe");
    Step();
    SceneProbe::LoadOnDestroy() = "two";
    auto op = SceneManager::LoadSceneAsync("one");
    Step();  // probe's objects die while "one" loads; A asks for "two"
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "one");
    ASSERT_TRUE(SceneProbe::RequestedOp());
    // The request made during the load neither replaces "one" nor completes with it; it waits for
    // the next Step().
    EXPECT_FALSE(SceneProbe::RequestedOp()->isDone());
    EXPECT_NE(GameObject::Find("One_A"), nullptr);
    Step();
    EXPECT_TRUE(SceneProbe::RequestedOp()->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "two");
    EXPECT_EQ(GameObject::Find("One_A"), nullptr);
}

TEST_F(SceneTest, SceneObjectsReferToEachOtherAcrossRoots) {
    SceneManager::LoadScene("probe");
    Step();
    GameObject* a = GameObject::Find("Probe_A");
    GameObject* b = GameObject::Find("Probe_B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetComponent<SceneProbe>()->m_peer.get(), a);
    EXPECT_EQ(a->name(), "Probe_A");  // scene roots keep their names
}

TEST_F(SceneTest, ARoutineAwaitingTheLoadFindsTheNewObjectsNextFrameAfterTheirStarts) {
    auto host = GameObject::Create("Host");
    // The routine runs on this object, so the host must outlive the load in frame 2 for the
    // routine to resume and for the loader pointer to stay valid.
    host->SetKeepAcrossLoads(true);
    auto* loader = host->AddComponent<SceneLoader>();
    Step();  // frame 1
    loader->StartRoutine(loader->LoadAndLook("probe"));
    Step();  // frame 2: the load takes effect at its end
    // The new objects already exist at this point, but the routine has not yet resumed to see
    // them.
    EXPECT_FALSE(loader->foundAfterLoad);
    EXPECT_NE(GameObject::Find("Probe_A"), nullptr);
    Step();  // frame 3: Starts (phase 2), then the routine (phase 4)
    EXPECT_TRUE(loader->foundAfterLoad);
    EXPECT_EQ(loader->resumedFrame, 3);
    EXPECT_EQ(loader->logAtResume,
              (std::vector<std::string>{"A.Awake@2", "B.Awake@2", "A.Start@3", "B.Start@3"}));
}

TEST_F(SceneTest, SceneDumpShowsTheTreeThenTheKeptSet) {
    auto keeper = GameObject::Create("Keeper");
    keeper->SetKeepAcrossLoads(true);
    keeper->AddComponent<SceneLoader>()->SetEnabled(false);
    SceneManager::LoadScene("one");
    Step();
    GameObject::Find("One_B")->SetActive(false);
    GameObject::Find("One_A")->SetLayer(5);
    // One_A_Child shows no layer, so setting the parent's layer does not spread to children. The
    // kept object is listed in its own section, not under the scene.
    EXPECT_EQ(SceneDump(),
              "[scene one]\n"
              "One_A layer=5\n"
              "  One_A_Child\n"
              "One_B [inactive] tag=Respawn\n"
              "[kept]\n"
              "Keeper : SceneLoader (disabled)\n");
}

class BootSceneTest : public SceneTest {
protected:
    void Configure(EngineConfig& config) override { config.bootScene = "probe"; }
};

TEST_F(BootSceneTest, TheBootSceneLoadsInsideTheFirstStepBeforeItsStarts) {
    EXPECT_EQ(GameObject::Find("Probe_A"), nullptr);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "probe");
    EXPECT_FALSE(scenes().bootFailed());
    // A requested load gives Awake in one frame and Start in the next; here both fall in frame 1
    // because the boot scene is built before that frame's Starts.
    EXPECT_EQ(SceneProbe::Log(),
              (std::vector<std::string>{"A.Awake@1", "B.Awake@1", "A.Start@1", "B.Start@1"}));
}

class MissingBootSceneTest : public SceneTest {
protected:
    void Configure(EngineConfig& config) override { config.bootScene = "nothing_here"; }
};

TEST_F(MissingBootSceneTest, AMissingBootSceneIsReportedAndTheEngineRuns) {
    ExpectError("cannot load scene 'nothing_here'");
    // Step() returning true means the run goes on, unlike a failed load with failures set fatal,
    // where it returns false.
    EXPECT_TRUE(Step());
    EXPECT_TRUE(scenes().bootFailed());
    EXPECT_FALSE(SceneManager::GetActiveScene().IsValid());
}

}  // namespace
}  // namespace engine
