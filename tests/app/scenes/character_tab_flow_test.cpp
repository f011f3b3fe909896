// The character tab against the test peer: a passive levelled from the tab goes to the server in one
// request, the server's gold follows, and the hunter's stats (and the stats page) show the new level;
// a refused level-up puts the level and the gold back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../support/growth_peer.h"
#include "../../support/item_peer.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "client_flow_fixture.h"
#include "combat/unit_stats.h"
#include "core/util/number_format.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/passive_tables.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/cells/cell_passive_info.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/awakening_window.h"
#include "wire/messages/bodies.h"

namespace {

using vxflow::StandbyToMasterTest;

// A uid names one owned entry and a code names its kind: Gold() looks the entry up by uid, while
// the peer's items are built from both.
constexpr std::uint64_t kGoldUid = 80001;
constexpr std::uint32_t kGoldCode = 4;
// Handed to both the growth and the dungeon script below, so the two agree. At level 5 the attack
// is 1 + 0.5 x 5 = 3.5, and the next step costs kPrice.
constexpr std::int64_t kHeldLevel = 5;
constexpr std::uint64_t kStoneUid = 80002;
constexpr std::uint32_t kStoneCode = 7;  // the enchant stone, the first awakening group's cost
// The shipped GO_ATTACK row: level k costs 100 + 10 x k(k - 1) / 2 gold, so level 5 to 6 costs 200.
constexpr double kPrice = 200;

// Each test calls LogInWithGold first and OpenCharacterTab second. The static readers below look
// at the client's own state, while HostSent and HostBody show what reached the host peer.
class CharacterTabFlowTest : public StandbyToMasterTest {
protected:
    // Builds the peer's options and logs in until the hunter stands in the stage. It uses fatal
    // assertions, which only leave this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    // With stones left at 0 no stone entry is made at all.
    void LogInWithGold(std::int64_t gold, VxGrowthScriptOptions growth, std::int64_t stones = 0) {
        VxItemScriptOptions items;
        items.items = {VxTestItem(kGoldUid, kGoldCode, gold)};
        if (stones > 0) items.items.push_back(VxTestItem(kStoneUid, kStoneCode, stones));
        // The growth script starts from the same goods as the item script, so the stones must
        // already be in the list when it is copied here.
        growth.goods = items.items;
        growth.passiveLevels = {{0, kHeldLevel}};
        growth.passiveCost = kPrice;
        VxDungeonScriptOptions dungeon;
        VxPassiveLevelInfo held;
        held.m_passiveId = 0;  // GO_ATTACK
        held.m_level = kHeldLevel;
        dungeon.passiveLevels = {held};
        // Has to be set before LogInToStandby, because StartPeers reads m_hostPart once while it
        // builds the host's script. The growth part then wraps the login, dungeon and item parts.
        m_hostPart = [growth](VxTestPeer::Script next) { return VxGrowthScript(growth, std::move(next)); };
        ASSERT_NO_FATAL_FAILURE(LogInToStandby(dungeon, items));
        ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER); }));
        ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_READY) && Hunter(); }))
            << "the hunter never stood in the stage";
        // The figures the comparison starts from are those of the held levels.
        VxNet::Instance()->RECV_UPDATE_HUNTER_STAT();
    }
    // Returns null as long as there is no actor manager or no own actor, so it can be polled
    // during loading. After LogInWithGold the tests rely on it being set.
    static VxHunterActor* Hunter() {
        VxActorManager* actors = VxActorManager::Exists() ? VxActorManager::Instance() : nullptr;
        return actors ? actors->MyActor() : nullptr;
    }
    // The hunter's base attack: the sum of its attack passives' values.
    static double Attack() {
        // A missing hunter or missing stats gives 0.0, which fails the comparisons with 3.5 and
        // 4.0 instead of dereferencing null.
        VxHunterActor* hunter = Hunter();
        return hunter && hunter->Stats() ? hunter->Stats()->m_baseAttack : 0.0;
    }
    // Reads the level without a null check, so it needs a selected character, which exists once
    // the log-in has passed.
    static std::int64_t Level() {
        return VxMy::Instance()->CharacterInfo()->GetPassiveLevel(
            static_cast<std::int32_t>(VxPassiveType::GO_ATTACK));
    }
    static std::shared_ptr<VxItemInfo> Gold() {
        return VxMy::Instance()->CharacterInfo()->GetItemByUid(kGoldUid);
    }
    static VxMasterWindow* Master() { return VxGui::Instance()->MasterWindow(); }
    // The character tab's growth page, opened by its tab button.
    void OpenCharacterTab() {
        // The category is awaited before the button, so the button is looked for on the opened
        // tab. Its own wait is limited to 5 seconds.
        ASSERT_TRUE(ClickWhenTouchable("MENU_CHARACTER"));
        ASSERT_TRUE(Pump([] { return Master()->GetMenuCategory() == VxMenuCategory::MENU_CHARACTER; }));
        ASSERT_TRUE(Touchable("GO_ATTACK/btn_enchant", 5000));
    }
};

TEST_F(CharacterTabFlowTest, APassiveLevelledFromTheTabChangesTheHuntersStats) {
    ASSERT_NO_FATAL_FAILURE(LogInWithGold(1000, {}));
    ASSERT_NO_FATAL_FAILURE(OpenCharacterTab());
    // Level, attack and gold are taken before the press. The attack figure confirms that the held
    // level reached the stats: 1 + 0.5 x 5 = 3.5.
    const std::int64_t before = Level();
    const double attackBefore = Attack();
    ASSERT_EQ(before, kHeldLevel);
    ASSERT_DOUBLE_EQ(attackBefore, 3.5) << "GO_ATTACK: 1 + 0.5 per level";
    const auto gold = Gold();
    ASSERT_NE(gold, nullptr);
    const double goldBefore = gold->GetConfirmedAmount();

    ASSERT_TRUE(ClickWhenTouchable("GO_ATTACK/btn_enchant"));
    // Checked before any wait for the server, so 6 here is the client's own step and not the
    // answer's.
    EXPECT_EQ(Level(), before + 1) << "the press takes its step at once";
    ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_HUNTER_PASSIVE_LEVEL_UPDATE); }));
    const auto sent =
        HostBody<VxPkt_C2HS_HUNTER_PASSIVE_LEVEL_UPDATE>(VxHostMsgId::C2HS_HUNTER_PASSIVE_LEVEL_UPDATE);
    EXPECT_EQ(sent.m_passiveId, 0) << "GO_ATTACK";
    EXPECT_EQ(sent.m_level, before + 1);
    // The pending entry is cleared when the answer has been handled, so the figures below are read
    // after this wait.
    ASSERT_TRUE(Pump([] { return !VxGameInfo::Instance()->m_pendingPassive.IsPending(); })) << "no answer";
    EXPECT_EQ(Level(), before + 1);
    // 1000 - 200 = 800 in both amounts: the confirmed one and the one that includes local spending
    // agree again.
    EXPECT_DOUBLE_EQ(gold->GetConfirmedAmount(), goldBefore - kPrice) << "the server's gold push";
    EXPECT_DOUBLE_EQ(gold->GetAmount(), goldBefore - kPrice);
    EXPECT_DOUBLE_EQ(Attack(), 4.0) << "the hunter's attack follows the passive";

    // The stats page shows the new figure.
    Master()->SetCharacterCategory(VxCharacterCategory::INFO);
    // Rows are keyed by their displayed caption, so the lookup goes through the language table and
    // not a fixed string.
    const auto& rows = Master()->CharacterTab().statRows;
    auto row = rows.find(VxLangMgr::Instance()->GetText(183));
    ASSERT_NE(row, rows.end());
    ASSERT_NE(row->second.get(), nullptr);
    const VxUnitStats* stats = Hunter()->Stats();
    EXPECT_EQ(row->second->text, VxNumberFormat::ToUnitText(stats->GetAttack()));
}

// The same press as above, but the growth script answers with a failure result, so each local
// change has to be undone.
TEST_F(CharacterTabFlowTest, ARefusedLevelUpPutsTheLevelAndTheGoldBack) {
    VxGrowthScriptOptions growth;
    growth.passiveResult = 2;  // FAIL_CONDITION
    ASSERT_NO_FATAL_FAILURE(LogInWithGold(1000, growth));
    ASSERT_NO_FATAL_FAILURE(OpenCharacterTab());
    const std::int64_t before = Level();
    ASSERT_EQ(before, kHeldLevel);
    const double attackBefore = Attack();
    const auto gold = Gold();
    ASSERT_NE(gold, nullptr);

    ASSERT_TRUE(ClickWhenTouchable("GO_ATTACK/btn_enchant"));
    // Before the answer the client already shows level 6, with attack 1 + 0.5 x 6 = 4.0 and 1000 -
    // 200 = 800 gold.
    EXPECT_DOUBLE_EQ(Attack(), 4.0) << "the local step";
    EXPECT_DOUBLE_EQ(gold->GetAmount(), 1000 - kPrice) << "spent locally";
    ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_HUNTER_PASSIVE_LEVEL_UPDATE); }));
    ASSERT_TRUE(Pump([] { return !VxGameInfo::Instance()->m_pendingPassive.IsPending(); })) << "no answer";
    ASSERT_TRUE(Pump([before] { return Level() == before; })) << "the answer's level";
    EXPECT_DOUBLE_EQ(gold->GetAmount(), 1000) << "the local spending went back";
    EXPECT_DOUBLE_EQ(gold->GetConfirmedAmount(), 1000);
    EXPECT_DOUBLE_EQ(Attack(), attackBefore);
}

// Opening the group and attempting a roll are two separate requests, and each button is awaited
// because the second appears only after the first is answered.
TEST_F(CharacterTabFlowTest, TheAwakeningWindowOpensAGroupAndAnAttemptShowsTheServersRoll) {
    VxGrowthScriptOptions growth;
    growth.entryOfSlot = {{11, 101}};  // group 1, slot 1: the entry 101
    ASSERT_NO_FATAL_FAILURE(LogInWithGold(1000, growth, 500));
    ASSERT_NO_FATAL_FAILURE(OpenCharacterTab());
    ASSERT_TRUE(ClickWhenTouchable("btn_awakening"));
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->AwakeningWindow() != nullptr; }));
    VxAwakeningWindow* window = VxGui::Instance()->AwakeningWindow();
    ASSERT_TRUE(Touchable("btn_open", 5000)) << "the group is not open yet";
    // Set on the client's character before the click, since the group asks for its stage when it
    // is opened.
    VxMy::Instance()->CharacterInfo()->m_dungeonInfo.m_topStage = 35;  // past the group's stage 10
    ASSERT_TRUE(ClickWhenTouchable("btn_open"));
    ASSERT_TRUE(Pump([] { return VxMy::Instance()->CharacterInfo()->HasAwakening(1); })) << "no open answer";
    ASSERT_TRUE(Touchable("btn_awake", 5000)) << "the redrawn window offers the attempt";
    ASSERT_TRUE(ClickWhenTouchable("btn_awake"));
    // The window pointer taken earlier is used again here, so the test also depends on the window
    // being redrawn and not replaced.
    ASSERT_TRUE(Pump([window] { return window->TryCount() == 1; })) << "the attempt's entry never came";
    const auto sent =
        HostBody<VxPkt_C2HS_ABILITY_AWAKENING_EXCUTE>(VxHostMsgId::C2HS_ABILITY_AWAKENING_EXCUTE);
    EXPECT_EQ(sent.m_group, 1);
    EXPECT_EQ(sent.m_type, 1);
    const VxAwakeningInfo* entry = VxMy::Instance()->CharacterInfo()->GetAwakeningInfo(101);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_value1, 1) << "one point";
    EXPECT_EQ(entry->m_value2, 1) << "grade 1";
}

}  // namespace
