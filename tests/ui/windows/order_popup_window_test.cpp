// The order popup window and its queue: item cells one per second with at most four shown and one
// chime per item cell, order messages after the queued items without a chime, gold as large-amount
// text, a simple message that cuts off the shown one, the board-less simple message, the game-master
// line only in the main scene, and every resource the window names present in content/.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/resource_manager.h"
#include "core/base/scene_manager.h"
#include "core/util/number_format.h"
#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/ui/sprite.h"
#include "guide/order_popup_system.h"
#include "net/client/net_notice.h"
#include "presentation/sound_manager.h"
#include "ui/windows/order_popup_window.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

constexpr float kTenth = 0.1f;  // frames of 0.1 s: ten make a second

class OrderPopupWindowTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        m_previousSound = VxOrderPopupWindow::Sound();
        VxOrderPopupWindow::Sound() = [this](const std::string& name) { sounds.push_back(name); };
        VxNumberFormat::UseKoreanUnits = false;
        AddRow(VxGameConstants::GOLD_CODE, "gold", VxEquipSlot::NOTUSE, 1);
        AddRow(3, "gem", VxEquipSlot::NOTUSE, 1);
        AddRow(1001, "sword", VxEquipSlot::WEAPON, 5);
        AddRow(1002, "ring", VxEquipSlot::ACCESSORY, 2);
        AddRow(1003, "armour", VxEquipSlot::ARMOR, 3);
    }
    void TearDown() override {
        VxOrderPopupWindow::Sound() = m_previousSound;
        WindowTest::TearDown();
    }
    static void AddRow(std::int32_t code, const std::string& name, VxEquipSlot slot, int tier) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = name;
        row->EquipSlot = slot;
        row->Tier = tier;
        row->IconName = "icon_" + name;
        VxDataManager::Instance()->ItemTables().m_itemDataTable.TryAdd(code, row);
    }
    VxOrderPopupSystem* Popups() { return VxOrderPopupSystem::Instance(); }
    VxOrderPopupWindow* Window() { return gui->OrderPopupWindow(); }
    std::vector<engine::GameObject*> Cells() { return Children(Child(Window(), "grid")); }
    int Chimes() const {
        int n = 0;
        for (const std::string& s : sounds) n += s == "sfx_chimes_magic_bell_ding_1";
        return n;
    }
    engine::ui::Sprite* Board(const char* name) {
        return VxUtil::FindChildComponent<engine::ui::Sprite>(&Window()->gameObject(), name);
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 10.0f + 0.5f), kTenth); }

    std::vector<std::string> sounds;

private:
    std::function<void(const std::string&)> m_previousSound;
};

TEST_F(OrderPopupWindowTest, TenGainsInOneFrameShowOneCellASecondAndNeverMoreThanFour) {
    for (int i = 0; i < 10; ++i) Popups()->AddItemInfo(3, 100 + i);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(gui->PushWindows().empty()) << "the popup window never blocks";
    // Expected cells and chimes after each whole second: one more each second, capped at four shown.
    const std::vector<std::pair<int, int>> timeline = {{1, 1}, {2, 2}, {3, 3}, {4, 4},  {4, 5},  {4, 6},
                                                       {4, 7}, {4, 8}, {4, 9}, {4, 10}, {4, 10}, {4, 10}};
    for (std::size_t second = 0; second < timeline.size(); ++second) {
        SCOPED_TRACE("second " + std::to_string(second));
        EXPECT_EQ(static_cast<int>(Cells().size()), timeline[second].first);
        EXPECT_EQ(Chimes(), timeline[second].second);
        Seconds(0.5f);
        EXPECT_EQ(Chimes(), timeline[second].second) << "nothing new within the second";
        Seconds(0.5f);
    }
    EXPECT_FALSE(Window()->IsOrderRunning()) << "the routine ends with the queue";
    // The newest cell is last: the tenth gain, "x 109".
    ASSERT_EQ(Cells().size(), 4u);
    EXPECT_EQ(Label(Cells().back(), "lab_count"), "x 109");
    EXPECT_EQ(Label(Cells().front(), "lab_count"), "x 106");
    // A gain after the routine ended starts it again at once.
    Popups()->AddItemInfo(3, 1);
    EXPECT_EQ(Chimes(), 11);
    EXPECT_TRUE(Window()->IsOrderRunning());
}

TEST_F(OrderPopupWindowTest, ItemCellsShowCountsAndTiersAndOrderMessagesWaitTheirTurnSilently) {
    Popups()->AddItemInfo(4, 123456);
    Popups()->AddItemInfo(3, 1234);
    Popups()->AddOrderMsg("Hero", "reached step 3", 1003);
    Popups()->AddItemInfo(1001, 1);
    Popups()->AddItemInfo(1002, 2);
    Popups()->AddItemInfo(1003, 3);
    Seconds(5.0f);
    std::vector<engine::GameObject*> cells = Cells();
    ASSERT_EQ(cells.size(), 4u) << "the first two were pushed out";
    EXPECT_EQ(Chimes(), 5) << "five item cells, the order message is silent";
    // cells: order message, sword, ring, armour.
    engine::GameObject* order = Child(cells[0], "pos_order");
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(order->activeSelf());
    EXPECT_FALSE(Child(cells[0], "pos_item")->activeSelf());
    EXPECT_EQ(Label(order, "lab_name"), "Hero");
    EXPECT_EQ(Label(order, "lab_msg"), "reached step 3");
    auto sprite = [](engine::GameObject* under, const char* name) {
        auto* s = VxUtil::FindChildComponent<engine::ui::Sprite>(under, name);
        return s ? s->spriteName : std::string("<none>");
    };
    EXPECT_EQ(sprite(order, "tex_icon"), "icon_armour");
    EXPECT_EQ(sprite(order, "spr_tier"), VxItemData::GetTierGradationSprite(3));
    EXPECT_TRUE(Child(order, "spr_tier")->activeSelf()) << "an order message shows the tier for any slot";
    struct Case {
        std::size_t cell;
        bool tiered;
        int tier;
        const char* count;
    };
    for (const Case& c : {Case{1, true, 5, "x 1"}, Case{2, true, 2, "x 2"}, Case{3, false, 3, "x 3"}}) {
        SCOPED_TRACE(c.cell);
        engine::GameObject* item = Child(cells[c.cell], "pos_item");
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->activeSelf());
        EXPECT_FALSE(Child(cells[c.cell], "pos_order")->activeSelf());
        EXPECT_EQ(Child(item, "spr_tier")->activeSelf(), c.tiered);
        EXPECT_EQ(Child(item, "spr_tier_text")->activeSelf(), c.tiered);
        if (c.tiered) {
            EXPECT_EQ(sprite(item, "spr_tier"), VxItemData::GetTierGradationSprite(c.tier));
            EXPECT_EQ(sprite(item, "spr_tier_text"), VxItemData::GetTierGlowSprite(c.tier));
        }
        EXPECT_EQ(Label(item, "lab_count"), c.count);
    }
}

TEST_F(OrderPopupWindowTest, GoldUsesTheLargeAmountTextAndOtherItemsGroupTheirDigits) {
    Popups()->AddItemInfo(4, 123456);
    Popups()->AddItemInfo(3, 1234);
    Popups()->AddItemInfo(999999, 5);  // no ITEM row: skipped without a cell
    Popups()->AddItemInfo(3, 7);
    Seconds(3.0f);
    std::vector<engine::GameObject*> cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(Label(Child(cells[0], "pos_item"), "lab_count"), "x 12a3,456");
    EXPECT_EQ(Label(Child(cells[1], "pos_item"), "lab_count"), "x 1,234");
    EXPECT_EQ(Label(Child(cells[2], "pos_item"), "lab_count"), "x 7");
    EXPECT_EQ(Window()->OrderQueueSize(), 0u);
}

TEST_F(OrderPopupWindowTest, ASecondSimpleMessageCutsTheFirstAndRunsItsOwnFullTimeline) {
    Popups()->AddSimpleMessage("Notice", "first", true);
    ASSERT_NE(Window(), nullptr);
    engine::ui::Sprite* board = Board("pos_simple_msg");
    ASSERT_NE(board, nullptr);
    Seconds(1.0f);  // faded in, holding
    EXPECT_FLOAT_EQ(board->alpha(), 1.0f);
    EXPECT_EQ(Label(Window(), "lab_msg"), "[C5B8A4]first");
    EXPECT_TRUE(board->enabled());

    Popups()->AddSimpleMessage("Notice", "second", false);
    Step(1, kTenth);  // the routine's first frame: the entry is taken, one fade step
    EXPECT_EQ(Label(Window(), "lab_caption"), "Notice");
    EXPECT_EQ(Label(Window(), "lab_msg"), "[C5B8A4]second");
    EXPECT_NEAR(board->alpha(), 0.4f, 1e-4f) << "the fade in starts again";
    EXPECT_FALSE(board->enabled()) << "without the board only the labels are drawn";
    // The first message would have faded out 2 s after its fade in; the second one still holds.
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(board->alpha(), 1.0f);
    Seconds(1.0f);  // 2 s hold ends, fade out of 0.5 s
    EXPECT_FLOAT_EQ(board->alpha(), 0.0f);
    EXPECT_TRUE(board->gameObject().activeSelf()) << "it stays active, fully transparent";
}

TEST_F(OrderPopupWindowTest, AGameMasterLineIsShownOnlyInTheMainScene) {
    StartTitleUpToTheAgent();
    Popups()->AddGmMessage("outside");
    EXPECT_EQ(Window(), nullptr) << "dropped in the title scene, not kept";
    scenes->ChangeScene(VxSceneType::MASTER, false);
    ASSERT_GE(RunUntil([&] { return !scenes->IsTransitionScene(); }, 600), 0);
    ASSERT_EQ(scenes->GetCurrentSceneType(), VxSceneType::MASTER);
    Popups()->AddGmMessage("maintenance at noon");
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Label(Window(), "lab_gm_msg"), "maintenance at noon") << "operator lines keep their text";
    engine::ui::Sprite* board = Board("pos_gm_msg");
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->gameObject().activeSelf());
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(board->alpha(), 1.0f);
    Popups()->AddGmMessage("second line");  // restarts from the fade in
    Step(1, kTenth);
    EXPECT_NEAR(board->alpha(), 0.4f, 1e-4f);
    EXPECT_EQ(Label(Window(), "lab_gm_msg"), "second line");
}

TEST_F(OrderPopupWindowTest, TheNetworkClientsConfirmationsReachTheSimpleBoard) {
    SetText(6, "Notice");
    VxNetNotice::ShowSimpleMessage("boasted");
    ASSERT_NE(Window(), nullptr);
    Step(1, kTenth);
    EXPECT_EQ(Label(Window(), "lab_caption"), "Notice");
    EXPECT_EQ(Label(Window(), "lab_msg"), "[C5B8A4]boasted");
    EXPECT_TRUE(Board("pos_simple_msg")->enabled()) << "with the board picture";
}

TEST_F(OrderPopupWindowTest, EveryResourceTheWindowNamesIsInTheContentFolder) {
    for (std::string_view path : VxOrderPopupWindow::GUI_RESOURCES) {
        engine::GameObject* obj = VxResourceManager::Instance()->GetClone(path);
        EXPECT_NE(obj, nullptr) << path;
    }
    for (std::string_view name : VxOrderPopupWindow::SOUND_RESOURCES) {
        auto clip = VxSoundManager::Instance()->GetResource("sound/fx/" + std::string(name));
        EXPECT_NE(clip, nullptr) << name;
    }
}

}  // namespace
}  // namespace vx_test
