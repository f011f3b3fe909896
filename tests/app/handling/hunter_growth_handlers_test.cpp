// The hunter growth pushes and answers: the own hunter's stats after a passive change, the level-up
// presentation, the tutorial progress, the arena comment, the account's payment count and the main
// window refreshes (content and goods) that follow the growth answers, the mastery answer's among them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../support/net_fixture.h"
#include "../../support/own_hunter.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "app/start/game_app_links.h"
#include "app/start/game_components.h"
#include "combat/hunter_stats.h"
#include "core/base/app_links.h"
#include "core/base/scene_manager.h"
#include "counting_master_window.h"
#include "guide/order_popup_system.h"
#include "guide/tutorial_system.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/host_net.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "net/client/transaction_queue.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/get_item_window.h"
#include "ui/windows/pvp_ment_window.h"

namespace {

using vx_test::CountingMasterWindow;

// A got-items window without its template that keeps what it is handed.
class KeepingGetItemWindow : public VxGetItemWindow {
    ENGINE_COMPONENT(KeepingGetItemWindow, VxGetItemWindow)

public:
    // Skips the base class's Init altogether, so the window can be added to the gui without any of
    // its content being loaded.
    bool Init() override { return true; }
    // Each call adds one whole list, so the size of shown is the number of times the window was
    // filled. An empty list would still count as one call.
    void AddGetItems(const std::vector<VxGainedItemInfo>& items) override { shown.push_back(items); }
    std::vector<std::vector<VxGainedItemInfo>> shown;
};

// The tests call the packet handlers on the host object directly and read the outcome from the
// character, the hunter's stats or the gui. The pointers below are borrowed: the fixture never
// deletes them, and a test that empties the character list must stop using character.
class HunterGrowthHandlersTest : public VxNetFixture {
protected:
    // The base fixture goes first, because the host is taken from Net() afterwards. An ASSERT that
    // fails in here keeps gtest from running the test body, so the tests use host, my and
    // character without checking them again.
    void SetUp() override {
        VxNetFixture::SetUp();
        host = Net().m_hostNet.get();
        my = VxMy::Instance();
        ASSERT_TRUE(my);
        character = VxTestSelectCharacter(7);
        ASSERT_NE(character, nullptr);
        // Selecting must also have made this the current character, since the handlers reach it
        // through VxMy and not through the pointer held here.
        ASSERT_EQ(my->CharacterInfo(), character);
    }

    // The 12345 becomes the base attack and serves as a marker: if it is still there after a
    // handler has run, the stat block was left alone, and if it is gone, the block was rebuilt.
    VxHunterActor* MakeHunter() { return vx_test::MakeOwnHunter(12345, 500); }

    static CountingMasterWindow* MakeMaster() { return CountingMasterWindow::Open(); }

    static VxPassiveLevelInfo Passive(std::int32_t id, std::int64_t level) {
        VxPassiveLevelInfo p;
        p.m_passiveId = id;
        p.m_level = level;
        return p;
    }

    VxHostNet* host = nullptr;
    VxMy* my = nullptr;
    VxCharacterInfo* character = nullptr;
};

// Runs a filled push and then an empty one against the same character. The hunter is made anew for
// each, which puts the marker back, so each push has to cause a rebuild of its own.
TEST_F(HunterGrowthHandlersTest, APassivePushRebuildsTheOwnHuntersStatsEvenWhenEmpty) {
    // The stat block is rebuilt from the character, so the hand-set base attack does not survive.
    const std::vector<std::vector<VxPassiveLevelInfo>> pushes{{Passive(1, 4), Passive(2, 8)}, {}};
    for (const auto& list : pushes) {
        SCOPED_TRACE(list.size());
        VxHunterActor* hunter = MakeHunter();
        ASSERT_DOUBLE_EQ(hunter->Stats()->GetBaseAttack(), 12345);
        host->OnHS2C_HUNTER_PASSIVE_LEVEL(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL(list));
        EXPECT_NE(hunter->Stats()->GetBaseAttack(), 12345);
        // The first push stores level 8 for passive 2. The empty push then has to bring it to 0,
        // which shows that a push replaces the whole set of levels instead of merging into it, and
        // that the order of the two pushes matters.
        EXPECT_EQ(character->GetPassiveLevel(2), list.empty() ? 0 : 8);
    }
}

// Takes away first the hunter and then the character. The level is stored without a hunter, and
// the hunter keeps its marker without a character, so neither half of the handler may rely on the
// other's object.
TEST_F(HunterGrowthHandlersTest, APassivePushWithoutAHunterOrCharacterOnlyTouchesWhatIsThere) {
    host->OnHS2C_HUNTER_PASSIVE_LEVEL(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL({Passive(3, 2)}));
    EXPECT_EQ(character->GetPassiveLevel(3), 2);
    // No current character: the hunter's block is left alone.
    VxHunterActor* hunter = MakeHunter();
    my->m_myInfo.m_characterInfos.clear();
    // Emptying the list ended the character's time as the current one, so the fixture's pointer is
    // dropped too and nothing later in the test can read through it.
    character = nullptr;
    ASSERT_EQ(my->CharacterInfo(), nullptr);
    host->OnHS2C_HUNTER_PASSIVE_LEVEL(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL({Passive(3, 5)}));
    EXPECT_DOUBLE_EQ(hunter->Stats()->GetBaseAttack(), 12345);
    // The stat refresh is also called directly, not by way of a push, and has to leave the block
    // alone in the same way when there is no current character.
    Net().RECV_UPDATE_HUNTER_STAT();
    EXPECT_DOUBLE_EQ(hunter->Stats()->GetBaseAttack(), 12345);
}

// This fixture never enters the MASTER scene, so even the real rise from 5 to 6 must give no
// banner. The level and the promotion level are stored all the same.
TEST_F(HunterGrowthHandlersTest, ALevelOutsideTheMainSceneShowsNoBanner) {
    VxGui* gui = VxGui::Instance();
    struct Case {
        std::int32_t before;
        std::int64_t pushed;
        std::int32_t after;
    };
    // A rise, an equal level and a fall. The pushed level wins each time, so 9 followed by a push
    // of 3 ends at 3 and is not held at the higher figure.
    for (const Case c : {Case{5, 6, 6}, Case{5, 5, 5}, Case{9, 3, 3}}) {
        SCOPED_TRACE(c.pushed);
        character->SetLevel(c.before);
        VxUserProfileInfo profile;
        profile.m_level = c.pushed;
        profile.m_promotionLevel = 4;
        host->OnHS2C_HUNTER_SIMPLE_INFO(VxPkt_HS2C_HUNTER_SIMPLE_INFO(profile));
        EXPECT_EQ(character->GetLevel(), c.after);
        EXPECT_EQ(character->m_promotionLevel, 4);
        EXPECT_EQ(gui->LevelUp(), nullptr);
    }
}

// The passive cell raises the working level before it sends; a refusal carries the server's level.
TEST_F(HunterGrowthHandlersTest, ARefusedPassiveLevelUpPutsTheAnswersLevelBackAndRebuildsTheStats) {
    struct Case {
        const char* what;
        std::uint16_t result;
        bool restored;
    };
    // The first three results are refusals and write the answer's level into both copies of the
    // tracked value. Success leaves the raised working level waiting for the push, and a result
    // outside the list must behave as if no answer had come.
    const Case cases[] = {
        {"FAIL_COST", 1, true},
        {"FAIL_CONDITION", 2, true},
        {"FAIL_MAX_GROW", 3, true},
        {"SUCCESS: the level comes with the push", 0, false},
        {"an unlisted result changes nothing", 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new hunter for every case brings the marker back after a case that rebuilt the stats.
        // The character stays the same, which is why both passives are set again below.
        VxHunterActor* hunter = MakeHunter();
        std::shared_ptr<VxTrackedLong> cell = character->GetOrAddPassiveLevel(41);
        // SetValue writes the working and the confirmed copy, and Add moves only the working one,
        // so passive 41 stands at 6 working and 5 confirmed when the answer arrives.
        cell->SetValue(5);
        cell->Add(1);  // the raise made before the send
        // A second passive, raised too, that the answer does not name.
        std::shared_ptr<VxTrackedLong> other = character->GetOrAddPassiveLevel(42);
        other->SetValue(2);
        other->Add(1);
        // The answer carries level 4, which is neither the 5 before the raise nor the 6 after it.
        // Ending at 4 therefore shows that the server's figure is used and not a local undo of the
        // raise.
        host->OnHS2C_HUNTER_PASSIVE_LEVEL_UPDATE(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE(c.result, 41, 4));
        if (c.restored) {
            EXPECT_EQ(cell->GetValue(), 4);
            EXPECT_EQ(cell->GetConfirmed(), 4);
            EXPECT_NE(hunter->Stats()->GetBaseAttack(), 12345) << "the stats are rebuilt";
        } else {
            EXPECT_EQ(cell->GetValue(), 6);
            EXPECT_EQ(cell->GetConfirmed(), 5);
            EXPECT_DOUBLE_EQ(hunter->Stats()->GetBaseAttack(), 12345);
        }
        EXPECT_EQ(other->GetValue(), 3) << "only the answer's passive is touched";
        EXPECT_EQ(other->GetConfirmed(), 2);
    }
}

// A refusal may name a passive the character has no entry for, and the entry is then made at the
// answer's level. The id 0xFFFF must be found again as 65535, so it may not turn negative on its
// way through the handler.
TEST_F(HunterGrowthHandlersTest, ARefusalForAPassiveNotHeldAddsItAtTheAnswersLevel) {
    host->OnHS2C_HUNTER_PASSIVE_LEVEL_UPDATE(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE(2, 0xFFFF, 7));
    EXPECT_EQ(character->GetPassiveLevel(0xFFFF), 7);
    // Without a current character the refusal only refreshes.
    my->m_myInfo.m_characterInfos.clear();
    // Nothing is checked after this call. The test passes if the handler returns without reaching
    // for the character that is no longer there.
    host->OnHS2C_HUNTER_PASSIVE_LEVEL_UPDATE(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE(2, 3, 7));
}

// The project's content (the banner's template), the scene table and the MASTER scene entered.
class MasterSceneGrowthTest : public HunterGrowthHandlersTest {
protected:
    // Replaces the application's network and title window hooks with empty ones, so the scene
    // changes run with no connection opened and no title window made. NetInit reports true, so a
    // caller that asks sees the network as started.
    class QuietLinks : public VxGameAppLinks {
    public:
        void NetTick() override {}
        bool NetInit() override { return true; }
        void ConnectAgentServer() override {}
        void ConnectFrontServer() override {}
        void CreateTitleWindow() override {}
        void RemoveTitleWindow() override {}
    };

    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
    // The main scene loads the battle map, whose templates name the game's components.
    void RegisterComponents(engine::Registry& registry) override { VxRegisterGameComponents(registry); }
    // The order counts: the links are in place before the scene manager starts, the gui and sounds
    // are ready before a scene loads, and the opening transition has ended before MASTER is asked
    // for.
    void SetUp() override {
        HunterGrowthHandlersTest::SetUp();
        VxAppLinks::Install(std::make_shared<QuietLinks>());
        ASSERT_TRUE(VxGui::Instance()->Init());
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
        VxSceneManager* scenes = VxSceneManager::Instance();
        scenes->Init();
        ASSERT_GE(RunUntil([&] { return !scenes->IsTransitionScene(); }, 600), 0);
        scenes->ChangeScene(VxSceneType::MASTER);
        ASSERT_GE(RunUntil([&] { return !scenes->IsTransitionScene(); }, 600), 0);
        // The end of a transition alone does not tell which scene was reached, so the scene type
        // is checked as well. Without it, the cases that expect no banner could pass in the wrong
        // scene.
        ASSERT_EQ(scenes->GetCurrentSceneType(), VxSceneType::MASTER);
    }
    void TearDown() override {
        // The links are installed for the whole program and not for one fixture, so they are taken
        // out before the base fixture shuts down and do not reach the next test.
        VxAppLinks::Install(nullptr);
        HunterGrowthHandlersTest::TearDown();
    }
    // Counts only sound objects marked as in use. One that has been stopped and released may still
    // exist under the same name and must not be taken for a playing sound.
    static int LevelUpSounds() {
        int n = 0;
        for (VxSound* sound : engine::FindObjectsOfType<VxSound>())
            if (sound->m_name == "sfx_levelup_1" && sound->IsUsed) ++n;
        return n;
    }
};

TEST_F(MasterSceneGrowthTest, AHigherLevelInTheMainScenePlaysTheSoundAndShowsTheBanner) {
    VxGui* gui = VxGui::Instance();
    struct Case {
        const char* what;
        std::int32_t before;
        std::int64_t pushed;
        bool shown;
    };
    // The last level is 4294967297. Cut to 32 bits it would be 1, which is below 5 and would look
    // like a fall, so the comparison has to be made on the full 64-bit value.
    const Case cases[] = {
        {"one level up", 5, 6, true},
        {"same level", 6, 6, false},
        {"level down", 9, 3, false},
        {"beyond the i32 range still counts as a rise", 5, 0x1'0000'0001LL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's sound and banner are gone first.
        VxSoundManager* sound = VxSoundManager::Instance();
        sound->StopAllSound();
        for (int i = 0; i < 3; ++i) sound->Tick();
        if (engine::GameObject* old = gui->LevelUp()) engine::Object::Destroy(old);
        // Destroy is followed by one step before the banner is looked up again. The two asserts
        // then make sure that a sound or banner seen later was caused by this case's push.
        Step();
        ASSERT_EQ(gui->LevelUp(), nullptr);
        ASSERT_EQ(LevelUpSounds(), 0);
        character->SetLevel(c.before);
        VxUserProfileInfo profile;
        profile.m_level = c.pushed;
        host->OnHS2C_HUNTER_SIMPLE_INFO(VxPkt_HS2C_HUNTER_SIMPLE_INFO(profile));
        // An exact count is expected, so a rise that started the sound twice would fail here just
        // as a silent one would.
        EXPECT_EQ(LevelUpSounds(), c.shown ? 1 : 0);
        engine::GameObject* banner = gui->LevelUp();
        if (c.shown) {
            ASSERT_NE(banner, nullptr);
            EXPECT_EQ(banner->name(), "LevelUp");
        } else {
            EXPECT_EQ(banner, nullptr);
        }
    }
}

TEST_F(HunterGrowthHandlersTest, TheTutorialPushSetsQuestAndProgress) {
    VxTutorialNetInfo info;
    info.m_questId = 1203;
    info.m_progress = 5'000'000'000LL;  // beyond 32 bits
    host->OnHS2C_HUNTER_TUTORIAL_INFO(VxPkt_HS2C_HUNTER_TUTORIAL_INFO(info));
    VxTutorialSystem* tutorial = VxTutorialSystem::Instance();
    // Narrowed to 32 bits, 5000000000 would come out as 705032704, so equality here shows that the
    // progress stays 64 bits wide from the packet to the tutorial system.
    EXPECT_EQ(tutorial->GetCurrentProgressCount(), 5'000'000'000LL);
    info.m_questId = 1204;
    info.m_progress = 0;
    host->OnHS2C_HUNTER_TUTORIAL_INFO(VxPkt_HS2C_HUNTER_TUTORIAL_INFO(info));
    // Falling from the large figure to 0 shows that the push sets the progress. A handler that
    // added to it or kept the highest value would fail.
    EXPECT_EQ(tutorial->GetCurrentProgressCount(), 0);
}

// The payment count is taken from m_value2. The different number in m_value3 would show up if the
// handler read the neighbouring field, and a count of 3 is enough for IsPaymentedUser to be true.
TEST_F(HunterGrowthHandlersTest, TheAccountPushKeepsThePaymentCount) {
    VxAccountNetInfo account;
    account.m_accountId = 77;
    account.m_value2 = 3;
    account.m_value3 = 99;
    host->OnHS2C_ACCOUNT_INFO(VxPkt_HS2C_ACCOUNT_INFO(account));
    EXPECT_EQ(my->m_myInfo.m_accountId, 77u);
    EXPECT_EQ(my->m_myInfo.m_paymentCount, 3);
    EXPECT_TRUE(my->IsPaymentedUser());
}

// The refusal comes first while the window is open, and must leave the text, the window and the
// empty transaction queue as they were. The success that follows changes all three.
TEST_F(HunterGrowthHandlersTest, ANewArenaCommentIsStoredOnlyOnSuccessAndItsWindowCloses) {
    VxGui* gui = VxGui::Instance();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("ment");
    gui->PushWindow<VxPvpMentWindow>(go.get(), true);
    ASSERT_NE(gui->GetWindowByName("VxPvpMentWindow"), nullptr);

    character->m_profileText = "old";
    host->OnHS2C_HUNTER_SKILL_NAME_UPDATE(VxPkt_HS2C_HUNTER_SKILL_NAME_UPDATE(1, "refused"));
    EXPECT_EQ(character->m_profileText, "old");
    EXPECT_NE(gui->GetWindowByName("VxPvpMentWindow"), nullptr);
    EXPECT_EQ(VxTransactionQueue::Instance().Count(), 0);

    host->OnHS2C_HUNTER_SKILL_NAME_UPDATE(VxPkt_HS2C_HUNTER_SKILL_NAME_UPDATE(0, "한 판 붙자"));
    EXPECT_EQ(character->m_profileText, "한 판 붙자");
    EXPECT_EQ(gui->GetWindowByName("VxPvpMentWindow"), nullptr);
    // This has to be a fatal check, because the first element of the queue is read next and an
    // empty queue has none.
    ASSERT_EQ(VxTransactionQueue::Instance().Count(), 1);
    // The arena is knocked again, so its lists come anew.
    auto* knock =
        dynamic_cast<VxTxnDungeonKnock*>(VxTransactionQueue::Instance().Transactions().front().get());
    ASSERT_NE(knock, nullptr);
    EXPECT_EQ(knock->RequestFor(1).m_dungeonType, 4) << "ARENA";
}

// Sends each answer to the same main window and compares how often its content and its goods were
// refreshed. The counters are set to zero before every answer, while the popups and the got-items
// lists add up over the whole table.
TEST_F(HunterGrowthHandlersTest, GrowthAnswersRefreshTheMainWindowAsTheirResultsSay) {
    CountingMasterWindow* master = MakeMaster();
    VxGui* gui = VxGui::Instance();
    engine::Ref<engine::GameObject> gotObject = engine::GameObject::Create("got");
    auto* got = gui->AddWindow<KeepingGetItemWindow>(gotObject.get());
    // Registers the recording window as the gui's got-items window, so the successful reset fills
    // this one and its list can be read back at the end.
    gui->SetGetItemWindow(got);
    // The tutorial reward hands each item to the order popup; counted here instead of a window.
    int popups = 0;
    // Links() hands out a shared object by reference, so a copy is kept and put back at the end.
    // The function installed next refers to the local counter, which is gone once the test
    // returns.
    const VxOrderPopupLinks savedPopups = VxOrderPopupSystem::Links();
    VxOrderPopupSystem::Links().addItemInfo = [&](std::int32_t, double) { ++popups; };
    auto items = [](std::size_t n) { return std::vector<VxGainedItemInfo>(n); };
    auto Grow = [](std::uint16_t r) { return VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE(r, 0, 0); };
    auto Reset = [](std::uint16_t r, std::vector<VxGainedItemInfo> got) {
        return VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_RESET(r, std::move(got));
    };
    auto Reward = [](std::uint16_t r, std::vector<VxGainedItemInfo> got) {
        return VxPkt_HS2C_HUNTER_TUTORIAL_REWARD(r, 3, std::move(got));
    };
    auto Mastery = [](std::uint16_t r) { return VxPkt_HS2C_HUNTER_MASTERY_LEVEL_UPDATE(r, 4, 2); };
    struct Case {
        const char* what;
        std::function<void()> answer;
        int updates;
        int goods;
    };
    // The tutorial reward refreshes once for each item, so three items give 3 and 3 while an empty
    // success gives 0 and 0. A passive level answer refreshes even when refused, and the mastery
    // success touches only the goods.
    const std::vector<Case> cases{
        {"grow success", [&] { host->OnHS2C_HUNTER_PASSIVE_LEVEL_UPDATE(Grow(0)); }, 1, 1},
        {"grow failure still refreshes", [&] { host->OnHS2C_HUNTER_PASSIVE_LEVEL_UPDATE(Grow(2)); }, 1, 1},
        {"reset success", [&] { host->OnHS2C_HUNTER_PASSIVE_LEVEL_RESET(Reset(0, items(2))); }, 1, 1},
        {"reset failure", [&] { host->OnHS2C_HUNTER_PASSIVE_LEVEL_RESET(Reset(1, items(2))); }, 0, 0},
        {"tutorial reward, once per item", [&] { host->OnHS2C_HUNTER_TUTORIAL_REWARD(Reward(0, items(3))); },
         3, 3},
        {"tutorial reward, empty", [&] { host->OnHS2C_HUNTER_TUTORIAL_REWARD(Reward(0, items(0))); }, 0, 0},
        {"tutorial reward taken", [&] { host->OnHS2C_HUNTER_TUTORIAL_REWARD(Reward(1, items(2))); }, 0, 0},
        {"mastery success: the goods only", [&] { host->OnHS2C_HUNTER_MASTERY_LEVEL_UPDATE(Mastery(0)); }, 0,
         1},
        {"mastery refused", [&] { host->OnHS2C_HUNTER_MASTERY_LEVEL_UPDATE(Mastery(1)); }, 0, 0},
        {"mastery at its top", [&] { host->OnHS2C_HUNTER_MASTERY_LEVEL_UPDATE(Mastery(2)); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        master->updates = 0;
        master->goods = 0;
        c.answer();
        EXPECT_EQ(master->updates, c.updates);
        EXPECT_EQ(master->goods, c.goods);
    }
    // All three come from the successful reward with three items. The empty reward and the one
    // already taken add nothing, although the latter carries two items.
    EXPECT_EQ(popups, 3);
    // Only the successful reset shows what came back, in the got-items window.
    ASSERT_EQ(got->shown.size(), 1u);
    EXPECT_EQ(got->shown[0].size(), 2u);
    VxOrderPopupSystem::Links() = savedPopups;
}

}  // namespace
