// The signed-in player: the current character and its fallback, characters updated in place, the
// package and buff lists replaced by unique id, season-pass package countdowns, the price test with its
// messages, and the assist-buff sums with running, expired and empty end times.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../core/base/app_fixture.h"
#include "combat/hunter_stats.h"
#include "data/reader/data_manager.h"
#include "engine/text/datetime.h"
#include "model/character_info.h"
#include "model/my.h"

namespace {

// Runs the VxMy singleton inside the application fixture and checks what its lists, getters and
// price test give back. Server-style records go in through the Add calls, while owned items and
// buff rows are put in place directly by the helpers. The price test reads the account and the
// current character's items; the buff sums join buff entries to rows of the buff table by buff id.
// Messages for the player are caught by a sink and collected in a list that the price tests
// compare.
class MyTest : public vxtest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        my = VxMy::Instance();
        ASSERT_NE(my, nullptr);
        dm = VxDataManager::Instance();
        ASSERT_NE(dm, nullptr);
        my->SetMessageSink([this](const std::string& caption, const std::string& text) {
            (void)caption;
            messages.push_back(text);
        });
    }

    // The character lives on the heap behind a shared pointer, so the returned reference stays
    // good when a later call grows the vector.
    VxCharacterInfo& AddCharacter(std::uint64_t id) {
        my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        my->m_myInfo.m_characterInfos.back()->m_characterId = id;
        return *my->m_myInfo.m_characterInfos.back();
    }
    void Own(VxCharacterInfo& c, std::int32_t code, const std::string& name, double confirmed,
             double working) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = name;
        // The item gets only a raw pointer to its row, and the row is not put in the data manager,
        // so this list keeps it alive for the test.
        rows.push_back(row);
        auto item = std::make_shared<VxItemInfo>();
        item->m_code = code;
        item->m_data = row.get();
        item->SetAmount(confirmed);
        // The working copy is set apart from the confirmed amount, which lets a test tell which of
        // the two a call reads.
        item->m_amount.SetWorking(working);
        c.m_items.push_back(item);
    }
    void AddBuffRow(int id, VxBuffKind kind, int percent) {
        auto row = std::make_shared<VxBuffData>();
        row->m_idx = id;
        row->m_kind = kind;
        row->m_percent = percent;
        dm->BuffTables().m_assistBuffTable.TryAdd(id, row);
    }
    static VxBuffNetInfo Buff(std::uint64_t uid, std::uint32_t code, std::string endTime) {
        VxBuffNetInfo b;
        b.m_uniqueId = uid;
        b.m_buffId = code;
        b.m_text2 = std::move(endTime);
        return b;
    }
    // The record carries its end time as text, so the time is counted from now and printed;
    // negative hours give one that has passed.
    static std::string InHours(double hours) {
        return (engine::text::DateTime::Now() + engine::text::TimeSpan::FromHours(hours)).ToString();
    }

    VxMy* my = nullptr;
    VxDataManager* dm = nullptr;
    std::vector<std::string> messages;
    std::vector<std::shared_ptr<VxItemData>> rows;
};

TEST_F(MyTest, TheCurrentCharacterFallsBackToTheFirst) {
    EXPECT_EQ(my->CharacterInfo(), nullptr);
    VxCharacterInfo& first = AddCharacter(10);
    VxCharacterInfo& second = AddCharacter(20);
    my->m_myInfo.m_selectedCharacterId = 20;
    EXPECT_EQ(my->CharacterInfo(), &second);
    // Id 99 matches no character, and the current character falls back to the first one. The
    // lookup by id has no such fallback and gives null.
    my->m_myInfo.m_selectedCharacterId = 99;
    EXPECT_EQ(my->CharacterInfo(), &first);
    EXPECT_EQ(my->GetCharacterInfoByID(10), &first);
    EXPECT_EQ(my->GetCharacterInfoByID(99), nullptr);
    EXPECT_EQ(my->GetCharacterCount(), 2);
}

TEST_F(MyTest, CharactersAreAddedOnceAndUpdatedInPlace) {
    VxCharacterNetInfo record;
    record.m_profile.m_key.m_firstId = 5;
    record.m_profile.m_key.m_hunterId = 77;
    record.m_profile.m_name = "hunter";
    record.m_profile.m_text2 = "profile";
    record.m_profile.m_value6 = 3;
    record.m_profile.m_promotionLevel = 2;
    record.m_value3 = 12;   // second 64-bit value: the stage to re-enter
    record.m_value4 = 40;   // third: the top stage
    record.m_value5 = 258;  // first 32-bit: the preset index, as a byte
    record.m_value6 = 9;
    record.m_value8 = 1;
    my->AddCharacterInfo(record);
    ASSERT_EQ(my->GetCharacterCount(), 1);
    VxCharacterInfo* c = my->GetCharacterInfoByID(77);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_userId, 5u);
    EXPECT_EQ(c->m_nickname, "hunter");
    EXPECT_EQ(c->m_profileText, "profile");
    EXPECT_EQ(c->m_hunterDataId, 3);
    EXPECT_EQ(c->m_promotionLevel, 2);
    EXPECT_EQ(c->m_recordMark, 1);
    EXPECT_EQ(c->m_dungeonInfo.m_topStage, 40u);
    EXPECT_EQ(c->m_dungeonInfo.m_stage, 12u);
    EXPECT_EQ(c->m_dungeonInfo.m_stageCursor, 1u);
    // 258 is 256 + 2 and only the low byte is kept, so both preset fields read 2.
    EXPECT_EQ(c->m_selectedEquipPreset, 2);
    EXPECT_EQ(c->m_recordPresetIndex, 2);
    EXPECT_EQ(c->m_recordValue, 9);
    EXPECT_TRUE(c->m_jackpotMuted);

    // Hunter id 77 is the key, so the second record lands in the same object and pointers handed
    // out earlier stay valid. The muted flag follows m_value8, here from 1 to 0.
    record.m_profile.m_name = "renamed";
    record.m_value8 = 0;
    my->AddCharacterInfo(record);
    EXPECT_EQ(my->GetCharacterCount(), 1);
    EXPECT_EQ(my->GetCharacterInfoByID(77), c);
    EXPECT_EQ(c->m_nickname, "renamed");
    EXPECT_FALSE(c->m_jackpotMuted);
}

TEST_F(MyTest, ABoughtPackageSentAgainMovesToTheEnd) {
    auto package = [](std::uint64_t uid, std::int32_t id) {
        VxPackageNetInfo p;
        p.m_packageId = uid;
        p.m_value2 = id;
        return p;
    };
    my->AddPurchasedPackageInfos(package(1, 100));
    my->AddPurchasedPackageInfos(package(2, 200));
    my->AddPurchasedPackageInfos(package(3, 100));
    my->AddPurchasedPackageInfos(package(1, 100));
    std::vector<std::uint64_t> order;
    for (const auto& p : my->m_purchasedPackageInfos) order.push_back(p->m_packageId);
    EXPECT_EQ(order, (std::vector<std::uint64_t>{2, 3, 1}));
    EXPECT_EQ(my->GetPurchasedPackageInfoCount(100), 2);
    // Packages 3 and 1 both have the value 100. The first in list order is returned, and that is 3
    // now that 1 has moved behind it.
    EXPECT_EQ(my->GetPurchasedPackageInfoByIndex(100)->m_packageId, 3u);
    EXPECT_EQ(my->GetPurchasedPackageInfoByIndex(300), nullptr);
    EXPECT_EQ(my->GetPurchasedPackageInfo(2)->m_value2, 200);
    EXPECT_EQ(my->GetPurchasedPackageInfo(9), nullptr);
}

TEST_F(MyTest, SeasonPassPackagesCountDownFromTheirMinutesAndStopAtZero) {
    VxBattlePassPackageInfo record;
    record.m_packageKey = 4;
    record.m_remainMinutes = 5;
    my->AddBattlePassPackageInfos(record);
    ASSERT_NE(my->GetBattlePassPackageInfo(4), nullptr);
    // Minutes become seconds on arrival: 5 * 60 = 300. After 299.5 seconds 0.5 is left, and a
    // further 1.0 stops at 0 and does not go to -0.5.
    EXPECT_DOUBLE_EQ(my->GetBattlePassPackageInfo(4)->m_remainTime, 300.0);
    my->TickBattlePassRemainTime(299.5);
    EXPECT_DOUBLE_EQ(my->GetBattlePassPackageInfo(4)->m_remainTime, 0.5);
    my->TickBattlePassRemainTime(1.0);
    EXPECT_DOUBLE_EQ(my->GetBattlePassPackageInfo(4)->m_remainTime, 0.0);

    record.m_remainMinutes = 2;
    my->AddBattlePassPackageInfos(record);  // same key: replaced, remaining restarted
    EXPECT_EQ(my->m_battlePassPackageInfos.size(), 1u);
    EXPECT_DOUBLE_EQ(my->GetBattlePassPackageInfo(4)->m_remainTime, 120.0);
    my->ClearBattlePassPackageInfo();
    EXPECT_EQ(my->GetBattlePassPackageInfo(4), nullptr);
}

TEST_F(MyTest, BuffListsKeepOneEntryPerUniqueId) {
    my->AddAccountBuffInfo(Buff(1, 10, "a"));
    my->AddAccountBuffInfo(Buff(2, 10, "b"));
    // Entries 1 and 2 share buff id 10 and still stay apart, since the unique id is the key.
    // Sending 1 again replaces its text and moves the entry to the back.
    my->AddAccountBuffInfo(Buff(1, 10, "c"));
    ASSERT_EQ(my->AccountBuffInfos().size(), 2u);
    EXPECT_EQ(my->AccountBuffInfos().back()->m_text2, "c");
    my->RemoveAccountBuffInfo(7);
    EXPECT_EQ(my->AccountBuffInfos().size(), 2u);
    my->RemoveAccountBuffInfo(1);
    EXPECT_EQ(my->GetAccountBuffInfo(1), nullptr);
    EXPECT_NE(my->GetAccountBuffInfo(2), nullptr);
    my->AddGlobalBuffInfo(Buff(3, 10, ""));
    my->AddGlobalWeekBuffInfo(Buff(4, 10, ""));
    EXPECT_NE(my->GetGlobalBuffInfo(3), nullptr);
    // The week list is separate: an entry added there is not found among the global buffs.
    EXPECT_EQ(my->GetGlobalBuffInfo(4), nullptr);
    EXPECT_NE(my->GetGlobalWeekBuffInfo(4), nullptr);
}

TEST_F(MyTest, DailyActiveRecordsAreReplacedPerKind) {
    VxDailyActiveInfo record;
    record.m_rewardKind = static_cast<std::int32_t>(VxEventRewardKind::PRESENT);
    record.m_activeValue2 = 1;
    my->m_myInfo.SetDailyActiveInfo(record);
    record.m_activeValue2 = 2;
    // The reward kind is the key, so this second record takes the place of the first and does not
    // add to the list.
    my->m_myInfo.SetDailyActiveInfo(record);
    EXPECT_EQ(my->m_myInfo.m_dailyActiveInfos.size(), 1u);
    EXPECT_EQ(my->m_myInfo.GetDailyActiveInfo(VxEventRewardKind::PRESENT)->m_activeValue2, 2);
    EXPECT_EQ(my->m_myInfo.GetDailyActiveInfo(VxEventRewardKind::NOTICE), nullptr);
}

TEST_F(MyTest, ThePriceTestUsesConfirmedAmountsAndSaysWhatIsMissing) {
    VxCharacterInfo& c = AddCharacter(1);
    my->m_myInfo.m_cp = 50;
    Own(c, 3, "다이아몬드", 100, 10);  // working copy spent locally: the confirmed amount counts
    Own(c, 4, "골드", 5, 500);
    Own(c, 9001, "광고 티켓", 1, 1);
    struct Case {
        const char* goods;
        double amount;
        bool enough;
        const char* message;  // "" for none; "text" for a language-table text (empty here)
    };
    // An amount equal to the price is enough: 50 CP passes for 50 and fails for 51. Diamonds count
    // as the confirmed 100, not the working 10, and gold as 5, not 500. CP is read from the
    // account and the other goods from the current character's items; a name outside the priced
    // goods passes even at 1e9.
    const Case cases[] = {
        {"CP", 50, true, nullptr},
        {"CP", 51, false, "CP가 부족합니다."},
        {"다이아몬드", 100, true, nullptr},
        {"다이아몬드", 101, false, ""},
        {"골드", 6, false, ""},
        {"광고 티켓", 5, true, nullptr},  // one ticket is enough whatever the amount
        {"마일리지", 1, false, ""},       // not owned
        {"루비", 1e9, true, nullptr},     // not a priced goods
    };
    for (const Case& k : cases) {
        messages.clear();
        EXPECT_EQ(my->IsEnoughPrice(k.goods, k.amount), k.enough) << k.goods << " " << k.amount;
        // A null pointer expects no message at all, while an empty string still expects exactly
        // one message, with no text in it.
        if (k.message)
            EXPECT_EQ(messages, std::vector<std::string>{k.message}) << k.goods;
        else
            EXPECT_TRUE(messages.empty()) << k.goods;
    }
}

TEST_F(MyTest, AnAdTicketRunOutShowsItsOwnMessage) {
    VxCharacterInfo& c = AddCharacter(1);
    Own(c, 9001, "광고 티켓", 0, 3);
    // A price of 0 still fails, as one ticket has to be owned, and the working 3 does not make up
    // for a confirmed 0.
    EXPECT_FALSE(my->IsEnoughPrice("광고 티켓", 0));
    EXPECT_EQ(messages, std::vector<std::string>{"금일 광고 시청을 모두 소비하였습니다."});
    messages.clear();
    my->m_myInfo.m_characterInfos.clear();
    EXPECT_FALSE(my->IsEnoughPrice("골드", 1));  // no character owns nothing
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(MyTest, AssistBuffSumsCountOnlyRunningBuffs) {
    AddBuffRow(1, VxBuffKind::EXP, 10);
    AddBuffRow(2, VxBuffKind::GOLD, 20);
    AddBuffRow(3, VxBuffKind::ATTACK, 30);
    my->AddAccountBuffInfo(Buff(1, 1, InHours(1)));
    my->AddAccountBuffInfo(Buff(2, 2, InHours(2)));
    my->AddAccountBuffInfo(Buff(3, 1, InHours(-1)));  // expired
    my->AddAccountBuffInfo(Buff(4, 1, ""));           // no end time
    my->AddAccountBuffInfo(Buff(5, 3, InHours(1)));
    my->AddAccountBuffInfo(Buff(6, 99, InHours(1)));  // no row
    my->AddGlobalBuffInfo(Buff(7, 1, InHours(1)));
    // An end time that cannot be read as a date counts as not running, so this gold buff adds
    // nothing to the event sum.
    my->AddGlobalBuffInfo(Buff(8, 2, "not a date"));

    // The sums are added to what the caller passes in: 1 + 10, 2 + 20 and 3 + 0, as the attack
    // buff goes into none of them. A caller who wants the bare sums has to set the three to 0
    // first.
    float exp = 1, gold = 2, other = 3;
    my->GetPackageAssistBuffValue(exp, gold, other);
    EXPECT_FLOAT_EQ(exp, 11);
    EXPECT_FLOAT_EQ(gold, 22);
    EXPECT_FLOAT_EQ(other, 3);
    exp = gold = other = 0;
    my->GetEventAssistBuffValue(exp, gold, other);
    EXPECT_FLOAT_EQ(exp, 10);
    EXPECT_FLOAT_EQ(gold, 0);
    exp = gold = other = 0;
    my->GetUtilAssistBuffValue(exp, gold, other);  // no character: the two sums only
    EXPECT_FLOAT_EQ(exp, 20);
    EXPECT_FLOAT_EQ(gold, 20);
    EXPECT_FLOAT_EQ(other, 0);

    // The two running EXP buffs of 10, one in each list, do not add up to 20 here, and the attack
    // buff left out of the sums above is found by its kind.
    EXPECT_FLOAT_EQ(my->GetAssistBuffValue(VxBuffKind::EXP), 10);
    EXPECT_FLOAT_EQ(my->GetAssistBuffValue(VxBuffKind::ATTACK), 30);
    EXPECT_FLOAT_EQ(my->GetAssistBuffValue(VxBuffKind::STONE_ENCHANT), 0);

    my->RemoveAccountBuffInfo(1);
    // The expired buff is still the first EXP buff of the account.
    ASSERT_NE(my->GetAssistBuff(VxBuffKind::EXP), nullptr);
    // The lookup goes by kind and list order and does not test the end time, so a result does not
    // mean that the buff is running.
    EXPECT_EQ(my->GetAssistBuff(VxBuffKind::EXP)->m_uniqueId, 3u);
    EXPECT_EQ(my->GetAssistBuff(VxBuffKind::STONE_ENCHANT), nullptr);
}

TEST_F(MyTest, TheHunterStatBlockIsMadeOnFirstUse) {
    EXPECT_EQ(my->m_hunterInfo, nullptr);
    // The first call makes the block and keeps it, so later calls give the same object.
    VxHunterStats* stats = my->GetCurrentHunterInfo();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(my->GetCurrentHunterInfo(), stats);
}

TEST_F(MyTest, AccountFlags) {
    EXPECT_FALSE(my->IsPaymentedUser());
    my->m_myInfo.m_paymentCount = 1;
    EXPECT_TRUE(my->IsPaymentedUser());
    EXPECT_FALSE(my->IsAdFree());
    EXPECT_FALSE(my->IsAdSkip());
    VxCharacterInfo& c = AddCharacter(1);
    // The skip flag comes from an item owned by the current character, which is this one as the
    // only entry in the list.
    Own(c, 9002, "광고 스킵 패키지", 1, 1);
    EXPECT_TRUE(my->IsAdSkip());
}

}  // namespace
