// The draws as a player makes them, the real client against the test peer on 127.0.0.1: the shop tab's
// draw page, a ten-draw paid with diamonds, its result window, and the drawn items in the inventory; a
// holy summon from the character tab shows its level gain on the holy slot instead of a result window.
#include <gtest/gtest.h>

#include <memory>

#include "../../support/gamble_peer.h"
#include "../../support/item_peer.h"
#include "client_flow_fixture.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "ui/cells/cell_holy_slot.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/gamble_fifty_result_window.h"

namespace vxflow {
namespace {

constexpr std::uint64_t kDiamondUid = 80001;
constexpr std::uint32_t kDiamondCode = 3;
constexpr std::uint32_t kDrawnCode = 1001;  // a common katana
constexpr std::uint32_t kSecondCode = 1002;
constexpr std::uint32_t kHolyCode = 4001;  // the first tier's holy item

class GambleFlowTest : public StandbyToMasterTest {
protected:
    void LogInToMaster(std::int64_t diamonds) {
        VxGambleScriptOptions gamble;
        gamble.unitPrice = 50;  // the content's weapon diamond draw
        gamble.bundlePrice = 1500;
        gamble.drawCodes = {kDrawnCode, kDrawnCode, kSecondCode};
        LogInToMaster(diamonds, gamble);
    }
    void LogInToMaster(std::int64_t diamonds, VxGambleScriptOptions gamble) {
        gamble.cost = VxTestItem(kDiamondUid, kDiamondCode, diamonds);
        m_hostPart = [gamble](VxTestPeer::Script next) { return VxGambleScript(gamble, std::move(next)); };
        VxItemScriptOptions items;
        items.items = {gamble.cost};
        ASSERT_NO_FATAL_FAILURE(LogInToStandby({}, items));
        ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER); }));
        ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_READY); }));
    }
    static VxCharacterInfo* Character() { return VxMy::Instance()->CharacterInfo(); }
    static double Owned(std::uint32_t code) {
        const auto item = Character() ? Character()->GetItemByCode(static_cast<std::int32_t>(code)) : nullptr;
        return item ? item->GetConfirmedAmount() : 0.0;
    }
};

TEST_F(GambleFlowTest, ATenDrawFromTheShopTabShowsItsResultAndTheDrawnItemsReachTheInventory) {
    ASSERT_NO_FATAL_FAILURE(LogInToMaster(1000));
    ASSERT_DOUBLE_EQ(Owned(kDiamondCode), 1000);
    ASSERT_TRUE(ClickWhenTouchable("MENU_SHOP"));
    VxMasterWindow* master = VxGui::Instance()->MasterWindow();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->ShopCategory(), VxShopCategory::UNKNWON) << "the draw page first";
    EXPECT_FALSE(HostSent(VxHostMsgId::C2HS_SHOP_ENTER)) << "the draw page asks nothing";
    ASSERT_TRUE(ClickWhenTouchable("btn_gamble_small"));
    ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_GAMBLE_ITEM); }));
    const auto sent = HostBody<VxPkt_C2HS_GAMBLE_ITEM>(VxHostMsgId::C2HS_GAMBLE_ITEM);
    EXPECT_EQ(sent.m_gambleKind, static_cast<std::uint32_t>(VxGambleKind::GAMBLE_WEAPON_DIAMOND));
    EXPECT_EQ(sent.m_count, 10);

    VxGui* gui = VxGui::Instance();
    ASSERT_TRUE(Pump([gui] { return gui->GambleFiftyResultWindow() != nullptr; })) << "no draw result window";
    VxGambleFiftyResultWindow* result = gui->GambleFiftyResultWindow();
    EXPECT_EQ(result->Count(), 10);
    EXPECT_FALSE(result->IsLargeLayout());
    EXPECT_EQ(VxGameInfo::Instance()->GambleGetItems().size(), 10u);
    EXPECT_DOUBLE_EQ(Owned(kDrawnCode), 2);
    EXPECT_DOUBLE_EQ(Owned(kSecondCode), 8);
    EXPECT_DOUBLE_EQ(Owned(kDiamondCode), 500);
    EXPECT_TRUE(master->ShopTab().gambleButtons->activeSelf()) << "the answer shows the draw buttons again";

    // The reveal ends with the draw-again offer at the same kind and count; the player draws again.
    ASSERT_TRUE(ClickWhenTouchable("btn_again"));
    ASSERT_TRUE(Pump([this] { return HostFrames(VxHostMsgId::C2HS_GAMBLE_ITEM).size() == 2; }));
    ASSERT_TRUE(Pump([] { return Owned(kDiamondCode) == 0; }));
    ASSERT_TRUE(Pump([] { return Owned(kSecondCode) == 18; }));
    // Nothing is left to pay with: a third draw is refused before it is sent.
    const std::int32_t boxes = gui->MsgBoxCount();
    ASSERT_TRUE(ClickWhenTouchable("btn_again"));
    for (int i = 0; i < 10; ++i) Step(1);
    EXPECT_EQ(HostFrames(VxHostMsgId::C2HS_GAMBLE_ITEM).size(), 2u);
    EXPECT_EQ(gui->MsgBoxCount(), boxes + 1) << "box 32";
    gui->PopWindow();  // the box's OK
    ASSERT_TRUE(ClickWhenTouchable("btn_confirm"));
    ASSERT_TRUE(Pump([gui] { return gui->GambleFiftyResultWindow() == nullptr; }));
}

TEST_F(GambleFlowTest, AHolySummonShowsItsLevelGainOnTheHolySlotAndOpensNoResultWindow) {
    VxGambleScriptOptions holy;
    holy.unitPrice = 100;  // the content's first-tier holy diamond draw
    holy.bundlePrice = 3000;
    holy.drawCodes = {kHolyCode};
    ASSERT_NO_FATAL_FAILURE(LogInToMaster(1000, holy));
    ASSERT_TRUE(ClickWhenTouchable("MENU_CHARACTER"));
    ASSERT_TRUE(ClickWhenTouchable("HOLY"));
    ASSERT_TRUE(ClickWhenTouchable("btn_summon_holy"));
    ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_GAMBLE_ITEM); }));
    const auto sent = HostBody<VxPkt_C2HS_GAMBLE_ITEM>(VxHostMsgId::C2HS_GAMBLE_ITEM);
    EXPECT_EQ(sent.m_gambleKind, static_cast<std::uint32_t>(VxGambleKind::GAMBLE_HOLY_DIAMOND));
    EXPECT_EQ(sent.m_count, 1);

    ASSERT_TRUE(Pump([] { return Owned(kHolyCode) == 1; })) << "the summoned holy item did not arrive";
    VxMasterWindow* master = VxGui::Instance()->MasterWindow();
    ASSERT_NE(master, nullptr);
    const auto& shown = master->CharacterTab().shownHolySlots;
    const auto cell = shown.find(static_cast<std::int32_t>(kHolyCode));
    ASSERT_NE(cell, shown.end());
    ASSERT_TRUE(cell->second);
    engine::GameObject* gain = VxUtil::FindChild(&cell->second->gameObject(), "vfx_levelup", true);
    ASSERT_NE(gain, nullptr);
    // The item may arrive a frame before the draw's answer, which shows the gain.
    ASSERT_TRUE(Pump([gain] { return gain->activeSelf(); })) << "the slot shows what the summon added";
    auto* label = VxUtil::FindChildComponent<engine::ui::Label>(&cell->second->gameObject(), "vfx_levelup");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "+ Lv.1");
    EXPECT_EQ(VxGui::Instance()->GambleFiftyResultWindow(), nullptr) << "a holy summon opens no draw result";
    EXPECT_TRUE(VxGameInfo::Instance()->GambleGetItems().empty());
}

}  // namespace
}  // namespace vxflow
