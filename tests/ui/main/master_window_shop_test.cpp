// The shop tab of the main window on its real template: the page toggles and product lists, the draw
// page's buttons and level progress, and the draw buttons' costs, limits, adverts and refusals.
#include <gtest/gtest.h>

#include "core/util/util.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/tables/forge_tables.h"
#include "data/tables/shop_tables.h"
#include "engine/platform/services.h"
#include "engine/ui/controls.h"
#include "gamble_rows.h"
#include "guide/ads_system.h"
#include "managers/shop_manager.h"
#include "master_window_fixture.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "ui/cells/cell_gamble_button.h"
#include "ui/cells/cell_product.h"
#include "ui/windows/gamble_chance_window.h"
#include "ui/windows/gamble_fifty_result_window.h"
#include "ui/windows/gamble_level_reward_window.h"

namespace vx_test {
namespace {

using K = VxGambleKind;
using L = VxGambleListKind;
using G = VxGambleGroupKind;
using R = VxHunterRecordKind;

// Item name of the paid currency. The draw rows name their cost item by this same text, which is
// what links their price to the amount owned of diamondRow.
constexpr const char* kDiamond = "다이아몬드";

// Fixture with a small shop: an advert draw and a paid draw for each of weapon, ring and skill,
// plus level rows. The base SetUp has already built the window, so the rows are read when a test
// opens the draw page, not when the window is made.
class ShopTabTest : public MasterWindowTest {
protected:
    void SetUp() override {
        MasterWindowTest::SetUp();
        diamondRow = Row(3, kDiamond, "icon_item_3");
        // The numbers are the unit price, the price of the big bundle and the daily limit. The
        // weapon advert can thus be drawn 5 times a day, and the paid draw costs 50 each or 1500
        // for the bundle. A limit of 0 means none.
        AddGambleRow(*dm, K::GAMBLE_WEAPON_AD, L::WEAPON, "광고 티켓", 1, 0, 5);
        AddGambleRow(*dm, K::GAMBLE_WEAPON_DIAMOND, L::WEAPON, kDiamond, 50, 1500);
        AddGambleRow(*dm, K::GAMBLE_RING_AD, L::RING, "광고 티켓", 1, 0, 5, G::GAMBLE_GROUP_RING);
        AddGambleRow(*dm, K::GAMBLE_RING_DIAMOND, L::RING, kDiamond, 50, 1500, 0, G::GAMBLE_GROUP_RING);
        AddGambleRow(*dm, K::GAMBLE_SKILL_AD, L::SKILL, "광고 티켓", 1, 0, 3, G::GAMBLE_GROUP_SKILL);
        AddGambleRow(*dm, K::GAMBLE_SKILL_DIAMOND, L::SKILL, kDiamond, 60, 1800, 0, G::GAMBLE_GROUP_SKILL);
        // Level n needs 100 x n draws to go on, so level 3 shows "/ 300". The flag tells whether a
        // further level follows; weapon level 4 below is the one row here that ends its group.
        for (int level = 1; level <= 3; ++level) {
            AddLevelRow(*dm, G::GAMBLE_GROUP_WEAPON, level, 100 * level, true);
            AddLevelRow(*dm, G::GAMBLE_GROUP_RING, level, 100 * level, true);
            AddLevelRow(*dm, G::GAMBLE_GROUP_SKILL, level, 100 * level, true);
        }
        AddLevelRow(*dm, G::GAMBLE_GROUP_WEAPON, 4, 0, false);
        SetText(VxMasterShopTab::TEXT_LEVEL, "Level {0}");
        SetText(VxCellGambleButton::TEXT_COUNT, "x{0}");
        SetText(VxCellGambleButton::TEXT_NO_COST, "no cost");
        SetText(VxCellGambleButton::TEXT_LIMIT, "limit");
        SetText(VxCellGambleButton::TEXT_AD_FREE, "free");
        SetText(VxCellGambleButton::TEXT_AD, "advert");
    }
    // Opens the shop on the draw page for one category. The frame at the end lets the buttons run
    // their own update, which sets texts such as the advert label.
    void OpenDrawPage(VxMountSlotKind category = VxMountSlotKind::WEAPON) {
        master->OpenMenu(VxMenuCategory::MENU_SHOP, false);
        master->SetShopGambleCategory(category);
        Step(1);
    }
    // Button 0 is the advert draw, 1 the small paid draw and 2 the big one. The tests rely on this
    // order.
    VxCellGambleButton* Button(std::size_t i) const { return master->ShopTab().buttons[i].get(); }
    // Lists the draw requests in the order they were queued. Reading does not remove them, so
    // within a test the count keeps growing and each check compares it with the total so far.
    static std::vector<VxPkt_C2HS_GAMBLE_ITEM> Draws() {
        std::vector<VxPkt_C2HS_GAMBLE_ITEM> out;
        for (VxTxnGambleItem* t : Queued<VxTxnGambleItem>()) out.push_back(t->RequestFor(0));
        return out;
    }

    const VxItemData* diamondRow = nullptr;
};

// Walks the raw values up to and including MAX instead of naming the kinds, so renumbering the
// enum or adding a kind to the advert set fails here.
TEST_F(ShopTabTest, TheAdvertisementDrawsAreExactlyTheFourAdvertisementKinds) {
    for (int v = 0; v <= static_cast<int>(K::MAX); ++v) {
        const bool expected = v == 2 || v == 6 || v == 10 || v == 22;
        EXPECT_EQ(VxCellGambleButton::IsAdGamble(static_cast<K>(v)), expected) << v;
    }
}

TEST_F(ShopTabTest, OpeningTheShopOnTheDrawPageShowsItWithoutARequest) {
    master->OpenMenu(VxMenuCategory::MENU_SHOP, false);
    EXPECT_EQ(master->GetMenuCategory(), VxMenuCategory::MENU_SHOP);
    EXPECT_TRUE(Queued<VxTxnShopEnter>().empty());
    EXPECT_TRUE(Shown("shop_gamble"));
    EXPECT_FALSE(Shown("shop_product"));
    // The page toggles: the draw page first and on, then the product pages in their order.
    std::vector<std::string> names;
    // The cells are named after their category, and the other tests find the toggles by these
    // names. "UNKNWON" is the draw page's category, spelled as in the enum.
    for (engine::GameObject* cell : Children(Find("grid_shop_category"))) names.push_back(cell->name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"UNKNWON", "GEM", "PACKAGE", "CONSUMABLE", "ROTATION", "MILEAGE"}));
    ASSERT_TRUE(master->ShopTab().pageToggles.at(VxShopCategory::UNKNWON));
    EXPECT_TRUE(master->ShopTab().pageToggles.at(VxShopCategory::UNKNWON)->value());
}

// Product pages change in two stages: the click queues a request, and the page turns when the
// answer calls SetShopCategory. The draw page has nothing to ask for, so its toggle switches at
// once. The count staying at 1 shows that neither the current page nor the draw page adds a
// request.
TEST_F(ShopTabTest, APageToggleAsksForItsProductsAndTheDrawPageAndTheCurrentPageAskNothing) {
    master->OpenMenu(VxMenuCategory::MENU_SHOP, false);
    Step(1);
    ASSERT_TRUE(SendClick(Find("GEM")));
    ASSERT_EQ(Queued<VxTxnShopEnter>().size(), 1u);
    EXPECT_EQ(master->ShopCategory(), VxShopCategory::UNKNWON) << "the page waits for the answer";
    master->SetShopCategory(VxShopCategory::GEM, true);  // the answer
    ASSERT_TRUE(SendClick(Find("GEM")));
    EXPECT_EQ(Queued<VxTxnShopEnter>().size(), 1u) << "the current page";
    ASSERT_TRUE(SendClick(Find("UNKNWON")));
    EXPECT_EQ(Queued<VxTxnShopEnter>().size(), 1u);
    EXPECT_EQ(master->ShopCategory(), VxShopCategory::UNKNWON);
    EXPECT_TRUE(Shown("shop_gamble"));
}

// A cell needs three things: an index on sale, a row under the page's list, and a row whose own
// type matches. The order comes from the on-sale list, not from the tables.
TEST_F(ShopTabTest, ProductPagesListTheOnSaleRowsOfTheirTypeAndNameTheTutorialAdvert) {
    auto add = [this](VxShopCategory list, int idx, VxShopCategory own) {
        auto row = std::make_shared<VxShopData>();
        row->m_idx = idx;
        row->m_category = own;
        dm->ShopTables().m_shopDataTable_New.GetOrAdd(list).push_back(row);
    };
    add(VxShopCategory::AD, 6003, VxShopCategory::AD);
    add(VxShopCategory::AD, 6004, VxShopCategory::AD);
    add(VxShopCategory::AD, 77, VxShopCategory::GEM);  // filed under the page, but of another type
    auto rotation = std::make_shared<VxShopRotationData>();
    rotation->m_idx = 12;
    dm->ForgeTables().m_shopRotationTable.GetOrAdd(12) = rotation;
    auto second = std::make_shared<VxShopRotationData>();
    // Index 6004 exists as a shop row and as a rotation row. It appears on both pages, each time
    // from the table that belongs to the page.
    second->m_idx = 6004;
    dm->ForgeTables().m_shopRotationTable.GetOrAdd(6004) = second;
    VxShopManager* shop = VxShopManager::Instance();
    ASSERT_NE(shop, nullptr);
    // On the advert page this order gives 6004, 6003: 12 has no row there and 77 has another type.
    // On the rotation page it gives 6004, 12, since 6003 and 77 have no rotation row.
    for (int index : {6004, 12, 6003, 77}) shop->AddSellingShopIndex(index);
    // The row each product cell of the page was filled with.
    auto filled = [this] {
        std::vector<int> out;
        for (engine::GameObject* cell :
             Children(VxUtil::FindChild(Find("menu_shop"), "grid_product", true))) {
            const VxCellProduct* product = cell->GetComponent<VxCellProduct>();
            const VxShopData* row = product ? product->ShopData() : nullptr;
            const VxShopRotationData* rotation = product ? product->RotationData() : nullptr;
            // A cell filled from neither table reads -1, so a stray or empty cell shows up in the
            // comparison instead of being passed over.
            out.push_back(row ? row->m_idx : rotation ? rotation->m_idx : -1);
        }
        return out;
    };
    master->OpenMenu(VxMenuCategory::MENU_SHOP, false);
    master->SetShopCategory(VxShopCategory::AD, true);
    EXPECT_EQ(filled(), (std::vector<int>{6004, 6003}));
    const std::vector<engine::GameObject*> cells =
        Children(VxUtil::FindChild(Find("menu_shop"), "grid_product", true));
    ASSERT_EQ(cells.size(), 2u);
    // The tutorial finds its cell by this name. It goes with row 6003 and not with a position, as
    // the cell is second here.
    EXPECT_EQ(cells[1]->name(), "TUTORIAL_SHOP_AD");
    EXPECT_NE(cells[0]->name(), "TUTORIAL_SHOP_AD");
    EXPECT_FALSE(Shown("shop_gamble"));

    master->SetShopCategory(VxShopCategory::ROTATION, false);
    EXPECT_EQ(filled(), (std::vector<int>{6004, 12}))
        << "in the on-sale order, skipping indexes without a rotation row";
    master->SetShopCategory(VxShopCategory::MILEAGE, false);
    EXPECT_TRUE(Shown("shop_mileage"));
    EXPECT_FALSE(Shown("shop_product"));
}

// The small draw costs count x unit price, 10 x 50 = 500, while the big one takes the bundle price
// from the row. The skill row proves the difference: 10 x 60 would be 600, yet the button must ask
// 1800.
TEST_F(ShopTabTest, TheDrawButtonsOfEachCategoryDrawTheirCountsAtTheirPrices) {
    struct Case {
        VxMountSlotKind category;
        K ad, diamond;
        int small, big;
        double smallPrice, bigPrice;
    };
    const Case cases[] = {
        {VxMountSlotKind::WEAPON, K::GAMBLE_WEAPON_AD, K::GAMBLE_WEAPON_DIAMOND, 10, 50, 500, 1500},
        {VxMountSlotKind::RING, K::GAMBLE_RING_AD, K::GAMBLE_RING_DIAMOND, 10, 50, 500, 1500},
        {VxMountSlotKind::SKILL, K::GAMBLE_SKILL_AD, K::GAMBLE_SKILL_DIAMOND, 1, 10, 60, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.category));
        OpenDrawPage(c.category);
        ASSERT_TRUE(Button(0) && Button(1) && Button(2));
        EXPECT_EQ(Button(0)->Row()->m_gambleKind, c.ad);
        EXPECT_EQ(Button(0)->Count(), c.small);
        EXPECT_EQ(Button(1)->Row()->m_gambleKind, c.diamond);
        EXPECT_EQ(Button(1)->Count(), c.small);
        EXPECT_DOUBLE_EQ(Button(1)->Price(), c.smallPrice) << "count x unit price";
        EXPECT_EQ(Button(2)->Count(), c.big);
        EXPECT_DOUBLE_EQ(Button(2)->Price(), c.bigPrice) << "the bundle price";
        EXPECT_EQ(master->ShopTab().gambleRow->m_gambleKind, c.diamond);
    }
    // From here on the buttons still hold the skill category, the last case of the loop. The
    // expected "1,800", "x10" and limit of 3 depend on it being last.
    EXPECT_EQ(Label(&Button(2)->gameObject(), "lab_cost_count"), "1,800");
    EXPECT_EQ(Label(&Button(2)->gameObject(), "lab_gamble_count"), "x10");
    EXPECT_TRUE(Button(2)->m_rootCost->activeSelf());
    EXPECT_FALSE(Button(0)->m_rootCost->activeSelf());
    EXPECT_TRUE(Button(0)->m_rootAd->activeSelf());
    EXPECT_EQ(Label(&Button(1)->gameObject(), "lab_gamble_limit"), "") << "limit 0: no limit shown";
    EXPECT_EQ(Label(&Button(0)->gameObject(), "lab_gamble_limit"), "(0 / 3)");
}

// Tests both sides of the edge. The small weapon draw costs 10 x 50 = 500, so 499 is refused with
// a message and nothing is queued, while exactly 500 is enough.
TEST_F(ShopTabTest, ThePaidButtonRefusesAPriceAboveTheOwnedAmountAndSendsAtEqual) {
    auto owned = Own(diamondRow, 499);
    OpenDrawPage();
    SendClick(&Button(1)->gameObject());
    EXPECT_TRUE(Draws().empty());
    EXPECT_EQ(TopBoxMessage(), "[88745F]no cost");
    // The owned entry is changed in place and the page is not reopened, so the second press has to
    // read the amount afresh.
    owned->m_amount.SetValue(500);
    SendClick(&Button(1)->gameObject());
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].m_gambleKind, static_cast<std::uint32_t>(K::GAMBLE_WEAPON_DIAMOND));
    EXPECT_EQ(draws[0].m_count, 10);
}

// Takes one advert button through its states in turn: free first draw, advert, cool-down, daily
// limit, no advert ready, and the skip package. The steps build on each other, as the draw and
// advert counts run on and the single loaded ad is used up on the way.
TEST_F(ShopTabTest, AdvertisementButtonsHonourTheFreeFirstDrawTheLimitTheCoolDownAndTheAdvert) {
    OpenDrawPage();
    VxCellGambleButton* ad = Button(0);
    // The advertisement system with its first provider's ad loaded: a shown ad reports its reward a
    // few frames later.
    SetText(VxAdsSystem::TEXT_NOT_READY, "not ready");
    ASSERT_TRUE(VxAdsSystem::Instance()->Init("unit-1"));
    Step(2);
    engine::platform::Services& platform = *engine::platform::Services::Current();
    // Drops the calls made while the ad was loading, so the counter below starts from the presses.
    // It matches by prefix: rfind at position 0 succeeds if the name begins with
    // "RewardedAd.Show".
    platform.ClearCalls();
    auto adsShown = [&platform] {
        const auto names = platform.CallNames();
        return std::count_if(names.begin(), names.end(),
                             [](const std::string& name) { return name.rfind("RewardedAd.Show", 0) == 0; });
    };
    // No first-draw record yet: free, no advert.
    Step(1);
    EXPECT_EQ(Label(&ad->gameObject(), "lab_ad_text"), "free");
    SendClick(&ad->gameObject());
    EXPECT_EQ(Draws().size(), 1u);
    EXPECT_EQ(adsShown(), 0);
    // A sent draw hides the buttons until its answer arrives. No server answers here, so the test
    // makes the call itself; the next press needs the button visible.
    master->SetVisibleGambleAllButton(true);  // the answer shows the buttons again

    // The free draw is used: the advert is shown and only its reward sends.
    SetRecord(*character, R::FIRST_AD_SHOP_GAMBLE_WEAPON, 1);
    Step(1);
    EXPECT_EQ(Label(&ad->gameObject(), "lab_ad_text"), "advert");
    // The ad loaded after this one finds none to show.
    platform.settings().Set("RewardedAd.Load", engine::platform::Outcome::Failure(3, "no fill"));
    SendClick(&ad->gameObject());
    ASSERT_EQ(adsShown(), 1);
    // Still one draw although the ad is on screen: showing it sends nothing. The second request
    // appears after the frames that deliver the reward.
    EXPECT_EQ(Draws().size(), 1u);
    Step(3);
    ASSERT_EQ(Draws().size(), 2u);
    EXPECT_EQ(Draws()[1].m_gambleKind, static_cast<std::uint32_t>(K::GAMBLE_WEAPON_AD));
    master->SetVisibleGambleAllButton(true);

    // A running cool-down ignores presses and shows its clock.
    VxGameInfo* game = VxGameInfo::Instance();
    // The record holds the draws used today and the seconds of cool-down left. 90 seconds read
    // "01:30", and 2 of 5 draws keeps the limit out of play, so the ignored press is due to the
    // cool-down alone.
    SetAdRecord(*game, K::GAMBLE_WEAPON_AD, 2, 90);
    Step(1);
    EXPECT_EQ(Label(&ad->gameObject(), "lab_ad_text"), "01:30");
    SendClick(&ad->gameObject());
    EXPECT_EQ(adsShown(), 1);

    // The daily limit reached: box 59.
    SetAdRecord(*game, K::GAMBLE_WEAPON_AD, 5, 0);
    SendClick(&ad->gameObject());
    EXPECT_EQ(TopBoxMessage(), "[88745F]limit");
    EXPECT_EQ(adsShown(), 1);

    // Without an advertisement ready nothing is sent.
    SetAdRecord(*game, K::GAMBLE_WEAPON_AD, 1, 0);
    SendClick(&ad->gameObject());
    EXPECT_EQ(adsShown(), 1);
    EXPECT_EQ(TopBoxMessage(), "[88745F]not ready");
    EXPECT_EQ(Draws().size(), 2u);

    // A holy advertisement draw has no free first draw: with no record it still needs the advert.
    AddGambleRow(*dm, K::GAMBLE_HOLY_AD, L::HOLY, "광고 티켓", 1, 0, 5, G::GAMBLE_GROUP_HOLY);
    ad->SetData(dm->GetShopGambleData(K::GAMBLE_HOLY_AD), 1, 0, false);
    Step(1);
    EXPECT_EQ(Label(&ad->gameObject(), "lab_ad_text"), "advert");
    SendClick(&ad->gameObject());
    EXPECT_EQ(adsShown(), 1);
    EXPECT_EQ(Draws().size(), 2u) << "no ready advert, nothing sent";

    // The advertisement skip goods send the draw at once, without an advert, with the button's count.
    Own(Row(9002, "광고 스킵 패키지"), 1);
    SendClick(&ad->gameObject());
    EXPECT_EQ(adsShown(), 1);
    ASSERT_EQ(Draws().size(), 3u);
    EXPECT_EQ(Draws()[2].m_gambleKind, static_cast<std::uint32_t>(K::GAMBLE_HOLY_AD));
    EXPECT_EQ(Draws()[2].m_count, 1);
}

// The kind has AD in its name but is treated as a paid draw: the cost part is shown, the advert
// part hidden. Its price is 1 x 100 and the test owns no diamonds, so a press must end in the
// refusal for a missing cost.
TEST_F(ShopTabTest, HolyLevelTwoAndThreeAdvertisementKindsArePaidWithTheirCostItem) {
    AddGambleRow(*dm, K::GAMBLE_HOLY_AD_LV2, L::HOLY, kDiamond, 100, 0);
    OpenDrawPage();
    Button(1)->SetData(dm->GetShopGambleData(K::GAMBLE_HOLY_AD_LV2), 1, 0, false);
    EXPECT_TRUE(Button(1)->m_rootCost->activeSelf());
    EXPECT_FALSE(Button(1)->m_rootAd->activeSelf());
    SendClick(&Button(1)->gameObject());
    EXPECT_EQ(TopBoxMessage(), "[88745F]no cost") << "paid, not free, not an advert";
}

TEST_F(ShopTabTest, TheLevelProgressShowsTheClaimButtonOnlyWhileARewardWaits) {
    struct Case {
        std::int64_t level, rewarded;
        bool claim;
    };
    // A reward waits while the rewarded count is below level - 1, as level 1 earns nothing. At
    // level 3 two rewards are due: with 1 taken the button shows, with 2 taken it hides. Level 2
    // with 0 taken shows it again.
    const Case cases[] = {{1, 0, false}, {3, 1, true}, {3, 2, false}, {2, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.rewarded));
        SetRecord(*character, R::SHOP_GAMBLE_WEAPON_LEVEL, c.level);
        SetRecord(*character, R::SHOP_GAMBLE_WEAPON_REWARD, c.rewarded);
        SetRecord(*character, R::SHOP_GAMBLE_WEAPON_COUNT, 40);
        OpenDrawPage();
        EXPECT_EQ(Shown("btn_gamble_reward"), c.claim);
        EXPECT_EQ(Text("lab_gamble_level"), "Level " + std::to_string(c.level));
        EXPECT_EQ(Text("lab_gamble_exp"), "40 / " + std::to_string(100 * c.level));
        EXPECT_TRUE(Shown("pos_gamble_level_reward"));
        EXPECT_FALSE(Shown("lab_gamble_max_level"));
    }
    // Works because the last case, level 2 with nothing taken, leaves the claim button visible.
    // The request names the category's paid kind, the same one the tab keeps as its gambleRow.
    ASSERT_TRUE(SendClick(Find("btn_gamble_reward")));
    ASSERT_EQ(Queued<VxTxnGambleReward>().size(), 1u);
    EXPECT_EQ(Queued<VxTxnGambleReward>()[0]->RequestFor(0).m_gambleKind,
              static_cast<std::uint32_t>(K::GAMBLE_WEAPON_DIAMOND));
}

// Reaching the end of the levels hides the progress but not the claim button: at level 4 three
// rewards are due, and with 1 taken the others can still be collected.
TEST_F(ShopTabTest, AtTheLastLevelTheMaxLabelShowsFromLevelTwoAndTheProgressHides) {
    SetRecord(*character, R::SHOP_GAMBLE_WEAPON_LEVEL, 4);
    SetRecord(*character, R::SHOP_GAMBLE_WEAPON_REWARD, 1);
    OpenDrawPage();
    EXPECT_TRUE(Shown("lab_gamble_max_level"));
    EXPECT_FALSE(Shown("pos_gamble_level_reward"));
    EXPECT_FALSE(Shown("pos_gamble_reward_info"));
    EXPECT_TRUE(Shown("btn_gamble_reward")) << "level 4, rewarded 1: a reward still waits";

    // A last row numbered 1 keeps the label hidden.
    AddLevelRow(*dm, G::GAMBLE_GROUP_RING, 1, 0, false);
    OpenDrawPage(VxMountSlotKind::RING);
    EXPECT_FALSE(Shown("lab_gamble_max_level"));
    EXPECT_FALSE(Shown("btn_gamble_reward"));
}

TEST_F(ShopTabTest, ADrawRequestHidesTheDrawButtonsAndTheResultWindowsButtonsUntilTheAnswer) {
    Own(diamondRow, 5000);
    OpenDrawPage();
    ASSERT_TRUE(Shown("grid_gamble_btns"));
    ASSERT_TRUE(gui->CreateGambleFiftyResultWindow());
    VxGambleFiftyResultWindow* result = gui->GambleFiftyResultWindow();
    ASSERT_NE(result, nullptr);
    // The result window's buttons are switched on first; otherwise finding them hidden after the
    // press would prove nothing.
    result->SetVisibleGambleButton(true);
    SendClick(&Button(1)->gameObject());
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_FALSE(Shown("grid_gamble_btns"));
    EXPECT_FALSE(Child(result, "btn_again")->activeSelf());
    EXPECT_FALSE(Child(result, "btn_confirm")->activeSelf());
    // Stands in for the answer to the draw, which brings the grid back.
    master->SetVisibleGambleAllButton(true);
    EXPECT_TRUE(Shown("grid_gamble_btns"));
}

TEST_F(ShopTabTest, TheChanceAndLevelRewardButtonsOpenTheirWindowsForTheCategory) {
    // A level row's reward is listed under the level it leads to, so the row for level 2 appears
    // as "Level 3" with "x 100". The row for level 3 has the amount 0 and gets no cell.
    AddLevelRow(*dm, G::GAMBLE_GROUP_RING, 2, 200, true, kDiamond, 100);
    AddLevelRow(*dm, G::GAMBLE_GROUP_RING, 3, 300, true, kDiamond, 0);
    OpenDrawPage(VxMountSlotKind::RING);
    ASSERT_TRUE(SendClick(Find("btn_chance_info")));
    ASSERT_NE(gui->GambleChanceWindow(), nullptr);
    EXPECT_EQ(gui->GambleChanceWindow()->LevelRow(), master->ShopTab().levelRow);
    gui->PopWindow(typeid(VxGambleChanceWindow));
    ASSERT_TRUE(SendClick(Find("btn_gamble_level_reward")));
    VxGambleLevelRewardWindow* rewards = gui->GambleLevelRewardWindow();
    ASSERT_NE(rewards, nullptr);
    const std::vector<engine::GameObject*> cells = Children(Child(rewards, "grid_reward"));
    ASSERT_EQ(cells.size(), 1u) << "only the ring level with a reward amount";
    EXPECT_EQ(Label(cells[0], "lab_require_level"), "Level 3");
    EXPECT_EQ(Label(cells[0], "lab_reward_count"), "x 100");
    // Changing the type on the open window rebuilds its list, so the ring cell must be gone.
    rewards->SetGambleType(VxMountSlotKind::SKILL);
    EXPECT_TRUE(Children(Child(rewards, "grid_reward")).empty()) << "skill books list nothing";
}

TEST_F(ShopTabTest, ALanguageChangeRetitlesThePageTogglesAndKeepsThePageShown) {
    struct Title {
        const char* cell;
        int text;
    };
    // The draw page's title and each product page's title by shop type.
    const Title titles[] = {{"UNKNWON", 255},    {"GEM", 250},      {"PACKAGE", 252},
                            {"CONSUMABLE", 251}, {"ROTATION", 249}, {"MILEAGE", 216}};
    master->OpenMenu(VxMenuCategory::MENU_SHOP, false);
    master->SetShopCategory(VxShopCategory::GEM, true);
    // The window was built before the language had these texts.
    for (const Title& t : titles) EXPECT_EQ(Label(Find(t.cell), "lab_name"), "") << t.cell;
    // Holding a reference keeps the old cell's object alive. A rebuilt toggle could then not turn
    // up at the same address and pass the comparison below by chance.
    engine::Ref<engine::GameObject> gemCell(Find("GEM"));

    // New texts alone are not expected to reach the toggles; the UpdateLanguage call after them
    // does the retitling. A page other than the draw page is open, so a reset to the first page
    // would be noticed.
    for (const Title& t : titles) SetText(t.text, std::string("new ") + t.cell);
    master->UpdateLanguage();
    for (const Title& t : titles)
        EXPECT_EQ(Label(Find(t.cell), "lab_name"), std::string("new ") + t.cell) << t.cell;
    EXPECT_EQ(Find("GEM"), gemCell.get()) << "the toggles stay; only their titles change";
    EXPECT_EQ(master->ShopCategory(), VxShopCategory::GEM);
    EXPECT_TRUE(master->ShopTab().pageToggles.at(VxShopCategory::GEM)->value());
}

}  // namespace
}  // namespace vx_test
