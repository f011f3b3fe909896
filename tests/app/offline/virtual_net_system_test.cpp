/*
 * Checks that queued virtual packets run when they fall due, and that several packet types change
 * the player's state as expected. The queue tests go through AddVirtualPacket and a frame-by-frame
 * tick, while the others call Run() directly, so neither queue nor delay plays a part in them.
 * Results are read back from shared singletons such as VxMy and VxGameInfo, so tests note a
 * starting size, clear lists or reset amounts before comparing. Table rows and a selected or
 * created character have to be in place before the packet or check that relies on them.
 */
#include "app/offline/virtual_net_system.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../devtools/test_id_fixture.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/forge_tables.h"
#include "data/tables/hunter_tables.h"
#include "engine/random.h"
#include "guide/io_system.h"
#include "guide/tutorial_system.h"
#include "managers/contents_element_manager.h"
#include "model/game_info.h"
#include "modes/game_mode_manager.h"
#include "modes/stage_mode.h"

namespace {

// Appends its name to the log when it runs, and may queue a follower.
class NotePacket : public VxVirtualPacket {
public:
    // The log is held by reference, so it must outlive every run of the packet. The default delay
    // of 0 makes a packet due at the next tick.
    NotePacket(std::vector<std::string>& log, std::string name, float delay = 0)
        : m_log(log), m_name(std::move(name)) {
        m_delay = delay;
    }
    void Run() override {
        m_log.push_back(m_name);
        // The follower is queued from inside Run(), while the system is still working through its
        // queue. That is the situation the same-pass test needs.
        if (m_then) VxVirtualNetSystem::Instance()->AddVirtualPacket(std::move(m_then));
    }
    std::shared_ptr<VxVirtualPacket> m_then;

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

class VirtualNetSystemTest : public vxtest::TestIdFixture {
protected:
    VxVirtualNetSystem& Net() { return *VxVirtualNetSystem::Instance(); }
    // One frame of dt, then the system's tick.
    void Frame(float dt) {
        // Time moves on before the tick, so a packet sees the frame just added. In the first test
        // "later" therefore runs in the third frame, at 0.6 s, and not one frame later.
        Step(1, dt);
        Net().Tick();
    }
    std::vector<std::string> log;
};

TEST_F(VirtualNetSystemTest, DuePacketsRunOnceInQueuingOrderAndDelaysCountFrameTime) {
    // The delayed packet is queued ahead of the two immediate ones, which shows that a packet
    // still waiting does not hold up those behind it.
    Net().AddVirtualPacket(std::make_shared<NotePacket>(log, "later", 0.5f));
    Net().AddVirtualPacket(std::make_shared<NotePacket>(log, "first"));
    Net().AddVirtualPacket(std::make_shared<NotePacket>(log, "second"));
    Frame(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Net().PendingCount(), 1u);
    // 0.4 s have now passed, still short of the 0.5 s delay, so the log must not grow.
    Frame(0.2f);
    EXPECT_EQ(log.size(), 2u);
    Frame(0.2f);  // 0.6 s since queuing
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "later"}));
    EXPECT_EQ(Net().PendingCount(), 0u);
    // A further frame with an empty queue shows that a packet which has run is not run again.
    Frame(0.2f);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(VirtualNetSystemTest, APacketQueuedByARunIsLookedAtInTheSamePass) {
    auto lead = std::make_shared<NotePacket>(log, "lead");
    lead->m_then = std::make_shared<NotePacket>(log, "follower");
    // This packet goes in before "lead" runs and queues its follower. The pass must therefore get
    // beyond an entry that is not yet due to reach the follower within the same frame.
    auto waiting = std::make_shared<NotePacket>(log, "waiting", 10);
    Net().AddVirtualPacket(lead);
    Net().AddVirtualPacket(waiting);
    Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"lead", "follower"}));
    EXPECT_EQ(Net().PendingCount(), 1u);  // only the waiting one is left
}

class VirtualGambleTest : public VirtualNetSystemTest {
protected:
    void SetUp() override {
        VirtualNetSystemTest::SetUp();
        m_ch = &SelectNewCharacter();
        VxVirtualGamblePacket::SetRandom(&m_random);
    }
    // The generator is a member of the fixture, which is destroyed after each test, while
    // SetRandom is called on the class itself. Passing nullptr here keeps the packet class from
    // holding a pointer to a dead generator.
    void TearDown() override {
        VxVirtualGamblePacket::SetRandom(nullptr);
        VirtualNetSystemTest::TearDown();
    }
    VxCharacterInfo* m_ch = nullptr;
    // The fixed seed makes the draws repeatable. GoogleTest builds a new fixture for each test, so
    // the sequence does not depend on which tests ran before.
    engine::Random m_random{7};
};

TEST_F(VirtualGambleTest, FewerThanFiveWeaponRowsStillGiveTheCountAndOwnedCopiesGrow) {
    // This row is not marked as a weapon, so the loop below would fail if a draw ever returned it.
    ItemRow(1, "stone");
    ItemRow(1001, "sword a", VxItemKind::WEAPON);
    ItemRow(1002, "sword b", VxItemKind::WEAPON);
    // Unique id 77 holds 4 of item 1002, while 1001 is not owned. The two swords thus cover both
    // outcomes of a draw: adding to an owned item and creating a new one.
    Own(*m_ch, 77, 1002, 4);
    VxGameInfo* game = VxGameInfo::Instance();
    ASSERT_NE(game, nullptr);
    // The result list may already hold entries, so only those from this index onwards are judged.
    const std::size_t before = game->GambleGetItems().size();
    VxVirtualGamblePacket(0, 3).Run();
    const auto& got = game->GambleGetItems();
    ASSERT_EQ(got.size(), before + 3);
    // Which sword each draw gives is left open, and the checks follow from the tally. With two
    // copies of 1002, for example, item 77 ends at 4 + 2 = 6 and one 1001 is new.
    int copiesOfB = 0;
    for (std::size_t i = before; i < got.size(); ++i) {
        EXPECT_TRUE(got[i].m_itemCode == 1001 || got[i].m_itemCode == 1002) << got[i].m_itemCode;
        EXPECT_EQ(got[i].m_amount, 1);
        if (got[i].m_itemCode == 1002) {
            ++copiesOfB;
            EXPECT_EQ(got[i].m_uniqueId, 77u);  // the owned item took it
        } else {
            EXPECT_EQ(got[i].m_uniqueId, 1001u);  // a new item under the item id
        }
    }
    EXPECT_EQ(m_ch->GetItemByUid(77)->GetConfirmedAmount(), 4 + copiesOfB);
    // Three copies of 1002 would use up all the draws and leave no new sword to look up. Any lower
    // tally means at least one 1001 was drawn.
    if (copiesOfB < 3) {
        const auto a = m_ch->GetItemByUid(1001);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->m_code, 1001);
    }
}

TEST_F(VirtualGambleTest, OnlyTheFirstFiveWeaponRowsAreDrawnAndACountBelowOnePicksNone) {
    // Seven rows are two more than the pool takes, so 2006 and 2007 must never turn up.
    for (int code = 2001; code <= 2007; ++code)
        ItemRow(code, "weapon " + std::to_string(code), VxItemKind::WEAPON);
    VxGameInfo* game = VxGameInfo::Instance();
    const std::size_t before = game->GambleGetItems().size();
    // A count of 0 must add nothing, which also keeps the starting size valid for the next run.
    VxVirtualGamblePacket(0, 0).Run();
    EXPECT_EQ(game->GambleGetItems().size(), before);
    // Sixty draws make a wrong pool show itself: if all seven rows were drawn evenly, the chance
    // of missing both 2006 and 2007 would be (5/7)^60, about two in a billion.
    VxVirtualGamblePacket(0, 60).Run();
    ASSERT_EQ(game->GambleGetItems().size(), before + 60);
    for (std::size_t i = before; i < game->GambleGetItems().size(); ++i)
        EXPECT_LE(game->GambleGetItems()[i].m_itemCode, 2005);
}

using VirtualPlayerTest = VirtualNetSystemTest;

TEST_F(VirtualPlayerTest, CreatePlayerBuildsTheStartingPlayerAndSavesIt) {
    // The starting gear is named in the row with id 1, although the packet below creates a
    // character with hunter data id 3. The gear checks therefore depend on row 1, not on the
    // character's own hunter id.
    auto hunter = std::make_shared<VxHunterData>();
    hunter->id = 1;
    hunter->defaultWeapon = "starter sword";
    hunter->defaultItem2 = "starter ring";
    hunter->defaultItem3 = "starter charm";
    dm().HunterTables().m_hunterDataTable.TryAdd(1, hunter);
    // The hunter row refers to its gear by name, so these names must match it exactly for the
    // codes 1001, 3001 and 3002 to be found.
    ItemRow(1001, "starter sword", VxItemKind::WEAPON);
    ItemRow(3001, "starter ring", VxItemKind::ACCESSORY);
    ItemRow(3002, "starter charm", VxItemKind::ACCESSORY);
    ItemRow(100, VxMy::GOODS_CP, VxItemKind::VIRTUAL_CURRENCY);
    ItemRow(101, VxMy::GOODS_DIAMOND, VxItemKind::VIRTUAL_CURRENCY);
    ItemRow(102, VxMy::GOODS_GOLD, VxItemKind::VIRTUAL_CURRENCY);
    ItemRow(5, "경험치", VxItemKind::VIRTUAL_CURRENCY);
    VxIOSystem* io = VxIOSystem::Instance();
    // Clearing the save first and seeing Load() fail ensures that the successful load at the end
    // can only come from what the packet saved.
    io->Reset();
    EXPECT_FALSE(io->Load());  // no save yet: the load packet would go to CREATE

    VxVirtualCreatePlayerPacket(3, 0, 0, 0, "tester").Run();
    VxMy* my = VxMy::Instance();
    EXPECT_EQ(my->m_myInfo.m_accountId, 1u);
    EXPECT_EQ(my->m_myInfo.m_selectedCharacterId, 1u);
    VxCharacterInfo* ch = my->GetCurrentCharacter();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->m_characterId, 1u);
    EXPECT_EQ(ch->m_nickname, "tester");
    EXPECT_EQ(ch->m_hunterDataId, 3);
    EXPECT_EQ(ch->GetLevel(), 1);
    // Attack training 400 and HP training 1000, the other eight slots at level 1.
    EXPECT_EQ(ch->GetPassiveLevel(0), 400);
    EXPECT_EQ(ch->GetPassiveLevel(1), 1000);
    for (int slot = 2; slot < 10; ++slot) EXPECT_EQ(ch->GetPassiveLevel(slot), 1) << slot;
    EXPECT_EQ(ch->Items().size(), 7u);  // three starting items and four goods

    const auto preset = ch->GetEquipPreset(1);
    ASSERT_NE(preset, nullptr);
    ASSERT_EQ(preset->m_entries.size(), 6u);
    // Position in the preset matters: the weapon sits at index 0 and the two accessories at 4 and
    // 5. The entries between are present but empty, with code 0, so they have no item to look up.
    const std::int32_t worn[6] = {1001, 0, 0, 0, 3001, 3002};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(preset->m_entries[i]->m_code, worn[i]) << i;
        if (worn[i] == 0) continue;
        // An entry must point to an owned item through its unique id; a matching code in the entry
        // alone is not enough.
        const auto item = ch->GetItemByUid(preset->m_entries[i]->m_uid);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->m_code, worn[i]) << i;
    }
    EXPECT_EQ(ch->m_selectedEquipPreset, 1);
    EXPECT_EQ(ch->m_recordPresetIndex, 1);
    for (std::uint8_t index = 1; index <= 3; ++index) {
        const auto skills = ch->GetSkillPreset(index);
        // The index is a std::uint8_t, which a stream would print as a character, so it is cast to
        // show as a number.
        ASSERT_NE(skills, nullptr) << int(index);
        EXPECT_EQ(skills->m_entries.size(), 10u);
    }
    const VxDailyActiveInfo* two = my->m_myInfo.GetDailyActiveInfo(VxEventRewardKind::PRESENT_DAY7);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->m_activeValue2, 1);  // the last record of kind 2 replaced the first
    EXPECT_NE(my->m_myInfo.GetDailyActiveInfo(VxEventRewardKind::PRESENT_STARTER), nullptr);
    EXPECT_NE(my->m_myInfo.GetDailyActiveInfo(VxEventRewardKind::NEW_SEASON_MEMBER), nullptr);
    EXPECT_EQ(VxTutorialSystem::Instance()->Info().m_questId, 1);
    EXPECT_TRUE(io->Load());  // saved: the load packet now goes to STANDBY
}

// A skill clear empties the entry that holds the item, and nothing for an item its preset lacks.
TEST_F(VirtualPlayerTest, ASkillClearEmptiesOnlyTheEntryHoldingTheItem) {
    VxCharacterInfo& ch = SelectNewCharacter();
    // Each pair is a unique id followed by an item code, and {0, 0} is an empty entry.
    ch.SetSkillPresetInfo(vxtest::PresetRecord(1, {{50, 700}, {51, 701}, {0, 0}}));
    // The preset is fetched once and checked after each run, so the packet has to change this same
    // object. Replacing it with a new one would leave the old values here.
    const auto preset = ch.GetSkillPreset(1);
    ASSERT_NE(preset, nullptr);
    ASSERT_GE(preset->m_entries.size(), 2u);
    VxVirtualSkillClearPacket(999, 1).Run();
    EXPECT_EQ(preset->m_entries[0]->m_uid, 50u) << "an item the preset lacks clears nothing";
    EXPECT_EQ(preset->m_entries[0]->m_code, 700);
    // Clearing sets both unique id and code to 0 and leaves the other entry where it was.
    VxVirtualSkillClearPacket(51, 1).Run();
    EXPECT_EQ(preset->m_entries[1]->m_uid, 0u);
    EXPECT_EQ(preset->m_entries[1]->m_code, 0);
    EXPECT_EQ(preset->m_entries[0]->m_uid, 50u);
    VxVirtualSkillClearPacket(50, 1).Run();
    EXPECT_EQ(preset->m_entries[0]->m_uid, 0u);
}

class VirtualStageRewardTest : public VirtualNetSystemTest {
protected:
    void SetUp() override {
        VirtualNetSystemTest::SetUp();
        // A fatal assertion returns from SetUp at once, so nothing below is prepared if the modes
        // fail to start. The test later reads the next state from the stage mode.
        ASSERT_TRUE(VxGameModeManager::Instance()->Init());
        m_ch = &SelectNewCharacter();
        m_ch->SetLevel(1);
        // Experience needed to leave each level. The 350 dropped pays for levels 1 and 2, and the
        // rest is below the 400 of level 3, so the climb stops there.
        ExpRow(1, 100);
        ExpRow(2, 200);
        ExpRow(3, 400);
        m_exp = &ItemRow(5, "경험치", VxItemKind::VIRTUAL_CURRENCY);
        m_gold = &ItemRow(102, VxMy::GOODS_GOLD, VxItemKind::VIRTUAL_CURRENCY);
        Own(*m_ch, 9, 102, 1000);
        VxGameInfo* game = VxGameInfo::Instance();
        game->ClearDropInfo();
        game->AddDropInfo(m_exp, 350);
        game->AddDropInfo(m_gold, 40);
    }
    VxCharacterInfo* m_ch = nullptr;
    VxItemData* m_exp = nullptr;
    VxItemData* m_gold = nullptr;
};

TEST_F(VirtualStageRewardTest, ResultKindsGrantTheDropsOrNotAndMoveTheStageOn) {
    struct Case {
        VxBattleResult result;
        double gold;
        std::int32_t level;
        VxGameModeState next;
        std::uint64_t topStage;  // a boss won makes its stage the highest reached
        bool rewardsListed;
    };
    // CLEAR pays out the same drops as VICTORY, yet it leaves the highest stage alone and moves to
    // the failure transition as DEFEAT does. Payment and progress are thus separate outcomes.
    const Case cases[] = {
        {VxBattleResult::VICTORY, 1040, 3, VxGameModeState::TRANSITION, 7, true},
        {VxBattleResult::CLEAR, 1040, 3, VxGameModeState::TRANSITION_FAIL, 6, true},
        {VxBattleResult::DEFEAT, 1000, 1, VxGameModeState::TRANSITION_FAIL, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.result));
        // The cases share one character and one game info, so gold, level, experience, drops and
        // reward list are all put back first. Otherwise the 40 gold of one case would carry into
        // the next.
        m_ch->GetItemByUid(9)->SetAmount(1000);
        m_ch->SetLevel(1);
        m_ch->m_exp = 0;
        VxGameInfo* game = VxGameInfo::Instance();
        game->ClearDropInfo();
        game->AddDropInfo(m_exp, 350);
        game->AddDropInfo(m_gold, 40);
        game->ClearAdventureRewardItem();
        // The stage played is one above the highest reached, so a victory has something to raise:
        // 6 becomes 7.
        m_ch->m_dungeonInfo.m_stage = 7;
        m_ch->m_dungeonInfo.m_topStage = 6;
        VxVirtualStageRewardPacket(c.result, 0).Run();
        EXPECT_EQ(m_ch->m_dungeonInfo.m_topStage, c.topStage);
        // The run's reward list: the gold item by its unique id, the experience as the run's experience.
        if (c.rewardsListed) {
            ASSERT_EQ(game->AdventureRewardItems().size(), 1u);
            EXPECT_EQ(game->AdventureRewardItems()[0].m_uniqueId, 9u);
            EXPECT_EQ(game->AdventureRewardItems()[0].m_itemCode, 102);
            EXPECT_EQ(game->AdventureRewardItems()[0].m_amount, 40);
            EXPECT_EQ(game->AdventureRewardExp(), 350);
        } else {
            EXPECT_TRUE(game->AdventureRewardItems().empty());
            EXPECT_EQ(game->AdventureRewardExp(), 0);
        }
        EXPECT_EQ(m_ch->GetItemByUid(9)->GetConfirmedAmount(), c.gold);
        EXPECT_EQ(m_ch->GetLevel(), c.level);
        EXPECT_EQ(m_ch->m_exp, c.level == 3 ? 50 : 0);  // 350 - 100 - 200 left over
        // The drops are used up whatever the result. After a defeat they are discarded, not kept
        // for a later payout.
        EXPECT_EQ(game->DropInfoCount(), 0);
        VxStageMode* stage = VxGameModeManager::Instance()->StageMode();
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->NextState(), c.next);
    }
}

TEST_F(VirtualPlayerTest, AGatewayVictoryRaisesTheStepAndGrantsItsRowsRewards) {
    VxCharacterInfo& ch = SelectNewCharacter();
    ch.m_promotionLevel = 2;
    ItemRow(7, "stone");
    Own(ch, 30, 7, 10);
    auto row = std::make_shared<VxDungeonGatewayData>();
    row->rewards = {{"stone", 5}};
    // The row is keyed by the step being reached, 3, and not by the current promotion level of 2.
    dm().DungeonTables().m_dungeonGatewayTable.TryAdd(3, row);

    // The defeat runs first on the same character, and must leave level 2 and 10 stones as the
    // starting point for the victory.
    VxVirtualDungeonResultPacket defeat;
    defeat.m_kind = VxDungeonType::GATEWAY;
    defeat.m_result = VxBattleResult::DEFEAT;
    defeat.Run();
    EXPECT_EQ(ch.m_promotionLevel, 2);
    EXPECT_EQ(ch.GetItemByUid(30)->GetConfirmedAmount(), 10);

    VxVirtualDungeonResultPacket victory;
    victory.m_kind = VxDungeonType::GATEWAY;
    victory.m_result = VxBattleResult::VICTORY;
    victory.Run();
    EXPECT_EQ(ch.m_promotionLevel, 3);
    EXPECT_EQ(ch.GetItemByUid(30)->GetConfirmedAmount(), 15);
    const auto& got = VxContentsElementManager::Instance()->GetItems();
    ASSERT_TRUE(got.has_value());
    ASSERT_EQ(got->size(), 1u);
    EXPECT_EQ((*got)[0].m_itemCode, 7);
    // The list shows the amount gained, 5, and not the new total of 15.
    EXPECT_EQ((*got)[0].m_amount, 5);
}

TEST_F(VirtualPlayerTest, EnteringStoresTheEntryOfItsKind) {
    VxCharacterInfo& ch = SelectNewCharacter();
    VxVirtualEnterWorldBossPacket stage;
    stage.m_kind = VxDungeonType::STAGE;
    stage.m_entryId = 77;
    stage.Run();
    EXPECT_EQ(ch.m_dungeonInfo.m_stage, 77u);
    VxVirtualEnterWorldBossPacket gateway;
    gateway.m_kind = VxDungeonType::GATEWAY;
    gateway.m_entryId = 4;
    gateway.Run();
    EXPECT_EQ(ch.m_dungeonInfo.m_gatewayStage, 4u);
    // The gateway entry must go to its own field and leave the stage stored by the first packet
    // untouched.
    EXPECT_EQ(ch.m_dungeonInfo.m_stage, 77u);
}

TEST_F(VirtualPlayerTest, ACostumePurchaseGrantsTheRowsItemOnlyForTheCostumeShops) {
    VxCharacterInfo& ch = SelectNewCharacter();
    ItemRow(4001, "red cape", VxItemKind::COSTUME);
    auto row = std::make_shared<VxShopCostumeData>();
    row->m_idx = 12;
    row->m_itemName = "red cape";
    // The table key is the item name, while the packet carries 12, so the row has to be found
    // through its m_idx.
    dm().ForgeTables().m_shopCostumeTable.TryAdd("red cape", row);
    // The same row number under shop 3 must grant nothing, which shows that the shop is checked as
    // well as the row.
    VxVirtualShopBuyPacket(3, 12).Run();
    EXPECT_EQ(ch.GetItemByCode(4001), nullptr);
    VxVirtualShopBuyPacket(VxVirtualShopBuyPacket::AVATAR_SHOP, 12).Run();
    const auto cape = ch.GetItemByCode(4001);
    ASSERT_NE(cape, nullptr);
    EXPECT_EQ(cape->GetConfirmedAmount(), 1);
    // The cape's item code is 4001, so 1001 here is the unique id given to the new item and not
    // its code.
    EXPECT_EQ(cape->m_uniqueId, 1001u);
}

}  // namespace
#endif
