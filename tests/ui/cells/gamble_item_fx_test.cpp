// The drawn item reveal cell on the fake frame clock: the impact, sound and window shake by tier, the
// restart of a running reveal, the tier colour mark of drawn sub kinds and the count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cell_fixture.h"
#include "engine/object.h"
#include "presentation/sound_manager.h"
#include "ui/cells/gamble_item_fx.h"
#include "ui/cells/window_shake.h"
#include "ui/framework/gui.h"
#include "ui/windows/gamble_fifty_result_window.h"
#include "ui/windows/get_item_window.h"

namespace vx_test {
namespace {

// Seconds per frame. Checks fall after 3, 6 and 12 frames (0.06, 0.12 and 0.24 s), clear of the
// 0.1 s delays, so rounding of the summed time cannot tip them.
constexpr float kDt = 0.02f;

class GambleItemFxTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no sound expectation is
        // judged without a working manager.
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
    }
    // Frames of kDt with the sound manager ticked after each, as the application does.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Step(1, kDt);
            VxSoundManager::Instance()->Tick();
        }
    }
    // A null window and a window without a VxWindowShake both count as 0, so a baseline can be
    // read before anything has shaken.
    static int Shakes(VxWindow* window) {
        auto* shake = window ? window->gameObject().GetComponent<VxWindowShake>() : nullptr;
        return shake ? shake->ShakeCount() : 0;
    }
};

TEST_F(GambleItemFxTest, TheImpactSoundAndShakeGrowWithTheTier) {
    // Both result windows must exist before the first reveal, because the shake is expected on
    // each of them.
    gui->CreateGambleFiftyResultWindow();
    gui->CreateGetItemWindow();
    ASSERT_NE(gui->GambleFiftyResultWindow(), nullptr);
    ASSERT_NE(gui->GetItemWindow(), nullptr);
    struct Case {
        int tier;
        int impact;
        bool small, big;
        const char* sound;
        bool shakes;
    };
    // Impact levels start at tier 4 and stop at tier 7, with 6 and 7 sharing level 3; the tiers on
    // either side, 3 and 8, give level 0 with no effect, sound or shake. Levels 2 and 3 look and
    // sound alike here and differ in ImpactLevel.
    const Case cases[] = {
        {3, 0, false, false, nullptr, false},
        {4, 1, true, false, "sfx_behit_blade_04", false},
        {5, 2, false, true, "nsfx_Thunder_Storm_1", true},
        {6, 3, false, true, "nsfx_Thunder_Storm_1", true},
        {7, 3, false, true, "nsfx_Thunder_Storm_1", true},
        {8, 0, false, false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tier " + std::to_string(c.tier));
        // Tiers 5, 6 and 7 play the same sound, so the previous case's sound is stopped and ticked
        // away first; otherwise the count of 1 below could include it.
        VxSoundManager::Instance()->StopAllSound();
        Frames(3);
        const VxItemData* row = ItemRow(100 + c.tier, "tier" + std::to_string(c.tier), c.tier);
        auto* cell = CloneCell<VxGambleItemFx>(VxGambleItemFx::TEMPLATE);
        ASSERT_NE(cell, nullptr);
        cell->SetItemData(row, 0);
        EXPECT_EQ(cell->ImpactLevel(), c.impact);
        // ReadyFx hides the item part and StartFx shows it at once; the impact alone waits.
        cell->ReadyFx();
        EXPECT_FALSE(Active(cell, "item_info"));
        // The windows live through all cases and their counts add up, so each case compares with
        // its own baseline. At tier 7 the baseline is 2, from tiers 5 and 6, and 3 is expected.
        const int drawShakes = Shakes(gui->GambleFiftyResultWindow());
        const int gotShakes = Shakes(gui->GetItemWindow());
        cell->StartFx();
        EXPECT_TRUE(Active(cell, "item_info"));
        Frames(3);  // 0.06 s: still waiting
        EXPECT_FALSE(Active(cell, "fx_small_impact"));
        EXPECT_FALSE(Active(cell, "fx_big_impact"));
        Frames(3);  // 0.12 s: the impact
        EXPECT_EQ(Active(cell, "fx_small_impact"), c.small);
        EXPECT_EQ(Active(cell, "fx_big_impact"), c.big);
        EXPECT_EQ(Playing("sfx_behit_blade_04"),
                  c.sound && std::string(c.sound) == "sfx_behit_blade_04" ? 1u : 0u);
        EXPECT_EQ(Playing("nsfx_Thunder_Storm_1"),
                  c.sound && std::string(c.sound) == "nsfx_Thunder_Storm_1" ? 1u : 0u);
        EXPECT_EQ(Shakes(gui->GambleFiftyResultWindow()), drawShakes) << "the shake waits another 0.1 s";
        Frames(6);  // 0.24 s
        EXPECT_EQ(Shakes(gui->GambleFiftyResultWindow()), drawShakes + (c.shakes ? 1 : 0));
        EXPECT_EQ(Shakes(gui->GetItemWindow()), gotShakes + (c.shakes ? 1 : 0));
    }
}

TEST_F(GambleItemFxTest, StartingAgainRestartsTheRevealFromTheBeginning) {
    const VxItemData* row = ItemRow(1, "Blade", 4);
    auto* cell = CloneCell<VxGambleItemFx>(VxGambleItemFx::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->SetItemData(row, 0);
    cell->ReadyFx();
    cell->StartFx();
    // Four frames stop short of the impact. Had the first reveal kept running, its impact would be
    // visible at 0.14 s, since the tier test sees it by 0.12 s; an inactive effect there shows
    // that the second start replaced it.
    Frames(4);  // 0.08 s
    cell->StartFx();
    Frames(3);  // 0.14 s after the first start, 0.06 s after the second
    EXPECT_FALSE(Active(cell, "fx_small_impact")) << "the first reveal was stopped";
    Frames(3);
    EXPECT_TRUE(Active(cell, "fx_small_impact"));
    // One sound, not two: the stopped reveal must not play its impact later.
    EXPECT_EQ(Playing("sfx_behit_blade_04"), 1u);
}

TEST_F(GambleItemFxTest, TheTierMarkShowsForDrawnSubKindsAndTheCountFromOne) {
    // Both rows have tier 6, so the sub kind alone decides that the sword gets the colour mark and
    // the armour does not.
    VxItemData* sword = ItemRow(1, "Blade", 6);
    sword->SubKind = VxItemSubKind::SWORD;
    VxItemData* armour = ItemRow(2, "Plate", 6);
    armour->SubKind = VxItemSubKind::ARMOR;
    // Keyed by language 0 and item code 1. The cell is expected to show this text and not the
    // row's own name "Blade".
    dm->m_langItemTable.GetOrAdd(0).GetOrAdd(1) = "Blade of Dawn";
    VxLangMgr::Instance()->SetLanguage(0);
    auto* cell = CloneCell<VxGambleItemFx>(VxGambleItemFx::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->SetItemData(sword, 2);
    EXPECT_TRUE(Active(cell, "spr_tier_color"));
    EXPECT_EQ(Text(cell, "lab_item_name"), "Blade of Dawn");
    EXPECT_TRUE(Active(cell, "lab_item_count"));
    EXPECT_EQ(Text(cell, "lab_item_count"), "x 2");
    // The sprite number is one below the tier, so tier 6 uses number 5 for both background and
    // glow.
    EXPECT_EQ(SpriteName(cell, "spr_tier_bg"), "frame_slot_gradation_5");
    EXPECT_EQ(SpriteName(cell, "spr_tier_text"), "frame_slot_glow_5");
    // The same cell is filled again, so the mark and count left on by the sword have to be
    // switched off, not merely left unset.
    cell->SetItemData(armour, 0);
    EXPECT_FALSE(Active(cell, "spr_tier_color"));
    EXPECT_FALSE(Active(cell, "lab_item_count"));
    // A null row also resets the impact level, so a later StartFx cannot replay the reveal of the
    // item before it.
    cell->SetItemData(nullptr, 1);
    EXPECT_EQ(cell->ImpactLevel(), 0);
    cell->StartFx();
    EXPECT_FALSE(Active(cell, "item_info")) << "no row: nothing to reveal";
}

}  // namespace
}  // namespace vx_test
