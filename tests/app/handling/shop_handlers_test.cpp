// The shop pushes and answers against the project's content: the on-sale list, the purchase records
// (the advertisement cool-down in single precision), the shop-enter pages by their mask, a purchase
// by delivery kind and its refusals, and the rewarded-advertisement flow before and after its
// tutorial and with the advertisement skip.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../model/shop_rows.h"
#include "../../support/net_fixture.h"
#include "app/start/game_components.h"
#include "counting_master_window.h"
#include "data/reader/data_manager.h"
#include "guide/ads_system.h"
#include "guide/order_popup_system.h"
#include "managers/shop_manager.h"
#include "model/game_info.h"
#include "net/client/host_net.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "net/client/transaction_queue.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/shop_window.h"
#include "wire/messages/bodies.h"

namespace {

using vx_test::CountingMasterWindow;

// Drives the shop answer handlers of the host connection directly with hand-built packets, so no
// server or socket takes part. Each test fills the shop rows it needs, calls a handler, and reads
// the effect back from where it lands: the game info, the shop manager, the main window's tab,
// page and refresh count, the recorded notices and popups, or the queued purchase requests. Those
// places are shared by the whole client, so SetUp empties the recorders and the queue, and a test
// that needs a clean client halfway calls Fresh. The handler and table pointers are set in SetUp
// and must not be used before it.
class ShopHandlersTest : public VxNetFixture {
protected:
    // The path comes from the source folder given at build time, so the content is found whatever
    // the working directory is.
    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
    void RegisterComponents(engine::Registry& registry) override { VxRegisterGameComponents(registry); }

    // Also runs in the middle of a test through Fresh, on the same fixture object. The recorders
    // are members that outlive a TearDown, so they are cleared here, or the second run would still
    // hold the notices and popups of the first.
    void SetUp() override {
        popupItems.clear();
        m_notices.boxes.clear();
        m_notices.simpleMessages.clear();
        VxNetFixture::SetUp();
        host = Net().m_hostNet.get();
        ASSERT_NE(host, nullptr);
        ASSERT_TRUE(VxGui::Instance()->Init());
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
        ASSERT_NE(VxTestSelectCharacter(7), nullptr);
        dm = VxDataManager::Instance();
        // The ids the expectations below name, each filled with VxTestText of its own id. A
        // handler that picks the wrong id therefore shows a different text and fails the
        // comparison.
        auto& texts = dm->m_langTable.GetOrAdd(0);
        for (int id : {32, 339, 363, 365, 366, 367, 368, 369, 370, 372, 373, 374})
            texts.TryAdd(id, VxTestText(id));
        // Stands in for the order popup and records each item as code and amount: code 3 with
        // 500.0 becomes "3x500". The cast drops the decimals that to_string would print for a
        // double.
        VxOrderPopupSystem::Links().addItemInfo = [this](std::int32_t code, double amount) {
            popupItems.push_back(std::to_string(code) + "x" + std::to_string(static_cast<long long>(amount)));
        };
        // The queue is one for the process; without the reset Buys would also return requests of
        // an earlier test.
        VxTransactionQueue::Instance().ResetState();
    }
    void TearDown() override {
        // The hook set in SetUp captures this fixture, so it has to be dropped before the fixture
        // goes, or a later popup would call into a destroyed object.
        VxOrderPopupSystem::Links() = {};
        VxNetFixture::TearDown();
    }

    // The purchase requests queued so far as (type, index, count).
    static std::vector<std::vector<std::int64_t>> Buys() {
        // Other kinds of transaction are passed over by the cast, so an empty result means no
        // purchase, not an empty queue.
        std::vector<std::vector<std::int64_t>> out;
        for (const auto& t : VxTransactionQueue::Instance().Transactions())
            if (auto* buy = dynamic_cast<VxTxnShopBuy*>(t.get())) {
                // The values are taken from the request body the transaction builds, so the tests
                // compare what would be sent and not the transaction's own fields.
                const VxPkt_C2HS_SHOP_BUY body = buy->RequestFor(1);
                out.push_back({body.m_shopType, body.m_shopIndex, body.m_count});
            }
        return out;
    }
    // Counts the payment sounds in use at this moment, not the plays so far, so it is read right
    // after the answers it checks.
    static int Payments() {
        int n = 0;
        for (VxSound* sound : engine::FindObjectsOfType<VxSound>())
            if (sound->m_name == VxShopWindow::SOUND_PAYMENT && sound->IsUsed) ++n;
        return n;
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& box : m_notices.boxes) out.push_back(box.message);
        return out;
    }
    // Result 0 is the accepted purchase; the default empty item list stands for an answer that
    // names no gains.
    static VxPkt_HS2C_SHOP_BUY BuyAnswer(std::uint16_t result, VxShopCategory type, std::uint32_t index,
                                         std::vector<VxGainedItemInfo> items = {}) {
        VxPkt_HS2C_SHOP_BUY body;
        body.m_result = result;
        body.m_shopType = static_cast<std::int32_t>(type);
        body.m_shopIndex = index;
        body.m_getItems = std::move(items);
        return body;
    }
    // The category is unsigned in this packet and signed in the purchase answer, hence the
    // different cast.
    static VxPkt_HS2C_SHOP_REQUEST_AD AdAnswer(std::uint16_t result, VxShopCategory type,
                                               std::uint32_t index) {
        VxPkt_HS2C_SHOP_REQUEST_AD body;
        body.m_result = result;
        body.m_shopType = static_cast<std::uint32_t>(type);
        body.m_shopIndex = index;
        return body;
    }
    // The purchase count travels in m_value3 and is read back as m_count once the record is
    // stored.
    static VxBuyRecordAdInfo Record(std::int32_t product, std::int32_t count, std::int64_t elapsed = 0) {
        VxBuyRecordAdInfo record;
        record.m_shopId = product;
        record.m_value3 = count;
        record.m_elapsedSeconds = elapsed;
        return record;
    }
    // The main window, its refresh count from 0 once open.
    static CountingMasterWindow* OpenMaster() {
        CountingMasterWindow* master = CountingMasterWindow::Open();
        master->updates = 0;
        return master;
    }
    // Gives the test a newly started client. Window and row pointers taken before the call belong
    // to the old one and must be fetched again; host and dm are renewed by SetUp. It has to end
    // with SetUp because the test framework runs TearDown once more after the test body.
    void Fresh() {
        TearDown();
        SetUp();
    }

    // Borrowed from the net facade, which owns it; valid until TearDown.
    VxHostNet* host = nullptr;
    VxDataManager* dm = nullptr;
    std::vector<std::string> popupItems;
};

TEST_F(ShopHandlersTest, TheSellingPushReplacesTheListWithoutDuplicates) {
    VxPkt_HS2C_SHOP_SELLING_ITEM_INFOS push;
    push.m_shopIndexes = {5, 5, 7};
    host->OnHS2C_SHOP_SELLING_ITEM_INFOS(push);
    EXPECT_EQ(VxShopManager::Instance()->SellingShopIndexs(), (std::vector<std::int32_t>{5, 7}));
    // Shares no index with the first push, so a merge would show up as 5, 7, 9.
    push.m_shopIndexes = {9};
    host->OnHS2C_SHOP_SELLING_ITEM_INFOS(push);
    EXPECT_EQ(VxShopManager::Instance()->SellingShopIndexs(), (std::vector<std::int32_t>{9}));
}

TEST_F(ShopHandlersTest, AdvertisementRecordsOverwriteByProductWithTheCoolDownInSinglePrecision) {
    CountingMasterWindow* master = OpenMaster();
    VxShopData* row = vx_test::AddShopRow(*dm, VxShopCategory::AD, 3);
    row->m_adCoolTime = 300000;  // 18,000,000 s: the next float below is 17,999,998
    VxPkt_HS2C_SHOP_RECORD_INFOS push;
    push.m_shopType = static_cast<std::int32_t>(VxShopCategory::AD);
    // One second has passed, so the exact remainder is 17,999,999. Above 16,777,216 a float holds
    // only even whole numbers, and this one lies halfway between 17,999,998 and 18,000,000; the
    // tie goes to the even mantissa, which gives 18,000,000.
    push.m_recordInfos = {Record(3, 2, 1)};
    host->OnHS2C_SHOP_RECORD_INFOS(push);
    VxGameInfo* game = VxGameInfo::Instance();
    ASSERT_NE(game->GetBuyRecordAD(VxShopCategory::AD, 3), nullptr);
    EXPECT_DOUBLE_EQ(game->GetAdRemainTime(VxShopCategory::AD, 3), 18000000.0) << "not 17,999,999";
    EXPECT_EQ(master->updates, 1);

    // The cool-down is in minutes and the elapsed time in seconds: 10 * 60 - 120 = 480 left.
    // Adding the counts would give 2 + 4 = 6 instead of 4.
    row->m_adCoolTime = 10;
    push.m_recordInfos = {Record(3, 4, 120)};
    host->OnHS2C_SHOP_RECORD_INFOS(push);
    EXPECT_EQ(game->GetBuyRecordAD(VxShopCategory::AD, 3)->m_count, 4) << "overwritten, not added";
    EXPECT_DOUBLE_EQ(game->GetAdRemainTime(VxShopCategory::AD, 3), 480.0);
    EXPECT_EQ(game->GetBuyRecordGroupByType(VxShopCategory::AD)->size(), 1u);
}

TEST_F(ShopHandlersTest, ShopEnterOpensOnlyThePagesOfItsMask) {
    struct Case {
        VxShopCategory type;
        bool tabShown;
        bool switchesTab;
        int page;  // the page set afterwards
    };
    const int start = 0;  // the main window's shop tab starts on the draw page
    // PACKAGE is listed twice because it depends on the tab: with the shop hidden it only switches
    // to the shop and leaves the page alone, with the shop shown it sets page 3. BUFF, AD and MAX
    // set no page even when the shop is shown.
    const Case cases[] = {
        {VxShopCategory::CP, false, false, start},     {VxShopCategory::BUFF, true, false, start},
        {VxShopCategory::PACKAGE, false, true, start}, {VxShopCategory::PACKAGE, true, false, 3},
        {VxShopCategory::CONSUMABLE, true, false, 4},  {VxShopCategory::ROTATION, true, false, 9},
        {VxShopCategory::MILEAGE, true, false, 12},    {VxShopCategory::DEV, true, false, 14},
        {VxShopCategory::AD, true, false, start},      {VxShopCategory::MAX, true, false, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type) + (c.tabShown ? " shown" : " hidden"));
        // Tab and page would otherwise carry over from the case before. The trace is set first, so
        // a failure during the restart also names its case.
        Fresh();
        CountingMasterWindow* master = OpenMaster();
        if (c.tabShown) master->SetMenuCategory(VxMenuCategory::MENU_SHOP);
        // Read after the tab is set, so for the shown cases this is the shop tab itself and the
        // check is that it stays open.
        const VxMenuCategory before = master->MenuCategory();
        VxPkt_HS2C_SHOP_ENTER answer;
        answer.m_shopType = static_cast<std::int32_t>(c.type);
        host->OnHS2C_SHOP_ENTER(answer);
        EXPECT_EQ(master->MenuCategory(), c.switchesTab ? VxMenuCategory::MENU_SHOP : before);
        EXPECT_EQ(static_cast<int>(master->ShopCategory()), c.page);
        // The same packet again, now refused and naming GEM, a category none of the cases uses, so
        // the page left by the accepted entry must survive.
        answer.m_result = 1;
        answer.m_shopType = static_cast<std::int32_t>(VxShopCategory::GEM);
        host->OnHS2C_SHOP_ENTER(answer);
        EXPECT_EQ(static_cast<int>(master->ShopCategory()), c.page) << "a refused entry changes nothing";
    }
}

TEST_F(ShopHandlersTest, APurchaseIsShownByItsDeliveryKind) {
    CountingMasterWindow* master = OpenMaster();
    vx_test::AddShopRow(*dm, VxShopCategory::GEM, 1)->m_deliveryKind = VxShopDeliveryKind::INVENTORY;
    vx_test::AddShopRow(*dm, VxShopCategory::PACKAGE, 2)->m_deliveryKind = VxShopDeliveryKind::MAIL;
    vx_test::AddShopRow(*dm, VxShopCategory::BUFF, 3)->m_deliveryKind = VxShopDeliveryKind::UNKNWON;

    VxGainedItemInfo gem;
    gem.m_itemCode = 3;
    gem.m_amount = 500;
    // The type and index of the answer find the row, and the row's delivery kind decides what is
    // shown; the packet itself carries no kind.
    host->OnHS2C_SHOP_BUY(BuyAnswer(0, VxShopCategory::GEM, 1, {gem}));
    EXPECT_EQ(popupItems, (std::vector<std::string>{"3x500"}));
    EXPECT_EQ(Payments(), 1);
    EXPECT_EQ(master->updates, 1);

    host->OnHS2C_SHOP_BUY(BuyAnswer(0, VxShopCategory::GEM, 1));
    EXPECT_EQ(popupItems.size(), 1u) << "an empty gained list shows no popup";
    EXPECT_EQ(master->updates, 2) << "but the refreshes still run";

    host->OnHS2C_SHOP_BUY(BuyAnswer(0, VxShopCategory::PACKAGE, 2));
    EXPECT_EQ(m_notices.simpleMessages.back(), VxTestText(6) + "|" + VxTestText(339));
    // Mail delivery also moves the shop to the package page. Both sides are compared as numbers.
    EXPECT_EQ(static_cast<int>(master->ShopCategory()), static_cast<int>(VxShopCategory::PACKAGE));

    host->OnHS2C_SHOP_BUY(BuyAnswer(0, VxShopCategory::BUFF, 3));
    EXPECT_EQ(m_notices.simpleMessages.back(), VxTestText(6) + "|" + VxTestText(363));

    host->OnHS2C_SHOP_BUY(BuyAnswer(0, VxShopCategory::GEM, 99));
    // The list covers the whole test, so this also shows that the four answers before it raised no
    // message box.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{VxTestText(365)})) << "no row";
    // Five accepted answers, one refresh each, the one without a row included.
    EXPECT_EQ(master->updates, 5);
    EXPECT_TRUE(popupItems.size() == 1u && Buys().empty()) << "the answer buys nothing itself";
}

TEST_F(ShopHandlersTest, RefusedPurchasesShowTheirTextOrNothing) {
    CountingMasterWindow* master = OpenMaster();
    vx_test::AddShopRow(*dm, VxShopCategory::GEM, 1);
    // Pairs of result code and text id, where 0 means that no box appears. The row exists, so the
    // text for a missing row cannot mix in.
    const std::pair<std::uint16_t, int> cases[] = {{1, 0},   {2, 32}, {3, 366}, {4, 367}, {5, 368},
                                                   {6, 369}, {7, 0},  {8, 370}, {9, 0},   {40, 0}};
    std::vector<std::string> expected;
    for (const auto& [code, text] : cases) {
        host->OnHS2C_SHOP_BUY(BuyAnswer(code, VxShopCategory::GEM, 1));
        if (text) expected.push_back(VxTestText(text));
    }
    EXPECT_EQ(BoxTexts(), expected);
    EXPECT_EQ(master->updates, 0);
    EXPECT_EQ(Payments(), 0);
}

TEST_F(ShopHandlersTest, TheAdvertisementAnswerBuysAtOnceBeforeItsTutorialAndAfterTheRewardOnceDone) {
    vx_test::AddShopRow(*dm, VxShopCategory::AD, 4, "ad", "광고 티켓", 1);
    vx_test::StartAdShopQuest(*dm);
    host->OnHS2C_SHOP_REQUEST_AD(AdAnswer(0, VxShopCategory::AD, 4));
    EXPECT_EQ(Buys(), (std::vector<std::vector<std::int64_t>>{{5, 4, 1}}))
        << "no advertisement before the tutorial";

    // Drops the running quest and the purchase already queued; Buys reads the whole queue and
    // would report the first half's request again.
    Fresh();
    vx_test::AddShopRow(*dm, VxShopCategory::AD, 4, "ad", "광고 티켓", 1);
    ASSERT_TRUE(VxAdsSystem::Instance()->Init("unit"));
    Step(2);  // the first provider's ad has loaded
    host->OnHS2C_SHOP_REQUEST_AD(AdAnswer(0, VxShopCategory::AD, 4));
    EXPECT_TRUE(Buys().empty()) << "nothing until the reward";
    // These frames carry the shown advertisement to its reward, and the purchase is queued from
    // there.
    Step(3);
    EXPECT_EQ(Buys(), (std::vector<std::vector<std::int64_t>>{{5, 4, 1}}));
}

TEST_F(ShopHandlersTest, TheAdvertisementSkipBuysTheDaysRemainingGemPurchases) {
    vx_test::AddShopRow(*dm, VxShopCategory::GEM, 1)->m_adBuyLimit = 5;
    vx_test::AddShopRow(*dm, VxShopCategory::GEM, 2)->m_adBuyLimit = 5;
    vx_test::AddShopRow(*dm, VxShopCategory::GEM, 3)->m_adBuyLimit = 5;
    vx_test::AddShopRow(*dm, VxShopCategory::AD, 4)->m_adBuyLimit = 5;
    VxGameInfo* game = VxGameInfo::Instance();
    // With a daily limit of 5, product 1 has 2 purchases used and 3 left, product 3 has none left,
    // and product 2 has no record and keeps all 5.
    game->AddBuyRecordAD(VxShopCategory::GEM, Record(1, 2));
    game->AddBuyRecordAD(VxShopCategory::GEM, Record(3, 5));
    // Result 1 is the advertisement skip and not a refusal: the purchase is queued at once,
    // without an advertisement.
    host->OnHS2C_SHOP_REQUEST_AD(AdAnswer(1, VxShopCategory::GEM, 1));
    host->OnHS2C_SHOP_REQUEST_AD(AdAnswer(1, VxShopCategory::GEM, 2));
    host->OnHS2C_SHOP_REQUEST_AD(AdAnswer(1, VxShopCategory::GEM, 3));
    host->OnHS2C_SHOP_REQUEST_AD(AdAnswer(1, VxShopCategory::AD, 4));
    host->OnHS2C_SHOP_REQUEST_AD(AdAnswer(1, VxShopCategory::GEM, 77));
    // Only a GEM row gets the remaining count: 5 - 2 = 3, 5 - 0 = 5 and 5 - 5 = 0, the last still
    // queued. The AD row buys 1 despite its limit of 5, and so does index 77, which has no row to
    // take a limit from.
    EXPECT_EQ(Buys(), (std::vector<std::vector<std::int64_t>>{
                          {2, 1, 3}, {2, 2, 5}, {2, 3, 0}, {5, 4, 1}, {2, 77, 1}}));
}

TEST_F(ShopHandlersTest, RefusedAdvertisementsShowTheirText) {
    // The codes run in the order of the expected texts. Results 2 and 4 show fixed strings, the
    // others language texts, and 6 and 9 share text 374.
    for (std::uint16_t code : {2, 3, 4, 5, 6, 9})
        host->OnHS2C_SHOP_REQUEST_AD(AdAnswer(code, VxShopCategory::AD, 4));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"광고 구매 티켓이 부족합니다.", VxTestText(372),
                                                    "금일 광고 시청을 모두 소비하였습니다.", VxTestText(373),
                                                    VxTestText(374), VxTestText(374)}));
    EXPECT_TRUE(Buys().empty());
}

TEST_F(ShopHandlersTest, BuyAllAdvertisementsRefreshesWhateverTheResult) {
    CountingMasterWindow* master = OpenMaster();
    VxPkt_HS2C_SHOP_BUY_AD_ALL answer;
    // The refused answer comes first, while the message list is still empty, so the missing
    // message can be checked before the accepted answer adds one.
    answer.m_result = 2;
    host->OnHS2C_SHOP_BUY_AD_ALL(answer);
    EXPECT_EQ(master->updates, 1);
    EXPECT_TRUE(m_notices.simpleMessages.empty());
    answer.m_result = 0;
    host->OnHS2C_SHOP_BUY_AD_ALL(answer);
    EXPECT_EQ(master->updates, 2);
    EXPECT_EQ(m_notices.simpleMessages, (std::vector<std::string>{VxTestText(6) + "|" + VxTestText(339)}));
    EXPECT_EQ(Payments(), 1);
}

TEST_F(ShopHandlersTest, RotationRecordsAreReplacedAndBonusRecordsMerged) {
    VxBuyRecordRotationInfo rotation;
    // The key by which GetBuyRecordRotation finds the record.
    rotation.m_value4 = 11;
    rotation.m_buyCount = 2;
    VxPkt_HS2C_SHOP_RECORD_ROTATION_INFOS rotations;
    rotations.m_recordInfos = {rotation};
    host->OnHS2C_SHOP_RECORD_ROTATION_INFOS(rotations);
    rotation.m_value4 = 12;
    rotations.m_recordInfos = {rotation};
    host->OnHS2C_SHOP_RECORD_ROTATION_INFOS(rotations);
    VxGameInfo* game = VxGameInfo::Instance();
    EXPECT_EQ(game->GetBuyRecordRotation(11), nullptr) << "the previous list is dropped";
    ASSERT_NE(game->GetBuyRecordRotation(12), nullptr);

    VxFirstBonusInfo bonus;
    bonus.m_value3 = 1;
    bonus.m_value4 = 1;
    VxPkt_HS2C_SHOP_RECORD_BONUS_MONTH_INFOS bonuses;
    bonuses.m_firstBonusInfos = {bonus};
    host->OnHS2C_SHOP_RECORD_BONUS_MONTH_INFOS(bonuses);
    // A product counts as a first purchase until a bonus record names it; 2 has none.
    EXPECT_FALSE(game->IsFirstPurchase(1));
    EXPECT_TRUE(game->IsFirstPurchase(2));
}

}  // namespace
