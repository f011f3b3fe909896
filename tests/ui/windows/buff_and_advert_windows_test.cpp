// The buff shop's products (bonus with the promotion bonus and its cap, the first free buff of each
// kind, the lock of an active buff, an advertisement for the rest), the buff prompt, the hot-time list
// in its order with its clocks, the week event's advertisement reward window, the lucky box and the
// forge product cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../model/shop_rows.h"
#include "../cells/cell_fixture.h"
#include "data/reader/lang_tables.h"
#include "data/tables/buff_tables.h"
#include "data/tables/forge_tables.h"
#include "guide/ads_system.h"
#include "model/game_info.h"
#include "model/hunter_record_kind.h"
#include "net/client/host_transactions.h"
#include "ui/cells/cell_buff_product.h"
#include "ui/cells/cell_forge_product.h"
#include "ui/cells/cell_global_buff.h"
#include "ui/windows/ad_reward_window.h"
#include "ui/windows/buff_ad_window.h"
#include "ui/windows/buff_shop_window.h"
#include "ui/windows/global_buff_window.h"
#include "ui/windows/lucky_box_window.h"

namespace vx_test {
namespace {

// Fills the data tables by hand, opens the shop, prompt and reward windows on them, and judges the
// result by widget text, visible buttons and queued transactions. A shop row leads by item name to
// a buff product, which leads by id to a buff row; a cell fed with the shop row shows the buff,
// and a click may end as a queued purchase. The tables, the character, the advertisement system
// and the transaction queue outlive a single cell, so a test that goes through several phases
// resets the queue or the records between them. Advertisement rewards and window closing need
// frames, which Step supplies.
class BuffWindowsTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        SetText(45, "{0} min");
        SetText(46, "free");
        SetText(47, "watch");
        SetText(6, "Notice");
        // BuffProduct gives its buff rows this one name key, so gold and attack buffs read "EXP"
        // in the labels too; tests tell them apart by percent. The entry sits under language 0,
        // the language selected next.
        dm->m_langEtcTable.GetOrAdd(0).GetOrAdd(VxLangText::Stored("buff_exp")) = "EXP";
        VxLangMgr::Instance()->SetLanguage(0);
    }
    // A BUFF shop product whose goods name a buff product granting buff row `buffId`.
    VxShopData* BuffProduct(std::int32_t id, std::int32_t buffId, VxBuffKind kind, std::int32_t percent) {
        auto buff = std::make_shared<VxBuffData>();
        buff->m_idx = buffId;
        buff->m_kind = kind;
        buff->m_nameKey = "buff_exp";
        buff->m_iconName = "icon_buff";
        buff->m_percent = percent;
        dm->BuffTables().m_assistBuffTable.TryAdd(buffId, buff);
        auto product = std::make_shared<VxBuffProductData>();
        // The name built from the id is the link between the tables: it is the product's key and
        // also the goods entry of the shop row, so both places must use the same string. Id 1
        // gives "buff item 1".
        product->m_itemName = "buff item " + std::to_string(id);
        product->m_displayValue = 30;
        product->m_buffIds = {buffId};
        dm->BuffTables().m_buffProductTable.TryAdd(product->m_itemName, product);
        VxShopData* row = AddShopRow(*dm, VxShopCategory::BUFF, id, "buff", "광고 티켓", 1);
        row->m_goods = {{product->m_itemName, "", 1}};
        // Differs from the buff row's "icon_buff", so a test can tell which of the two rows a cell
        // took its icon from.
        row->m_iconName = "icon_product";
        return row;
    }
    // Stores the record under its kind, replacing an earlier one of that kind. Value 1 on a
    // FIRST_AD_SHOP_BUFF kind marks that free buff as used.
    void SetRecord(VxHunterRecordKind kind, std::int64_t value) {
        auto record = std::make_shared<VxHunterRecordInfo>();
        record->m_kind = static_cast<std::int32_t>(kind);
        record->m_value = value;
        Character().m_recordInfos[kind] = record;
    }
    // Clones a new cell per call and fills it at once, so records or buffs changed beforehand show
    // up without a Step.
    VxCellBuffProduct* Product(const VxShopData& row) {
        VxCellBuffProduct* cell = CloneCell<VxCellBuffProduct>(VxCellBuffProduct::TEMPLATE);
        if (cell) cell->SetData(row);
        return cell;
    }
    // Turns each queued purchase into "type index count": "10 2 1" is shop type 10, index 2, one
    // piece. Reading leaves the queue as it is, so earlier purchases stay in the result until
    // ResetState.
    static std::vector<std::string> Buys() {
        std::vector<std::string> out;
        for (auto* t : Queued<VxTxnShopBuy>()) {
            const auto body = t->RequestFor(1);
            out.push_back(std::to_string(body.m_shopType) + " " + std::to_string(body.m_shopIndex) + " " +
                          std::to_string(body.m_count));
        }
        return out;
    }
    // The week reward requests queued (the request carries the day only).
    static std::size_t WeekRewards() { return Queued<VxTxnEventReward>().size(); }
};

TEST_F(BuffWindowsTest, TheShownBonusAddsThePromotionBonusUpToTheCap) {
    struct Case {
        VxBuffKind kind;
        int promotion;
        int percent;
        int shown;
    };
    // EXP and GOLD take the promotion bonus and STONE_ENCHANT does not: at level 5 gold goes from
    // 50 to 50 + 300 = 350 while the stone buff stays at 50. Levels 0 to 2 add nothing to EXP. The
    // cap of 700 applies to the sum (level 9) and also to a base that is too high by itself (900
    // at level 0).
    const Case cases[] = {{VxBuffKind::EXP, 0, 50, 50},           {VxBuffKind::EXP, 1, 50, 50},
                          {VxBuffKind::EXP, 2, 50, 50},           {VxBuffKind::GOLD, 5, 50, 350},
                          {VxBuffKind::STONE_ENCHANT, 5, 50, 50}, {VxBuffKind::EXP, 9, 50, 700},
                          {VxBuffKind::EXP, 0, 900, 700}};
    for (const Case& c : cases) {
        VxBuffData buff;
        buff.m_kind = c.kind;
        buff.m_percent = c.percent;
        EXPECT_EQ(VxCellBuffProduct::ShownValue(buff, c.promotion), c.shown)
            << c.promotion << " " << c.percent;
    }
    VxShopData* row = BuffProduct(1, 501, VxBuffKind::EXP, 100);
    // Must be set before Product, which fills the labels immediately. Level 5 adds 300 to the
    // row's 100, hence +400% below.
    Character().m_promotionLevel = 5;
    VxCellBuffProduct* cell = Product(*row);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Text(cell, "lab_buff_value"), "[BBB7AB]EXP [D5B36F]+400%");
    EXPECT_EQ(Text(cell, "lab_buff_time"), "30 min");
    EXPECT_EQ(SpriteName(cell, "spr_icon"), "icon_product");
}

TEST_F(BuffWindowsTest, TheFirstBuffOfAKindIsFreeAndLaterOnesWaitForTheAdvertisementsReward) {
    VxShopData* exp = BuffProduct(1, 501, VxBuffKind::EXP, 10);
    VxShopData* gold = BuffProduct(2, 502, VxBuffKind::GOLD, 10);
    VxShopData* other = BuffProduct(4, 504, VxBuffKind::ATTACK, 10);
    // Gold's free buff counts as used from the start, while experience has no record yet and is
    // therefore still free.
    SetRecord(VxHunterRecordKind::FIRST_AD_SHOP_BUFF_GOLD, 1);

    VxCellBuffProduct* free = Product(*exp);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(Text(free, "lab_watch_ad"), "free");
    free->OnClickWatchAd({});
    EXPECT_EQ(Buys(), (std::vector<std::string>{"10 1 1"})) << "no advertisement for the first one";

    // Drops the free purchase just checked; otherwise "10 1 1" would still be listed in the later
    // checks.
    VxTransactionQueue::Instance().ResetState();
    VxCellBuffProduct* paid = Product(*gold);
    EXPECT_EQ(Text(paid, "lab_watch_ad"), "watch");
    EXPECT_FALSE(paid->IsFirstFree());
    EXPECT_FALSE(Product(*other)->IsFirstFree()) << "only products 1 to 3 are ever free";
    // Each of the three reads its own record: 1 experience, 2 gold, 3 enchant stones.
    VxShopData* stone = BuffProduct(3, 503, VxBuffKind::STONE_ENCHANT, 10);
    struct Used {
        VxHunterRecordKind record;
        bool expFree, goldFree, stoneFree;
    };
    // One record is set per pass, so exactly one product may lose its free buff. Two products
    // reading the same record, or a swapped pair, would break a row of this table.
    for (const Used u : {Used{VxHunterRecordKind::FIRST_AD_SHOP_BUFF_EXP, false, true, true},
                         Used{VxHunterRecordKind::FIRST_AD_SHOP_BUFF_GOLD, true, false, true},
                         Used{VxHunterRecordKind::FIRST_AD_SHOP_BUFF_ENCHANT_STONE, true, true, false}}) {
        SCOPED_TRACE(static_cast<int>(u.record));
        // Without this the record of the previous pass would remain and a second product would
        // also count as used.
        Character().m_recordInfos.clear();
        SetRecord(u.record, 1);
        EXPECT_EQ(Product(*exp)->IsFirstFree(), u.expFree);
        EXPECT_EQ(Product(*gold)->IsFirstFree(), u.goldFree);
        EXPECT_EQ(Product(*stone)->IsFirstFree(), u.stoneFree);
    }
    Character().m_recordInfos.clear();
    // The loop left only the enchant stone record behind. Gold's must be back before the older
    // `paid` cell is clicked, so that the click takes the advertisement path and not the free one.
    SetRecord(VxHunterRecordKind::FIRST_AD_SHOP_BUFF_GOLD, 1);
    // The advertisement system is started and given two frames before the click; the reward then
    // arrives within the three frames stepped after it.
    ASSERT_TRUE(VxAdsSystem::Instance()->Init("unit"));
    Step(2);
    paid->OnClickWatchAd({});
    EXPECT_TRUE(Buys().empty()) << "nothing before the reward";
    Step(3);
    EXPECT_EQ(Buys(), (std::vector<std::string>{"10 2 1"}));

    // An active buff is locked; with the advertisement skip a click does nothing.
    VxTransactionQueue::Instance().ResetState();
    auto running = std::make_shared<VxBuffNetInfo>();
    running->m_uniqueId = 9;
    // 501 is the buff row behind product 1, so the lock is found through the buff id and not the
    // shop index.
    running->m_buffId = 501;
    Character().m_buffInfos.push_back(running);
    VxCellBuffProduct* locked = Product(*exp);
    EXPECT_TRUE(Active(locked, "spr_lock"));
    EXPECT_FALSE(Active(locked, "btn_watch_ad"));
    locked->OnClickWatchAd({});
    Own(ItemRow(9001, "광고 스킵 패키지"), 1);
    // Gold is not active, so this click is stopped by the owned skip item and not by a lock.
    Product(*gold)->OnClickWatchAd({});
    // Three frames were enough for the reward earlier, so a still empty queue also rules out a
    // purchase that comes late.
    Step(3);
    EXPECT_TRUE(Buys().empty());
}

TEST_F(BuffWindowsTest, TheBuffShopListsEveryBuffProduct) {
    // Both rows go in before the window is created, because its cells are counted right after
    // creation with no Step between.
    BuffProduct(1, 501, VxBuffKind::EXP, 10);
    BuffProduct(2, 502, VxBuffKind::GOLD, 10);
    gui->CreateBuffShopWindow();
    VxBuffShopWindow* window = gui->BuffShopWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Children(window->Grid()).size(), 2u);
}

TEST_F(BuffWindowsTest, TheBuffPromptOffersOnlyItsSkipButtonBeforeTheBuffTutorial) {
    auto row = std::make_shared<VxTutorialQuestData>();
    row->id = 3;
    row->questType = VxTutorialQuestType::T_BUFF_COUNT;
    row->targetCount = 1;
    dm->TutorialTables().m_tutorialQuestTable.TryAdd(3, row);
    // Quest 3 is the buff quest, so standing at 3 means it is still open. Moving to 4 further down
    // puts it behind the player and counts as complete.
    VxTutorialSystem::Instance()->SetTutorialInfo(3, 0);
    VxTutorialSystem::Instance()->GetTutorialData();
    gui->CreateBuffAdWindow();
    VxBuffAdWindow* window = gui->BuffAdWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Child(window, "pos_ad")->activeSelf());
    EXPECT_TRUE(Child(window, "btn_ad_skip")->activeSelf());
    SendClick(Child(window, "btn_ad_skip"));
    // The test adds no shop row 7001; the index comes from the prompt itself.
    EXPECT_EQ(Buys(), (std::vector<std::string>{"10 7001 1"}));
    Step(1);
    EXPECT_EQ(gui->BuffAdWindow(), nullptr) << "the prompt closes itself";

    // With the tutorial done the prompt offers the advertisement, whose reward buys the same product.
    VxTransactionQueue::Instance().ResetState();
    VxTutorialSystem::Instance()->SetTutorialInfo(4, 0);
    VxTutorialSystem::Instance()->GetTutorialData();
    ASSERT_TRUE(VxTutorialSystem::Instance()->IsCompleteTutorialByType(VxTutorialQuestType::T_BUFF_COUNT));
    gui->CreateBuffAdWindow();
    // Fetched again because the first prompt has closed and the old pointer no longer refers to a
    // live window.
    window = gui->BuffAdWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Child(window, "pos_ad")->activeSelf());
    EXPECT_FALSE(Child(window, "btn_ad_skip")->activeSelf());
    ASSERT_TRUE(VxAdsSystem::Instance()->Init("unit"));
    Step(2);
    SendClick(Child(window, "btn_ad"));
    EXPECT_TRUE(Buys().empty()) << "nothing before the reward";
    Step(3);
    EXPECT_EQ(Buys(), (std::vector<std::string>{"10 7001 1"}));
    EXPECT_EQ(gui->BuffAdWindow(), nullptr) << "the prompt closes itself";
}

TEST_F(BuffWindowsTest, TheHotTimeListPutsWeeklyBuffsFirstEachByRowWithTheirClocks) {
    // The percents identify the buffs in the list: 10 is row 30, 20 is row 10 and 30 is row 20.
    BuffProduct(1, 30, VxBuffKind::EXP, 10);
    BuffProduct(2, 10, VxBuffKind::GOLD, 20);
    BuffProduct(3, 20, VxBuffKind::ATTACK, 30);
    VxGameInfo* game = VxGameInfo::Instance();
    const auto add = [](std::uint64_t uid, std::uint32_t buffId, std::int64_t seconds) {
        auto r = std::make_shared<VxBuffNetInfo>();
        r->m_uniqueId = uid;
        r->m_buffId = buffId;
        r->m_remainSeconds = seconds;
        return r;
    };
    gui->CreateGlobalBuffWindow();
    ASSERT_NE(gui->GlobalBuffWindow(), nullptr);
    EXPECT_TRUE(Children(gui->GlobalBuffWindow()->Grid()).empty()) << "no global buffs: an empty list";
    gui->GlobalBuffWindow()->Close();
    // The closed window gets a frame to go away before it is created again with buffs in place.
    Step(1);

    // Row 30 is added before row 10 and has the lower unique id, so neither insertion order nor
    // unique id gives the expected list. The weekly row 20 comes first although 10 is smaller,
    // then 10, then 30. The clocks are 600 s as 10:00, 3725 s = 3600 + 120 + 5 as 01:02:05, and 59
    // s as 00:59; hours appear only where there are some.
    game->AddGlobalBuffInfo(add(1, 30, 59));
    game->AddGlobalBuffInfo(add(2, 10, 3725));
    game->AddGlobalWeekBuffInfo(add(3, 20, 600));
    gui->CreateGlobalBuffWindow();
    VxGlobalBuffWindow* window = gui->GlobalBuffWindow();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> shown;
    for (engine::GameObject* cell : Children(window->Grid()))
        shown.push_back(VxRowWidgets::TextOf(cell, "lab_buff_value") + " " +
                        VxRowWidgets::TextOf(cell, "lab_buff_time"));
    EXPECT_EQ(shown,
              (std::vector<std::string>{"[BBB7AB]EXP [D5B36F]+30% 10:00", "[BBB7AB]EXP [D5B36F]+20% 01:02:05",
                                        "[BBB7AB]EXP [D5B36F]+10% 00:59"}));
    // One frame lasting a full second takes the first clock from 10:00 to 09:59.
    Step(1, 1.0f);
    EXPECT_EQ(VxRowWidgets::TextOf(Children(window->Grid())[0], "lab_buff_time"), "09:59") << "counting down";
}

TEST_F(BuffWindowsTest, TheAdvertisementRewardWindowShowsItsPresentAndRequestsWithTheAdvertisementFlag) {
    ItemRow(3, "다이아몬드");
    ItemRow(4, "골드");
    gui->CreateAdRewardWindow();
    VxAdRewardWindow* window = gui->AdRewardWindow();
    ASSERT_NE(window, nullptr);
    window->SetDayIndex(4);
    window->SetEventItems({{"다이아몬드", 10}, {"골드", 0}});
    Step(1);
    EXPECT_EQ(Children(Child(window, "grid_items")).size(), 1u) << "amount 0 is not shown";
    EXPECT_TRUE(Child(window, "pos_ad")->activeSelf());
    EXPECT_FALSE(Child(window, "btn_ad_skip")->activeSelf());
    // The normal button queues its request at once, even while the advertisement button is on
    // offer.
    SendClick(Child(window, "btn_normal"));
    ASSERT_EQ(WeekRewards(), 1u);
    const auto key = Queued<VxTxnEventReward>()[0]->RequestFor(1).m_rewardKey;
    EXPECT_EQ(key.m_rewardKind, 2) << "PRESENT_DAY7";
    EXPECT_EQ(key.m_value, 4) << "the window's day";

    Own(ItemRow(9001, "광고 스킵 패키지"), 1);
    // Setting the items again makes the open window notice the skip item and swap its buttons.
    window->SetEventItems({{"다이아몬드", 10}});
    EXPECT_FALSE(Child(window, "pos_ad")->activeSelf());
    EXPECT_TRUE(Child(window, "btn_ad_skip")->activeSelf());
    SendClick(Child(window, "btn_ad_skip"));
    // The count is 2 because the normal button's request is still queued.
    EXPECT_EQ(WeekRewards(), 2u) << "at once, without an advertisement";
    EXPECT_NE(gui->AdRewardWindow(), nullptr) << "the answer closes it, not the click";
}

TEST_F(BuffWindowsTest, TheLuckyBoxShowsExactlyOneButton) {
    // The pass without the skip item has to come first: once owned, the item stays for the rest of
    // the test.
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        if (skip) Own(ItemRow(9001, "광고 스킵 패키지"), 1);
        gui->CreateLuckyBoxWindow();
        VxLuckyBoxWindow* window = gui->LuckyBoxWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Child(window, "btn_ad")->activeSelf(), !skip);
        EXPECT_EQ(Child(window, "btn_ad_skip")->activeSelf(), skip);
        SendClick(Child(window, skip ? "btn_ad_skip" : "btn_ad"));
        EXPECT_TRUE(VxTransactionQueue::Instance().Transactions().empty()) << "the buttons do nothing";
        // Closing and stepping a frame lets the second pass start from a new window, whose buttons
        // reflect the skip item.
        window->Close();
        Step(1);
    }
}

TEST_F(BuffWindowsTest, AForgeProductShowsItsCountGradeAndPriceAgainstTheGoodsHeld) {
    SetText(VxCellLook::GRADE_TEXT, "Grade {0}");
    VxItemData* axe = ItemRow(700, "axe", 4);
    axe->Grade = 0;
    VxItemData* coin = ItemRow(701, "forge coin");
    // Holds exactly the first price of 300, the boundary at which the price must still count as
    // affordable.
    Own(coin, 300);
    VxShopForgeData row;
    row.m_itemName = "axe";
    row.m_buyLimit = 3;
    row.m_costAmount = 300;
    VxCellForgeProduct* cell = CloneCell<VxCellForgeProduct>(VxCellForgeProduct::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    // The 5 is the number already bought, shown against the row's limit of 3. Grade 0 leaves the
    // grade label empty.
    cell->SetData(row, 5, *coin);
    EXPECT_EQ(Text(cell, "lab_buy_count"), "5 / 3") << "shown unchanged past the limit";
    EXPECT_EQ(Text(cell, "lab_grade"), "");
    EXPECT_EQ(Text(cell, "lab_price_count"), "x 300") << "exactly enough is not red";
    EXPECT_EQ(Text(cell, "lab_item_name"), "axe") << "the row's name as stored";
    EXPECT_EQ(ColorOf(cell, "lab_item_name"), VxItemData::GetTierColor(4));
    EXPECT_EQ(ColorOf(cell, "spr_class"), VxItemData::GetTierColor(4)) << "the tier tint";
    // Taken before the click as a baseline, so windows that are already open do not matter.
    const std::size_t pushed = gui->PushWindows().size();
    cell->OnClick();
    EXPECT_EQ(gui->PushWindows().size(), pushed) << "no message when the goods suffice";

    axe->Grade = 2;
    // 1300 exceeds the 300 held, which turns the price red and also shows the thousands separator.
    // The changed row and grade reach the cell through the second SetData.
    row.m_costAmount = 1300;
    cell->SetData(row, 0, *coin);
    EXPECT_EQ(Text(cell, "lab_grade"), "Grade 2");
    EXPECT_EQ(Text(cell, "lab_price_count"), "[ff0000]x 1,300");
    cell->OnClick();
    // Offset 8 means that eight characters stand before the goods' name; a missing text would give
    // npos and fail as well.
    EXPECT_EQ(TopBoxMessage().find("[FF6034]forge coin\n[FFFFFF]재화가 부족합니다."), 8u);
}

TEST_F(BuffWindowsTest, EveryTemplateTheseWindowsNameIsInTheContentFolder) {
    // A braced list in a range-for needs a single element type, hence the explicit string_view on
    // the first two entries.
    for (std::string_view path :
         {std::string_view(VxCellBuffProduct::TEMPLATE), std::string_view(VxCellGlobalBuff::TEMPLATE),
          VxCellForgeProduct::TEMPLATE, VxAdRewardWindow::CELL_REWARD})
        EXPECT_NE(VxResourceManager::Instance()->GetClone(path), nullptr) << path;
}

}  // namespace
}  // namespace vx_test
