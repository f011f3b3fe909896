// The log-in and character answers: which scene follows, the repair request, the failure boxes and
// the selected hunter; the account push and the main window's top bar.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../../support/net_fixture.h"
#include "counting_master_window.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/host_net.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "net/client/transaction_queue.h"

namespace {

using Scene = VxSceneType;

// A base for tests that call the host's packet handlers directly with a ready-made packet, so no
// connection or parsing is involved. What a handler does is read back from m_notices, the
// transaction queue and the account model.
class LoginHandlersTest : public VxNetFixture {
protected:
    // Both pointers are borrowed and fetched anew for each test. If VxMy has no instance, the
    // fatal assertion here makes gtest skip the test body, so the tests use my without checking it
    // again.
    void SetUp() override {
        VxNetFixture::SetUp();
        host = Net().m_hostNet.get();
        my = VxMy::Instance();
        ASSERT_TRUE(my);
    }
    VxHostNet* host = nullptr;
    VxMy* my = nullptr;
};

TEST_F(LoginHandlersTest, TheLogInAnswerPicksTheNextStep) {
    struct Case {
        const char* what;
        std::uint16_t result;
        bool holdsHunter;
        // An empty value means that no scene may be requested at all, not that the scene is left
        // unchecked: it is compared as an empty list.
        std::optional<Scene> scene;
        bool repair;
    };
    // Result 0 appears twice because it alone depends on the model: with a hunter held it leads to
    // SELECT, without one nothing is requested. Results 1 and 9 leave the same trace here, namely
    // none.
    const std::vector<Case> cases{{"success with a hunter", 0, true, Scene::SELECT, false},
                                  {"success before any hunter", 0, false, std::nullopt, false},
                                  {"language update", 1, true, std::nullopt, false},
                                  {"create", 2, false, Scene::CREATE, false},
                                  {"repair", 3, true, std::nullopt, true},
                                  {"unknown", 9, true, std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_notices.scenes.clear();
        // The queue is a singleton that outlives each round. The repair case leaves one
        // transaction in it, so without this reset the following "unknown" case would find 1 entry
        // where 0 is expected.
        VxTransactionQueue::Instance().ResetState();
        my->m_myInfo.m_characterInfos.clear();
        // A default-built character is enough, since the two result 0 rows differ just in whether
        // the list is empty.
        if (c.holdsHunter) my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        host->OnHS2C_HUNTER_LOGIN(VxPkt_HS2C_HUNTER_LOGIN(c.result));
        // The whole list is compared, so asking for the right scene twice fails as well.
        EXPECT_EQ(m_notices.scenes, c.scene ? std::vector<Scene>{*c.scene} : std::vector<Scene>{});
        const auto& queued = VxTransactionQueue::Instance().Transactions();
        EXPECT_EQ(queued.size(), c.repair ? 1u : 0u);
        if (c.repair) {
            EXPECT_EQ(queued[0]->Name(), "VxTxnHunterRepair");
        }
        // Boxes are not cleared between rounds, so one shown in an early case would also fail the
        // cases after it.
        EXPECT_TRUE(m_notices.boxes.empty());
    }
}

// Runs four answers in a row on one recorder. Where a failing and a successful answer are paired,
// the failing one comes first, so that a wrong reaction to it is added to the expected count.
TEST_F(LoginHandlersTest, CreationRepairLanguageAndSelection) {
    struct Case {
        std::uint16_t result;
        std::optional<Scene> scene;
        std::optional<int> box;
    };
    for (const Case& c : std::vector<Case>{{0, Scene::SCENARIO, std::nullopt},
                                           {1, std::nullopt, 343},
                                           {2, std::nullopt, 344},
                                           {3, std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(c.result);
        // Assigning a fresh recorder empties the scenes, boxes and counters in one step; the
        // refresh check further down relies on windowRefreshes starting from 0. The observer is
        // then set to this same member, the object the checks read.
        m_notices = VxNoticeRecorder();
        VxNetNotice::SetObserver(&m_notices);
        host->OnHS2C_HUNTER_CREATE(VxPkt_HS2C_HUNTER_CREATE(c.result));
        EXPECT_EQ(m_notices.scenes, c.scene ? std::vector<Scene>{*c.scene} : std::vector<Scene>{});
        // This has to be a fatal assertion because the next check reads the box, which must exist
        // by then.
        ASSERT_EQ(m_notices.boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(m_notices.Box().message, VxTestText(*c.box));
        }
    }
    m_notices.scenes.clear();
    // Result 1 must add no scene and result 0 must add one, so the two calls together leave a
    // single SELECT.
    host->OnHS2C_HUNTER_REPAIR(VxPkt_HS2C_HUNTER_REPAIR(1));
    host->OnHS2C_HUNTER_REPAIR(VxPkt_HS2C_HUNTER_REPAIR(0));
    EXPECT_EQ(m_notices.scenes, std::vector<Scene>{Scene::SELECT});
    host->OnHS2C_HUNTER_SELECT_LANGUAGE(VxPkt_HS2C_HUNTER_SELECT_LANGUAGE(1));
    // The counter has run since the last creation round, so this also shows that neither repair
    // answer refreshed the windows.
    EXPECT_EQ(m_notices.windowRefreshes, 0);
    host->OnHS2C_HUNTER_SELECT_LANGUAGE(VxPkt_HS2C_HUNTER_SELECT_LANGUAGE(0));
    EXPECT_EQ(m_notices.windowRefreshes, 1);
    // Selection has no result code: an id no hunter has still moves on.
    m_notices.scenes.clear();
    host->OnHS2C_HUNTER_SELECT(VxPkt_HS2C_HUNTER_SELECT(0x7777));
    EXPECT_EQ(my->m_myInfo.m_selectedCharacterId, 0x7777u);
    EXPECT_EQ(m_notices.scenes, std::vector<Scene>{Scene::STANDBY});
}

TEST_F(LoginHandlersTest, TheAccountPushStoresTheAccountIdAndRefreshesTheTopBar) {
    VxAccountNetInfo info;
    // The value is above the signed 32-bit maximum (2864434397 against 2147483647), so an id
    // squeezed through a signed int would come back changed.
    info.m_accountId = 0xAABBCCDDull;
    info.m_value2 = 5;
    host->OnHS2C_ACCOUNT_INFO(VxPkt_HS2C_ACCOUNT_INFO(info));  // no main window: nothing to refresh
    EXPECT_EQ(my->m_myInfo.m_accountId, 0xAABBCCDDull);
    // The window is opened between the two pushes, so the one refresh counted below can come only
    // from the second.
    vx_test::CountingMasterWindow* master = vx_test::CountingMasterWindow::Open();
    info.m_accountId = 12;
    host->OnHS2C_ACCOUNT_INFO(VxPkt_HS2C_ACCOUNT_INFO(info));
    EXPECT_EQ(my->m_myInfo.m_accountId, 12u);
    EXPECT_EQ(master->goods, 1) << "the top bar (with its goods) follows the account";
}

}  // namespace

namespace {

// Builds a record with just an id and a name; all other values keep their defaults.
VxCharacterNetInfo Hunter(std::uint64_t id, const std::string& name) {
    VxCharacterNetInfo record;
    record.m_profile.m_key.m_hunterId = id;
    record.m_profile.m_name = name;
    return record;
}

// The steps build on each other: the first pushes fill the list, the share info selects hunter 12,
// and the later pushes carry no id set here and land on that selected hunter.
TEST_F(LoginHandlersTest, HunterPushesFillTheAccountAndTheCurrentCharacter) {
    my->m_myInfo.m_characterInfos.clear();
    host->OnHS2C_HUNTER_INFOS(VxPkt_HS2C_HUNTER_INFOS({Hunter(11, "a"), Hunter(12, "b")}));
    host->OnHS2C_HUNTER_INFO(VxPkt_HS2C_HUNTER_INFO(Hunter(11, "a2")));
    ASSERT_EQ(my->GetCharacterCount(), 2);  // the held hunter updated in place, in first-arrival order

    VxHunterShareInfo share;
    share.m_selectedHunterId = 12;
    share.m_vipLevel = 3;
    share.m_cp = 40;
    host->OnHS2C_HUNTER_SHARE_INFO(VxPkt_HS2C_HUNTER_SHARE_INFO(share));
    EXPECT_EQ(my->m_myInfo.m_selectedCharacterId, 12u);
    EXPECT_EQ(my->m_myInfo.m_vipValue, 3);
    EXPECT_EQ(my->m_myInfo.m_cp, 40);
    // This pointer is taken once and read after every later push, so the handlers must change this
    // object in place and not swap in a new one.
    VxCharacterInfo* current = my->CharacterInfo();
    ASSERT_NE(current, nullptr);

    // The passive table is replaced, not merged.
    VxPassiveLevelInfo p1;
    p1.m_passiveId = 1;
    p1.m_level = 5;
    VxPassiveLevelInfo p2;
    p2.m_passiveId = 2;
    p2.m_level = 9;
    host->OnHS2C_HUNTER_PASSIVE_LEVEL(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL({p1, p2}));
    EXPECT_EQ(current->GetPassiveLevel(2), 9);
    // The second push names passive 1 alone. A merge would leave passive 2 at 9; after a
    // replacement it reads 0, the level of a passive that is not in the table.
    p1.m_level = 6;
    host->OnHS2C_HUNTER_PASSIVE_LEVEL(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL({p1}));
    EXPECT_EQ(current->GetPassiveLevel(1), 6);
    EXPECT_EQ(current->GetPassiveLevel(2), 0);

    VxUserProfileInfo profile;
    profile.m_level = 17;
    profile.m_promotionLevel = 2;
    host->OnHS2C_HUNTER_SIMPLE_INFO(VxPkt_HS2C_HUNTER_SIMPLE_INFO(profile));
    EXPECT_EQ(current->GetLevel(), 17);
    EXPECT_EQ(current->m_promotionLevel, 2);
}

// With no character held, each handler has to return without touching one. The final count of 0
// also shows that none of them creates a character to hold the data.
TEST_F(LoginHandlersTest, PushesThatNeedACurrentCharacterAreDroppedWithoutOne) {
    my->m_myInfo.m_characterInfos.clear();
    VxPassiveLevelInfo p;
    p.m_passiveId = 1;
    host->OnHS2C_HUNTER_PASSIVE_LEVEL(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL({p}));
    host->OnHS2C_HUNTER_SIMPLE_INFO(VxPkt_HS2C_HUNTER_SIMPLE_INFO(VxUserProfileInfo{}));
    host->OnHS2C_HUNTER_RECORD_INFOS(VxPkt_HS2C_HUNTER_RECORD_INFOS({VxHunterRecordInfo{}}));
    host->OnHS2C_HUNTER_NICK_NAME_UPDATE(VxPkt_HS2C_HUNTER_NICK_NAME_UPDATE(0, "x"));
    EXPECT_EQ(my->GetCharacterCount(), 0);
}

TEST_F(LoginHandlersTest, GrowthAnswersShowTheirFailureBoxes) {
    struct Case {
        const char* what;
        // Each row wraps its own packet type in a callable, which lets one loop drive four
        // different handlers.
        std::function<void()> answer;
        int box;  // 0: none
    };
    // Result numbers have a meaning per message: 1 gives box 343 for a nickname but box 32 for a
    // comment, a growth or a reset. A row with 0 must show no box.
    const std::vector<Case> cases{
        {"nickname taken",
         [&] { host->OnHS2C_HUNTER_NICK_NAME_UPDATE(VxPkt_HS2C_HUNTER_NICK_NAME_UPDATE(1, "")); }, 343},
        {"nickname cost",
         [&] { host->OnHS2C_HUNTER_NICK_NAME_UPDATE(VxPkt_HS2C_HUNTER_NICK_NAME_UPDATE(2, "")); }, 209},
        {"nickname too soon",
         [&] { host->OnHS2C_HUNTER_NICK_NAME_UPDATE(VxPkt_HS2C_HUNTER_NICK_NAME_UPDATE(3, "")); }, 346},
        {"nickname other",
         [&] { host->OnHS2C_HUNTER_NICK_NAME_UPDATE(VxPkt_HS2C_HUNTER_NICK_NAME_UPDATE(9, "")); }, 0},
        {"comment cost",
         [&] { host->OnHS2C_HUNTER_SKILL_NAME_UPDATE(VxPkt_HS2C_HUNTER_SKILL_NAME_UPDATE(1, "")); }, 32},
        {"grow cost",
         [&] { host->OnHS2C_HUNTER_PASSIVE_LEVEL_UPDATE(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE(1, 0, 0)); },
         32},
        {"grow condition",
         [&] { host->OnHS2C_HUNTER_PASSIVE_LEVEL_UPDATE(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE(2, 0, 0)); },
         347},
        {"grow max",
         [&] { host->OnHS2C_HUNTER_PASSIVE_LEVEL_UPDATE(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE(3, 0, 0)); },
         348},
        {"grow success",
         [&] { host->OnHS2C_HUNTER_PASSIVE_LEVEL_UPDATE(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE(0, 0, 0)); },
         0},
        {"reset cost",
         [&] { host->OnHS2C_HUNTER_PASSIVE_LEVEL_RESET(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_RESET(1, {})); }, 32},
        {"reset nothing",
         [&] { host->OnHS2C_HUNTER_PASSIVE_LEVEL_RESET(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_RESET(2, {})); }, 349},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_notices.boxes.clear();
        c.answer();
        ASSERT_EQ(m_notices.boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(m_notices.Box().message, VxTestText(c.box));
        }
    }
    // A changed comment knocks the arena again.
    VxTransactionQueue::Instance().ResetState();
    host->OnHS2C_HUNTER_SKILL_NAME_UPDATE(VxPkt_HS2C_HUNTER_SKILL_NAME_UPDATE(0, "hi"));
    // The queue was emptied after the loop, so this one transaction belongs to the comment answer
    // alone.
    ASSERT_EQ(VxTransactionQueue::Instance().Count(), 1);
    EXPECT_EQ(VxTransactionQueue::Instance().Transactions()[0]->Name(), "VxTxnDungeonKnock");
}

// Nickname success is tested apart from the table above because it needs a held character to
// rename. It is also an answer where a box, 345, reports success and not failure.
TEST_F(LoginHandlersTest, ANewNicknameIsTakenOnSuccess) {
    my->m_myInfo.m_characterInfos.clear();
    host->OnHS2C_HUNTER_INFOS(VxPkt_HS2C_HUNTER_INFOS({Hunter(11, "old")}));
    host->OnHS2C_HUNTER_NICK_NAME_UPDATE(VxPkt_HS2C_HUNTER_NICK_NAME_UPDATE(0, "새이름"));
    ASSERT_NE(my->CharacterInfo(), nullptr);
    EXPECT_EQ(my->CharacterInfo()->m_nickname, "새이름");
    ASSERT_EQ(m_notices.boxes.size(), 1u);
    EXPECT_EQ(m_notices.Box().message, VxTestText(345));
}

}  // namespace
