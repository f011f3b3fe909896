// The scenario, selection and standby scenes between the title and the main scene (fixture and the
// creation scene's tests in login_scenes_fixture.h and login_create_scenes_test.cpp): the scenario's
// pages and its end, the selection with one and several hunters, the STAGE knock once per entry, and
// the curtain cleared (or left) after each scene has entered.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "login_scenes_fixture.h"

namespace {

// ---- scenario scene ----

TEST_F(LoginScenesTest, TheStoryStartsOnlyOnceTheScreenHasCleared) {
    bool storyStarted = false;
    bool clearAtStart = false;
    ChangeTo(VxSceneType::SCENARIO, [&] {
        VxScenarioWindow* window = ScenarioWindow();
        // The window has a curtain of its own, apart from the screen curtain. Its alpha falling
        // below 1 marks the start of the story, and only the first such frame records whether the
        // screen was clear.
        if (!storyStarted && window && window->CurtainAlpha() < 1.0f) {
            storyStarted = true;
            clearAtStart = CurtainClear();
        }
    });
    EXPECT_TRUE(CurtainClear());
    EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM("Battle Theme 3 Forward!"));
    VxScenarioWindow* window = ScenarioWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "EMPTY");
    // The change ends right after the story's first fade step at the latest.
    Step();
    EXPECT_LT(window->CurtainAlpha(), 1.0f);
    // The change may end before the callback has seen a fade step. Then clearAtStart was never
    // sampled and says nothing, so it is judged only when the start was noted.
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
        // Waits up to 120 frames, two seconds at 60 a second; RunUntil gives a negative number
        // when the time runs out. The buttons mark the end of the fade-in, so the curtain alpha
        // must be 0 by then.
        ASSERT_GE(RunUntil([window] { return window->IsButtonsShown(); }, 120), 0);
        ASSERT_NE(window->ShownPage(), nullptr);
        EXPECT_EQ(window->ShownPage()->name(), "page_" + std::to_string(page));
        EXPECT_FLOAT_EQ(window->CurtainAlpha(), 0.0f);
        // No frame runs between the click and the checks below it: the buttons have to vanish
        // within the call, which keeps a second click from reaching the same page.
        window->OnClickNext({});
        // The clicks on pages 0 and 1 only turn the page. The click on page 2 starts the scene
        // change, so it is left out here and checked after the loop.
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
    // Pressed while the first page is up, so SELECT must be reached without the other two pages
    // being shown.
    window->OnClickSkip({});
    ASSERT_GE(RunUntil([this] { return !scenes->IsTransitionScene(); }, 600), 0);
    EXPECT_EQ(scenes->GetCurrentSceneType(), VxSceneType::SELECT);
}

TEST_F(LoginScenesTest, AStoryWithoutPagesOffersItsButtonsAfterOneSecondAndNextGoesToSelect) {
    // Put together by hand, because the window from the content has three pages. The pages child
    // stays empty, and the children carry the names that Init looks for.
    engine::GameObject* root = engine::GameObject::Create("story").get();
    for (const char* name : {"pages", "spr_curtain", "btn_next", "btn_skip"}) {
        engine::GameObject* child = engine::GameObject::Create(name).get();
        child->transform().SetParent(&root->transform());
        // The curtain needs a sprite for its alpha to be read and faded; the other children do
        // without a component.
        if (std::string(name) == "spr_curtain") child->AddComponent<engine::ui::Sprite>();
    }
    auto* window = root->AddComponent<VxScenarioWindow>();
    ASSERT_TRUE(window->Init());
    EXPECT_FLOAT_EQ(window->CurtainAlpha(), 1.0f);
    EXPECT_FALSE(window->IsButtonsShown());
    // The call takes the first fade step itself, before any frame has run: the alpha drops from 1
    // to 2 / 60, about 0.033.
    window->PlayScenario();
    // The first step of the fade-in starts over from 0 at once.
    EXPECT_NEAR(window->CurtainAlpha(), 2.0f * VxTime::deltaTime(), 1e-4f);
    // Fifty frames are about 0.83 s, still short of the second.
    Step(50);
    EXPECT_FALSE(window->IsButtonsShown());
    // Now 65 frames, about 1.08 s. The two steps enclose the one-second mark without depending on
    // the exact frame.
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
        // With one hunter the selected id 0 matches nobody and that hunter is sent all the same;
        // with several, an unknown id such as 99 falls back to the first in the list, 11.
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
        // The queue and the player's data are shared by all cases, so both are put back first;
        // otherwise hunters would pile up and an earlier selection would count as this case's.
        VxTransactionQueue::Instance().ResetState();
        VxMy::Instance()->m_myInfo.m_characterInfos.clear();
        for (std::uint64_t id : c.hunters) AddCharacter(id);
        VxMy::Instance()->m_myInfo.m_selectedCharacterId = c.selected;
        int sentAt = -1;
        int frame = 0;
        // ChangeTo is not used here because it stops when the transition ends, and the request may
        // come later. The loop below runs until both have happened, or for 600 frames at most.
        scenes->ChangeScene(VxSceneType::SELECT, false);
        int enteredAt = -1;
        while (frame < 600 && (scenes->IsTransitionScene() || sentAt < 0)) {
            Step();
            ++frame;
            // Both frame numbers are taken after the same Step, so their difference does not
            // depend on how long the change took: entered in frame 40 means sent in frame 42.
            if (enteredAt < 0 && scenes->GetCurrentSceneType() == VxSceneType::SELECT) enteredAt = frame;
            if (sentAt < 0 && !Queued<VxTxnHunterSelect>().empty()) sentAt = frame;
        }
        ASSERT_GE(enteredAt, 0);
        ASSERT_GE(sentAt, 0);
        EXPECT_EQ(sentAt - enteredAt, 2);
        // Gives a repeated request half a second to show up before the count is checked.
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
    // The selection would go out two frames after entry, so ten frames are enough to show that
    // none comes.
    Step(10);
    EXPECT_TRUE(Queued<VxTxnHunterSelect>().empty());
}

TEST_F(LoginScenesTest, StandbyLoadsTheAdCoolDownThenSendsOneStageKnockPerEntry) {
    int knocksWhenLoaded = -1;
    // The hook stands in for the stored time and notes how many knocks are queued at the moment it
    // is asked. A count of 0 proves the order, and -1 would mean that it was never asked.
    VxGameInfo::Instance()->Links().storedAdRemainTime = [&knocksWhenLoaded] {
        knocksWhenLoaded = static_cast<int>(Queued<VxTxnDungeonKnock>().size());
        return 123.0;
    };
    // Two rounds show that loading the time and knocking belong to each entry and not just to the
    // first.
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry);
        VxTransactionQueue::Instance().ResetState();
        // Set back so that the 0 from the first round cannot satisfy the second.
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
        // Read after the 30 extra frames, so the loaded time is expected to be unchanged by them.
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
    // Gives SELECT a hunter to select when its turn comes.
    AddCharacter(5);
    // The order matters. SELECT follows SCENARIO, which ends clear, so an opaque curtain at its
    // end comes from this change; the last CREATE starts from a covered screen and has to clear
    // it. No target equals the scene before it, so the type test in the callback cannot match
    // before the new scene is entered.
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.target));
        bool coveredAtEntry = false;
        bool noted = false;
        ChangeTo(c.target, [&] {
            if (!noted && scenes->GetCurrentSceneType() == c.target) {
                noted = true;
                // Looser than CurtainOpaque, which wants an alpha of 1: a first fade step may
                // already have been taken in the frame of entry.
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
