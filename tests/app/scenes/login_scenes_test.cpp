// The scenes between the title and the main scene, on the project's content with the real window
// manager, curtain and sound manager; the network facade queues its requests and never connects, so
// the queued transactions are what the scenes sent. The creation window's name rules and its create
// request, the scenario's pages and its end, the selection with one and several hunters, the STAGE
// knock once per entry, and the curtain cleared (or left) after each scene has entered.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../core/app_fixture.h"
#include "app/core/app_links.h"
#include "app/start/game_app_links.h"
#include "app/core/config.h"
#include "data/lang/lang_mgr.h"
#include "app/scenes/create_scene.h"
#include "app/scenes/scenario_scene.h"
#include "app/core/scene_manager.h"
#include "app/scenes/select_scene.h"
#include "app/scenes/standby_scene.h"
#include "app/scenes/title_scene.h"
#include "app/util/behaviour.h"
#include "app/util/util.h"
#include "data/reader/data_manager.h"
#include "engine/layers.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "net/client/transaction_queue.h"
#include "presentation/animation_system.h"
#include "presentation/model.h"
#include "ui/windows/scenario_window.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/framework/screen_curtain_system.h"
#include "ui/windows/create_window.h"
#include "ui/windows/loading_window.h"

namespace {

// The real window manager and curtain, no network.
class NoNetworkLinks : public VxGameAppLinks {
public:
    void NetTick() override {}
    bool NetInit() override { return true; }
    void ConnectAgentServer() override {}
    void ConnectFrontServer() override {}
};

// The application's frame tick as far as these scenes need it.
class SceneDriver : public engine::MonoBehaviour {
public:
    void Update() override {
        if (VxGui::Exists()) VxGui::Instance()->Tick();
    }
    void LateUpdate() override {
        if (VxSceneManager::Exists()) VxSceneManager::Instance()->Tick();
        if (VxSoundManager::Exists()) VxSoundManager::Instance()->Tick();
    }
};

std::string Text(int id) {
    return "T" + std::to_string(id);
}

template <class T>
std::vector<T*> Queued() {
    std::vector<T*> out;
    for (const auto& t : VxTransactionQueue::Instance().Transactions())
        if (auto* member = dynamic_cast<T*>(t.get())) out.push_back(member);
    return out;
}

class LoginScenesTest : public vxtest::AppFixture {
protected:
    LoginScenesTest() {
        resourceRoot = vxtest::BuiltContent();
        installLinks = false;
    }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        VxAppLinks::Install(std::make_shared<NoNetworkLinks>());
        VxTransactionQueue::Instance().ResetState();
        ASSERT_TRUE(VxConfig::Instance()->Init());
        ASSERT_TRUE(VxGui::Instance()->Init());
        curtain = VxScreenCurtainSystem::Instance();
        ASSERT_TRUE(curtain->Init());
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
        auto& general = VxDataManager::Instance()->m_langTable.GetOrAdd(0);
        for (int id : {6, 102, 103, 104}) general.TryAdd(id, Text(id));
        VxLangMgr::Instance()->SetLanguage(0);
        engine::Ref<engine::GameObject> driver = engine::GameObject::Create("driver");
        driver->AddComponent<SceneDriver>();
        driver->SetKeepAcrossLoads(true);
        scenes = VxSceneManager::Instance();
        ASSERT_TRUE(scenes->Init());
        // The title's data step loads the game-data tables; the agent connection is left out.
        auto* title = static_cast<VxTitleScene*>(scenes->GetScene(VxSceneType::TITLE));
        ASSERT_NE(title, nullptr);
        ASSERT_GE(RunUntil([title] { return title->CurrentState() == VxTitleState::CONNECT_AGENT; }, 1500),
                  0);
    }
    void TearDown() override {
        vxtest::AppFixture::TearDown();
        VxTransactionQueue::Instance().ResetState();
    }

    // Changes the scene and runs until the change has ended; returns the frame (counted from the
    // request) in which the target became current, -1 if it never did.
    int ChangeTo(VxSceneType target, const std::function<void()>& eachFrame = {}) {
        scenes->ChangeScene(target, false);
        int enteredAt = scenes->GetCurrentSceneType() == target ? 0 : -1;
        int frame = 0;
        while (scenes->IsTransitionScene() && frame < 3000) {
            Step();
            ++frame;
            if (eachFrame) eachFrame();
            if (enteredAt < 0 && scenes->GetCurrentSceneType() == target) enteredAt = frame;
        }
        EXPECT_FALSE(scenes->IsTransitionScene()) << ToString(target);
        EXPECT_EQ(scenes->GetCurrentSceneType(), target);
        return enteredAt;
    }
    bool CurtainClear() const { return !curtain->IsShown() && curtain->Alpha() <= 0.0f; }
    bool CurtainOpaque() const { return curtain->IsShown() && curtain->Alpha() >= 1.0f; }

    static VxCreateWindow* CreateWindow() { return engine::FindObjectOfType<VxCreateWindow>(); }
    static VxScenarioWindow* ScenarioWindow() { return engine::FindObjectOfType<VxScenarioWindow>(); }
    // The message text of the top message box ("" without one).
    static std::string TopBoxMessage() {
        std::vector<VxWindow*> pushed = VxGui::Instance()->PushWindows();
        if (pushed.empty()) return {};
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(&pushed.back()->gameObject(), "lab_msg");
        return label ? label->text : std::string();
    }

    static void AddCharacter(std::uint64_t id) {
        auto character = std::make_shared<VxCharacterInfo>();
        character->m_characterId = id;
        VxMy::Instance()->m_myInfo.m_characterInfos.push_back(character);
    }

    VxScreenCurtainSystem* curtain = nullptr;
    VxSceneManager* scenes = nullptr;
};

// ---- creation scene ----

TEST_F(LoginScenesTest, CreateLoadsItsMapBehindTheLoadingWindowAndEndsOnAClearScreen) {
    bool loadingWhenMapLoaded = false;
    bool mapSeen = false;
    bool loadingSeen = false;
    bool opaqueWhenLoadingClosed = false;
    bool loadingClosed = false;
    VxLoadingState lastLoadingState = VxLoadingState::PROGRESS;
    const int enteredAt = ChangeTo(VxSceneType::CREATE, [&] {
        VxLoadingWindow* window = engine::FindObjectOfType<VxLoadingWindow>();
        const bool loading = window != nullptr;
        if (window) lastLoadingState = window->State();
        loadingSeen = loadingSeen || loading;
        if (!mapSeen && engine::SceneManager::GetActiveScene().name == VxCreateScene::MAP_NAME) {
            mapSeen = true;
            loadingWhenMapLoaded = loading;
        }
        if (loadingSeen && !loading && !loadingClosed) {
            loadingClosed = true;
            opaqueWhenLoadingClosed = CurtainOpaque();
        }
    });
    ASSERT_GE(enteredAt, 0);
    EXPECT_TRUE(mapSeen);
    EXPECT_TRUE(loadingWhenMapLoaded) << "the map loads while the loading window shows";
    EXPECT_TRUE(loadingClosed);
    EXPECT_TRUE(opaqueWhenLoadingClosed) << "the curtain covers the screen before the loading window goes";
    EXPECT_EQ(lastLoadingState, VxLoadingState::COMPLETE) << "the scene waits for the loading window";
    EXPECT_EQ(engine::FindObjectOfType<VxLoadingWindow>(), nullptr);
    EXPECT_TRUE(CurtainClear()) << "the creation map is shown once the scene has entered";
    ASSERT_NE(CreateWindow(), nullptr);
    auto* create = scenes->GetCurrentSceneAs<VxCreateScene>();
    ASSERT_NE(create, nullptr);
    EXPECT_NE(create->CharacterPos(), nullptr);
    EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM(VxCreateScene::BGM));
}

TEST_F(LoginScenesTest, TheLoadingWindowCompletesNoSoonerThanOneSecondAfterTheTargetIs100) {
    struct Case {
        const char* name;
        float target;
        bool completes;
    } cases[] = {{"below 100 holds at the target", 40.0f, false}, {"100 completes", 100.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxGui::Instance()->CreateLoadingWindow();
        VxLoadingWindow* window = VxGui::Instance()->LoadingWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->TipTexts().size(), 8u);
        window->SetLoadingPercent(c.target);
        Step(30);  // half a second
        EXPECT_EQ(window->State(), VxLoadingState::PROGRESS);
        Step(40);
        EXPECT_EQ(window->State() == VxLoadingState::COMPLETE, c.completes);
        EXPECT_FLOAT_EQ(window->Percent(), c.target);
        VxGui::Instance()->PopWindow(window, false);
        Step();
    }
}

TEST_F(LoginScenesTest, TheCreationWindowChecksTheNameAndSendsTheCreateRequest) {
    ChangeTo(VxSceneType::CREATE);
    VxCreateWindow* window = CreateWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Input(), nullptr);
    const std::string preset = window->InitialText();
    ASSERT_FALSE(preset.empty());
    struct Case {
        const char* name;
        std::string typed;
        std::string sent;  // empty: refused
        int message;       // the refusal's text
    };
    const Case cases[] = {
        {"symbols and spaces are dropped", "Ab c-1", "Abc1", 0},
        {"two letters", "ab", "ab", 0},
        {"twelve letters", "abcdefghijkl", "abcdefghijkl", 0},
        {"two Hangul syllables (six bytes)", "가나", "가나", 0},
        {"twelve Hangul syllables (36 bytes)", "가나다라마바사아자차카타", "가나다라마바사아자차카타", 0},
        {"one letter", "a", "", 103},
        {"thirteen letters", "abcdefghijklm", "", 103},
        {"thirteen Hangul syllables", "가나다라마바사아자차카타파", "", 103},
        {"only symbols", "!@# -", "", 103},
        {"the preset text", preset, "", 102},
        {"the preset text with a space", preset + " ", "", 102},
        {"slang in another case", "xxIDIOTxx", "", 104},
        {"Hangul slang inside a name", "나는바보다", "", 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxTransactionQueue::Instance().ResetState();
        const int boxesBefore = static_cast<int>(VxGui::Instance()->PushWindows().size());
        window->Input()->SetValue(c.typed);
        window->OnClickCreate();
        const auto sent = Queued<VxTxnHunterCreate>();
        const int boxes = static_cast<int>(VxGui::Instance()->PushWindows().size()) - boxesBefore;
        if (c.sent.empty()) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(boxes, 1);
            EXPECT_EQ(TopBoxMessage(), "[88745F]" + Text(c.message));
        } else {
            EXPECT_EQ(boxes, 0);
            ASSERT_EQ(sent.size(), 1u);
            const auto body = sent[0]->RequestFor(sent[0]->Id());
            EXPECT_EQ(body.m_nickName, c.sent);
            EXPECT_EQ(body.m_value1, 1u);
            EXPECT_EQ(window->Input()->value(), c.sent) << "the input shows the filtered name";
        }
        while (!VxGui::Instance()->PushWindows().empty()) VxGui::Instance()->PopWindow();
        Step();
    }
}

TEST_F(LoginScenesTest, SubmittingTheInputFiltersIt) {
    ChangeTo(VxSceneType::CREATE);
    VxCreateWindow* window = CreateWindow();
    ASSERT_NE(window, nullptr);
    window->Input()->SetValue("a b!c");
    window->Input()->Submit();
    EXPECT_EQ(window->Input()->value(), "abc");
    EXPECT_TRUE(Queued<VxTxnHunterCreate>().empty()) << "submitting only filters";
}

TEST_F(LoginScenesTest, DraggingTurnsTheTargetAndNothingWithoutOne) {
    ChangeTo(VxSceneType::CREATE);
    VxCreateWindow* window = CreateWindow();
    ASSERT_NE(window, nullptr);
    VxDragRotation* drag = window->DragRotation();
    ASSERT_NE(drag, nullptr);
    EXPECT_FLOAT_EQ(drag->m_rotateSpeed, VxDragRotation::kSceneRotateSpeed);
    drag->OnDrag({10.0f, 0.0f});  // no target: nothing to turn, no fault
    engine::GameObject* target = engine::GameObject::Create("target").get();
    window->SetDragTarget(target);
    Step();
    drag->OnDrag({10.0f, 3.0f});
    const float expected = -(15.0f * 10.0f * VxTime::deltaTime());
    float yaw = target->transform().eulerAngles().y;
    if (yaw > 180.0f) yaw -= 360.0f;
    EXPECT_NEAR(yaw, expected, 1e-3f);
    float pitch = target->transform().eulerAngles().x;
    if (pitch > 180.0f) pitch -= 360.0f;
    EXPECT_NEAR(pitch, 0.0f, 1e-3f);
}

TEST_F(LoginScenesTest, LeavingCreateRemovesItsWindowAndEnteringAgainMakesANewOne) {
    ChangeTo(VxSceneType::CREATE);
    engine::Ref<VxCreateWindow> first(CreateWindow());
    ASSERT_TRUE(first);
    ChangeTo(VxSceneType::SCENARIO);
    EXPECT_FALSE(first) << "the creation window is destroyed on exit";
    EXPECT_EQ(CreateWindow(), nullptr);
    EXPECT_EQ(static_cast<VxCreateScene*>(scenes->GetScene(VxSceneType::CREATE))->CharacterPos(), nullptr);
    ChangeTo(VxSceneType::CREATE);
    EXPECT_NE(CreateWindow(), nullptr);
    EXPECT_TRUE(CurtainClear());
}

// With a base body and weapon models in the resources: the preview hunter on the stand.
class CreatePreviewTest : public LoginScenesTest {
protected:
    CreatePreviewTest() : root("preview") {
        std::filesystem::copy(vxtest::BuiltContent(), root.path(), std::filesystem::copy_options::recursive);
        root.Write("model/hunter_base.tmpl", R"(<template>
  <object name="hunter_base">
    <component class="Animation"/>
    <object name="body"/>
    <object name="rig:left_weapon"/>
    <object name="rig:right_weapon"/>
    <object name="dummy_unequip"/>
  </object>
</template>
)");
        for (const char* weapon : {"katana", "longbow"})
            root.Write(std::string("model/weapon/") + weapon + ".tmpl",
                       std::string("<template>\n  <object name=\"") + weapon + "\"/>\n</template>\n");
        resourceRoot = root.path();
    }
    static int HunterLayer() { return engine::LayerMask::NameToLayer(VxCreateScene::MODEL_LAYER); }
    static bool AllOnLayer(engine::GameObject* obj, int layer) {
        if (obj->layer() != layer) return false;
        const engine::Transform& t = obj->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i)
            if (!AllOnLayer(&t.GetChild(i)->gameObject(), layer)) return false;
        return true;
    }
    static std::vector<std::string> ChildNames(engine::GameObject* obj) {
        std::vector<std::string> names;
        if (!obj) return names;
        const engine::Transform& t = obj->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) names.push_back(t.GetChild(i)->gameObject().name());
        return names;
    }

    vxtest::TempDir root;
};

TEST_F(CreatePreviewTest, EntryShowsHunterOneWithItsDefaultWeaponOnTheStand) {
    ChangeTo(VxSceneType::CREATE);
    auto* create = scenes->GetCurrentSceneAs<VxCreateScene>();
    ASSERT_NE(create, nullptr);
    VxModel* model = create->Model();
    ASSERT_NE(model, nullptr);
    engine::GameObject& obj = model->gameObject();
    EXPECT_EQ(obj.transform().parent(), &create->CharacterPos()->transform());
    EXPECT_EQ(obj.transform().localPosition(), engine::Vector3::zero);
    // Hunter 1's default weapon (a one-handed model) on the left bone; nothing on the right.
    EXPECT_EQ(ChildNames(model->LeftWeapon()), std::vector<std::string>{"katana(Clone)"});
    EXPECT_TRUE(ChildNames(model->RightWeapon()).empty());
    EXPECT_TRUE(AllOnLayer(&obj, HunterLayer()));
    auto* animation = obj.GetComponent<VxAnimationSystem>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetCurrentAnimationName(), VxCreateScene::READY_ANIMATION);
    ASSERT_NE(CreateWindow(), nullptr);
    EXPECT_EQ(CreateWindow()->DragRotation()->m_goTarget.get(), &obj) << "dragging turns the preview";
}

TEST_F(CreatePreviewTest, AnotherHunterKeepsTheModelAndOnlyChangesItsWeapon) {
    ChangeTo(VxSceneType::CREATE);
    auto* create = scenes->GetCurrentSceneAs<VxCreateScene>();
    ASSERT_NE(create, nullptr);
    engine::Ref<VxModel> first(create->Model());
    ASSERT_TRUE(first);
    create->SetCurrentCharacter(2);
    Step();
    EXPECT_EQ(create->Model(), first.get());
    EXPECT_EQ(ChildNames(first->LeftWeapon()), std::vector<std::string>{"longbow(Clone)"});
    EXPECT_TRUE(AllOnLayer(&first->gameObject(), HunterLayer()));
    // An id without a hunter row leaves the model as it is.
    create->SetCurrentCharacter(9999);
    Step();
    EXPECT_EQ(ChildNames(first->LeftWeapon()), std::vector<std::string>{"longbow(Clone)"});
}

TEST_F(CreatePreviewTest, ExitDestroysThePreviewAndTheNextEntryBuildsANewOne) {
    ChangeTo(VxSceneType::CREATE);
    auto* create = static_cast<VxCreateScene*>(scenes->GetScene(VxSceneType::CREATE));
    ASSERT_NE(create, nullptr);
    engine::Ref<VxModel> first(create->Model());
    ASSERT_TRUE(first);
    ChangeTo(VxSceneType::SCENARIO);
    EXPECT_FALSE(first);
    EXPECT_EQ(create->Model(), nullptr);
    ChangeTo(VxSceneType::CREATE);
    ASSERT_NE(create->Model(), nullptr);
    EXPECT_EQ(ChildNames(create->Model()->LeftWeapon()), std::vector<std::string>{"katana(Clone)"});
}

// ---- scenario scene ----

TEST_F(LoginScenesTest, TheStoryStartsOnlyOnceTheScreenHasCleared) {
    bool storyStarted = false;
    bool clearAtStart = false;
    ChangeTo(VxSceneType::SCENARIO, [&] {
        VxScenarioWindow* window = ScenarioWindow();
        if (!storyStarted && window && window->CurtainAlpha() < 1.0f) {
            storyStarted = true;
            clearAtStart = CurtainClear();
        }
    });
    EXPECT_TRUE(CurtainClear());
    EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM(VxScenarioScene::BGM));
    VxScenarioWindow* window = ScenarioWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, VxScenarioScene::MAP_NAME);
    // The change ends right after the story's first fade step at the latest.
    Step();
    EXPECT_LT(window->CurtainAlpha(), 1.0f);
    if (storyStarted) {
        EXPECT_TRUE(clearAtStart) << "the story began while the screen was still covered";
    }
}

TEST_F(LoginScenesTest, TheStoryShowsItsPagesInOrderAndItsEndGoesToSelect) {
    ChangeTo(VxSceneType::SCENARIO);
    VxScenarioWindow* window = ScenarioWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->PageCount(), 3);
    EXPECT_FALSE(window->IsButtonsShown()) << "no buttons while the first page fades in";
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        ASSERT_GE(RunUntil([window] { return window->IsButtonsShown(); }, 120), 0);
        ASSERT_NE(window->ShownPage(), nullptr);
        EXPECT_EQ(window->ShownPage()->name(), "page_" + std::to_string(page));
        EXPECT_FLOAT_EQ(window->CurtainAlpha(), 0.0f);
        window->OnClickNext({});
        if (page < 2) {
            EXPECT_FALSE(window->IsButtonsShown());
            EXPECT_FALSE(scenes->IsTransitionScene());
        }
    }
    // The third next: on to SELECT without another page.
    EXPECT_TRUE(scenes->IsTransitionScene());
    ASSERT_GE(RunUntil([this] { return !scenes->IsTransitionScene(); }, 600), 0);
    EXPECT_EQ(scenes->GetCurrentSceneType(), VxSceneType::SELECT);
    EXPECT_EQ(ScenarioWindow(), nullptr) << "leaving the scene removes the scenario window";
}

TEST_F(LoginScenesTest, SkipOnTheFirstPageGoesToSelect) {
    ChangeTo(VxSceneType::SCENARIO);
    VxScenarioWindow* window = ScenarioWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_GE(RunUntil([window] { return window->IsButtonsShown(); }, 120), 0);
    window->OnClickSkip({});
    ASSERT_GE(RunUntil([this] { return !scenes->IsTransitionScene(); }, 600), 0);
    EXPECT_EQ(scenes->GetCurrentSceneType(), VxSceneType::SELECT);
}

TEST_F(LoginScenesTest, AStoryWithoutPagesOffersItsButtonsAfterOneSecondAndNextGoesToSelect) {
    engine::GameObject* root = engine::GameObject::Create("story").get();
    for (const char* name : {"pages", "spr_curtain", "btn_next", "btn_skip"}) {
        engine::GameObject* child = engine::GameObject::Create(name).get();
        child->transform().SetParent(&root->transform());
        if (std::string(name) == "spr_curtain") child->AddComponent<engine::ui::Sprite>();
    }
    auto* window = root->AddComponent<VxScenarioWindow>();
    ASSERT_TRUE(window->Init());
    EXPECT_FLOAT_EQ(window->CurtainAlpha(), 1.0f);
    EXPECT_FALSE(window->IsButtonsShown());
    window->PlayScenario();
    // The first step of the fade-in starts over from 0 at once.
    EXPECT_NEAR(window->CurtainAlpha(), 2.0f * VxTime::deltaTime(), 1e-4f);
    Step(50);
    EXPECT_FALSE(window->IsButtonsShown());
    Step(15);
    EXPECT_TRUE(window->IsButtonsShown());
    EXPECT_EQ(window->ShownPage(), nullptr);
    window->OnClickNext({});
    EXPECT_TRUE(scenes->IsTransitionScene());
    ASSERT_GE(RunUntil([this] { return !scenes->IsTransitionScene(); }, 600), 0);
    EXPECT_EQ(scenes->GetCurrentSceneType(), VxSceneType::SELECT);
}

// ---- select and standby scenes ----

TEST_F(LoginScenesTest, SelectSendsOneSelectionOfTheCurrentHunterTwoFramesAfterEntry) {
    struct Case {
        const char* name;
        std::vector<std::uint64_t> hunters;
        std::uint64_t selected;
        std::uint64_t expected;
    } cases[] = {
        {"one hunter", {41}, 0, 41},
        {"several, the selected one", {11, 22, 33}, 22, 22},
        {"several, the selected id unknown: the first", {11, 22, 33}, 99, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxTransactionQueue::Instance().ResetState();
        VxMy::Instance()->m_myInfo.m_characterInfos.clear();
        for (std::uint64_t id : c.hunters) AddCharacter(id);
        VxMy::Instance()->m_myInfo.m_selectedCharacterId = c.selected;
        int sentAt = -1;
        int frame = 0;
        scenes->ChangeScene(VxSceneType::SELECT, false);
        int enteredAt = -1;
        while (frame < 600 && (scenes->IsTransitionScene() || sentAt < 0)) {
            Step();
            ++frame;
            if (enteredAt < 0 && scenes->GetCurrentSceneType() == VxSceneType::SELECT) enteredAt = frame;
            if (sentAt < 0 && !Queued<VxTxnHunterSelect>().empty()) sentAt = frame;
        }
        ASSERT_GE(enteredAt, 0);
        ASSERT_GE(sentAt, 0);
        EXPECT_EQ(sentAt - enteredAt, 2);
        Step(30);
        const auto sent = Queued<VxTxnHunterSelect>();
        ASSERT_EQ(sent.size(), 1u) << "one selection per entry";
        EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_hunterId, c.expected);
        // Leave for another scene, so the next case enters SELECT afresh.
        ChangeTo(VxSceneType::STANDBY);
    }
}

TEST_F(LoginScenesTest, SelectWithoutAHunterSendsNothing) {
    VxMy::Instance()->m_myInfo.m_characterInfos.clear();
    ChangeTo(VxSceneType::SELECT);
    Step(10);
    EXPECT_TRUE(Queued<VxTxnHunterSelect>().empty());
}

TEST_F(LoginScenesTest, StandbyLoadsTheAdCoolDownThenSendsOneStageKnockPerEntry) {
    int knocksWhenLoaded = -1;
    VxGameInfo::Instance()->Links().storedAdRemainTime = [&knocksWhenLoaded] {
        knocksWhenLoaded = static_cast<int>(Queued<VxTxnDungeonKnock>().size());
        return 123.0;
    };
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry);
        VxTransactionQueue::Instance().ResetState();
        knocksWhenLoaded = -1;
        int sentAt = -1;
        int enteredAt = -1;
        int frame = 0;
        scenes->ChangeScene(VxSceneType::STANDBY, false);
        while (frame < 600 && (scenes->IsTransitionScene() || sentAt < 0)) {
            Step();
            ++frame;
            if (enteredAt < 0 && scenes->GetCurrentSceneType() == VxSceneType::STANDBY) enteredAt = frame;
            if (sentAt < 0 && !Queued<VxTxnDungeonKnock>().empty()) sentAt = frame;
        }
        ASSERT_GE(enteredAt, 0);
        ASSERT_GE(sentAt, 0);
        EXPECT_EQ(sentAt - enteredAt, 2);
        Step(30);
        const auto knocks = Queued<VxTxnDungeonKnock>();
        ASSERT_EQ(knocks.size(), 1u);
        EXPECT_EQ(knocks[0]->RequestFor(knocks[0]->Id()).m_dungeonType,
                  static_cast<std::uint16_t>(VxDungeonType::STAGE));
        EXPECT_EQ(knocksWhenLoaded, 0) << "the cool-down is loaded before the knock";
        EXPECT_FLOAT_EQ(VxGameInfo::Instance()->RemainAdTime(), 123.0f);
    }
}

TEST_F(LoginScenesTest, TheCurtainIsClearedOrLeftAsEachSceneHasEntered) {
    const struct {
        VxSceneType target;
        bool clears;  // false: passes through, leaving the screen as the previous scene left it
    } cases[] = {
        {VxSceneType::CREATE, true},   {VxSceneType::SCENARIO, true}, {VxSceneType::SELECT, false},
        {VxSceneType::STANDBY, false}, {VxSceneType::CREATE, true},
    };
    AddCharacter(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.target));
        bool coveredAtEntry = false;
        bool noted = false;
        ChangeTo(c.target, [&] {
            if (!noted && scenes->GetCurrentSceneType() == c.target) {
                noted = true;
                coveredAtEntry = curtain->IsShown() && curtain->Alpha() > 0.9f;
            }
        });
        EXPECT_TRUE(coveredAtEntry) << "every scene is entered behind the curtain";
        if (c.clears) {
            EXPECT_TRUE(CurtainClear());
        } else {
            EXPECT_TRUE(CurtainOpaque());
        }
    }
}

}  // namespace
