// A new player's first tutorial quests against the test peer on 127.0.0.1: a fresh account creates
// its hunter and reaches the hunting stage, and the main window's quest bar shows the quest the
// server pushes. The navigate button guides, the stage's report moves the progress, the reward
// button claims the reward, which reaches the order popup, and the next quest follows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "../../support/tutorial_peer.h"
#include "client_flow_fixture.h"
#include "guide/required_system.h"
#include "guide/tutorial_system.h"
#include "presentation/ui_navigation_shake.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/order_popup_window.h"

namespace {

using vxflow::ClientFlowTest;
using Type = VxTutorialQuestType;

constexpr std::int32_t kGoldCode = 4;
constexpr std::int32_t kDiamondCode = 3;

class TutorialFlowTest : public ClientFlowTest {
protected:
    // The first three quests of the chain; a victory report raises the hunter five levels.
    static VxTutorialScriptOptions Tutorial(std::shared_ptr<VxTutorialPeerRecord> record) {
        VxTutorialScriptOptions o;
        o.chain = {{1, Type::T_HUNTER_LEVEL, 5, {VxTestGain(0, kGoldCode, 5000)}},
                   {2, Type::T_HUNTER_SLOT_SKILL, 1, {VxTestGain(0, kDiamondCode, 50)}},
                   {3, Type::T_ITEM_MOUNT_WEAPON, 1, {}}};
        o.rules = {{Type::T_HUNTER_LEVEL, VxHostMsgId::C2HS_DUNGEON_LEAVE, 5}};
        o.record = std::move(record);
        return o;
    }

    // A fresh account: the guest signs in, creates "Novice", skips the story and is in the stage.
    void NewPlayerToTheStage(VxTutorialScriptOptions tutorial) {
        m_hostPart = [tutorial](VxTestPeer::Script next) {
            return VxTutorialScript(tutorial, std::move(next));
        };
        StartPeers({}, {}, VxDungeonScriptOptions{});
        ASSERT_NO_FATAL_FAILURE(StartClientToLoginMethod(VxLoginMethod::NONE));
        ASSERT_NO_FATAL_FAILURE(GuestLogInAndStart());
        ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::CREATE); })) << "a fresh account creates a hunter";
        ASSERT_NO_FATAL_FAILURE(TypeNameAndCreate("Novice"));
        ASSERT_TRUE(ClickWhenTouchable("btn_skip"));
        ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER); })) << "the stage never opened";
        ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_READY); }));
        ASSERT_TRUE(Pump([] { return Master() != nullptr; }));
    }

    static VxMasterWindow* Master() { return VxGui::Exists() ? VxGui::Instance()->MasterWindow() : nullptr; }
    static engine::GameObject* Ui(const std::string& name) { return engine::test::FindUiObject(name); }
    static bool Shown(const std::string& name) {
        engine::GameObject* obj = Ui(name);
        return obj && obj->activeInHierarchy();
    }
    static std::string Text(const std::string& name) {
        engine::GameObject* obj = Ui(name);
        engine::ui::Label* label = obj ? obj->GetComponent<engine::ui::Label>() : nullptr;
        return label ? label->text : std::string("<no label ") + name + ">";
    }
    static bool Shaken(engine::GameObject* obj) { return obj && obj->GetComponent<VxUiNavigationShake>(); }
    static std::int32_t CurrentQuest() { return VxTutorialSystem::Instance()->Info().m_questId; }
};

TEST_F(TutorialFlowTest, ANewPlayerIsGuidedThroughTheFirstQuestsAndRewarded) {
    auto record = std::make_shared<VxTutorialPeerRecord>();
    ASSERT_NO_FATAL_FAILURE(NewPlayerToTheStage(Tutorial(record)));

    // The selection's push: quest 1 at 0 of 5 on the quest bar.
    ASSERT_TRUE(Pump([] { return CurrentQuest() == 1 && Shown("btn_quest"); })) << "no quest on the bar";
    {
        std::lock_guard lock(record->mutex);
        ASSERT_EQ(record->pushes.size(), 1u);
        EXPECT_EQ(record->pushes[0].m_questId, 1);
        EXPECT_EQ(record->pushes[0].m_progress, 0);
    }
    if (!Shown("pos_quest")) {
        ASSERT_TRUE(ClickWhenTouchable("btn_quest"));
    }
    EXPECT_EQ(Text("lab_quest_value"), "0/5");
    EXPECT_EQ(Text("lab_quest_desc"), "Raise your hunter to level 5.")
        << "the quest type's text, in English, with the goal in its {0}";
    EXPECT_FALSE(Shown(VxTutorialSystem::REWARD_BUTTON));
    // A level quest only waits for the reward: the button guides nowhere yet.
    const VxMenuCategory tabBefore = Master()->MenuCategory();
    ASSERT_TRUE(ClickWhenTouchable(VxTutorialSystem::NAVI_BUTTON));
    EXPECT_EQ(Master()->MenuCategory(), tabBefore);
    EXPECT_FALSE(Shaken(Ui(VxTutorialSystem::REWARD_BUTTON)));

    // The stage's report of a won boss run brings the level; the bar offers the reward.
    VxNet::Instance()->REQ_DUNGEON_LEAVE_STAGE(VxBattleResult::VICTORY, 2, 0);
    ASSERT_TRUE(Pump([] { return Shown(VxTutorialSystem::REWARD_BUTTON); }))
        << "the progress never reached 5";
    EXPECT_EQ(VxTutorialSystem::Instance()->GetCurrentProgressCount(), 5);
    EXPECT_FALSE(Shown(VxTutorialSystem::NAVI_BUTTON));
    EXPECT_FALSE(Shown("lab_quest_value"));

    // The reward: one request for quest 1; the gold reaches the order popup, the marks are
    // recomputed a frame after the refresh, and quest 2 follows.
    const int confirmsBefore = VxRequiredSystem::Instance()->ConfirmCount();
    ASSERT_TRUE(ClickWhenTouchable(VxTutorialSystem::REWARD_BUTTON));
    VxGui* gui = VxGui::Instance();
    ASSERT_TRUE(Pump([gui] {
        const VxOrderPopupWindow* popup = gui->OrderPopupWindow();
        return popup && (popup->IsOrderRunning() || popup->OrderQueueSize() > 0);
    })) << "the reward never reached the order popup";
    ASSERT_TRUE(Pump([] { return CurrentQuest() == 2; })) << "the next quest did not follow";
    Step(2);
    EXPECT_GT(VxRequiredSystem::Instance()->ConfirmCount(), confirmsBefore) << "the refresh's new-marks";
    ASSERT_EQ(HostFrames(VxHostMsgId::C2HS_HUNTER_TUTORIAL_REWARD).size(), 1u);
    EXPECT_EQ(HostBody<VxPkt_C2HS_HUNTER_TUTORIAL_REWARD>(VxHostMsgId::C2HS_HUNTER_TUTORIAL_REWARD).m_questId,
              1);
    {
        std::lock_guard lock(record->mutex);
        EXPECT_EQ(record->rewarded, std::vector<std::int32_t>{1});
        ASSERT_EQ(record->pushes.size(), 3u) << "the selection, the progress, the next quest";
        EXPECT_EQ(record->pushes[1].m_progress, 5);
        EXPECT_EQ(record->pushes[2].m_questId, 2);
        EXPECT_EQ(record->pushes[2].m_progress, 0);
    }

    // Quest 2 on the bar: the navigate button opens the skill tab and shakes the second skill slot.
    ASSERT_TRUE(Pump([] { return Shown(VxTutorialSystem::NAVI_BUTTON); }));
    EXPECT_EQ(Text("lab_quest_value"), "0/1");
    EXPECT_FALSE(Shown(VxTutorialSystem::REWARD_BUTTON));
    ASSERT_TRUE(ClickWhenTouchable(VxTutorialSystem::NAVI_BUTTON));
    EXPECT_EQ(Master()->MenuCategory(), VxMenuCategory::MENU_SKILL);
    engine::GameObject* group = VxUtil::FindChild(&Master()->gameObject(), "main_skill_slot", true);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(Shaken(VxUtil::FindChild(group, "SKILL_SLOT_2", true))) << "the slot to fill";
    for (const std::string& error : LoggedErrors()) ADD_FAILURE() << "logged: " << error;
}

// A reward asked before the target is reached is refused, and the quest stays where it was.
TEST_F(TutorialFlowTest, ARewardBeforeTheTargetIsRefusedAndTheQuestStays) {
    auto record = std::make_shared<VxTutorialPeerRecord>();
    ASSERT_NO_FATAL_FAILURE(NewPlayerToTheStage(Tutorial(record)));
    ASSERT_TRUE(Pump([] { return CurrentQuest() == 1; }));
    VxTutorialSystem::Instance()->RequestQuestReward();
    ASSERT_TRUE(Pump([&record] {
        std::lock_guard lock(record->mutex);
        return !record->rewardRequests.empty();
    }));
    Step(5);
    EXPECT_EQ(CurrentQuest(), 1);
    std::lock_guard lock(record->mutex);
    EXPECT_TRUE(record->rewarded.empty());
    EXPECT_EQ(record->pushes.size(), 1u);
}

// The last quest's reward ends the chain: the server pushes no quest and the bar goes away.
TEST_F(TutorialFlowTest, TheLastRewardEndsTheTutorialAndHidesTheQuestBar) {
    auto record = std::make_shared<VxTutorialPeerRecord>();
    VxTutorialScriptOptions tutorial = Tutorial(record);
    tutorial.startIndex = 2;
    tutorial.startProgress = 1;  // the weapon is already mounted
    ASSERT_NO_FATAL_FAILURE(NewPlayerToTheStage(tutorial));
    ASSERT_TRUE(Pump([] { return CurrentQuest() == 3 && Shown(VxTutorialSystem::REWARD_BUTTON); }))
        << "a finished quest offers its reward at once";
    EXPECT_EQ(Text("lab_quest_desc"), "Equip a weapon.");
    ASSERT_TRUE(ClickWhenTouchable(VxTutorialSystem::REWARD_BUTTON));
    ASSERT_TRUE(Pump([] { return CurrentQuest() == 0; })) << "the end of the chain was not pushed";
    Step(1);
    EXPECT_FALSE(Shown("btn_quest")) << "no quest, no bar";
    EXPECT_TRUE(VxTutorialSystem::Instance()->IsCompleteTutorial());
    const VxMenuCategory tab = Master()->MenuCategory();
    VxTutorialSystem::Instance()->CallNavigation();  // nothing is current: nothing is guided
    EXPECT_EQ(Master()->MenuCategory(), tab);
    std::lock_guard lock(record->mutex);
    EXPECT_EQ(record->rewarded, std::vector<std::int32_t>{3});
}

}  // namespace
