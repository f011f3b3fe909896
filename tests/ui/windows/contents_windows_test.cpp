// The content windows beside the lobbies, on the game's templates: the supply-depot window (collect sends
// the leave only when something was gathered; 90,061 s in the day form), the paged help windows (page 1
// with the left arrow hidden, the last page with the right arrow hidden, four arcade pages and three of
// the others), and the result window's gains (charms left out).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/ui/sprite.h"
#include "model/game_info.h"
#include "net/client/host_transactions.h"
#include "net/messages/dungeon_type.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/windows/auto_hunt_window.h"
#include "ui/windows/contents_result_window.h"
#include "ui/windows/help_arcade_window.h"
#include "ui/windows/help_flash_window.h"
#include "ui/windows/help_tower_window.h"
#include "ui/windows/help_world_boss_window.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

class ContentsWindowsTest : public WindowTest {
protected:
    static std::size_t SupplyLeaves() {
        std::size_t n = 0;
        for (VxTxnDungeonLeave* t : Queued<VxTxnDungeonLeave>())
            if (t->RequestFor(1).m_resultInfo.m_dungeonType == static_cast<std::uint16_t>(VxDungeonType::SUPPLY_DEPOT))
                ++n;
        return n;
    }
};

TEST_F(ContentsWindowsTest, CollectSendsTheLeaveOnlyWhenSomethingWasGathered) {
    AddItemRow(*VxDataManager::Instance(), 301, "stone");
    struct Case {
        const char* name;
        std::int64_t exp;
        bool item;
        bool currency;
        std::size_t leaves;
        bool stillOpen;
    };
    const Case cases[] = {
        {"nothing gathered", 0, false, false, 0, false},
        {"experience only", 250, false, false, 1, true},
        {"an item", 0, true, false, 1, true},
        {"a currency", 0, false, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxGameInfo* game = VxGameInfo::Instance();
        game->ClearAutoHuntingItem();
        VxAutoHuntItemInfo exp;
        exp.m_key.m_itemCode = 5;  // the experience code
        exp.m_amount = c.exp;
        game->AddAutoHuntingRewardItem(exp);
        if (c.item) {
            VxAutoHuntItemInfo item;
            item.m_key.m_itemCode = 301;
            item.m_amount = 4;
            game->AddAutoHuntingRewardItem(item);
        }
        if (c.currency) {
            VxAutoHuntCurrencyInfo currency;
            currency.m_currency.m_key.m_uniqueId = 77;
            currency.m_currency.m_key.m_itemCode = 301;
            currency.m_amountText = "12";
            game->AddAutoHuntingRewardVirtualCurrency(currency);
        }
        VxTransactionQueue::Instance().ResetState();
        gui->CreateAutoHuntWindow();
        VxAutoHuntWindow* window = gui->AutoHuntWindow();
        ASSERT_NE(window, nullptr);
        window->UpdateWindow();
        EXPECT_EQ(Children(Child(window, "grid_items")).size(), (c.item ? 1u : 0u) + (c.currency ? 1u : 0u));
        EXPECT_EQ(Label(window, "lab_exp"), "+ " + std::to_string(c.exp));
        SendClick(Child(window, "btn_get"));
        Step(1);
        EXPECT_EQ(SupplyLeaves(), c.leaves);
        // With a leave sent the window waits for its answer, which closes it.
        EXPECT_EQ(gui->AutoHuntWindow() != nullptr, c.stillOpen);
        if (gui->AutoHuntWindow()) gui->PopWindow(typeid(VxAutoHuntWindow));
    }
}

TEST_F(ContentsWindowsTest, TheHuntingTimeShowsAClockUnderADayAndTheDayFormFromADay) {
    SetText(400, "{0}d {1}h {2}m {3}s");
    gui->CreateAutoHuntWindow();
    VxAutoHuntWindow* window = gui->AutoHuntWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {{3725, "01:02:05"}, {86399, "23:59:59"}, {90061, "1d 1h 1m 1s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        window->SetHuntingTime(c.seconds);
        EXPECT_EQ(Label(window, "lab_hunting_time"), c.text);
    }
}

TEST_F(ContentsWindowsTest, HelpWindowsPageBetweenTheirFirstAndLastPage) {
    struct Case {
        const char* name;
        VxHelpPageWindow* (*open)(VxGui&);
        int pages;
        std::string_view firstText;
    };
    const Case cases[] = {
        {"arcade", [](VxGui& g) -> VxHelpPageWindow* { g.CreateHelpArcadeWindow(); return g.HelpArcadeWindow(); }, 4,
         VxHelpArcadeWindow::PAGES[0]},
        {"flash", [](VxGui& g) -> VxHelpPageWindow* { g.CreateHelpFlashWindow(); return g.HelpFlashWindow(); }, 3,
         VxHelpFlashWindow::PAGES[0]},
        {"tower", [](VxGui& g) -> VxHelpPageWindow* { g.CreateHelpTowerWindow(); return g.HelpTowerWindow(); }, 3,
         VxHelpTowerWindow::PAGES[0]},
        {"world boss",
         [](VxGui& g) -> VxHelpPageWindow* { g.CreateHelpWorldBossWindow(); return g.HelpWorldBossWindow(); }, 3,
         VxHelpWorldBossWindow::PAGES[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VxHelpPageWindow* window = c.open(*gui);
        ASSERT_NE(window, nullptr);
        engine::GameObject* left = Child(window, "btn_left");
        engine::GameObject* right = Child(window, "btn_right");
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(window->Page(), 1);
        EXPECT_EQ(window->LastPage(), c.pages);
        EXPECT_FALSE(left->activeSelf()) << "page 1 has no way back";
        EXPECT_TRUE(right->activeSelf());
        EXPECT_EQ(Label(window, "lab_help"), c.firstText);
        auto* image = VxUtil::FindChildComponent<engine::ui::Texture>(&window->gameObject(), "tex_img");
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->mainTexture, nullptr) << "the first page's picture is in the content";
        for (int page = 2; page <= c.pages + 1; ++page) window->OnClickNext();  // one press past the end
        EXPECT_EQ(window->Page(), c.pages) << "stays on the last page";
        EXPECT_TRUE(left->activeSelf());
        EXPECT_FALSE(right->activeSelf());
        EXPECT_NE(image->mainTexture, nullptr);
        for (int page = 0; page < c.pages + 1; ++page) window->OnClickPrev();
        EXPECT_EQ(window->Page(), 1);
        EXPECT_FALSE(left->activeSelf());
        window->Close();
        Step(1);
    }
}

TEST_F(ContentsWindowsTest, TheResultShowsItsBannerAndTheGainsWithoutCharms) {
    VxDataManager& dm = *VxDataManager::Instance();
    AddItemRow(dm, 501, "stone")->Kind = VxItemKind::CONSUMABLE;
    AddItemRow(dm, 502, "charm")->Kind = VxItemKind::CHARM;
    AddItemRow(dm, 503, "ring")->Kind = VxItemKind::ACCESSORY;
    const auto gain = [](std::int32_t code, std::int64_t amount) {
        VxGainedItemInfo item;
        item.m_itemCode = code;
        item.m_amount = amount;
        return item;
    };
    struct Case {
        const char* name;
        std::vector<VxGainedItemInfo> gains;
        bool success;
        std::vector<std::int32_t> shown;
    };
    const Case cases[] = {
        {"won", {gain(501, 3), gain(502, 1), gain(503, 1)}, true, {501, 503}},
        {"only charms", {gain(502, 1), gain(502, 2)}, true, {}},
        {"lost", {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gui->CreateContentsResultWindow();
        VxContentsResultWindow* window = gui->ContentsResultWindow();
        ASSERT_NE(window, nullptr);
        window->SetGetItems(c.gains);
        window->SetResultText(c.success);
        EXPECT_EQ(Child(window, "spr_victory")->activeSelf(), c.success);
        EXPECT_EQ(Child(window, "spr_defeat")->activeSelf(), !c.success);
        std::vector<std::int32_t> shown;
        for (engine::GameObject* cell : Children(window->RewardGrid())) {
            auto* reward = cell->GetComponent<VxCellItemReward>();
            ASSERT_NE(reward, nullptr);
            ASSERT_NE(reward->ItemData(), nullptr);
            shown.push_back(reward->ItemData()->Code);
        }
        EXPECT_EQ(shown, c.shown);
        window->SetIsQuickClear(true);  // closed without a stage request
        window->Close();
        Step(1);
    }
}

}  // namespace
}  // namespace vx_test
