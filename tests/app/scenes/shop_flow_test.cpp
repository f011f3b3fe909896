// Buying in the shop against the test peer on 127.0.0.1: the held hunter logs in to the main scene,
// opens the shop, enters the GEM page (the server's on-sale list fills it), buys a product with gold
// and receives its diamonds; then enters the advertisement page, watches a rewarded advertisement
// through the platform stand-in and receives the product the reward buys.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../model/shop_rows.h"
#include "../../support/shop_peer.h"
#include "client_flow_fixture.h"
#include "data/reader/constants.h"
#include "engine/platform/services.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "ui/cells/cell_product.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/shop_window.h"

namespace {

using vxflow::StandbyToMasterTest;

constexpr std::int32_t kGem = 2;
constexpr std::int32_t kAd = 5;
constexpr std::int32_t kGemPack = 901;
constexpr std::int32_t kAdPack = 902;

class ShopFlowTest : public StandbyToMasterTest {
protected:
    static VxGui* Gui() { return VxGui::Exists() ? VxGui::Instance() : nullptr; }
    static double Held(std::int32_t code) {
        VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
        return character ? character->GetAmountByCode(code) : -1;
    }
    // The only product cell the shop window shows, once it shows one of that product.
    static VxCellProduct* ShownCell(std::int32_t product) {
        VxShopWindow* shop = Gui() ? Gui()->ShopWindow() : nullptr;
        engine::GameObject* grid = shop ? shop->Grid() : nullptr;
        for (std::size_t i = 0; grid && i < grid->transform().childCount(); ++i) {
            engine::GameObject& cell = grid->transform().GetChild(i)->gameObject();
            auto* product_ = cell.GetComponent<VxCellProduct>();
            if (!cell.IsPendingDestroy() && product_ && product_->ShopData() &&
                product_->ShopData()->m_idx == product)
                return product_;
        }
        return nullptr;
    }
    // OK of the top message box.
    void PressBoxOk() {
        std::vector<VxWindow*> pushed = Gui()->PushWindows();
        ASSERT_FALSE(pushed.empty()) << "no box";
        engine::GameObject* ok = VxUtil::FindChild(
            VxUtil::FindChild(&pushed.back()->gameObject(), "pos_ok_cancel", true), "btn_ok", true);
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(SendClick(ok));
    }
    void Buy(std::int32_t product) {
        VxCellProduct* cell = nullptr;
        ASSERT_TRUE(Pump([&] { return (cell = ShownCell(product)) != nullptr; }))
            << "the page never showed the product";
        engine::GameObject* button = VxUtil::FindChild(&cell->gameObject(), "buy_product", true);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(SendClick(button));
        ASSERT_NO_FATAL_FAILURE(PressBoxOk());
    }
};

TEST_F(ShopFlowTest, AProductIsBoughtAndDeliveredAndAnAdvertisementIsWatchedForItsReward) {
    auto record = std::make_shared<VxShopPeerRecord>();
    VxShopScriptOptions shop;
    shop.record = record;
    shop.items = {VxTestItem(1, VxGameConstants::GOLD_CODE, 5000)};
    shop.products = {{kGem,
                      kGemPack,
                      static_cast<std::uint32_t>(VxGameConstants::GOLD_CODE),
                      100,
                      0,
                      {VxTestGain(0, VxGameConstants::DIAMOND_CODE, 50)}},
                     {kAd, kAdPack, 0, 0, 3, {VxTestGain(0, VxGameConstants::DIAMOND_CODE, 5)}}};
    m_hostPart = [shop](VxTestPeer::Script next) { return VxShopScript(shop, std::move(next)); };
    VxItemScriptOptions items;
    items.items = shop.items;
    ASSERT_NO_FATAL_FAILURE(LogInToStandby(VxDungeonScriptOptions{}, items));
    ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER) && Gui() && Gui()->MasterWindow(); }));
    ASSERT_TRUE(Pump([] { return Held(VxGameConstants::GOLD_CODE) == 5000; }))
        << "the select pushes the gold";

    // The two products as the shop tables would hold them.
    VxDataManager& data = *VxDataManager::Instance();
    vx_test::AddShopRow(data, VxShopCategory::GEM, kGemPack, "gem_pack", VxMy::GOODS_GOLD, 100)->m_goods = {
        {VxMy::GOODS_DIAMOND, "", 50}};
    VxShopData* adRow =
        vx_test::AddShopRow(data, VxShopCategory::AD, kAdPack, "ad_pack", VxMy::GOODS_AD_TICKET, 1);
    adRow->m_goods = {{VxMy::GOODS_DIAMOND, "", 5}};
    adRow->m_adBuyLimit = 3;
    const double diamonds = Held(VxGameConstants::DIAMOND_CODE);

    // The GEM page: the toggle asks the server, whose on-sale list fills the grid; the confirmed buy.
    Gui()->CreateShopWindow();
    ASSERT_NE(Gui()->ShopWindow(), nullptr);
    ASSERT_TRUE(ClickWhenTouchable("GEM"));
    ASSERT_NO_FATAL_FAILURE(Buy(kGemPack));
    ASSERT_TRUE(Pump([&] { return Held(VxGameConstants::DIAMOND_CODE) == diamonds + 50; }))
        << "the diamonds never arrived";
    EXPECT_EQ(Held(VxGameConstants::GOLD_CODE), 4900);
    const VxPkt_C2HS_SHOP_BUY bought = HostBody<VxPkt_C2HS_SHOP_BUY>(VxHostMsgId::C2HS_SHOP_BUY);
    EXPECT_EQ(bought.m_shopType, kGem);
    EXPECT_EQ(bought.m_shopIndex, static_cast<std::uint32_t>(kGemPack));
    EXPECT_EQ(bought.m_count, 1);

    // The advertisement page: the request is granted, the advertisement plays, its reward buys.
    engine::platform::Services::Current()->ClearCalls();
    ASSERT_TRUE(ClickWhenTouchable("AD"));
    ASSERT_NO_FATAL_FAILURE(Buy(kAdPack));
    ASSERT_TRUE(Pump([&] { return Held(VxGameConstants::DIAMOND_CODE) == diamonds + 55; }))
        << "the advertisement's product never arrived";
    const std::vector<std::string> calls = engine::platform::Services::Current()->CallNames();
    EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                           [](const std::string& c) { return c.rfind("RewardedAd.Show", 0) == 0; }),
              calls.end())
        << "an advertisement was shown";
    {
        std::lock_guard lock(record->mutex);
        EXPECT_EQ(record->entered, (std::vector<std::int32_t>{kGem, kAd}));
        EXPECT_EQ(record->adRequests, std::vector<std::int32_t>{kAdPack});
        EXPECT_EQ(record->buys,
                  (std::vector<std::vector<std::int32_t>>{{kGem, kGemPack, 1}, {kAd, kAdPack, 1}}));
    }
    ASSERT_TRUE(Pump([] {
        VxGameInfo* game = VxGameInfo::Instance();
        const VxBuyRecordAd* r = game->GetBuyRecordAD(VxShopCategory::AD, kAdPack);
        return r && r->m_count == 1;
    })) << "the server's purchase record reached the game state";
}

}  // namespace
