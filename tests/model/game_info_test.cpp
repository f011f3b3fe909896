// The game state: the version resource, the per-frame timer step (order, floors, the flagged buff
// record), power saving on idle, the reward chains, the automatic option change, and the records
// (advertisement cool-downs, supply depot, rankings, notices, drops, draws).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../ui/framework/gui_fixture.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/hunter_stats.h"
#include "core/base/setting_manager.h"
#include "data/reader/data_manager.h"
#include "data/tables/battle_pass_data.h"
#include "data/tables/battle_pass_tables.h"
#include "data/tables/option_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/skill_tables.h"
#include "engine/time.h"
#include "guide/required_system.h"
#include "managers/achievement_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "model/option_effect.h"
#include "modes/game_mode_manager.h"
#include "ui/framework/gui.h"

namespace {

// Drives the game state through its public calls and checks what it stores, counts down, claims
// and reports. Tests put rows into the data tables first, then hand in records as the server would
// send them, and read the result back through the getters. Effects on windows, sounds and requests
// leave through replaceable link functions, which tests swap for counters and lists. Frames are
// run with a chosen number of seconds to move the timers. The reward and option fixtures build on
// the same base and play the server's part, so a chain moves on only when a test gives the answer
// or asks for the next step.
VxGainedItemInfo Gained(std::uint64_t uid, std::int32_t code, std::int64_t amount) {
    VxGainedItemInfo g;
    g.m_uniqueId = uid;
    g.m_itemCode = code;
    g.m_amount = amount;
    return g;
}

class GameInfoTest : public vx_test::GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        game = VxGameInfo::Instance();
        ASSERT_NE(game, nullptr);
        dm = VxDataManager::Instance();
        ASSERT_NE(dm, nullptr);
        my = VxMy::Instance();
        ASSERT_NE(my, nullptr);
        // Sounds land in a list in the order they are asked for, so a test can check both which
        // sound came and that no other was requested.
        game->Links().playSoundFx = [this](const std::string& name) { sounds.push_back(name); };
    }

    // The list of characters holds shared pointers, so the returned reference stays valid when a
    // further character is appended and the list grows.
    VxCharacterInfo& AddCharacter(std::uint64_t id = 1) {
        my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        VxCharacterInfo& c = *my->m_myInfo.m_characterInfos.back();
        c.m_characterId = id;
        return c;
    }
    // The row goes into the code table and the name table, so lookups by either reach the same
    // object. The tables keep it alive, and the returned pointer does not own it.
    const VxItemData* AddItemRow(std::int32_t code, const std::string& name,
                                 VxItemKind kind = VxItemKind::WEAPON, int tier = 1) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = name;
        row->Kind = kind;
        row->Tier = tier;
        dm->ItemTables().m_itemDataTable.TryAdd(code, row);
        dm->ItemTables().m_itemDataNameTable.TryAdd(name, row);
        return row.get();
    }
    // The row pointer is set directly here, so the item has its data without a lookup by code.
    std::shared_ptr<VxItemInfo> Own(VxCharacterInfo& c, const VxItemData* row, std::uint64_t uid,
                                    double amount) {
        auto item = std::make_shared<VxItemInfo>();
        item->m_uniqueId = uid;
        item->m_code = row->Code;
        item->m_data = row;
        item->SetAmount(amount);
        c.m_items.push_back(item);
        return item;
    }
    // The third argument becomes m_value3, the flag that makes a countdown over a buff list stop
    // at this entry.
    static std::shared_ptr<VxBuffNetInfo> Buff(std::uint64_t uid, std::int64_t seconds, bool flag = false) {
        auto b = std::make_shared<VxBuffNetInfo>();
        b->m_uniqueId = uid;
        b->m_remainSeconds = seconds;
        b->m_value3 = flag;
        return b;
    }

    VxGameInfo* game = nullptr;
    VxDataManager* dm = nullptr;
    VxMy* my = nullptr;
    std::vector<std::string> sounds;
};

// ---- version resource ----

TEST_F(GameInfoTest, InitReadsTheAuthoredVersionResource) {
    ASSERT_TRUE(game->Init());
    EXPECT_FALSE(game->VersionNumber().empty());
    EXPECT_GT(game->BundleVersionCode(), 0);
    EXPECT_EQ(game->Ver(), game->VersionNumber() + ":" + std::to_string(game->BundleVersionCode()));
}

TEST_F(GameInfoTest, VersionTextsAreReadStrictly) {
    struct Case {
        const char* xml;
        bool ok;
        const char* ver;  // after the parse (starts from "9.9:9")
    };
    // Space and line breaks around a value are dropped, but the code must be a whole number: "4x",
    // an empty element and 99999999999, which does not fit 32 bits, are refused. A missing
    // element, unclosed XML and an empty text are refused too.
    const Case cases[] = {
        {"<info><version><number>1.2.3</number><code>45</code></version></info>", true, "1.2.3:45"},
        {"<info><version><number> 2.0 </number><code>\n7\n</code></version></info>", true, "2.0:7"},
        {"<info><version><number>1.2.3</number><code>4x</code></version></info>", false, "9.9:9"},
        {"<info><version><number>1.2.3</number><code>99999999999</code></version></info>", false, "9.9:9"},
        {"<info><version><number>1.2.3</number><code></code></version></info>", false, "9.9:9"},
        {"<info><version><number>1.2.3</number></version></info>", false, "9.9:9"},
        {"<info><other/></info>", false, "9.9:9"},
        {"<info><version>", false, "9.9:9"},
        {"", false, "9.9:9"},
    };
    for (const Case& c : cases) {
        // Each case starts again from 9.9:9. A refused text must leave both values as they were;
        // with "4x" the number 1.2.3 is readable, but it must not be taken over without its code.
        ASSERT_TRUE(
            game->ParseVersionInfo("<info><version><number>9.9</number><code>9</code></version></info>"));
        EXPECT_EQ(game->ParseVersionInfo(c.xml), c.ok) << c.xml;
        EXPECT_EQ(game->Ver(), c.ver) << c.xml;
    }
    // Strict reading still allows a sign, so a negative code is a valid whole number.
    ASSERT_TRUE(
        game->ParseVersionInfo("<info><version><number>1.2.3</number><code>-45</code></version></info>"));
    EXPECT_EQ(game->BundleVersionCode(), -45);
}

// ---- the timer step ----

TEST_F(GameInfoTest, BuffsCountDownToZeroAndAFlaggedHeadFreezesItsList) {
    game->AddBuffInfo(Buff(1, 0));
    // The record carries whole seconds, so the fraction is written into the running entry. Two
    // steps of one second then give 0.5 and 0, not -0.5.
    game->GetBuffInfo(1)->m_remainTime = 1.5f;
    game->AddGlobalBuffInfo(Buff(2, 10, true));  // flagged head: the list stands still
    game->AddGlobalBuffInfo(Buff(3, 10));
    game->AddGlobalWeekBuffInfo(Buff(4, 10));
    game->AddGlobalWeekBuffInfo(Buff(5, 10, true));  // flagged second entry: only the first counts
    game->AddGlobalWeekBuffInfo(Buff(6, 10));

    Step(1, 1.0f);
    EXPECT_FLOAT_EQ(game->GetBuffRemainTime(1), 0.5f);
    Step(1, 1.0f);
    EXPECT_FLOAT_EQ(game->GetBuffRemainTime(1), 0.0f);
    EXPECT_FLOAT_EQ(game->GetGlobalBuffRemainTime(2), 10.0f);
    EXPECT_FLOAT_EQ(game->GetGlobalBuffRemainTime(3), 10.0f);
    // The countdown walks the list from the front and stops at the first flagged entry. Buff 4
    // stands before it and loses two seconds, while the flagged buff 5 and buff 6 behind it keep
    // their 10.
    EXPECT_FLOAT_EQ(game->GetGlobalWeekBuffRemainTime(4), 8.0f);
    EXPECT_FLOAT_EQ(game->GetGlobalWeekBuffRemainTime(5), 10.0f);
    EXPECT_FLOAT_EQ(game->GetGlobalWeekBuffRemainTime(6), 10.0f);
    // An unknown unique id reads as 0, the same as a buff that has run out. GetBuffInfo tells the
    // two apart, as it gives null for an id that is not there.
    EXPECT_FLOAT_EQ(game->GetBuffRemainTime(99), 0.0f);
}

TEST_F(GameInfoTest, BuffsAreReplacedByUniqueIdAndRemoved) {
    game->AddBuffInfo(Buff(1, 30));
    game->AddBuffInfo(Buff(2, 40));
    // The third record replaces the first in place: the order stays 1 then 2, the time of id 1
    // restarts at 50, and order 2 is still past the end.
    game->AddBuffInfo(Buff(1, 50));
    ASSERT_NE(game->GetBuffInfoByOrder(0), nullptr);
    EXPECT_EQ(game->GetBuffInfoByOrder(0)->m_info->m_uniqueId, 1u);
    EXPECT_FLOAT_EQ(game->GetBuffRemainTime(1), 50.0f);
    EXPECT_EQ(game->GetBuffInfoByOrder(2), nullptr);
    EXPECT_EQ(game->GetBuffInfoByOrder(-1), nullptr);
    EXPECT_EQ(game->GetBuffInfo(1)->m_buffData, nullptr);  // no assist row for code 0
    game->RemoveBuffInfo(1);
    EXPECT_EQ(game->GetBuffInfo(1), nullptr);
    EXPECT_NE(game->GetBuffInfo(2), nullptr);
    // Buff 2 is still running here, but it is in the personal list, and only an entry in the
    // global list makes a global buff active.
    EXPECT_FALSE(game->IsActiveGlobalBuff());
    game->AddGlobalBuffInfo(Buff(7, 3));
    EXPECT_TRUE(game->IsActiveGlobalBuff());
}

TEST_F(GameInfoTest, TheStepCountsWithTheUnscaledTimeAndFloorsAtZero) {
    auto season = std::make_shared<VxStageSeasonInfo>();
    // The record gives minutes and the timer counts seconds, so 1 becomes 60. Two steps of 25
    // leave 10, and the third would pass zero and is held there.
    season->m_remainMinutes = 1;
    game->SetStageSeasonInfo(season);
    EXPECT_FLOAT_EQ(game->StageSeasonRemainTime(), 60.0f);
    engine::Time::SetTimeScale(0.0f);  // a paused game still counts down
    Step(2, 25.0f);
    EXPECT_FLOAT_EQ(game->StageSeasonRemainTime(), 10.0f);
    Step(1, 25.0f);
    EXPECT_FLOAT_EQ(game->StageSeasonRemainTime(), 0.0f);
    // The time scale is global engine state. Left at 0 it would carry over into tests that run
    // afterwards.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(GameInfoTest, CharacterTimersAndPackagesRunOnlyWithACharacter) {
    VxBattlePassPackageInfo package;
    package.m_packageKey = 9;
    package.m_remainMinutes = 1;
    // The package lives outside any character, yet its timer moves only while a character exists:
    // 60 seconds stay 60 after the first step and become 50 after the second.
    my->AddBattlePassPackageInfos(package);
    int windowRefreshes = 0;
    game->Links().refreshRemainTimeWindows = [&] { ++windowRefreshes; };
    Step(1, 10.0f);
    EXPECT_DOUBLE_EQ(my->GetBattlePassPackageInfo(9)->m_remainTime, 60.0);
    EXPECT_EQ(windowRefreshes, 0);

    VxCharacterInfo& c = AddCharacter();
    // The remaining 5 seconds are fewer than the step of 10, so this timer must end at 0 and not
    // at -5. The refresh link runs once for the one frame that had a character.
    c.m_dungeonInfo.m_worldBossRemain = 5;
    Step(1, 10.0f);
    EXPECT_DOUBLE_EQ(my->GetBattlePassPackageInfo(9)->m_remainTime, 50.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(c.m_dungeonInfo.m_worldBossRemain), 0.0);
    EXPECT_EQ(windowRefreshes, 1);
}

// ---- power saving ----

struct IdleCase {
    VxGameModeType mode;
    bool settingOn;
    bool expectSaving;
};

class PowerSavingTest : public GameInfoTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(PowerSavingTest, SwitchesOnAfter600IdleSecondsOnlyInTheStageWithTheSetting) {
    const IdleCase c = GetParam();
    // The mode is captured by value, so the link holds its own copy and does not refer to a local
    // of this test.
    game->Links().currentGameMode = [mode = c.mode] { return mode; };
    VxSettingManager::Instance()->SetIsActiveAutoPowerSaving(c.settingOn);
    Step(1, 599.0f);
    // 599 seconds are one short. The next second brings the idle time to exactly 600, which
    // already counts as reached.
    EXPECT_FALSE(game->IsPowerSaving());
    Step(1, 1.0f);
    EXPECT_EQ(game->IsPowerSaving(), c.expectSaving);
    // The idle time starts again at 0 even when the mode or the setting kept power saving off, so
    // such a player is judged again only after another 600 seconds.
    EXPECT_FLOAT_EQ(game->IdleTime(), 0.0f);
    EXPECT_EQ(gui->PowerSavingWindow() != nullptr, c.expectSaving);
}

// The first set alone meets both conditions. Each of the others breaks exactly one of them: the
// setting in the second, the mode in the last two.
INSTANTIATE_TEST_SUITE_P(Modes, PowerSavingTest,
                         ::testing::Values(IdleCase{VxGameModeType::STAGE, true, true},
                                           IdleCase{VxGameModeType::STAGE, false, false},
                                           IdleCase{VxGameModeType::GATEWAY, true, false},
                                           IdleCase{VxGameModeType::NONE, true, false}));

TEST_F(GameInfoTest, ATouchRestartsTheIdleTime) {
    game->Links().currentGameMode = [] { return VxGameModeType::STAGE; };
    VxSettingManager::Instance()->SetIsActiveAutoPowerSaving(true);
    Step(1, 500.0f);
    EXPECT_FLOAT_EQ(game->IdleTime(), 500.0f);
    // The frame that sees the touch sets the idle time to 0 and does not add its own 50 seconds.
    // Counting then runs 550 and 600, so saving starts on the last step; without the reset the
    // step of 550 would already have passed the limit.
    Tap({100, 100});
    Step(1, 50.0f);
    EXPECT_FLOAT_EQ(game->IdleTime(), 0.0f);
    Step(1, 550.0f);
    EXPECT_FALSE(game->IsPowerSaving());
    Step(1, 50.0f);
    EXPECT_TRUE(game->IsPowerSaving());
}

TEST_F(GameInfoTest, SwitchingOffClosesTheWindowWithItsSound) {
    game->SetActivePowerSaving(true);
    EXPECT_NE(gui->PowerSavingWindow(), nullptr);
    // Switching on is silent. The one sound in the list further down therefore belongs to
    // switching off.
    EXPECT_TRUE(sounds.empty());
    game->SetActivePowerSaving(false);
    Step(1);
    EXPECT_FALSE(game->IsPowerSaving());
    EXPECT_EQ(gui->PowerSavingWindow(), nullptr);
    EXPECT_EQ(sounds, std::vector<std::string>{"sfx_behit_blade_04"});
}

// ---- advertisement cool-down ----

TEST_F(GameInfoTest, TheStoredAdvertisementCoolDownIsKeptWithin0And600Seconds) {
    struct Case {
        double stored;
        float expected;
    };
    // The stored value is forced into the range of 0 to 600: 5000 becomes 600 and -30 becomes 0.
    // An advertisement can be watched again exactly when the result is 0.
    const Case cases[] = {{0, 0}, {120, 120}, {600, 600}, {5000, 600}, {-30, 0}};
    for (const Case& c : cases) {
        game->Links().storedAdRemainTime = [s = c.stored] { return s; };
        game->InitAdRemainTime();
        EXPECT_FLOAT_EQ(game->RemainAdTime(), c.expected) << c.stored;
        EXPECT_EQ(game->IsRequiredWatchAD(), c.expected <= 0) << c.stored;
    }
}

TEST_F(GameInfoTest, WatchingAnAdvertisementStartsTheCoolDownUnlessSkippedOrInTutorial) {
    int saves = 0;
    game->Links().saveAdWatchTime = [&] { ++saves; };
    bool tutorialDone = false;
    // The link answers true for type 41 alone and only once the flag is set. The first watch below
    // therefore counts as made in the tutorial, which starts no cool-down and saves nothing.
    game->Links().isTutorialComplete = [&](int type) { return type == 41 && tutorialDone; };
    game->WatchAD();
    EXPECT_FLOAT_EQ(game->RemainAdTime(), 0.0f);
    tutorialDone = true;
    game->WatchAD();
    EXPECT_FLOAT_EQ(game->RemainAdTime(), 600.0f);
    EXPECT_EQ(saves, 1);

    // The cool-down is brought back to 0 first. Otherwise the 600 seconds from the watch above
    // would still be running and would hide whether the skip goods prevented a new start.
    game->Links().storedAdRemainTime = [] { return 0.0; };
    game->InitAdRemainTime();
    VxCharacterInfo& c = AddCharacter();
    // Owning one of this item is the only change before the third watch. It leaves the cool-down
    // at 0 and the save count at 1.
    Own(c, AddItemRow(9001, "광고 스킵 패키지", VxItemKind::CONSUMABLE), 1, 1);
    game->WatchAD();
    EXPECT_FLOAT_EQ(game->RemainAdTime(), 0.0f);
    EXPECT_EQ(saves, 1);
}

// ---- shop and draw records ----

TEST_F(GameInfoTest, AdvertisementPurchaseRecordsStartFromTheShopCoolDown) {
    auto row = std::make_shared<VxShopData>();
    row->m_idx = 7;
    // The row counts in minutes and the record in elapsed seconds: 10 minutes are 600 seconds,
    // less 120 elapsed, which leaves the 480 expected below.
    row->m_adCoolTime = 10;
    dm->ShopTables().m_shopDataTable_New.GetOrAdd(VxShopCategory::AD).push_back(row);

    VxBuyRecordAdInfo record;
    record.m_shopId = 7;
    record.m_value3 = 2;
    record.m_elapsedSeconds = 120;
    game->AddBuyRecordAD(VxShopCategory::AD, record);
    ASSERT_NE(game->GetBuyRecordAD(VxShopCategory::AD, 7), nullptr);
    EXPECT_DOUBLE_EQ(game->GetAdRemainTime(VxShopCategory::AD, 7), 480.0);
    EXPECT_EQ(game->GetBuyRecordAD(VxShopCategory::AD, 7)->m_count, 2);

    record.m_elapsedSeconds = 300;
    record.m_value3 = 3;
    // The remaining time is worked out anew from the row, 600 - 300 = 300, and not taken off the
    // 480 left before.
    game->AddBuyRecordAD(VxShopCategory::AD, record);  // same product: updated in place
    EXPECT_EQ(game->GetBuyRecordGroupByType(VxShopCategory::AD)->size(), 1u);
    EXPECT_DOUBLE_EQ(game->GetAdRemainTime(VxShopCategory::AD, 7), 300.0);

    record.m_shopId = 8;  // no shop row: no cool-down
    game->AddBuyRecordAD(VxShopCategory::AD, record);
    EXPECT_DOUBLE_EQ(game->GetAdRemainTime(VxShopCategory::AD, 8), 0.0);
    // Records are kept per shop category, so product 7 under GEM has no cool-down although product
    // 7 under AD still has one. Asking for it must not create a group either, as the next check
    // shows.
    EXPECT_DOUBLE_EQ(game->GetAdRemainTime(VxShopCategory::GEM, 7), 0.0);
    EXPECT_EQ(game->GetBuyRecordGroupByType(VxShopCategory::GEM), nullptr);

    // The stored cool-downs run with the frame step: 300 less 200 is 100, and the following step
    // of 200 is held at 0.
    Step(1, 200.0f);
    EXPECT_DOUBLE_EQ(game->GetAdRemainTime(VxShopCategory::AD, 7), 100.0);
    Step(1, 200.0f);
    EXPECT_DOUBLE_EQ(game->GetAdRemainTime(VxShopCategory::AD, 7), 0.0);
}

TEST_F(GameInfoTest, AdvertisementDrawRecordsAreKeptPerDrawKind) {
    auto row = std::make_shared<VxShopGambleData>();
    row->m_gambleKind = VxGambleKind::GAMBLE_WEAPON_AD;
    // Five minutes are 300 seconds. With 100 elapsed 200 remain; with 1000 elapsed the difference
    // of -700 is held at 0.
    row->m_adCoolTime = 5;
    dm->GambleTables().m_shopGambleTable.TryAdd(VxGambleKind::GAMBLE_WEAPON_AD, row);

    VxGambleRecordAdInfo record;
    record.m_entryKey = static_cast<std::int32_t>(VxGambleKind::GAMBLE_WEAPON_AD);
    record.m_value3 = 11;
    record.m_text = "t";
    record.m_value5 = 100;
    game->AddGambleRecordAD(record);
    EXPECT_DOUBLE_EQ(game->GetGambleAdRemainTime(VxGambleKind::GAMBLE_WEAPON_AD), 200.0);
    record.m_value5 = 1000;  // longer ago than the cool-down
    game->AddGambleRecordAD(record);
    EXPECT_DOUBLE_EQ(game->GetGambleAdRemainTime(VxGambleKind::GAMBLE_WEAPON_AD), 0.0);
    // The record's m_value3 ends up as m_id. The second record replaced the first under the same
    // draw kind.
    EXPECT_EQ(game->GetGambleRecordAD(VxGambleKind::GAMBLE_WEAPON_AD)->m_id, 11);
    EXPECT_EQ(game->GetGambleRecordAD(VxGambleKind::GAMBLE_RING_AD), nullptr);
    EXPECT_DOUBLE_EQ(game->GetGambleAdRemainTime(VxGambleKind::GAMBLE_RING_AD), 0.0);
}

TEST_F(GameInfoTest, FirstPurchaseAndRotationRecords) {
    auto bonus = [](std::int32_t product, std::int32_t count) {
        auto r = std::make_shared<VxFirstBonusInfo>();
        r->m_value3 = product;
        r->m_value4 = count;
        return r;
    };
    // A count of 0 leaves the first purchase open and any higher count closes it. Product 3 has no
    // record at all and so counts as not yet bought.
    game->AddFistBonusRecvInfo({bonus(1, 0), bonus(2, 1)});
    EXPECT_TRUE(game->IsFirstPurchase(1));
    EXPECT_FALSE(game->IsFirstPurchase(2));
    EXPECT_TRUE(game->IsFirstPurchase(3));
    // A later list overrides what is known of the same products, so both answers turn round,
    // including from bought back to open for product 2.
    game->AddFistBonusRecvInfo({bonus(1, 2), bonus(2, 0)});
    EXPECT_FALSE(game->IsFirstPurchase(1));
    EXPECT_TRUE(game->IsFirstPurchase(2));

    // The buy count is 3 for every record made here, so a 0 found later can only come from a
    // reset.
    auto rotation = [](std::int32_t product, std::int32_t period, std::int64_t stamp) {
        auto r = std::make_shared<VxBuyRecordRotationInfo>();
        r->m_value4 = product;
        r->m_periodKind = period;
        r->m_timeStamp = stamp;
        r->m_buyCount = 3;
        return r;
    };
    game->SetBuyRecordRotation(
        {rotation(1, 2, 100), rotation(2, 1, 200), rotation(3, 0, 300), rotation(4, 7, 0)});
    game->AddBuyRecordRotation(rotation(2, 1, 999));
    VxTimeStampInfo stamps;
    stamps.m_periodStamp2 = 100;  // unchanged
    stamps.m_periodStamp1 = 201;  // new period
    stamps.m_periodStamp0 = 301;
    // Each record is compared with the stamp of its own period kind. Product 1 holds 100 against
    // 100 and keeps its count of 3; product 3 holds 300 against 301, so a new period has begun and
    // its count goes to 0.
    game->SetBuyRecoredRotationStamp(stamps);
    EXPECT_EQ(game->GetBuyRecordRotation(1)->m_buyCount, 3);
    EXPECT_EQ(game->GetBuyRecordRotation(2)->m_buyCount, 0);
    EXPECT_EQ(game->GetBuyRecordRotation(3)->m_buyCount, 0);
    EXPECT_EQ(game->GetBuyRecordRotation(4)->m_buyCount, 3);  // unknown period kind: left alone
    EXPECT_EQ(game->GetBuyRecordRotation(5), nullptr);
}

// ---- rewards ----

TEST_F(GameInfoTest, OfflineRewardNeedsTenMinutesOfSupplyTime) {
    std::vector<double> shown;
    game->Links().setAutoHuntTime = [&](double s) { shown.push_back(s); };
    // The setter takes minutes and the stored time is in seconds. 599.0 / 60.0 minutes are 599
    // seconds, one short of the 600 that an offline reward needs.
    game->SetAutoHuntingTime(599.0 / 60.0);
    EXPECT_FALSE(game->IsHaveOfflineReward());
    game->SetAutoHuntingTime(10);
    EXPECT_TRUE(game->IsHaveOfflineReward());
    EXPECT_DOUBLE_EQ(game->AutoHuntingTime(), 600.0);
    // The window link is told on each call, even below the limit, and gets seconds and not the
    // minutes passed in.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_DOUBLE_EQ(shown[1], 600.0);
    // Clearing the collected items also takes back the offline reward, so a claimed reward is not
    // offered a second time.
    game->ClearAutoHuntingItem();
    EXPECT_FALSE(game->IsHaveOfflineReward());
}

TEST_F(GameInfoTest, SupplyDepotRewardsReplaceTheirAmounts) {
    VxAutoHuntItemInfo gold;
    gold.m_key.m_itemCode = 4;
    gold.m_amount = 10;
    game->AddAutoHuntingRewardItem(gold);
    gold.m_amount = 25;
    // An amount is the current total and not an addition: 10 followed by 25 gives 25 and not 35.
    game->AddAutoHuntingRewardItem(gold);
    VxAutoHuntItemInfo exp;
    // Code 5 is experience. It goes into its own total of 70 and never into the item list, which
    // is why the lookup by code gives null.
    exp.m_key.m_itemCode = 5;
    exp.m_amount = 70;
    game->AddAutoHuntingRewardItem(exp);
    ASSERT_NE(game->GetAutoHuntingItem(4), nullptr);
    EXPECT_EQ(game->GetAutoHuntingItem(4)->m_amount, 25);
    EXPECT_EQ(game->GetAutoHuntingItem(5), nullptr);
    EXPECT_EQ(game->AutoHuntingRewardExp(), 70);

    VxAutoHuntCurrencyInfo currency;
    // Currencies are found by unique id, and their amount is kept as text. As with items, the
    // later amount replaces the earlier one.
    currency.m_currency.m_key.m_uniqueId = 77;
    currency.m_amountText = "1";
    game->AddAutoHuntingRewardVirtualCurrency(currency);
    currency.m_amountText = "12";
    game->AddAutoHuntingRewardVirtualCurrency(currency);
    ASSERT_NE(game->GetAutoHuntingVirtualCurrency(77), nullptr);
    EXPECT_EQ(game->GetAutoHuntingVirtualCurrency(77)->m_amountText, "12");
}

TEST_F(GameInfoTest, RunRewardsKeepExperienceApartAndListEachItemOnce) {
    VxCharacterInfo& c = AddCharacter();
    Own(c, AddItemRow(5, "경험치", VxItemKind::CONSUMABLE), 50, 0);
    Own(c, AddItemRow(1001, "칼"), 51, 1);
    std::vector<std::uint64_t> marked;
    game->Links().markNewItem = [&](std::uint64_t uid) { marked.push_back(uid); };
    game->AddAdventureRewardItem(Gained(50, 5, 300));
    game->AddAdventureRewardItem(Gained(50, 5, 200));  // replaced, not added
    game->AddAdventureRewardItem(Gained(51, 1001, 1));
    // The same unique id a second time adds neither a list entry nor a second new-mark, so the
    // list and the marks both stay at one.
    game->AddAdventureRewardItem(Gained(51, 1001, 1));
    // Unique id 60 belongs to no held item, so the gained code 5 decides that this is experience.
    // The total is replaced again and ends at 9, after 300 and 200.
    game->AddAdventureRewardItem(Gained(60, 5, 9));  // not held: judged by its own code
    EXPECT_EQ(game->AdventureRewardExp(), 9);
    ASSERT_EQ(game->AdventureRewardItems().size(), 1u);
    EXPECT_NE(game->GetAdventureRewardItem(51), nullptr);
    EXPECT_EQ(marked, std::vector<std::uint64_t>{51});
    game->ClearAdventureRewardItem();
    EXPECT_EQ(game->AdventureRewardExp(), 0);
    EXPECT_TRUE(game->AdventureRewardItems().empty());
}

TEST_F(GameInfoTest, QuickClearSumsGoldAndExperienceAndBuildsItems) {
    VxCharacterInfo& c = AddCharacter();
    Own(c, AddItemRow(4, "골드", VxItemKind::CONSUMABLE), 40, 0);
    Own(c, AddItemRow(5, "경험치", VxItemKind::CONSUMABLE), 50, 0);
    Own(c, AddItemRow(1001, "칼"), 51, 1);
    game->SetQuickClearRewardIdx(3);
    // Unlike the run rewards, quick-clear gold and experience add up: 100 and 50 give 150. Both
    // are recognised by their item and stay out of the item list.
    game->AddQuickClearRewardItem(Gained(40, 4, 100));
    game->AddQuickClearRewardItem(Gained(40, 4, 50));
    game->AddQuickClearRewardItem(Gained(50, 5, 7));
    game->AddQuickClearRewardItem(Gained(51, 1001, 2));
    VxQuickClearInfo& info = game->QuickClearInfo();
    EXPECT_EQ(info.m_goldSum, 150);
    EXPECT_EQ(info.m_expSum, 7);
    ASSERT_EQ(info.m_items.size(), 1u);
    EXPECT_EQ(info.m_items[0]->m_code, 1001);
    // The list entry is a newly built item and not the owned one: its enchant level starts at 1,
    // and its amount is the 2 that was gained.
    EXPECT_EQ(info.m_items[0]->m_enchantLevel, 1);
    EXPECT_DOUBLE_EQ(info.m_items[0]->GetConfirmedAmount(), 2.0);

    std::vector<std::pair<int, int>> popups;
    game->Links().showItemGain = [&](std::int32_t code, std::int32_t amount) {
        popups.push_back({code, amount});
    };
    // Showing the reward also empties it. A popup appears for the item alone, none for gold or
    // experience, and the sums go back to 0, while the reward index set before is kept.
    game->DisplayQuickClearRewardItem();
    EXPECT_EQ(popups, (std::vector<std::pair<int, int>>{{1001, 2}}));
    EXPECT_TRUE(info.m_items.empty());
    EXPECT_EQ(info.m_goldSum, 0);
    EXPECT_EQ(info.m_rewardIndex, 3);  // survives the clear
}

// ---- rankings, notices, drops, hunted monsters, battle logs ----

TEST_F(GameInfoTest, RankListsAreSortedByRankAndKeepTheFirstEntryOfARank) {
    auto entry = [](std::int32_t rank, const char* name) {
        auto e = std::make_shared<VxRankEntryInfo>();
        e->m_score.m_rank = rank;
        e->m_profile.m_name = name;
        return e;
    };
    // The entries arrive out of order, and the insert puts them in rank order. "dup" comes last
    // with rank 1, which "a" already holds, so it is dropped and the list has three names.
    for (auto [rank, name] :
         std::vector<std::pair<int, const char*>>{{3, "c"}, {1, "a"}, {2, "b"}, {1, "dup"}})
        game->AddRankInfoGroup(4, entry(rank, name));
    VxGameInfo::RankList* list = game->GetRankInfoGroup(4);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names;
    for (const auto& e : *list) names.push_back(e->m_profile.m_name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(game->GetRankInfoGroup(5), nullptr);

    // Picking a group makes it the current list that the calls by order read. Orders outside 0 to
    // 2 give null.
    game->ExtractRankInfoGroup(4);
    EXPECT_EQ(game->CurrentRankCount(), 3);
    EXPECT_EQ(game->GetRankInfoByOrder(2)->m_profile.m_name, "c");
    EXPECT_EQ(game->GetRankInfoByOrder(3), nullptr);
    EXPECT_EQ(game->GetRankInfoByOrder(-1), nullptr);
    game->ClearRankAll();
    EXPECT_EQ(game->GetRankInfoGroup(4), nullptr);
    EXPECT_EQ(game->GetRankInfoByOrder(0)->m_profile.m_name, "a");  // the picked list stays valid
    // Group 4 no longer exists, so picking it empties the current list and does not leave the old
    // one in place.
    game->ExtractRankInfoGroup(4);
    EXPECT_EQ(game->GetRankInfoByOrder(0), nullptr);
}

TEST_F(GameInfoTest, NoticesStayInTheirFirstLanguageList) {
    auto notice = [](std::uint64_t id, std::int32_t lang, const char* text) {
        auto n = std::make_shared<VxNoticeNetInfo>();
        n->m_noticeId = id;
        n->m_langCode = lang;
        n->m_text1 = text;
        return n;
    };
    game->AddNotiInfo(notice(1, 1, "ko"));
    game->AddNotiInfo(notice(2, 2, "en"));
    // Notice 1 comes again with language 2. Its text and language code are updated in the existing
    // record, but it stays in the list of language 1, so a list may hold a notice whose own code
    // says otherwise.
    game->AddNotiInfo(notice(1, 2, "changed"));
    ASSERT_NE(game->GetNotiInfosByLangCode(1), nullptr);
    EXPECT_EQ(game->GetNotiInfosByLangCode(1)->size(), 1u);
    EXPECT_EQ(game->GetNotiInfosByLangCode(2)->size(), 1u);
    EXPECT_EQ(game->GetNotiInfo(1)->m_text1, "changed");
    EXPECT_EQ(game->GetNotiInfo(1)->m_langCode, 2);
    EXPECT_EQ(game->GetNotiInfosByLangCode(3), nullptr);
    EXPECT_EQ(game->GetNotiInfo(3), nullptr);
}

TEST_F(GameInfoTest, DropsAreSummedPerRowAtTheFirstPosition) {
    const VxItemData* a = AddItemRow(1, "a");
    const VxItemData* b = AddItemRow(2, "b");
    int refreshes = 0;
    game->Links().refreshDropPanel = [&] { ++refreshes; };
    game->AddDropInfo(a, 1.5);
    game->AddDropInfo(b, 2);
    // The second amount for the row is added to the first, 1.5 + 3 = 4.5, and the entry keeps its
    // place ahead of b.
    game->AddDropInfo(a, 3);
    // A null row is ignored completely, without even a panel refresh. The four refreshes counted
    // at the end are the three valid additions and the clear.
    game->AddDropInfo(nullptr, 3);
    EXPECT_EQ(game->DropInfoCount(), 2);
    EXPECT_EQ(game->GetDropItemInfoByOrder(0)->m_data, a);
    EXPECT_DOUBLE_EQ(game->GetDropItemInfoByOrder(0)->m_amount, 4.5);
    EXPECT_DOUBLE_EQ(game->GetDropItemInfo(2)->m_amount, 2.0);
    EXPECT_EQ(game->GetDropItemInfoByOrder(2), nullptr);
    EXPECT_EQ(game->GetDropItemInfo(3), nullptr);
    game->ClearDropInfo();
    EXPECT_EQ(game->DropInfoCount(), 0);
    EXPECT_EQ(refreshes, 4);
}

TEST_F(GameInfoTest, HuntedMonsterQueueAndBattleLogs) {
    // An empty queue answers 0, so 0 cannot serve as the id of a queued monster.
    EXPECT_EQ(game->PopHuntingMonsterId(), 0u);
    game->AddHuntingMonsterId(7);
    game->AddHuntingMonsterId(8);
    // The queue hands out the oldest id first, and taking one removes it, which leaves a count of
    // 1.
    EXPECT_EQ(game->PopHuntingMonsterId(), 7u);
    EXPECT_EQ(game->GetHuntingMonsterCount(), 1);

    game->AddBattleLogSkillExcution(3);
    game->AddBattleLogDamage(3, 10.5);
    game->AddBattleLogDamage(3, 2);
    // Damage from a source that was never reported as executed still opens a log for it, with an
    // execution count of 0. Code that divides damage by executions has to expect that.
    game->AddBattleLogDamage(4, 1);
    const VxBattleDetailLog* log = game->GetBattleDetailLog(3);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->m_sourceId, 3);
    EXPECT_EQ(log->m_executeCount, 1);
    EXPECT_EQ(log->m_damageCount, 2);
    // Source 3 was hit twice, 10.5 and 2, which gives 12.5. The single damage of source 4 does not
    // mix in.
    EXPECT_DOUBLE_EQ(log->m_totalDamage, 12.5);
    EXPECT_EQ(game->GetBattleDetailLog(4)->m_executeCount, 0);
    game->ClearBattleDetailLog();
    EXPECT_EQ(game->GetBattleDetailLog(3), nullptr);
}

TEST_F(GameInfoTest, ServerSelectionNeedsAListThatHoldsTheStoredId) {
    // The stored id counts only when the current list holds it. No list at all, an empty list and
    // a list without the id lead to the same answer of 0.
    VxSettingManager::Instance()->SetSelectedServerID(5);
    EXPECT_EQ(game->GetSelectedServerID(), 0);
    EXPECT_EQ(game->GetFirstSeverId(), 0);
    game->SetServerInfos(std::make_shared<VxGameInfo::ServerList>());
    EXPECT_EQ(game->GetSelectedServerID(), 0);
    auto list = std::make_shared<VxGameInfo::ServerList>(2);
    (*list)[0].m_serverId = 3;
    (*list)[1].m_serverId = 5;
    game->SetServerInfos(list);
    EXPECT_EQ(game->GetSelectedServerID(), 5);
    EXPECT_EQ(game->GetFirstSeverId(), 3);
    // The list is unchanged and only the stored id moves outside it, so the check is made on each
    // read and not once when the list arrives.
    VxSettingManager::Instance()->SetSelectedServerID(9);
    EXPECT_EQ(game->GetSelectedServerID(), 0);
}

// ---- draws ----

TEST_F(GameInfoTest, DrawTierSounds) {
    // Tiers 4 to 6 share the legend sound, and tier 3 alone has the rare one. A tier above the
    // known range falls back to the normal sound, as the low tiers do.
    const std::pair<int, const char*> cases[] = {
        {0, "sfx_drop_normal"}, {1, "sfx_drop_normal"}, {2, "sfx_drop_normal"}, {3, "sfx_drop_rare"},
        {4, "sfx_drop_legend"}, {6, "sfx_drop_legend"}, {7, "sfx_drop_normal"}};
    for (auto [tier, name] : cases) EXPECT_EQ(VxGameInfo::GambleTierSoundName(tier), name) << tier;

    AddItemRow(1, "low", VxItemKind::WEAPON, 2);
    AddItemRow(2, "high", VxItemKind::WEAPON, 5);
    // The copy keeps the other fields of row 1. With tier 3 it would lead to the rare sound if it
    // got into the list, so both the count and the sounds show that it was skipped.
    auto potion = std::make_shared<VxItemData>(*dm->GetItemData(1));
    potion->Code = 3;
    potion->Kind = VxItemKind::CONSUMABLE;
    potion->Tier = 3;
    dm->ItemTables().m_itemDataTable.TryAdd(3, potion);
    game->AddGambleGetItem(Gained(0, 1, 1));
    game->AddGambleGetItem(Gained(0, 3, 1));  // a consumable that is no skill book: skipped
    EXPECT_EQ(game->GambleGetItems().size(), 1u);
    game->PlayTierSound();
    game->AddGambleGetItem(Gained(0, 2, 1));
    // Now the list holds tiers 2 and 5, and the sound changes from normal to legend because of the
    // new item.
    game->PlayTierSound();
    EXPECT_EQ(sounds, (std::vector<std::string>{"sfx_drop_normal", "sfx_drop_legend"}));
}

// ---- reward chains ----

class ChainTest : public GameInfoTest {
protected:
    void SetUp() override {
        GameInfoTest::SetUp();
        // A kind without an entry gives null, which stands for no progress record. Pointers into a
        // std::map stay valid while other kinds are added.
        game->Links().achieveProgress = [this](VxAchievementKind kind) -> const VxAchieveNetInfo* {
            const auto it = progress.find(static_cast<int>(kind));
            return it == progress.end() ? nullptr : &it->second;
        };
        // Requests are only written down and nothing answers them by itself. A test thereby
        // decides when an answer arrives and can look at the chain in between.
        game->Links().requestAchieveReward = [this](VxAchievementKind kind) {
            requests.push_back("reward " + std::to_string(static_cast<int>(kind)));
        };
        game->Links().requestAchieveEventReward = [this](std::uint64_t id, VxAchievementKind kind) {
            requests.push_back("event " + std::to_string(id) + " " + std::to_string(static_cast<int>(kind)));
        };
    }
    // The category MAX stands for event achievements, whose rows go into the event table with
    // their event id. The other rows go under their category. A row without a reward still has one
    // reward entry, but with amount 0.
    void Row(VxAchievementCategory category, int kind, int target, int firstCount = 0, bool reward = true,
             std::uint64_t eventId = 0) {
        auto row = std::make_shared<VxAchievementData>();
        row->m_kind = static_cast<VxAchievementKind>(kind);
        row->m_category = category;
        row->m_targetCount = target;
        row->m_rewardIndex = firstCount;
        row->m_eventId = eventId;
        row->m_rewards.resize(1);
        row->m_rewards[0].amount = reward ? 1 : 0;
        if (category == VxAchievementCategory::MAX)
            dm->AchievementTables().m_achievementEventTable.push_back(row);
        else
            dm->AchievementTables().m_achievementCategoryTable.GetOrAdd(category).push_back(row);
    }
    // Writes over an existing record of the kind, so a test can change the count, the mark and the
    // rewarded amount between two runs of the chain.
    void Progress(int kind, std::int64_t count, std::int64_t mark, std::int64_t rewarded = 0) {
        VxAchieveNetInfo& p = progress[kind];
        p.m_kind = kind;
        p.m_value4 = count;
        p.m_value5 = mark;
        p.m_value6 = rewarded;
    }
    // The reward answer: the server marks the claim, then the chain asks for the next one.
    void Answer(int kind) {
        progress[kind].m_value5 = 1;
        game->CheckAchieveReward();
    }

    std::map<int, VxAchieveNetInfo> progress;
    std::vector<std::string> requests;
};

TEST_F(ChainTest, ThreeClaimableRowsGiveThreeSequentialRequestsThenStop) {
    for (int kind : {1, 2, 3}) {
        Row(VxAchievementCategory::AC_DAILY, kind, 5);
        Progress(kind, 5, 0);
    }
    // Starting the chain sends one request and then waits. Each answer marks its row as claimed
    // and sends the next, and when no claimable row is left after the third answer the running
    // flag drops.
    game->ActionAchieveRewardGetAll(VxAchievementCategory::AC_DAILY);
    EXPECT_TRUE(game->IsAchieveGetAll());
    EXPECT_EQ(requests, std::vector<std::string>{"reward 1"});
    Answer(1);
    Answer(2);
    EXPECT_EQ(requests, (std::vector<std::string>{"reward 1", "reward 2", "reward 3"}));
    EXPECT_TRUE(game->IsAchieveGetAll());
    Answer(3);
    EXPECT_FALSE(game->IsAchieveGetAll());
    EXPECT_EQ(requests.size(), 3u);
    game->CheckAchieveReward();  // a late answer after the end sends nothing
    EXPECT_EQ(requests.size(), 3u);
}

TEST_F(ChainTest, ACategoryWithoutAClaimableRowSendsNothing) {
    Row(VxAchievementCategory::AC_DAILY, 1, 5);
    Progress(1, 4, 0);
    Row(VxAchievementCategory::AC_DAILY, 2, 5, 0, false);  // no reward amount
    Progress(2, 9, 0);
    Row(VxAchievementCategory::AC_DAILY, 3, 5);  // no progress record
    // The three rows fail for different reasons: a count of 4 below 5, a reward amount of 0, and
    // no progress at all. With nothing to send, the running flag must not stay set, since no
    // answer would ever come to clear it.
    game->ActionAchieveRewardGetAll(VxAchievementCategory::AC_DAILY);
    EXPECT_FALSE(game->IsAchieveGetAll());
    EXPECT_TRUE(requests.empty());
}

TEST_F(ChainTest, CategoryRules) {
    struct Case {
        VxAchievementCategory category;
        int target;
        int firstCount;
        std::int64_t count, mark, rewarded;
        bool sends;
    };
    // For AC_INFINITY the rewarded amount is taken off the count: 25 - 15 = 10 reaches the target
    // of 10, while 25 - 16 = 9 does not. For AC_STEP the count is enough in both cases, and the
    // mark of 2 or 3 against the first count of 3 decides.
    const Case cases[] = {
        // AC_INFINITY counts what is not yet rewarded.
        {VxAchievementCategory::AC_INFINITY, 10, 0, 25, 0, 15, true},
        {VxAchievementCategory::AC_INFINITY, 10, 0, 25, 0, 16, false},
        // AC_STEP: only while the step mark is below the row's first count.
        {VxAchievementCategory::AC_STEP, 10, 3, 10, 2, 0, true},
        {VxAchievementCategory::AC_STEP, 10, 3, 10, 3, 0, false},
        // AC_DAILY: a mark of 1 means claimed.
        {VxAchievementCategory::AC_DAILY, 10, 0, 10, 1, 0, false},
        {VxAchievementCategory::AC_DAILY, 10, 0, 10, 2, 0, true},
        // AC_EVENT: only the count.
        {VxAchievementCategory::AC_EVENT, 10, 0, 10, 1, 0, true},
        {VxAchievementCategory::AC_EVENT, 10, 0, 9, 0, 0, false},
    };
    for (const Case& c : cases) {
        // All cases use kind 7 and some share a category, so a row left from the case before could
        // be claimed in place of the new one.
        dm->AchievementTables().m_achievementCategoryTable.GetOrAdd(c.category).clear();
        requests.clear();
        Row(c.category, 7, c.target, c.firstCount);
        Progress(7, c.count, c.mark, c.rewarded);
        // The return value says whether a request was sent. This lets a caller know if there is an
        // answer to wait for.
        EXPECT_EQ(game->RequestNextAchieveReward(c.category), c.sends)
            << static_cast<int>(c.category) << " " << c.count << " " << c.mark;
        EXPECT_EQ(requests.size(), c.sends ? 1u : 0u);
    }
}

TEST_F(ChainTest, AchievementEventsSendTheirEventId) {
    Row(VxAchievementCategory::MAX, 4, 3, 0, true, 900);
    Progress(4, 2, 0);
    Row(VxAchievementCategory::MAX, 5, 3, 0, true, 901);
    Progress(5, 3, 1);  // claimed
    Row(VxAchievementCategory::MAX, 6, 3, 0, true, 902);
    Progress(6, 3, 0);
    // Kind 4 has a count of 2 against 3 and kind 5 is already claimed, so the search passes both
    // and reaches kind 6. Events use their own request, which carries the event id ahead of the
    // kind.
    game->ActionAchieveRewardGetAll(VxAchievementCategory::MAX);
    EXPECT_EQ(requests, std::vector<std::string>{"event 902 6"});
    Answer(6);
    EXPECT_FALSE(game->IsAchieveGetAll());
}

TEST_F(ChainTest, WithoutARequestPathTheChainDoesNotStart) {
    Row(VxAchievementCategory::AC_DAILY, 1, 1);
    Progress(1, 1, 0);
    // The row is claimable, but there is nothing to send the request with. If the chain started
    // anyway, it would wait for an answer that cannot come.
    game->Links().requestAchieveReward = nullptr;
    game->ActionAchieveRewardGetAll(VxAchievementCategory::AC_DAILY);
    EXPECT_FALSE(game->IsAchieveGetAll());
}

TEST_F(ChainTest, SeasonPassChainClaimsTheFreeTheSkipAndThePackageLines) {
    std::vector<std::string> sent;
    // Each request is noted as id, pass id and line, so "0/77/1" is the second line of pass 77.
    game->Links().requestBattlePassReward = [&](std::int32_t id, std::uint64_t uid, std::int32_t line) {
        sent.push_back(std::to_string(id) + "/" + std::to_string(uid) + "/" + std::to_string(line));
    };
    auto& steps = dm->BattlePassTables().m_battlePassGroupTable.GetOrAdd(VxBattlePassKind::BATTLE_PASS_DAILY);
    // The steps need 10, 20 and 30 quests. A pass with 25 has therefore reached step 2, which is
    // as far as its rewards can be claimed.
    for (int s = 1; s <= 3; ++s) {
        auto row = std::make_shared<VxBattlePassData>();
        row->m_step = s;
        row->m_questCount = s * 10;
        steps.push_back(row);
    }
    VxCharacterInfo& c = AddCharacter();
    VxBattlePassNetInfo pass;
    pass.m_passId = 77;
    pass.m_group = static_cast<std::int32_t>(VxBattlePassKind::BATTLE_PASS_DAILY);
    pass.m_value4 = 25;  // reaches step 2
    c.SetBattlePassInfo(pass);
    // This points into the character's own pass record, so the writes below change what the chain
    // reads next.
    VxBattlePassNetInfo* held = c.GetLatestBattlePass(VxBattlePassKind::BATTLE_PASS_DAILY)->m_info.get();
    // Each answer moves the claimed step of its line up to the reached step.
    const auto answer = [&] {
        // The claimed step is kept per line: m_value6 for the free line, m_value7 for the skip
        // line and m_value8 for the package line. The branches follow the order in which the chain
        // asks, and the skip line counts only while the player has the skip goods.
        if (held->m_value6 < 2)
            held->m_value6 = 2;
        else if (my->IsAdSkip() && held->m_value7 < 2)
            held->m_value7 = 2;
        else
            held->m_value8 = 2;
        game->CheckBattlePassReward();
    };

    // Without the skip goods and a package: the free line only.
    game->ActionBattlePassRewardGetAll(VxBattlePassKind::BATTLE_PASS_DAILY);
    EXPECT_EQ(sent, std::vector<std::string>{"0/77/0"});
    // The free line now stands at step 2, and neither of the other lines is open to this player,
    // so the chain ends after one request.
    answer();
    EXPECT_FALSE(game->IsBattlePassGetAll());

    // Only the free line has to be reopened, because the other two were not claimed in the first
    // run.
    held->m_value6 = 0;
    Own(c, AddItemRow(9001, "광고 스킵 패키지", VxItemKind::CONSUMABLE), 1, 1);
    VxBattlePassPackageInfo package;
    package.m_packageKey = 77;
    // The package key equals the pass id 77, which is what opens the package line for this pass.
    my->AddBattlePassPackageInfos(package);
    sent.clear();
    game->ActionBattlePassRewardGetAll(VxBattlePassKind::BATTLE_PASS_DAILY);
    answer();
    answer();
    EXPECT_EQ(sent, (std::vector<std::string>{"0/77/0", "0/77/1", "0/77/2"}));
    // The third answer claims the package line. All lines then stand at the reached step 2, so no
    // fourth request follows and the flag drops.
    answer();
    EXPECT_FALSE(game->IsBattlePassGetAll());
    EXPECT_EQ(sent.size(), 3u);

    // The character has no pass of this kind, so there is nothing to request and the call answers
    // false.
    EXPECT_FALSE(game->RequestNextBattlePassReward(VxBattlePassKind::BATTLE_PASS_MISSION));
}

// ---- automatic option change ----

class OptionAutoChangeTest : public GameInfoTest {
protected:
    void SetUp() override {
        GameInfoTest::SetUp();
        VxCharacterInfo& c = AddCharacter();
        item = Own(c, AddItemRow(1001, "칼"), 42, 1);
        // Sending is only counted and no new options are rolled, so the item keeps exactly what a
        // test gave it.
        game->Links().sendOptionChange = [this] { ++sends; };
        for (int code : {10, 11}) {
            auto row = std::make_shared<VxOptionData>();
            row->Code = code;
            rows.push_back(row);
        }
    }
    // Each option gets a single roll percentage, so the comparison with the limit depends on one
    // number.
    void Roll(int optionId, int percent, bool locked = false) {
        auto option = std::make_shared<VxOptionEffect>();
        option->m_optionId = optionId;
        option->m_rollPercents = {static_cast<std::uint8_t>(percent)};
        option->m_locked = locked;
        item->m_options.push_back(option);
    }
    // The wish list holds plain pointers, while the rows themselves are owned by the fixture and
    // live as long as it does. The call also ties the wish to the item with unique id 42.
    void Want(std::vector<int> codes) {
        auto wanted = std::make_shared<std::vector<const VxOptionData*>>();
        for (int code : codes)
            for (const auto& row : rows)
                if (row->Code == code) wanted->push_back(row.get());
        game->SetOptionAutoChangeSelectedOptionDatas(wanted, 42);
    }

    std::shared_ptr<VxItemInfo> item;
    std::vector<std::shared_ptr<VxOptionData>> rows;
    int sends = 0;
};

TEST_F(OptionAutoChangeTest, StopsWhenAWantedOptionRollsAbove84) {
    struct Case {
        int optionId;
        int percent;
        bool locked;
        bool stops;
    };
    const Case cases[] = {
        {10, 85, false, true},  {11, 100, false, true},
        {10, 84, false, false}, {10, 95, true, false},  // a locked option was not rolled
        {12, 99, false, false},                         // not wanted
    };
    // Options and wishes are set anew each time, because a case that stops the automatic change
    // must not affect the next. When nothing good enough has rolled, one call sends exactly one
    // further request: 84 sends and 85 stops.
    for (const Case& c : cases) {
        item->m_options.clear();
        sends = 0;
        Roll(c.optionId, c.percent, c.locked);
        Want({10, 11});
        game->OptionAutoChange();
        EXPECT_EQ(game->IsOptionAutoChanging(), !c.stops) << c.optionId << " " << c.percent;
        EXPECT_EQ(sends, c.stops ? 0 : 1) << c.optionId << " " << c.percent;
    }
}

TEST_F(OptionAutoChangeTest, AnEmptyWishListOrAClearStopsIt) {
    // With nothing wanted no roll could ever end the change, so it does not begin and sends
    // nothing.
    Want({});
    game->OptionAutoChange();
    EXPECT_FALSE(game->IsOptionAutoChanging());
    EXPECT_EQ(sends, 0);

    Want({10});
    gui->CreateOptionAutoChangeStopWindow();
    ASSERT_NE(gui->OptionAutoChangeStopWindow(), nullptr);
    // Clearing drops the wish list, sets the item's unique id to 0 and closes the stop window. A
    // late call to continue must then send nothing, as the end of the test checks.
    game->ClearOtpionAutoChange();
    Step(1);
    EXPECT_EQ(game->AutoChangeItemUid(), 0u);
    EXPECT_EQ(gui->OptionAutoChangeStopWindow(), nullptr);
    game->OptionAutoChange();  // nothing wanted any more
    EXPECT_EQ(sends, 0);
}

TEST_F(OptionAutoChangeTest, AnItemThatIsNotHeldRollsNothing) {
    Roll(10, 100);
    auto wanted = std::make_shared<std::vector<const VxOptionData*>>(1, rows[0].get());
    // The item that has option 10 at 100 percent is number 42, but the wish names 999. The roll is
    // looked up on the named item, finds none, and the change goes on with another request.
    game->SetOptionAutoChangeSelectedOptionDatas(wanted, 999);
    EXPECT_FALSE(game->IsWantedOptionRolled(10));
    game->OptionAutoChange();
    EXPECT_EQ(sends, 1);
}

// ---- skill presets ----

TEST_F(GameInfoTest, ChangeSkillPresetFillsTheHunterSlotsOfHeldBooksOnly) {
    VxCharacterInfo& c = AddCharacter();
    // Books name the skill they teach by its key, not by their display name.
    const VxItemData* fire = AddItemRow(3001, "화염구 스킬북", VxItemKind::CONSUMABLE);
    const VxItemData* ice = AddItemRow(3002, "빙결 스킬북", VxItemKind::CONSUMABLE);
    // The rows were created as ordinary objects and are only handed out as const, so this write is
    // allowed. It must come before the preset is applied, since the key is what leads to the
    // skill.
    const_cast<VxItemData*>(fire)->SkillKey = "SK_FIRE_BALL";
    const_cast<VxItemData*>(ice)->SkillKey = "SK_ICE";
    auto skill = std::make_shared<VxSkillData>();
    skill->m_name = "화염구";
    dm->SkillTables().m_hunterSkillStringIdxTable.TryAdd("SK_FIRE_BALL", skill);
    // This entry bears the display name of the ice book. A lookup by that name would find it and
    // fill slot 1, so the empty slot shows that the key alone is used.
    dm->SkillTables().m_hunterSkillNameTable.TryAdd("빙결 스킬북", std::make_shared<VxSkillData>());
    Own(c, fire, 11, 1);
    Own(c, ice, 12, 1);  // no hunter skill of that name
    VxPresetNetInfo record;
    // Here m_value2 is the index of the preset, the number later given to ChangeSkillPreset. In
    // the slots below, the member of the same name is the item code.
    record.m_value2 = 1;
    for (auto [uid, code] :
         std::vector<std::pair<std::uint64_t, std::uint32_t>>{{11, 3001}, {12, 3002}, {99, 3001}}) {
        VxPresetSlotInfo slot;
        slot.m_firstId = uid;
        slot.m_value2 = code;
        record.m_slots.push_back(slot);
    }
    c.SetSkillPresetInfo(record);

    int refreshes = 0;
    game->Links().refreshSkillSlots = [&] { ++refreshes; };
    game->ChangeSkillPreset(1);  // no hunter yet: only the windows refresh
    EXPECT_EQ(refreshes, 1);

    VxHunterStats stats;
    stats.SetSkillSlot(7, skill.get(), nullptr, false);  // from the previous preset
    game->Links().hunterStats = [&] { return &stats; };
    // The same preset is applied again, this time with stats to write to. Slot 0 is filled from
    // the held fire book, while the entry with unique id 99 stays empty although its code 3001 is
    // that of the same book.
    game->ChangeSkillPreset(1);
    EXPECT_EQ(refreshes, 2);
    EXPECT_NE(stats.GetSkillSlot(0), nullptr);
    EXPECT_EQ(stats.GetSkillSlot(1), nullptr);  // no skill row
    EXPECT_EQ(stats.GetSkillSlot(2), nullptr);  // the book is not held
    EXPECT_EQ(stats.GetSkillSlot(7), nullptr);  // cleared first
    game->ChangeSkillPreset(5);                 // a preset that does not exist empties the slots
    EXPECT_EQ(stats.GetSkillSlot(0), nullptr);
}

// ---- stage entry ----

TEST_F(GameInfoTest, StageEntryWithoutACharacterIsRefused) {
    // Without a character the answer is false for any reason to enter. A newly added one with no
    // items or progress is enough for stage 1.
    EXPECT_FALSE(game->IsRequiredEnterStage(1));
    AddCharacter();
    EXPECT_TRUE(game->IsRequiredEnterStage(1));
}

}  // namespace

// ---- default neighbours ----

namespace {

TEST_F(GameInfoTest, TheDefaultLinksReachTheRunningManagers) {
    VxGameInfo& fresh = *game;  // the links as the client starts with them (SetUp set only the sound)
    VxGameInfoLinks& links = fresh.Links();
    ASSERT_TRUE(links.currentGameMode && links.storedAdRemainTime && links.saveAdWatchTime &&
                links.isTutorialComplete);
    // The supply depot time reaches the open auto-hunt window, the quick-clear items the item-gain
    // popups, the drops the main window's panel.
    EXPECT_TRUE(links.setAutoHuntTime && links.showItemGain && links.refreshDropPanel &&
                links.refreshSkillSlots);
    fresh.SetAutoHuntingTime(10);  // no auto-hunt window: nothing happens
    // Without a link the achievement progress, its events and the hunter's stats come from the
    // managers themselves.
    EXPECT_FALSE(links.achieveProgress || links.tickAchievementEvents || links.hunterStats);

    // The mode link asks the mode manager at the time of the call and does not keep a value. It
    // answers NONE before a mode is entered and STAGE once the routine has run.
    VxGameModeManager* modes = VxGameModeManager::Instance();
    modes->Init();
    EXPECT_EQ(links.currentGameMode(), VxGameModeType::NONE);
    modes->StartRoutine(modes->OnEnter(VxGameModeType::STAGE));
    EXPECT_EQ(links.currentGameMode(), VxGameModeType::STAGE);

    VxAchievementManager* achievements = VxAchievementManager::Instance();
    VxAchieveNetInfo record;
    record.m_kind = static_cast<int>(VxAchievementKind::HUNTER_LEVEL);
    record.m_value4 = 12;
    achievements->AddAchieve(record);
    ASSERT_NE(fresh.AchieveProgress(VxAchievementKind::HUNTER_LEVEL), nullptr);
    EXPECT_EQ(fresh.AchieveProgress(VxAchievementKind::HUNTER_LEVEL)->m_value4, 12);
    auto event = std::make_shared<VxAchieveEventNetInfo>();
    event->m_eventId = 3;
    event->m_remainMinutes = 1;
    achievements->AddAchievementEvent(event);
    // One minute gives the event 60 seconds, and the 15 passed on here leave 45 in the achievement
    // manager's own record.
    fresh.TickAchievementEvents(15.0f);
    EXPECT_DOUBLE_EQ(achievements->GetAchievementEventInfo(3)->m_remainTime, 45.0);

    EXPECT_EQ(fresh.HunterStats(), nullptr);
    VxActorManager* actors = VxActorManager::Instance();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("hunter");
    VxHunterActor* hunter = go->AddComponent<VxHunterActor>();
    hunter->SetStats(std::make_unique<VxHunterStats>());
    // Naming the actor as the player's own is enough for its stats to be found. Before this the
    // answer was null, and it is the same object afterwards, not a copy.
    actors->SetMyActor(hunter);
    EXPECT_EQ(fresh.HunterStats(), hunter->Stats());

    // No TUTORIAL row of the type: done, so a watched advertisement is stored and read back.
    EXPECT_TRUE(links.isTutorialComplete(VxGameInfo::TUTORIAL_BUY_AD_SHOP));
    EXPECT_DOUBLE_EQ(links.storedAdRemainTime(), 0.0);
    fresh.WatchAD();
    // The stored time is checked as at least 599 and not exactly 600, which leaves room for up to
    // a second to pass between the watch and the read.
    EXPECT_GE(links.storedAdRemainTime(), 599.0);
    // Reads the stored time back in, as happens at a start, so the cool-down survives through the
    // settings and not just in memory.
    fresh.InitAdRemainTime();
    EXPECT_GE(fresh.RemainAdTime(), 599.0f);

    // A run reward of an owned MOUNT item gets its new-mark.
    ASSERT_TRUE(links.markNewItem && links.sendOptionChange);
    VxCharacterInfo& c = AddCharacter();
    auto* row = const_cast<VxItemData*>(AddItemRow(7001, "new blade"));
    row->UseKind = VxItemUseKind::MOUNT;
    Own(c, row, 77, 1);
    fresh.AddAdventureRewardItem(Gained(77, 7001, 1));
    EXPECT_TRUE(VxRequiredSystem::Instance()->IsNewItem(77));
    links.sendOptionChange();  // no main window: nothing happens
}

}  // namespace

namespace {

TEST_F(ChainTest, ARepeatableCountBeyondTheRangeIsClaimedAndAnOverConsumedOneIsNot) {
    Row(VxAchievementCategory::AC_INFINITY, 1, 10);
    Row(VxAchievementCategory::AC_INFINITY, 2, 0);
    // INT64_MIN - 1 does not fit the type. Wrapped round it would become the largest value and
    // look claimable, so the difference has to stop at the lower end and remain below the target
    // of 10.
    Progress(1, INT64_MIN, 0, 1);  // count - consumed passes the range downwards
    // Here 3 - 8 is -5, which is below even a target of 0. A rule that raised negative progress to
    // 0 would wrongly send this one.
    Progress(2, 3, 0, 8);          // more consumed than counted, against a target of 0
    game->ActionAchieveRewardGetAll(VxAchievementCategory::AC_INFINITY);
    EXPECT_TRUE(requests.empty());
    // INT64_MAX - (-1) passes the upper end and must stop there, which is well above 10, so kind 1
    // is claimed. Kind 2 still stands at -5 and is not.
    Progress(1, INT64_MAX, 0, -1);  // and upwards: the most progress there is
    game->ActionAchieveRewardGetAll(VxAchievementCategory::AC_INFINITY);
    EXPECT_EQ(requests, std::vector<std::string>{"reward 1"});
}

}  // namespace
