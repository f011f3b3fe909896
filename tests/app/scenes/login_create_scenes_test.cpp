// The creation scene between the title and the main scene (fixture in login_scenes_fixture.h): its
// loading window and map, the creation window's name rules and its create request, and the preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "login_scenes_fixture.h"

namespace {

// ---- creation scene ----

TEST_F(LoginScenesTest, CreateLoadsItsMapBehindTheLoadingWindowAndEndsOnAClearScreen) {
    // The facts of interest exist only while the change is running, so the per-frame callback
    // stores them in these variables and the expectations judge them after ChangeTo has returned.
    bool loadingWhenMapLoaded = false;
    bool mapSeen = false;
    bool loadingSeen = false;
    bool opaqueWhenLoadingClosed = false;
    bool loadingClosed = false;
    VxLoadingState lastLoadingState = VxLoadingState::PROGRESS;
    const int enteredAt = ChangeTo(VxSceneType::CREATE, [&] {
        // The window is looked up afresh in every frame because it is created and destroyed during
        // the change; a pointer kept from an earlier frame could dangle.
        VxLoadingWindow* window = engine::FindObjectOfType<VxLoadingWindow>();
        const bool loading = window != nullptr;
        // Written only while the window exists, so after the change it still holds the state of
        // the last frame before the window went away.
        if (window) lastLoadingState = window->State();
        loadingSeen = loadingSeen || loading;
        // Only the first frame with the map active counts. Without the mapSeen latch, later frames
        // would overwrite the result with false once the loading window has closed.
        if (!mapSeen && engine::SceneManager::GetActiveScene().name == "CHARACTER_CREATE") {
            mapSeen = true;
            loadingWhenMapLoaded = loading;
        }
        // The window is also missing before it has been created, hence loadingSeen. The
        // loadingClosed latch keeps the sample to the first frame without the window; in later
        // frames the curtain fades and would no longer be opaque.
        if (loadingSeen && !loading && !loadingClosed) {
            loadingClosed = true;
            opaqueWhenLoadingClosed = CurtainOpaque();
        }
    });
    // ChangeTo returns -1 when the target never became the current scene.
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
    EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM("Dreams of Glory"));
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
        // Thirty frames are half a second, so a frame is 1/60 s. Even with the target at 100 the
        // window must still report PROGRESS here.
        Step(30);  // half a second
        EXPECT_EQ(window->State(), VxLoadingState::PROGRESS);
        // Together 70 frames, about 1.17 s and so just past the one second. The case with target
        // 40 must stay in PROGRESS even now.
        Step(40);
        EXPECT_EQ(window->State() == VxLoadingState::COMPLETE, c.completes);
        EXPECT_FLOAT_EQ(window->Percent(), c.target);
        // Each case gets a window of its own, so its second is counted from the start and not from
        // the previous case.
        VxGui::Instance()->PopWindow(window, false);
        Step();
    }
}

TEST_F(LoginScenesTest, TheCreationWindowChecksTheNameAndSendsTheCreateRequest) {
    ChangeTo(VxSceneType::CREATE);
    VxCreateWindow* window = CreateWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Input(), nullptr);
    // Read before anything is typed, because two cases below are built from it. With an empty
    // preset they would type nothing, or a lone space, and check something else.
    const std::string preset = window->InitialText();
    ASSERT_FALSE(preset.empty());
    struct Case {
        const char* name;
        std::string typed;
        std::string sent;  // empty: refused
        // Not looked at for accepted names, hence the 0. The fixture registers the texts 102, 103
        // and 104 as "T102", "T103" and "T104", which is how a refusal is told from another.
        int message;       // the refusal's text
    };
    // Length is counted in characters and not in bytes: twelve Hangul syllables pass with 36
    // bytes, thirteen are refused. It is judged after the filter: "!@# -" is five characters long
    // but nothing is left of it, so it gets the length refusal 103. The comparison with the preset
    // also ignores a trailing space, and slang is found inside a name and in either case.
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
        // One window serves all cases, so the request of the case before must be dropped, or the
        // check for exactly one request would count it too.
        VxTransactionQueue::Instance().ResetState();
        // Boxes are counted as a difference, so a window pushed before the click does not pass for
        // a refusal.
        const int boxesBefore = static_cast<int>(VxGui::Instance()->PushWindows().size());
        window->Input()->SetValue(c.typed);
        window->OnClickCreate();
        // Nothing connects in this fixture, so a request stays in the queue and can be read right
        // after the click without running a frame.
        const auto sent = Queued<VxTxnHunterCreate>();
        const int boxes = static_cast<int>(VxGui::Instance()->PushWindows().size()) - boxesBefore;
        if (c.sent.empty()) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(boxes, 1);
            // The label holds a fixed prefix before the table's text: for message 103 it reads
            // "[88745F]T103".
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
        // The boxes of a refusal have been popped by now; the frame separates the cases, so the
        // next one does not start on leftovers.
        Step();
    }
}

TEST_F(LoginScenesTest, SubmittingTheInputFiltersIt) {
    ChangeTo(VxSceneType::CREATE);
    VxCreateWindow* window = CreateWindow();
    ASSERT_NE(window, nullptr);
    window->Input()->SetValue("a b!c");
    // The filtered name "abc" has three letters and would be accepted by the create button, so the
    // empty queue below is due to submitting alone and not to a refusal.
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
    // The vertical part of 3 must have no effect: only the yaw may change, and the pitch is
    // checked to stay at zero.
    drag->OnDrag({10.0f, 3.0f});
    // No frame runs between the drag and this line, so both use the same delta time. At 1/60 s the
    // result is -(15 * 10 / 60) = -2.5 degrees; a drag to the right lowers the yaw.
    const float expected = -(15.0f * 10.0f * VxTime::deltaTime());
    float yaw = target->transform().eulerAngles().y;
    // Euler angles may be reported from 0 to 360, where -2.5 reads as 357.5. Folding the upper
    // half back makes the value comparable with the signed expectation.
    if (yaw > 180.0f) yaw -= 360.0f;
    EXPECT_NEAR(yaw, expected, 1e-3f);
    float pitch = target->transform().eulerAngles().x;
    // The same folding for the pitch: a rounding error just below zero would otherwise read as
    // almost 360 and fail.
    if (pitch > 180.0f) pitch -= 360.0f;
    EXPECT_NEAR(pitch, 0.0f, 1e-3f);
}

TEST_F(LoginScenesTest, LeavingCreateRemovesItsWindowAndEnteringAgainMakesANewOne) {
    ChangeTo(VxSceneType::CREATE);
    // The Ref turns false once its object is destroyed, so it can still be asked after the exit,
    // when a plain pointer would dangle.
    engine::Ref<VxCreateWindow> first(CreateWindow());
    ASSERT_TRUE(first);
    ChangeTo(VxSceneType::SCENARIO);
    EXPECT_FALSE(first) << "the creation window is destroyed on exit";
    EXPECT_EQ(CreateWindow(), nullptr);
    // SCENARIO is current now, so the scene object is fetched by its type. It outlives the exit,
    // and must not keep a pointer to the stand of a map that is gone.
    EXPECT_EQ(static_cast<VxCreateScene*>(scenes->GetScene(VxSceneType::CREATE))->CharacterPos(), nullptr);
    ChangeTo(VxSceneType::CREATE);
    EXPECT_NE(CreateWindow(), nullptr);
    EXPECT_TRUE(CurtainClear());
}

// With a base body and weapon models in the resources: the preview hunter on the stand.
class CreatePreviewTest : public LoginScenesTest {
protected:
    // The resources come from a single root, so the whole built content is copied to a temporary
    // folder and the extra models are added there, leaving the built content as it was.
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
        // The weapons are empty objects: the tests recognise them by name alone, so they need no
        // mesh.
        for (const char* weapon : {"katana", "longbow"})
            root.Write(std::string("model/weapon/") + weapon + ".tmpl",
                       std::string("<template>\n  <object name=\"") + weapon + "\"/>\n</template>\n");
        // Replaces the root set by the base constructor. It has to happen in the constructor,
        // because SetUp already loads content.
        resourceRoot = root.path();
    }
    static int HunterLayer() { return engine::LayerMask::NameToLayer("HUNTER"); }
    // Checks the object and everything below it, stopping at the first mismatch. The attached
    // weapon is part of the tree, so a weapon left on its own layer fails the check.
    static bool AllOnLayer(engine::GameObject* obj, int layer) {
        if (obj->layer() != layer) return false;
        const engine::Transform& t = obj->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i)
            if (!AllOnLayer(&t.GetChild(i)->gameObject(), layer)) return false;
        return true;
    }
    static std::vector<std::string> ChildNames(engine::GameObject* obj) {
        std::vector<std::string> names;
        // A missing object gives the same empty list as one without children.
        if (!obj) return names;
        const engine::Transform& t = obj->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) names.push_back(t.GetChild(i)->gameObject().name());
        return names;
    }

    // Must live as long as the fixture, since models are read from the folder during the test and
    // not only while it is being filled.
    vxtest::TempDir root;
};

TEST_F(CreatePreviewTest, EntryShowsHunterOneWithItsDefaultWeaponOnTheStand) {
    ChangeTo(VxSceneType::CREATE);
    auto* create = scenes->GetCurrentSceneAs<VxCreateScene>();
    ASSERT_NE(create, nullptr);
    VxModel* model = create->Model();
    ASSERT_NE(model, nullptr);
    engine::GameObject& obj = model->gameObject();
    // The model hangs on the stand itself with no offset, so it stands exactly where the map
    // places the stand.
    EXPECT_EQ(obj.transform().parent(), &create->CharacterPos()->transform());
    EXPECT_EQ(obj.transform().localPosition(), engine::Vector3::zero);
    // Hunter 1's default weapon (a one-handed model) on the left bone; nothing on the right.
    EXPECT_EQ(ChildNames(model->LeftWeapon()), std::vector<std::string>{"katana(Clone)"});
    EXPECT_TRUE(ChildNames(model->RightWeapon()).empty());
    EXPECT_TRUE(AllOnLayer(&obj, HunterLayer()));
    auto* animation = obj.GetComponent<VxAnimationSystem>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetCurrentAnimationName(), "ready");
    ASSERT_NE(CreateWindow(), nullptr);
    EXPECT_EQ(CreateWindow()->DragRotation()->m_goTarget.get(), &obj) << "dragging turns the preview";
}

TEST_F(CreatePreviewTest, AnotherHunterKeepsTheModelAndOnlyChangesItsWeapon) {
    ChangeTo(VxSceneType::CREATE);
    auto* create = scenes->GetCurrentSceneAs<VxCreateScene>();
    ASSERT_NE(create, nullptr);
    // Holding the first model shows that the hunter change reuses it: a rebuilt model would turn
    // this Ref false and give another pointer.
    engine::Ref<VxModel> first(create->Model());
    ASSERT_TRUE(first);
    create->SetCurrentCharacter(2);
    // After this frame the bone must hold the bow alone. A katana that was left attached would
    // show up as a second name in the list.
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
    // Fetched by type and not as the current scene, because the pointer is used again after the
    // scene has been left.
    auto* create = static_cast<VxCreateScene*>(scenes->GetScene(VxSceneType::CREATE));
    ASSERT_NE(create, nullptr);
    engine::Ref<VxModel> first(create->Model());
    ASSERT_TRUE(first);
    ChangeTo(VxSceneType::SCENARIO);
    EXPECT_FALSE(first);
    // The scene must forget the destroyed model; a stale pointer here would be used by the next
    // entry.
    EXPECT_EQ(create->Model(), nullptr);
    ChangeTo(VxSceneType::CREATE);
    ASSERT_NE(create->Model(), nullptr);
    // The new preview starts with the default weapon of hunter 1 again.
    EXPECT_EQ(ChildNames(create->Model()->LeftWeapon()), std::vector<std::string>{"katana(Clone)"});
}

}  // namespace
