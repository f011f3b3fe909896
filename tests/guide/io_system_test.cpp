// The stored side values: the single-game save (a round trip of the account record and the tutorial
// progress, the auth token left out, a broken save loading nothing), the advertisement cool-down from
// the stored watch time (kept within 0..600 s also for a clock set back or an unreadable text), the
// blocked-name slots and the per-run id counter.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/prefs.h"
#include "engine/test/fixture.h"
#include "guide/io_system.h"
#include "guide/tutorial_system.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/slot_preset.h"

namespace {

// Test fixture for the stored values. The tests also read the preferences directly, so the keys
// and the stored form are checked along with the results.
class IOSystemTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        io = VxIOSystem::Instance();
        ASSERT_NE(io, nullptr);
    }
    VxIOSystem* io = nullptr;
};

TEST_F(IOSystemTest, TheCoolDownRunsFromTheStoredWatchTime) {
    // Without a stored watch time there is no wait.
    EXPECT_DOUBLE_EQ(io->GetAdRemainTime(), 0.0);  // nothing stored
    io->SaveAdRemainTime();
    EXPECT_TRUE(engine::Prefs::HasKey(VxIOSystem::KEY_AD_REMAIN_TIME));
    const double now = io->GetAdRemainTime();
    // Leaves one second of play between saving and asking.
    EXPECT_GE(now, 599.0);
    EXPECT_LE(now, 600.0);
    // 100,000 ms are 100 s, so about 500 s of the 600 are left.
    engine::Clock::AdvanceMs(100'000);
    EXPECT_NEAR(io->GetAdRemainTime(), now - 100.0, 1.0);
    // Another 660 s make 760 in all. The plain difference would be -160, but the result stops at
    // 0.
    engine::Clock::AdvanceMs(11 * 60'000);
    EXPECT_DOUBLE_EQ(io->GetAdRemainTime(), 0.0);
}

TEST_F(IOSystemTest, AClockSetBackOrAnUnreadableTextDoesNotBlockAdvertisements) {
    io->SaveAdRemainTime();
    // Measured plainly, the wait would now be 600 + 3600 = 4200 s. It is capped at 600, so a
    // changed clock costs at most one full cool-down.
    engine::Clock::AdvanceMs(-3'600'000);  // the device clock moved back an hour
    EXPECT_DOUBLE_EQ(io->GetAdRemainTime(), 600.0);
    // An empty text, one that is no date, and a date with impossible fields such as month 13 are
    // all read as no wait.
    for (const char* text : {"", "yesterday", "2024-13-45 99:99:99"}) {
        engine::Prefs::SetString(VxIOSystem::KEY_AD_REMAIN_TIME, text);
        EXPECT_DOUBLE_EQ(io->GetAdRemainTime(), 0.0) << text;
    }
}

TEST_F(IOSystemTest, BlockedNamesTakeTheLowestFreeSlot) {
    // The result is 0 for a stored name, 1 for a name already held and 2 for a full list. Slots
    // count from 1.
    EXPECT_EQ(io->AddBan("alpha"), 0);
    EXPECT_EQ(engine::Prefs::GetString(VxIOSystem::BanKey(1)), "alpha");
    EXPECT_EQ(io->AddBan("alpha"), 1);
    EXPECT_EQ(io->AddBan("Alpha"), 0);  // names compare case-sensitively
    EXPECT_EQ(io->AddBan("gamma"), 0);
    // The slots now hold alpha, Alpha and gamma. Releasing empties slot 2 in place and gamma stays
    // in slot 3, so the next new name goes into the gap.
    io->ReleaseBan("Alpha");
    EXPECT_EQ(engine::Prefs::GetString(VxIOSystem::BanKey(2)), "");
    EXPECT_EQ(io->AddBan("delta"), 0);
    EXPECT_EQ(engine::Prefs::GetString(VxIOSystem::BanKey(2)), "delta");
    io->ReleaseBan("nobody");  // nothing
    EXPECT_EQ(engine::Prefs::GetString(VxIOSystem::BanKey(3)), "gamma");
}

TEST_F(IOSystemTest, AFullListRefusesANewNameButStillKnowsHeldOnes) {
    // Fills all 40 slots, n1 to n40.
    for (int i = 1; i <= VxIOSystem::BAN_SLOTS; ++i) ASSERT_EQ(io->AddBan("n" + std::to_string(i)), 0);
    EXPECT_EQ(io->AddBan("n41"), 2);
    // The search for the name comes before the test for a free slot. Otherwise a held name would
    // be reported as a full list.
    EXPECT_EQ(io->AddBan("n40"), 1);
    io->ReleaseBan("n40");
    // Fits now, in slot 40 that n40 has just left.
    EXPECT_EQ(io->AddBan("n41"), 0);
    EXPECT_EQ(engine::Prefs::GetString(VxIOSystem::BanKey(40)), "n41");
}

TEST_F(IOSystemTest, CharacterIdsCountFromOneAndResetClearsTheStore) {
    EXPECT_EQ(io->GetUniqueCharacterId(), 1u);
    EXPECT_EQ(io->GetUniqueCharacterId(), 2u);
    io->SaveAdRemainTime();
    io->Reset();
    EXPECT_FALSE(engine::Prefs::HasKey(VxIOSystem::KEY_AD_REMAIN_TIME));
}

// ---- the single-game save ----

constexpr std::uint64_t kMaxU64 = std::numeric_limits<std::uint64_t>::max();
// This is 9007199254740993. A save path that goes through a double would return 9007199254740992,
// so the round trip shows that integers stay integers.
constexpr std::int64_t kBeyondDouble = (std::int64_t{1} << 53) + 1;  // not exact as a double

// An account with every saved kind of value, at the edges of its range where it has one.
VxMyInfo SampleAccount() {
    VxMyInfo info;
    // A text that appears nowhere else in the record, so a search of the whole save for it is
    // conclusive.
    info.m_authToken = "tok-3f9a1c-secret";
    info.m_authMail = "runner@example.invalid";
    info.m_gameCenterId = "G:77";
    // Holds the smallest and the largest byte. The 0 in front would cut the value short if it were
    // handled as a C string.
    info.m_gameCenterSignature = {0, 255, 7};
    info.m_gameCenterTimestamp = kMaxU64;
    // The top bit is set, so a signed 64-bit path would turn the id negative.
    info.m_accountId = 0x8000000000000005ull;
    info.m_selectedCharacterId = kMaxU64 - 1;
    info.m_vipValue = -3;
    info.m_cp = 2147483647;
    info.m_paymentCount = 2;
    auto daily = std::make_shared<VxDailyActiveInfo>();
    daily->m_rewardKind = 4;
    daily->m_eventId = kMaxU64;
    daily->m_activeValue1 = 99;
    info.m_dailyActiveInfos.push_back(daily);

    auto c = std::make_shared<VxCharacterInfo>();
    // Equal to m_selectedCharacterId above, so the account selects a character that it really
    // holds.
    c->m_characterId = kMaxU64 - 1;
    c->m_userId = 0x8000000000000005ull;
    // The two bytes c3 b6 form one UTF-8 letter, and the quotes have to be escaped in the saved
    // text. The v after the second escape is no hex digit and so ends it.
    c->m_nickname = "N\xc3\xb6va \"1\"";  // UTF-8 and a quote
    c->m_hunterDataId = 2;
    c->m_level = 57;
    c->m_exp = 1234.5;
    c->m_promotionLevel = 3;
    auto gold = std::make_shared<VxGoodsInfo>();
    gold->m_name = "gold";
    // A whole number below 2^53, which a double holds exactly.
    gold->m_amount = 1e15;
    c->m_goodsInfos["gold"] = gold;
    // The level numbers are map keys, which JSON can only hold as text. Two of them with a gap
    // show that the keys are turned back into the right numbers.
    c->GetOrAddPassiveLevel(0)->SetValue(400);
    c->GetOrAddPassiveLevel(17)->SetValue(kBeyondDouble);
    c->m_selectedEquipPreset = 2;
    auto preset = std::make_shared<VxSlotPreset>();
    preset->m_index = 2;
    auto entry = std::make_shared<VxSlotEntry>();
    entry->m_slot = 0;
    // The same unique id and code as the sword below, so the preset refers to an item in the bag.
    entry->m_uid = 1ull << 60;
    entry->m_code = 1001;
    preset->m_entries.push_back(entry);
    c->m_equipPresets.push_back(preset);
    c->m_dungeonInfo.m_stage = 41;
    c->m_dungeonInfo.m_topStage = 4000;
    c->m_dungeonInfo.m_stageClearCount = 7;
    // A negative key, which must survive being written as text.
    c->m_intValues[-3] = 7;
    c->m_intValues[12] = 99;
    // 4294967295 is the largest 32-bit unsigned value.
    c->m_codeList = {1, 4294967295u};
    c->m_uidList = {kMaxU64};
    auto buff = std::make_shared<VxBuffNetInfo>();
    buff->m_text1 = "EXP";
    buff->m_remainSeconds = 3600;
    c->m_buffInfos.push_back(buff);
    auto record = std::make_shared<VxHunterRecordInfo>();
    // The kind is set twice, in the record and as the map key below. Lookups go by the key.
    record->m_kind = static_cast<std::int32_t>(VxHunterRecordKind::HUNTER_CONNECT_S_DAY);
    record->m_value = kBeyondDouble;
    c->m_recordInfos[VxHunterRecordKind::HUNTER_CONNECT_S_DAY] = record;
    // Two flags out of six, with gaps between them and the last one set, so a shifted or shortened
    // array would be noticed.
    c->m_flags[1] = true;
    c->m_flags[5] = true;
    VxItemNetInfo sword;
    sword.m_key.m_uniqueId = 1ull << 60;
    sword.m_key.m_itemCode = 1001;
    sword.m_key.m_amount = 3;
    sword.m_key.m_growthCount = 4;
    // Amount and growth count come in through the network form. Enchant and growth level are set
    // afterwards on the item that was built from it.
    c->AddItemInfo(sword);
    if (auto item = c->GetItemByUid(1ull << 60)) {
        item->m_enchantLevel = 5;
        item->m_growthLevel = 2;
    }
    info.m_characterInfos.push_back(c);
    return info;
}

TEST_F(IOSystemTest, SaveThenLoadGivesBackEverySavedFieldAndNeverStoresTheAuthToken) {
    VxMy* my = VxMy::Instance();
    VxTutorialSystem* tutorial = VxTutorialSystem::Instance();
    ASSERT_NE(my, nullptr);
    ASSERT_NE(tutorial, nullptr);
    my->m_myInfo = SampleAccount();
    tutorial->Info().m_questId = 12;
    tutorial->Info().m_progressCount = kBeyondDouble;
    io->Save();

    // Reads the stored text itself, so the checks down to the reload do not depend on Load.
    const std::string text = engine::Prefs::GetString(VxIOSystem::KEY_SINGLE_GAME_DATA);
    EXPECT_EQ(text.find("tok-3f9a1c-secret"), std::string::npos) << "the token is a secret";
    // The field name must be missing too, not only its value.
    EXPECT_EQ(text.find("m_authToken"), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
    // Plain values are the JSON scalars they hold: numbers unquoted at full width, texts quoted.
    for (const char* scalar :
         {R"("m_accountId":9223372036854775813)", R"("m_gameCenterTimestamp":18446744073709551615)",
          R"("m_vipValue":-3)", R"("m_exp":1234.5)", R"("m_gameCenterId":"G:77")",
          R"("m_gameCenterSignature":[0,255,7])"})
        EXPECT_NE(text.find(scalar), std::string::npos) << scalar;
    // The whole text is compared, so this also fixes the order of the fields and the absence of
    // spaces.
    EXPECT_EQ(engine::Prefs::GetString(VxIOSystem::KEY_SINGLE_TUTORIAL_INFO),
              R"({"m_questId":12,"m_progressCount":9007199254740993})");

    // Both records are emptied, so whatever is found after Load must have come from the store.
    my->m_myInfo = VxMyInfo();
    tutorial->Info() = VxTutorialInfo();
    ASSERT_TRUE(io->Load()) << io->LoadError();
    EXPECT_TRUE(io->LoadError().empty());
    const VxMyInfo& got = my->m_myInfo;
    // The token is not in the save, so after loading it stays empty and has to be obtained anew.
    EXPECT_TRUE(got.m_authToken.empty());
    EXPECT_EQ(got.m_authMail, "runner@example.invalid");
    EXPECT_EQ(got.m_gameCenterId, "G:77");
    EXPECT_EQ(got.m_gameCenterSignature, (std::vector<std::uint8_t>{0, 255, 7}));
    EXPECT_EQ(got.m_gameCenterTimestamp, kMaxU64);
    EXPECT_EQ(got.m_accountId, 0x8000000000000005ull);
    EXPECT_EQ(got.m_selectedCharacterId, kMaxU64 - 1);
    EXPECT_EQ(got.m_vipValue, -3);
    EXPECT_EQ(got.m_cp, 2147483647);
    EXPECT_EQ(got.m_paymentCount, 2);
    ASSERT_EQ(got.m_dailyActiveInfos.size(), 1u);
    ASSERT_NE(got.m_dailyActiveInfos[0], nullptr);
    EXPECT_EQ(got.m_dailyActiveInfos[0]->m_eventId, kMaxU64);
    EXPECT_EQ(got.m_dailyActiveInfos[0]->m_activeValue1, 99u);

    ASSERT_EQ(got.m_characterInfos.size(), 1u);
    ASSERT_NE(got.m_characterInfos[0], nullptr);
    const VxCharacterInfo& c = *got.m_characterInfos[0];
    EXPECT_EQ(c.m_characterId, kMaxU64 - 1);
    EXPECT_EQ(c.m_userId, 0x8000000000000005ull);
    EXPECT_EQ(c.m_nickname, "N\xc3\xb6va \"1\"");
    EXPECT_EQ(c.m_hunterDataId, 2);
    EXPECT_EQ(c.m_level, 57);
    EXPECT_DOUBLE_EQ(c.m_exp, 1234.5);
    EXPECT_EQ(c.m_promotionLevel, 3);
    ASSERT_EQ(c.m_goodsInfos.count("gold"), 1u);
    ASSERT_NE(c.m_goodsInfos.at("gold"), nullptr);
    EXPECT_DOUBLE_EQ(c.m_goodsInfos.at("gold")->m_amount, 1e15);
    EXPECT_EQ(c.GetPassiveLevel(0), 400);
    EXPECT_EQ(c.GetPassiveLevel(17), kBeyondDouble);
    // Just the two levels that were set come back. Nothing is filled in for the numbers between 0
    // and 17.
    EXPECT_EQ(c.m_passiveLevels.size(), 2u);
    EXPECT_EQ(c.m_selectedEquipPreset, 2);
    ASSERT_EQ(c.m_equipPresets.size(), 1u);
    ASSERT_NE(c.m_equipPresets[0], nullptr);
    EXPECT_EQ(c.m_equipPresets[0]->m_index, 2);
    ASSERT_EQ(c.m_equipPresets[0]->m_entries.size(), 1u);
    ASSERT_NE(c.m_equipPresets[0]->m_entries[0], nullptr);
    EXPECT_EQ(c.m_equipPresets[0]->m_entries[0]->m_uid, 1ull << 60);
    EXPECT_EQ(c.m_equipPresets[0]->m_entries[0]->m_code, 1001);
    EXPECT_EQ(c.m_dungeonInfo.m_stage, 41u);
    EXPECT_EQ(c.m_dungeonInfo.m_topStage, 4000u);
    EXPECT_EQ(c.m_dungeonInfo.m_stageClearCount, 7u);
    EXPECT_EQ(c.m_intValues, (std::map<std::int32_t, std::int32_t>{{-3, 7}, {12, 99}}));
    EXPECT_EQ(c.m_codeList, (std::vector<std::uint32_t>{1, 4294967295u}));
    EXPECT_EQ(c.m_uidList, (std::vector<std::uint64_t>{kMaxU64}));
    ASSERT_EQ(c.m_buffInfos.size(), 1u);
    ASSERT_NE(c.m_buffInfos[0], nullptr);
    EXPECT_EQ(c.m_buffInfos[0]->m_text1, "EXP");
    EXPECT_EQ(c.m_buffInfos[0]->m_remainSeconds, 3600);
    // Found by its kind, which shows that the map key was restored together with the record.
    const auto record = c.GetRecordInfo(VxHunterRecordKind::HUNTER_CONNECT_S_DAY);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_value, kBeyondDouble);
    EXPECT_EQ(c.m_flags, (std::array<bool, 6>{false, true, false, false, false, true}));
    // The lookup by unique id works on the loaded character, so the items are back under their ids
    // and not merely listed.
    const auto sword = c.GetItemByUid(1ull << 60);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->m_code, 1001);
    EXPECT_DOUBLE_EQ(sword->GetAmount(), 3.0);
    EXPECT_EQ(sword->m_enchantLevel, 5);
    EXPECT_EQ(sword->m_growthLevel, 2);
    EXPECT_EQ(sword->m_growthCount.GetValue(), 4);

    EXPECT_EQ(tutorial->Info().m_questId, 12);
    EXPECT_EQ(tutorial->Info().m_progressCount, kBeyondDouble);
}

TEST_F(IOSystemTest, WithNothingStoredLoadChangesNothing) {
    // Recognisable values in both records. A failed Load has to leave them as they are.
    VxMy::Instance()->m_myInfo.m_accountId = 5;
    VxTutorialSystem::Instance()->Info().m_questId = 3;
    EXPECT_FALSE(io->Load());
    EXPECT_EQ(io->LoadError(), "no save is stored");
    EXPECT_EQ(VxMy::Instance()->m_myInfo.m_accountId, 5u);
    EXPECT_EQ(VxTutorialSystem::Instance()->Info().m_questId, 3);
}

TEST_F(IOSystemTest, ABrokenSaveLoadsNothingAndSaysWhichKeyAndWhy) {
    // A real save of the full sample. Its first half serves as the cut-off text, and the whole
    // serves as the valid account beside a broken tutorial.
    const std::string good = VxIOSystem::AccountToText(SampleAccount());
    struct Case {
        const char* name;
        std::string account;
        std::string tutorial;
        const char* key;     // named by LoadError
        const char* reason;  // part of LoadError
    };
    // An empty tutorial text means that its key is not stored at all. In the last case the account
    // is valid and only the tutorial is broken, with a fraction where a whole number belongs. The
    // account must still not be taken over, so both texts have to be read before either record
    // changes.
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "", "_SINGLE_GAME_DATA_", "cut short"},
        {"not JSON", "account:5", "", "_SINGLE_GAME_DATA_", "not JSON"},
        {"not an object", "[1,2]", "", "_SINGLE_GAME_DATA_", "not a JSON object"},
        {"text for a number", R"({"m_accountId":"5"})", "", "_SINGLE_GAME_DATA_", "wrong kind"},
        {"a negative id", R"({"m_accountId":-1})", "", "_SINGLE_GAME_DATA_", "wrong kind"},
        {"a passive key not a number", R"({"m_characterInfos":[{"m_passiveLevels":{"x1":3}}]})", "",
         "_SINGLE_GAME_DATA_", "not a number"},
        {"characters not a list", R"({"m_characterInfos":{"a":1}})", "", "_SINGLE_GAME_DATA_",
         "not a JSON array"},
        {"a good account, a broken tutorial", good, R"({"m_questId":1.5})", "_SINGLE_TUTORIAL_INFO_",
         "wrong kind"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to the message of any check that fails in this round.
        SCOPED_TRACE(c.name);
        // Clears the store between rounds, so a text from one case cannot decide the next.
        engine::Prefs::DeleteAll();
        VxMy::Instance()->m_myInfo = VxMyInfo();
        VxMy::Instance()->m_myInfo.m_accountId = 5;
        VxTutorialSystem::Instance()->Info().m_questId = 3;
        engine::Prefs::SetString(VxIOSystem::KEY_SINGLE_GAME_DATA, c.account);
        if (!c.tutorial.empty()) engine::Prefs::SetString(VxIOSystem::KEY_SINGLE_TUTORIAL_INFO, c.tutorial);
        EXPECT_FALSE(io->Load());
        // The message has to name the key that failed, since either of the two stored texts can be
        // the broken one.
        EXPECT_NE(io->LoadError().find(c.key), std::string::npos) << io->LoadError();
        EXPECT_NE(io->LoadError().find(c.reason), std::string::npos) << io->LoadError();
        // The old account id remains and no character has been added: a failure halfway through
        // leaves no partly loaded account.
        EXPECT_EQ(VxMy::Instance()->m_myInfo.m_accountId, 5u);
        EXPECT_TRUE(VxMy::Instance()->m_myInfo.m_characterInfos.empty());
        EXPECT_EQ(VxTutorialSystem::Instance()->Info().m_questId, 3);
    }
}

}  // namespace
