// The shop's product cells: the buy flow of each kind of product (rotation, advertisement, goods with
// and without a limit) against a box, the multi-buy window or the request it sends; what a product
// shows (name fallback, first-purchase extra item, buy counts 74 and 75, advertisement label); the
// shop window's category toggles and the layout per category; and the multi-buy window's count,
// price colour and refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../../model/shop_rows.h"
#include "../../support/mail_peer.h"
#include "../framework/general_texts.h"
#include "cell_fixture.h"
#include "data/reader/constants.h"
#include "data/reader/lang_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/forge_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "guide/ads_system.h"
#include "managers/mail_manager.h"
#include "managers/shop_manager.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_buff_product.h"
#include "ui/cells/cell_month_package.h"
#include "ui/cells/cell_product.h"
#include "ui/cells/cell_product_item.h"
#include "ui/framework/toggle.h"
#include "ui/windows/multi_buy_event_window.h"
#include "ui/windows/multi_buy_window.h"
#include "ui/windows/shop_window.h"

namespace vx_test {
namespace {

constexpr std::int32_t kTicketCode = 50;

// Sets up a player holding 1,000 diamonds and short stand-alone texts for the ids the shop shows,
// so an expected string tells which text was picked and what filled its placeholders. ClickOutcome
// then boils a click on the buy button down to one string that a table of cases can compare.
class ProductCellTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        // Shop rows name their cost by item name, so this name must match the one the tests pass
        // as the cost.
        diamond = ItemRow(VxGameConstants::DIAMOND_CODE, "다이아몬드");
        diamond->IconName = "icon_diamond";
        diamondItem = Own(diamond, 1000);
        SetText(6, "Notice");
        SetText(59, "sold out");
        SetText(32, "not enough");
        SetText(76, "rotation sold out");
        SetText(77, "buy {0}?");
        SetText(78, "watch for {0}?");
        SetText(74, "{0}/{1} bought");
        SetText(75, "{0}/{1} packages");
        SetText(71, "{0}/{1} {2}");
        SetText(68, "daily");
        SetText(69, "weekly");
        SetText(70, "monthly");
        SetText(46, "free");
        SetText(47, "watch");
        dm->m_langShopTable.GetOrAdd(0).GetOrAdd(VxLangText::Stored("pack")) = "Gem Pack";
        // Selected once the tables are filled. Tests that add item names or descriptions afterward
        // select the language again.
        VxLangMgr::Instance()->SetLanguage(0);
    }
    // Builds a cell the way a test needs it: Init first, then the row. It returns null when the
    // cell cannot be cloned, which most callers turn into a test failure before using it.
    VxCellProduct* Cell(const VxShopData& row) {
        VxCellProduct* cell = CloneCell<VxCellProduct>(VxShopWindow::CELL_MULTY);
        if (!cell) return nullptr;
        cell->Init();
        cell->SetShopData(row);
        return cell;
    }
    // Stores how often a product was bought and, optionally, the seconds left of its cool-down.
    // The time is written to the record looked up again by category and id, because that stored
    // record is the one the cells count down from, not the local one.
    void Record(VxShopCategory category, std::int32_t id, std::int32_t count, double coolSeconds = 0) {
        VxBuyRecordAdInfo record;
        record.m_shopId = id;
        record.m_value3 = count;
        VxGameInfo* game = VxGameInfo::Instance();
        game->AddBuyRecordAD(category, record);
        game->GetBuyRecordAD(category, id)->m_remainTime = coolSeconds;
    }
    // Owning one of this item is all that separates the "with skip" cases from their twins.
    void SkipAds() { Own(ItemRow(9001, "광고 스킵 패키지"), 1); }
    // What a click did: "box:<text>", "multi", "confirm:<text>" followed by the request its OK sent,
    // or the request sent at once ("ad 5 4", "buy 2 1 1"); "nothing" otherwise.
    std::string ClickOutcome(VxCellProduct* cell) {
        // Emptying the queue leaves only this click's requests to be read, and the number of boxes
        // beforehand tells a box opened by the click from one that was already there.
        VxTransactionQueue::Instance().ResetState();
        const std::size_t boxesBefore = gui->PushWindows().size();
        cell->OnClickBuy({});
        std::string out;
        if (gui->MultiBuyWindow()) return "multi";
        if (gui->PushWindows().size() > boxesBefore) {
            const std::string text = BoxText();
            // An inactive OK/Cancel pair means a plain notice, so there is nothing to confirm.
            // This path returns the text alone and does not look at the queue.
            if (!Child(&gui->PushWindows().back()->gameObject(), "pos_ok_cancel")->activeSelf())
                return "box:" + text;
            out = "confirm:" + text + " ";
            // The request of a confirmed purchase exists only after OK, so the queue is read below
            // this click.
            ClickBoxOk();
        }
        const std::string sent = Sent();
        return sent.empty() && out.empty() ? "nothing" : out + sent;
    }
    // The top box's message without the box's colour tag.
    std::string BoxText() {
        std::string text = TopBoxMessage();
        // The tag "[88745F]" is 8 characters long and is removed only when it stands at the very
        // start, so other tags in the message stay visible to the comparison.
        if (text.rfind("[88745F]", 0) == 0) text.erase(0, 8);
        return text;
    }
    // Writes queued requests as text, advertisements first: "ad", shop type, product, or "buy",
    // shop type, product, count. Several requests are joined without a separator, so a request
    // sent twice cannot pass for a single one.
    static std::string Sent() {
        std::string out;
        for (auto* t : Queued<VxTxnShopRequestAd>()) {
            const auto body = t->RequestFor(1);
            out += "ad " + std::to_string(body.m_shopType) + " " + std::to_string(body.m_shopIndex);
        }
        for (auto* t : Queued<VxTxnShopBuy>()) {
            const auto body = t->RequestFor(1);
            out += "buy " + std::to_string(body.m_shopType) + " " + std::to_string(body.m_shopIndex) + " " +
                   std::to_string(body.m_count);
        }
        return out;
    }

    VxItemData* diamond = nullptr;
    std::shared_ptr<VxItemInfo> diamondItem;
};

TEST_F(ProductCellTest, TheBuyButtonOfEachKindOfProduct) {
    struct Case {
        const char* name;
        bool ad;
        std::int32_t limit;
        int recordCount;  // -1: no record
        double cool;
        bool skip;
        const char* outcome;
    };
    // What counts is the limit less the recorded purchases. With 5 - 3 = 2 left the multi-buy
    // window opens, with 5 - 4 = 1 left a count makes no sense and a confirmation box is enough,
    // and with 0 left only the notice comes. A limit of 0 means no limit, so even 9 recorded views
    // do not stop the advertisement. A running cool-down swallows the click unless the player can
    // skip advertisements, and skipping also drops the confirmation.
    const Case cases[] = {
        {"ad in cool-down", true, 5, 1, 30, false, "nothing"},
        {"ad in cool-down with skip", true, 5, 1, 30, true, "ad 5 4"},
        {"ad at its limit", true, 5, 5, 0, false, "box:sold out"},
        {"ad without record", true, 5, -1, 0, false, "confirm:watch for Gem Pack? ad 5 4"},
        {"ad without record with skip", true, 5, -1, 0, true, "ad 5 4"},
        {"ad without limit", true, 0, 9, 0, false, "confirm:watch for Gem Pack? ad 5 4"},
        {"goods without limit", false, 0, -1, 0, false, "confirm:buy Gem Pack? buy 5 4 1"},
        {"goods with no record", false, 5, -1, 0, false, "multi"},
        {"goods with 2 left", false, 5, 3, 0, false, "multi"},
        {"goods with 1 left", false, 5, 4, 0, false, "confirm:buy Gem Pack? buy 5 4 1"},
        {"goods at its limit", false, 5, 5, 0, false, "box:sold out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a game without the records, items and open windows of the case before. A
        // leftover multi-buy window would make the next outcome "multi". The calls pair up with
        // gtest's own SetUp before the loop and TearDown after it.
        TearDown();
        SetUp();
        // Both kinds of product sit in the AD category under id 4; the cost item alone makes one
        // an advertisement. That is why the goods cases also send shop type 5.
        VxShopData* row =
            AddShopRow(*dm, VxShopCategory::AD, 4, "pack", c.ad ? "광고 티켓" : "다이아몬드", 100);
        row->m_adBuyLimit = c.limit;
        if (c.recordCount >= 0) Record(VxShopCategory::AD, 4, c.recordCount, c.cool);
        if (c.skip) SkipAds();
        VxCellProduct* cell = Cell(*row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(ClickOutcome(cell), c.outcome);
    }
}

TEST_F(ProductCellTest, AProductThePlayerCannotPaySendsNothing) {
    // The price of 5,000 is more than the 1,000 diamonds held by the fixture.
    VxShopData* row = AddShopRow(*dm, VxShopCategory::GEM, 1, "pack", "다이아몬드", 5000);
    std::vector<std::string> shortage;
    // The shortage is reported through this sink and not through a box, so the click counts as
    // "nothing" while exactly one message must arrive here.
    VxMy::Instance()->SetMessageSink(
        [&](const std::string&, const std::string& text) { shortage.push_back(text); });
    EXPECT_EQ(ClickOutcome(Cell(*row)), "nothing");
    EXPECT_EQ(shortage.size(), 1u) << "the price check tells the player";
}

TEST_F(ProductCellTest, TheRotationButtonAtUnderAndWithoutItsLimit) {
    VxShopRotationData row;
    row.m_idx = 11;
    row.m_name = "pack";
    row.m_buyLimit = 2;
    row.m_costKind = "다이아몬드";
    row.m_costAmount = 10;
    // Period 2 selects the text "weekly", which fills the third placeholder of the rotation count.
    row.m_limitPeriod = 2;
    VxCellProduct* cell = CloneCell<VxCellProduct>(VxShopWindow::CELL_MULTY);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    cell->SetShopRatationData(row);
    EXPECT_EQ(Text(cell, "lab_buy_count"), "0/2 weekly");
    // Two purchases are left, yet a rotation product goes straight to the confirmation for a
    // single one; it does not open the multi-buy window as plain goods would. The request carries
    // shop type 9 and the row's index 11.
    EXPECT_EQ(ClickOutcome(cell), "confirm:buy Gem Pack? buy 9 11 1");

    auto record = std::make_shared<VxBuyRecordRotationInfo>();
    // This field ties the record to the row's index 11; with 2 bought out of 2 the product is used
    // up.
    record->m_value4 = 11;
    record->m_buyCount = 2;
    VxGameInfo::Instance()->SetBuyRecordRotation({record});
    EXPECT_EQ(ClickOutcome(cell), "box:rotation sold out");
    // Changed on the test's own row without handing it to the cell again. The cell follows the
    // change, so the row has to live as long as the cell is used. The record of 2 purchases is
    // still there and no longer matters.
    row.m_buyLimit = 0;  // no limit
    EXPECT_EQ(ClickOutcome(cell), "confirm:buy Gem Pack? buy 9 11 1");
}

TEST_F(ProductCellTest, AProductShowsItsNameGoodsFirstBonusAndBuyCount) {
    VxItemData* sword = ItemRow(100, "sword");
    sword->IsListed = true;
    ItemRow(101, "hidden")->IsListed = false;
    VxItemData* bonus = ItemRow(102, "bonus gem");
    bonus->IsListed = true;
    dm->m_langItemTable.GetOrAdd(0).GetOrAdd(100) = "Sword of Dawn";
    VxLangMgr::Instance()->SetLanguage(0);

    // "unnamed" has no entry in the language tables, which forces the fallback to the name of the
    // goods.
    VxShopData* row = AddShopRow(*dm, VxShopCategory::GEM, 1, "unnamed", "다이아몬드", 1234);
    // Of the three goods only the sword gets a cell: "hidden" is not listed and the last entry has
    // no item name.
    row->m_goods = {{"sword", "", 3}, {"hidden", "", 1}, {"", "", 9}};
    row->m_firstBuyBonus = {"bonus gem", "", 50};
    // In spite of its name this limit also applies to products paid in diamonds, and it is the one
    // behind the "bought" text.
    row->m_adBuyLimit = 3;
    VxCellProduct* cell = Cell(*row);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Text(cell, "lab_name"), "Sword of Dawn") << "named after its first goods item";
    EXPECT_EQ(Text(cell, "lab_price"), "1,234");
    EXPECT_EQ(SpriteName(cell, "tex_price"), "icon_diamond");
    EXPECT_FALSE(Active(cell, "pos_ads"));
    EXPECT_FALSE(Active(cell, "lab_cash"));
    EXPECT_EQ(Text(cell, "lab_buy_count"), "0/3 bought");
    EXPECT_TRUE(Active(cell, "lab_buy_count"));

    engine::GameObject* grid = VxRowWidgets::Find(&cell->gameObject(), "grid_item");
    std::vector<engine::GameObject*> items = Children(grid);
    ASSERT_EQ(items.size(), 2u) << "the listed goods and the first-purchase bonus";
    EXPECT_EQ(VxRowWidgets::TextOf(items[0], "lab_count"), "x 3");
    EXPECT_FALSE(VxRowWidgets::Find(items[0], "lab_first")->activeSelf());
    EXPECT_EQ(VxRowWidgets::TextOf(items[1], "lab_name"), "bonus gem");
    EXPECT_TRUE(VxRowWidgets::Find(items[1], "lab_first")->activeSelf());

    // The mark that the first-purchase bonus was handed out; with it the bonus cell must not come
    // back.
    auto received = std::make_shared<VxFirstBonusInfo>();
    received->m_value3 = 1;
    received->m_value4 = 1;
    VxGameInfo::Instance()->AddFistBonusRecvInfo({received});
    Record(VxShopCategory::GEM, 1, 2);
    // The same cell is filled a second time, so it must replace its item cells instead of adding
    // to them: one sword cell remains, not three cells.
    cell->SetShopData(*row);
    Step(1);  // the replaced item cells are gone
    EXPECT_EQ(Children(grid).size(), 1u) << "no extra item once the bonus is received";
    EXPECT_EQ(Text(cell, "lab_buy_count"), "2/3 bought");
}

TEST_F(ProductCellTest, APackageCountsItsBoughtPackagesAgainstItsLimit) {
    ItemRow(300, "monthly box");
    VxShopData* row = AddShopRow(*dm, VxShopCategory::PACKAGE, 6, "monthly box");
    // Packages take their limit from this field and show it with the "packages" text; a plain
    // product's count comes from m_adBuyLimit.
    row->m_buyLimit = 2;
    EXPECT_EQ(Text(Cell(*row), "lab_buy_count"), "0/2 packages");
    VxShopData* plain = AddShopRow(*dm, VxShopCategory::GEM, 7, "pack");
    EXPECT_FALSE(Active(Cell(*plain), "lab_buy_count")) << "no limit: hidden";
}

TEST_F(ProductCellTest, APackageWaitingInTheMailCountsAsBought) {
    // The package product and this item share the name "monthly box". That is how code 300, found
    // in mails and purchase records, leads back to the product.
    ItemRow(300, "monthly box");
    ItemRow(301, "other box");
    VxShopData* row = AddShopRow(*dm, VxShopCategory::PACKAGE, 6, "monthly box");
    row->m_buyLimit = 5;
    VxMailManager* mails = VxMailManager::Instance();
    ASSERT_NE(mails, nullptr);
    VxMy* my = VxMy::Instance();
    ASSERT_NE(my, nullptr);
    // Each pair is an item code and its amount.
    const auto mail = [](std::uint64_t id, std::vector<std::pair<std::uint32_t, std::int32_t>> items) {
        return VxTestMail(id, std::move(items));
    };
    struct Case {
        const char* name;
        std::vector<VxMailNetInfo> mails;
        int bought;
        const char* shown;
    };
    // The count shown is the purchases plus the waiting attachments of item 300. An attachment
    // counts once whatever its amount, so the mails with 4 and 1 give 2, not 5, and item 301 adds
    // nothing. The last case adds one waiting package to two bought ones: 3.
    const Case cases[] = {
        {"nothing waiting", {}, 0, "0/5 packages"},
        {"another package waits", {mail(1, {{301, 1}})}, 0, "0/5 packages"},
        {"two mails with it, one attachment of four",
         {mail(1, {{300, 4}, {301, 1}}), mail(2, {{300, 1}})},
         0,
         "2/5 packages"},
        {"waiting and bought", {mail(1, {{300, 1}})}, 2, "3/5 packages"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the mails are emptied between cases. Purchased packages stay with the player, so
        // the case that adds them has to remain the last one or the following counts would rise.
        mails->Clear();
        for (const VxMailNetInfo& m : c.mails) mails->AddMailInfo(m);
        for (int i = 0; i < c.bought; ++i) {
            VxPackageNetInfo record;
            // Each record gets its own package id, 900 and 901, while m_value2 holds the item code
            // that is matched against the product.
            record.m_packageId = static_cast<std::uint64_t>(900 + i);
            record.m_value2 = 300;
            my->AddPurchasedPackageInfos(record);
        }
        EXPECT_EQ(Text(Cell(*row), "lab_buy_count"), c.shown);
    }
}

TEST_F(ProductCellTest, TheAdvertisementLabelCountsDownAndReadsReadyAfterward) {
    VxShopData* row = AddShopRow(*dm, VxShopCategory::AD, 4, "pack", "광고 티켓", 1);
    // 3,725 seconds are 1 hour, 2 minutes and 5 seconds. Below one hour the hours are dropped, so
    // 65 seconds read "01:05".
    Record(VxShopCategory::AD, 4, 1, 3725);
    VxCellProduct* cell = Cell(*row);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Active(cell, "pos_ads"));
    EXPECT_FALSE(Active(cell, "tex_price"));
    EXPECT_EQ(Text(cell, "lab_ads"), "01:02:05");
    VxGameInfo::Instance()->GetBuyRecordAD(VxShopCategory::AD, 4)->m_remainTime = 65;
    // A frame of zero length refreshes the label without taking anything off the remaining time,
    // which keeps the expected text exact.
    Step(1, 0.0f);
    EXPECT_EQ(Text(cell, "lab_ads"), "01:05");
    VxGameInfo::Instance()->GetBuyRecordAD(VxShopCategory::AD, 4)->m_remainTime = 0;
    Step(1, 0.0f);
    EXPECT_EQ(Text(cell, "lab_ads"), "watch") << "no tutorial rows: the tutorial is complete";
}

TEST_F(ProductCellTest, TheShopWindowTogglesAndLaysOutItsCategories) {
    VxShopManager* shop = VxShopManager::Instance();
    // The rows below use these ids; without them listed as selling the categories would stay
    // empty.
    for (std::int32_t id : {1, 2, 3}) shop->AddSellingShopIndex(id);
    AddShopRow(*dm, VxShopCategory::GEM, 1, "pack");
    AddShopRow(*dm, VxShopCategory::GEM, 3, "pack");
    AddShopRow(*dm, VxShopCategory::PACKAGE, 2, "pack");
    gui->CreateShopWindow();
    VxShopWindow* window = gui->ShopWindow();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> names;
    for (engine::GameObject* toggle : Children(Child(window, "grid_type"))) names.push_back(toggle->name());
    // The order matters as well as the names: the first toggle is the one that starts active and
    // the category the window opens on. DEV has a caption further down but no toggle here.
    EXPECT_EQ(names,
              (std::vector<std::string>{"CP", "GEM", "PACKAGE", "CONSUMABLE", "AD", "ARMOR", "COSTUME"}));
    EXPECT_TRUE(Child(window, "grid_type")
                    ->transform()
                    .GetChild(0)
                    ->gameObject()
                    .GetComponent<VxToggle>()
                    ->startsActive);
    EXPECT_EQ(window->Category(), VxShopCategory::CP);
    EXPECT_TRUE(Children(window->Grid()).empty()) << "no CP product on sale";
    // With no ticket the amount carries a red colour tag; the label is compared with its tags, so
    // the tag's absence is checked later too.
    EXPECT_EQ(Label(window, "lab_ad_ticket"), "광고 티켓 [ff0000]x 0");
    struct Caption {
        VxShopCategory category;
        int text;
    };
    // AD and COSTUME share text 254. Each text is set just before it is read, so the wrong id
    // would give another caption or none.
    for (const Caption& c : {Caption{VxShopCategory::CP, 248}, Caption{VxShopCategory::GEM, 250},
                             Caption{VxShopCategory::PACKAGE, 252}, Caption{VxShopCategory::CONSUMABLE, 251},
                             Caption{VxShopCategory::DEV, 253}, Caption{VxShopCategory::AD, 254},
                             Caption{VxShopCategory::COSTUME, 254}}) {
        SetText(c.text, "caption " + std::to_string(c.text));
        EXPECT_EQ(VxShopWindow::GetCategoryText(c.category), "caption " + std::to_string(c.text))
            << ToString(c.category);
    }
    Own(ItemRow(9002, "광고 티켓"), 3);
    // The label was written when the window opened, so it needs this refresh to show the new
    // tickets.
    window->UpdateWindow();
    EXPECT_EQ(Label(window, "lab_ad_ticket"), "광고 티켓 x 3") << "not red from one ticket on";

    // A toggle asks the server for its page; the shown category's toggle asks nothing.
    Step(1);  // the toggles start
    // CP is already shown and must stay quiet, so of the two clicks only the one on GEM leaves a
    // request.
    for (const char* toggle : {"CP", "GEM"}) {
        engine::GameObject* obj = Child(Child(window, "grid_type"), toggle);
        ASSERT_NE(obj, nullptr) << toggle;
        SendClick(obj);
    }
    ASSERT_EQ(Queued<VxTxnShopEnter>().size(), 1u);
    EXPECT_EQ(Queued<VxTxnShopEnter>()[0]->RequestFor(1).m_shopType, 2) << "GEM";

    struct Case {
        VxShopCategory category;
        std::size_t cells;
        float width, height, x;
        int perLine;
    };
    // The cell counts come from the rows above: products 1 and 3 for GEM, product 2 for PACKAGE,
    // none for COSTUME. The grid's cell size, columns and position belong to the category and must
    // change even when it is empty. GEM fits four narrow cells in a line, the other two fit two
    // wide ones.
    for (const Case& c : {Case{VxShopCategory::GEM, 2, 265, 284, -517, 4},
                          Case{VxShopCategory::PACKAGE, 1, 528, 292, -384, 2},
                          Case{VxShopCategory::COSTUME, 0, 528, 292, -384, 2}}) {
        SCOPED_TRACE(ToString(c.category));
        window->SetCategory(c.category, true);
        // Lets the cells of the category shown before disappear, otherwise they would be counted
        // too.
        Step(1);
        EXPECT_EQ(Children(window->Grid()).size(), c.cells);
        auto* layout = window->Grid()->GetComponent<engine::ui::Grid>();
        EXPECT_EQ(layout->cellWidth, c.width);
        EXPECT_EQ(layout->cellHeight, c.height);
        EXPECT_EQ(layout->maxPerLine, c.perLine);
        EXPECT_EQ(window->Grid()->transform().localPosition().x, c.x);
    }
    // Choosing the shown category again must leave one cell, not two. The name is compared only at
    // its start, so anything appended to a clone's name does not matter.
    window->SetCategory(VxShopCategory::PACKAGE, false);
    Step(1);
    ASSERT_EQ(Children(window->Grid()).size(), 1u);
    EXPECT_EQ(Children(window->Grid())[0]->name().rfind("cell_product_package", 0), 0u);
}

TEST_F(ProductCellTest, EveryResourceTheShopNamesIsInTheContentFolder) {
    for (std::string_view path : VxShopWindow::GUI_RESOURCES) {
        engine::GameObject* obj = VxResourceManager::Instance()->GetClone(path);
        EXPECT_NE(obj, nullptr) << path;
    }
    // The sounds can be asked for only after Init. The shop lists bare names, so the folder is put
    // in front for the lookup.
    ASSERT_TRUE(VxSoundManager::Instance()->Init());
    for (std::string_view name : VxShopWindow::SOUND_RESOURCES)
        EXPECT_NE(VxSoundManager::Instance()->GetResource("sound/fx/" + std::string(name)), nullptr) << name;
}

TEST_F(ProductCellTest, EveryGeneralTextTheShopShowsIsShippedInBothLanguages) {
    std::map<int, std::vector<std::string>> texts = ReadGeneralTexts();
    const int ids[] = {
        VxCellProduct::TEXT_CAPTION, VxCellProduct::TEXT_AD_READY, VxCellProduct::TEXT_AD_FIRST,
        VxCellProduct::TEXT_LIMITED_NAME, VxCellProduct::TEXT_PERIOD_1, VxCellProduct::TEXT_PERIOD_2,
        VxCellProduct::TEXT_PERIOD_OTHER, VxCellProduct::TEXT_ROTATION_COUNT, VxCellProduct::TEXT_BUY_COUNT,
        VxCellProduct::TEXT_PACKAGE_COUNT, VxCellProduct::TEXT_ROTATION_LIMIT,
        VxCellProduct::TEXT_CONFIRM_BUY, VxCellProduct::TEXT_CONFIRM_AD, VxCellProduct::TEXT_LIMIT,
        VxMultiBuyWindow::TEXT_SHORT, VxCellBuffProduct::TEXT_MINUTES, VxCellMonthPackage::TEXT_REMAIN,
        VxCellMonthPackage::TEXT_DAYS, VxCellMonthPackage::TEXT_TAKEN, VxAdsSystem::TEXT_NOT_READY,
        // the category captions and the shop answers' texts
        248, 250, 251, 252, 253, 254, 339, 363, 365, 366, 367, 368, 369, 370, 372, 373, 374};
    for (int id : ids) {
        // Has to stop the test here: reading texts[id] for an absent id would insert an empty row
        // into the map.
        ASSERT_EQ(texts.count(id), 1u) << id;
        EXPECT_EQ(texts[id].size(), 2u) << id;
    }
    // These texts are shown with a value put into "{0}". A translation without the placeholder
    // would drop the number or the product name without any error.
    for (int id :
         {VxCellProduct::TEXT_ROTATION_COUNT, VxCellProduct::TEXT_BUY_COUNT, VxCellProduct::TEXT_CONFIRM_BUY,
          VxCellMonthPackage::TEXT_DAYS, VxCellBuffProduct::TEXT_MINUTES})
        for (const std::string& text : texts[id])
            EXPECT_NE(text.find("{0}"), std::string::npos) << id << ": " << text;
}

// ---- the multi-buy window ----

class MultiBuyTest : public ProductCellTest {
protected:
    // Opens the window, hands it the product and runs one frame. A refused product closes the
    // window within that frame, so tests of a refusal ask `gui` for the window instead of using
    // the returned pointer.
    VxMultiBuyWindow* Open(const VxShopData& row) {
        gui->CreateMultiBuyWindow();
        VxMultiBuyWindow* window = gui->MultiBuyWindow();
        if (window) window->SetShopData(row);
        Step(1);  // the slider starts and reports its value
        return window;
    }
    // Takes the base class so that both the shop's window and its event twin can be driven. The
    // value runs from 0, one purchase, to 1, all purchases left.
    static void Slide(VxMultiBuyWindowBase* window, float value) {
        VxUtil::FindChildComponent<engine::ui::Slider>(&window->gameObject(), "sld_use")->SetValue(value);
    }
    // A slider position, the count label it gives, the total price and whether that is red.
    struct SliderCase {
        float value;
        const char* count;
        const char* price;
        bool red;
    };
    // The array is taken by reference so its length is deduced. The slider stays at the last
    // case's value, and a click afterward buys that count.
    template <std::size_t N>
    void ExpectSlider(VxMultiBuyWindowBase* window, const SliderCase (&cases)[N]) {
        for (const SliderCase& c : cases) {
            SCOPED_TRACE(c.value);
            Slide(window, c.value);
            EXPECT_EQ(Label(window, "labUseCount"), c.count);
            EXPECT_EQ(Label(window, "lab_price"), c.price);
            EXPECT_EQ(ColorOf(window, "lab_price"),
                      c.red ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1));
        }
    }
};

TEST_F(MultiBuyTest, TheSliderSpansOneToThePurchasesLeftAndThePriceTurnsRedPastTheHoldings) {
    VxShopData* row = AddShopRow(*dm, VxShopCategory::CONSUMABLE, 8, "pack", "다이아몬드", 300);
    row->m_adBuyLimit = 5;
    // The product gives the same item it costs, so the name, the description and the amount held
    // all belong to the diamond.
    row->m_goods = {{"다이아몬드", "", 10}};
    diamond->DescKey = "desc_diamond";
    dm->m_langItemTable.GetOrAdd(0).GetOrAdd(diamond->Code) = "Diamond";
    dm->m_langItemDescTable.GetOrAdd(0).GetOrAdd("desc_diamond") = "Shines.";
    VxLangMgr::Instance()->SetLanguage(0);
    VxMultiBuyWindow* window = Open(*row);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(window, "lab_item_name"), "Diamond") << "the goods of one purchase";
    EXPECT_EQ(Label(window, "labInfo"), "Shines.");
    // The count is 1 plus the slider value times the purchases left less one, rounded down. With 5
    // left, 0.74 x 4 = 2.96 gives 3 and 0.75 x 4 = 3 gives 4. Three cost 900 and can be paid from
    // 1,000; four cost 1,200 and turn the price red.
    const SliderCase cases[] = {{0.0f, "1 / 5", "300", false},   {0.5f, "3 / 5", "900", false},
                                {0.74f, "3 / 5", "900", false},  {0.75f, "4 / 5", "1,200", true},
                                {0.99f, "4 / 5", "1,200", true}, {1.0f, "5 / 5", "1,500", true}};
    ExpectSlider(window, cases);
    EXPECT_EQ(Label(window, "lab_have_count"), "1,000");
    window->UpdateWindow();
    EXPECT_FLOAT_EQ(VxUtil::FindChildComponent<engine::ui::Slider>(&window->gameObject(), "sld_use")->value(),
                    0.0f)
        << "a refresh returns the slider to one purchase";
    // Needed after the refresh: at one purchase the price would be 300, which the player can pay,
    // and the refusal below would not happen.
    Slide(window, 1.0f);

    VxTransactionQueue::Instance().ResetState();
    window->OnClickBuy({});  // 5 x 300 against 1,000 held
    EXPECT_EQ(BoxText(), "not enough");
    EXPECT_EQ(Sent(), "");
    EXPECT_NE(gui->MultiBuyWindow(), nullptr) << "the window stays open";

    Slide(window, 0.5f);
    window->OnClickBuy({});
    // Shop type 4, product 8 and the count 3 from the slider, for 900 diamonds.
    EXPECT_EQ(Sent(), "buy 4 8 3");
    Step(1);
    EXPECT_EQ(gui->MultiBuyWindow(), nullptr) << "closed after the purchase";
}

TEST_F(MultiBuyTest, APurchaseRecordLeavesTheRestAndARefusalClosesTheWindowUnsold) {
    VxShopData* row = AddShopRow(*dm, VxShopCategory::CONSUMABLE, 8, "pack", "다이아몬드", 1);
    // With a price of 1 the holdings never interfere, so only the limit and the cool-down decide.
    row->m_adBuyLimit = 5;
    Record(VxShopCategory::CONSUMABLE, 8, 2);
    VxMultiBuyWindow* window = Open(*row);
    ASSERT_NE(window, nullptr);
    Slide(window, 1.0f);
    // 5 allowed less 2 recorded; the label counts against what is left, not against the limit.
    EXPECT_EQ(Label(window, "labUseCount"), "3 / 3") << "three left";

    Record(VxShopCategory::CONSUMABLE, 8, 5);
    // The product runs out while its window is open, so handing it over again must end in the
    // notice and a closed window.
    window->SetShopData(*row);
    EXPECT_EQ(BoxText(), "sold out");
    Step(1);
    EXPECT_EQ(gui->MultiBuyWindow(), nullptr) << "a refused product closes the window";
    EXPECT_EQ(Sent(), "");

    // Only 1 of 5 is bought, so the limit cannot be the reason for closing; the 30 seconds of
    // cool-down are.
    Record(VxShopCategory::CONSUMABLE, 8, 1, 30);
    Open(*row);
    Step(1);
    EXPECT_EQ(gui->MultiBuyWindow(), nullptr) << "the cool-down refuses silently";
}

// The event special shop's twin: one purchase is the first goods entry for the first cost entry; the
// purchases left are the limit less the character's purchases of the product; the request buys from the
// repeatable event shop.
TEST_F(MultiBuyTest, TheEventTwinCountsTheCharactersPurchasesAndBuysFromTheRepeatShop) {
    VxItemData* coin = ItemRow(60, "이벤트 코인");
    coin->IconName = "icon_coin";
    Own(coin, 250);
    VxEventSpecialShopData row;
    row.m_idx = 12;
    row.m_buyLimit = 5;
    row.m_goods = {{"다이아몬드", 10}};
    row.m_costs = {{"이벤트 코인", 100}};
    // Replaces the character's whole list with one record. It counts for the row only if the event
    // id and the product, 12, both match.
    const auto bought = [this](std::int32_t count) {
        VxBuyRecordEventInfo record;
        record.m_secondId = 0;  // the row's event id
        record.m_value3 = 12;
        record.m_value4 = count;
        Character().SetBuyRecordEventInfos(std::vector<VxBuyRecordEventInfo>{record});
    };
    bought(2);
    gui->CreateMultiBuyEventWindow();
    VxMultiBuyEventWindow* window = gui->MultiBuyEventWindow();
    ASSERT_NE(window, nullptr);
    window->SetShopData(row);
    Step(1);
    // 5 allowed less 2 bought leaves 3, so the middle of the slider is 1 + 0.5 x 2 = 2. Three cost
    // 300 coins against 250 held, hence the red price.
    const SliderCase cases[] = {
        {0.0f, "1 / 3", "100", false}, {0.5f, "2 / 3", "200", false}, {1.0f, "3 / 3", "300", true}};
    ExpectSlider(window, cases);
    EXPECT_EQ(Label(window, "lab_have_count"), "250");
    auto* have = VxUtil::FindChildComponent<engine::ui::Sprite>(&window->gameObject(), "tex_have_icon");
    ASSERT_NE(have, nullptr);
    EXPECT_EQ(have->spriteName, "icon_coin") << "the paying goods";

    VxTransactionQueue::Instance().ResetState();
    // The slider still stands at the end from the last case, so this click asks for three.
    window->OnClickBuy({});  // 3 x 100 against 250 held
    EXPECT_EQ(BoxText(), "not enough");
    EXPECT_EQ(Sent(), "");
    Slide(window, 0.5f);
    window->OnClickBuy({});
    EXPECT_EQ(Sent(), "buy 13 12 2") << "EVENT_REPEAT, the product, the count";
    Step(1);
    EXPECT_EQ(gui->MultiBuyEventWindow(), nullptr) << "closed after the purchase";

    bought(5);
    // The first window is gone, so a new one is opened. With 5 of 5 bought it must refuse as soon
    // as it gets the row.
    gui->CreateMultiBuyEventWindow();
    ASSERT_NE(gui->MultiBuyEventWindow(), nullptr);
    gui->MultiBuyEventWindow()->SetShopData(row);
    EXPECT_EQ(BoxText(), "sold out");
    Step(1);
    EXPECT_EQ(gui->MultiBuyEventWindow(), nullptr) << "no purchase left closes the window";
}

}  // namespace
}  // namespace vx_test
