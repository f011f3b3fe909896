// The draw result window, the gained items window and the draw chance window on their real templates,
// and the draw answers' handlers: layouts and prices, the automatic loops and where they stop, the
// sound kept while a draw result is open, the chance rounding, the bound on a draw's expansion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../main/gamble_rows.h"
#include "../main/master_window_fixture.h"
#include "app/handling/gamble_draws.h"
#include "app/handling/host_handlers.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "data/tables/replacement_tables.h"
#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "model/game_info.h"
#include "net/client/host_transactions.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_gamble_box.h"
#include "ui/cells/cell_gamble_info.h"
#include "ui/cells/gamble_item_fx.h"
#include "ui/windows/gamble_chance_window.h"
#include "ui/windows/gamble_fifty_result_window.h"
#include "ui/windows/gamble_resources.h"
#include "ui/windows/get_item_window.h"
#include "wire/messages/bodies.h"

namespace vx_test {
namespace {

using K = VxGambleKind;
using L = VxGambleListKind;
using G = VxGambleGroupKind;

// Names both the item row and the currency of the gamble rows in SetUp, which ties the owned
// amount to the prices.
constexpr const char* kDiamond = "다이아몬드";
// Seconds per simulated frame, so fifty steps make one second. The waits in the tests are counted
// in these steps.
constexpr float kDt = 0.02f;

// Fixture for the draw tests. Drawn fills the pending item list in the game info, SetGambleInfo
// makes the result window take it over, and UpdateFiftyGamble follows to bring price, labels and
// reveal up to date. Frames then lets the timed reveal and the automatic loop run, and Draws tells
// how many draw requests came out. The pending list lives in a singleton, so it is emptied on both
// sides of each test.
class DrawWindowsTest : public MasterWindowTest {
protected:
    void SetUp() override {
        MasterWindowTest::SetUp();
        // A failed assertion here leaves SetUp at once with game still null, which is why TearDown
        // checks the pointer.
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
        diamondRow = Row(3, kDiamond, "icon_item_3");
        sword = Row(1001, "sword");
        AddGambleRow(*dm, K::GAMBLE_WEAPON_AD, L::WEAPON, "광고 티켓", 1, 0, 5);
        // The two numbers after the currency are the price of one draw and the price of the
        // bundle: 50 and 1500 here.
        AddGambleRow(*dm, K::GAMBLE_WEAPON_DIAMOND, L::WEAPON, kDiamond, 50, 1500);
        AddGambleRow(*dm, K::GAMBLE_SKILL_DIAMOND, L::SKILL, kDiamond, 60, 1800, 0, G::GAMBLE_GROUP_SKILL);
        AddGambleRow(*dm, K::GAMBLE_HOLY_DIAMOND, L::HOLY, kDiamond, 100, 3000, 0, G::GAMBLE_GROUP_HOLY);
        SetText(VxGambleFiftyResultWindow::TEXT_NO_COST, "no cost");
        SetText(VxGetItemWindow::TEXT_AGAIN_COUNT, "again {0}");
        game = VxGameInfo::Instance();
        game->ClearGambleGetItem();
    }
    void TearDown() override {
        if (game) game->ClearGambleGetItem();
        MasterWindowTest::TearDown();
    }
    // Replaces the pending list with n entries of one sword each. The window takes its draw count
    // from this list, so call it before SetGambleInfo.
    void Drawn(int n) {
        game->ClearGambleGetItem();
        VxGainedItemInfo item;
        item.m_itemCode = sword->Code;
        item.m_amount = 1;
        for (int i = 0; i < n; ++i) game->AddGambleGetItem(item);
    }
    // Creates the window on the first call and hands back the open one afterwards, so a test can
    // ask for it repeatedly.
    VxGambleFiftyResultWindow* Result() {
        if (!gui->GambleFiftyResultWindow()) gui->CreateGambleFiftyResultWindow();
        return gui->GambleFiftyResultWindow();
    }
    // Rounds up to whole frames: 0.05 s takes three steps, at 0, 0.02 and 0.04. Adding floats can
    // cost one step more, so the tests keep a margin around each time limit instead of aiming at
    // an exact frame.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += kDt) Step(1, kDt);
    }
    // A missing child counts as off, the same as an inactive one.
    static bool On(VxWindow* w, const char* name) {
        engine::GameObject* obj = Child(w, name);
        return obj && obj->activeSelf();
    }
    // Null when the child is missing or has no Toggle. The tests use the result directly, so the
    // name has to exist on the template.
    static engine::ui::Toggle* Toggle(VxWindow* w, const char* name) {
        engine::GameObject* obj = Child(w, name);
        return obj ? obj->GetComponent<engine::ui::Toggle>() : nullptr;
    }
    // Counts everything queued since the queue was last reset, so the number adds up over a test.
    static std::size_t Draws() { return Queued<VxTxnGambleItem>().size(); }

    VxGameInfo* game = nullptr;
    const VxItemData* diamondRow = nullptr;
    const VxItemData* sword = nullptr;
};

TEST_F(DrawWindowsTest, FortyNineItemsUseTheSmallLayoutFiftyTheLargeAndADifferentCountRebuildsTheCells) {
    VxGambleFiftyResultWindow* w = Result();
    ASSERT_NE(w, nullptr);
    Drawn(49);
    w->SetGambleInfo(K::GAMBLE_WEAPON_DIAMOND);
    // 49 is the last count on the small layout and 50 the first on the large one, so the two calls
    // pin the limit from both sides.
    EXPECT_FALSE(w->IsLargeLayout());
    EXPECT_TRUE(On(w, "gamble_10"));
    EXPECT_FALSE(On(w, "gamble_50"));
    EXPECT_EQ(Children(Child(w, "grid_10")).size(), 49u);
    Drawn(50);
    w->SetGambleInfo(K::GAMBLE_WEAPON_DIAMOND);
    EXPECT_TRUE(w->IsLargeLayout());
    EXPECT_TRUE(On(w, "gamble_50"));
    Step(1);
    EXPECT_EQ(Children(Child(w, "grid_50")).size(), 50u);
    EXPECT_EQ(w->Cells().size(), 50u);
    // The same count again reuses the cells.
    const VxGambleItemFx* first = w->Cells()[0].get();
    w->SetGambleInfo(K::GAMBLE_WEAPON_DIAMOND);
    EXPECT_EQ(w->Cells()[0].get(), first);
}

TEST_F(DrawWindowsTest, TheNextDrawsPriceIsTheBundleForTheLargePacksAndUnitTimesCountOtherwise) {
    struct Case {
        K kind;
        int count;
        double price;
    };
    // Ten weapons cost 10 x 50 = 500, but fifty cost the bundle's 1500 and not 2500. For skills
    // the bundle already applies at ten (1800), and a single one costs 60. Fifty holy draws go by
    // the unit price, 50 x 100 = 5000, although their row holds a bundle price of 3000.
    const Case cases[] = {{K::GAMBLE_WEAPON_DIAMOND, 10, 500},
                          {K::GAMBLE_WEAPON_DIAMOND, 50, 1500},
                          {K::GAMBLE_SKILL_DIAMOND, 10, 1800},
                          {K::GAMBLE_SKILL_DIAMOND, 1, 60},
                          {K::GAMBLE_HOLY_DIAMOND, 50, 5000}};
    VxGambleFiftyResultWindow* w = Result();
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.kind) + " x" + std::to_string(c.count));
        Drawn(c.count);
        w->SetGambleInfo(c.kind);
        w->UpdateFiftyGamble();
        EXPECT_DOUBLE_EQ(w->Price(), c.price);
    }
    // The label still shows the last case of the table, so a case added at the end changes this
    // value.
    EXPECT_EQ(Label(w, "lab_price"), "x 5,000");
}

TEST_F(DrawWindowsTest, TheAutomaticLoopDrawsWhileTheCurrencyLastsThenTurnsBothTogglesOff) {
    // The handle is kept to lower the amount later. 1000 covers the next draw, which costs 10 x 50
    // = 500.
    auto owned = Own(diamondRow, 1000);
    VxGambleFiftyResultWindow* w = Result();
    // Both toggles are set before the reveal starts: one keeps the loop going, the other shows all
    // cells at once instead of one by one.
    Toggle(w, "tgl_auto_gamble")->SetValue(true);
    Toggle(w, "tgl_skip_fx")->SetValue(true);
    Drawn(10);
    w->SetGambleInfo(K::GAMBLE_WEAPON_DIAMOND);
    w->UpdateFiftyGamble();
    // A missing label gives transparent black, which fails the white check through green and the
    // later red check through red.
    const auto haveColour = [w] {
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(&w->gameObject(), "lab_have_count");
        return label ? label->color : engine::Color(0, 0, 0, 0);
    };
    EXPECT_EQ(Label(w, "lab_again_count"), "again 10");
    EXPECT_EQ(Label(w, "lab_have_count"), "1,000");
    EXPECT_FLOAT_EQ(haveColour().g, 1.0f) << "white while the price is covered";
    EXPECT_FALSE(On(w, "btn_again")) << "hidden while the reveal runs";
    Frames(0.5f);
    EXPECT_TRUE(On(w, "btn_again")) << "all at once: the end controls after one frame";
    EXPECT_TRUE(On(w, "pos_auto"));
    // The controls are back but the second of waiting is not over, so nothing may be queued yet.
    EXPECT_EQ(Draws(), 0u);
    // Brings the total to 1.1 s, just past the wait, and too short for a second draw.
    Frames(0.6f);
    ASSERT_EQ(Draws(), 1u) << "a second after the reveal";
    // The loop repeats the size of the draw just shown.
    EXPECT_EQ(Queued<VxTxnGambleItem>()[0]->RequestFor(0).m_count, 10);

    // The answer of the next draw; now the currency is short.
    owned->m_amount.SetValue(499);
    // 499 is one short of the price of 500, so this is the nearest amount that has to stop the
    // loop.
    w->SetGambleInfo(K::GAMBLE_WEAPON_DIAMOND);
    w->UpdateFiftyGamble();
    EXPECT_EQ(Label(w, "lab_have_count"), "499");
    EXPECT_FLOAT_EQ(haveColour().r, 1.0f);
    EXPECT_FLOAT_EQ(haveColour().g, 0.0f) << "red when short";
    EXPECT_FLOAT_EQ(haveColour().b, 0.0f);
    // Long enough for the reveal and the one second wait together. The count stays at the 1 from
    // before, so the loop gave up without sending a request.
    Frames(1.6f);
    EXPECT_EQ(Draws(), 1u);
    EXPECT_FALSE(Toggle(w, "tgl_auto_gamble")->value());
    EXPECT_FALSE(Toggle(w, "tgl_skip_fx")->value());

    // Draw again by hand without the currency: box 32.
    SendClick(Child(w, "btn_again"));
    // The expected text includes the colour tag put in front of the message. The manual path
    // refuses with a box, where the loop above just switched itself off.
    EXPECT_EQ(TopBoxMessage(), "[88745F]no cost");
    EXPECT_EQ(Draws(), 1u);
}

TEST_F(DrawWindowsTest, AfterAnAdvertisementDrawOnlyTheConfirmButtonIsOffered) {
    VxGambleFiftyResultWindow* w = Result();
    Drawn(10);
    w->SetGambleInfo(K::GAMBLE_WEAPON_AD);
    w->UpdateFiftyGamble();
    // The last cell is due at about 0.5 + 10 x 0.033 = 0.83 s, so a full second reaches the end
    // controls.
    Frames(1.0f);  // one by one: 0.5 s, then ten cells 0.033 s apart
    EXPECT_TRUE(On(w, "btn_confirm_ad"));
    EXPECT_FALSE(On(w, "btn_confirm"));
    EXPECT_FALSE(On(w, "btn_again"));
    EXPECT_FALSE(On(w, "pos_auto"));
}

TEST_F(DrawWindowsTest, TheResultWindowMutesEffectsWhileOpenAndItsCloseRestoresTheSound) {
    VxSoundManager* sound = VxSoundManager::Instance();
    VxGambleFiftyResultWindow* w = Result();
    EXPECT_TRUE(sound->IsMuteFx());
    EXPECT_TRUE(sound->IsPlayBGM(VxGambleFiftyResultWindow::OPEN_TRACK));
    game->LockGamble();
    Drawn(10);
    w->SetGambleInfo(K::GAMBLE_WEAPON_DIAMOND);
    w->UpdateFiftyGamble();
    Frames(1.0f);
    // Fatal on purpose: the click below needs the button to be there and shown.
    ASSERT_TRUE(On(w, "btn_confirm"));
    // Locked again right before the click, so the open lock checked at the end has to come from
    // closing the window and not from anything during the reveal.
    game->LockGamble();
    SendClick(Child(w, "btn_confirm"));
    Step(1);
    sound->Tick();  // stopped tracks leave the list at the sound tick
    EXPECT_FALSE(sound->IsMuteFx());
    EXPECT_TRUE(sound->IsPlayBGM(VxGambleFiftyResultWindow::CLOSE_TRACK));
    EXPECT_FALSE(sound->IsPlayBGM(VxGambleFiftyResultWindow::OPEN_TRACK));
    EXPECT_FALSE(game->IsLockGamble());
    EXPECT_EQ(gui->GambleFiftyResultWindow(), nullptr);
}

TEST_F(DrawWindowsTest, TierChancesAreRoundedToFourPlacesAndTheFirstTakesUpTheDifference) {
    // Each share is 33.33333..., cut to 33.3333. Three of them make 99.9999, and the missing
    // 0.0001 goes to the first, giving 33.3334. Without the flag the sum is left at 99.9999.
    EXPECT_EQ(VxGambleChanceWindow::Percentages({1, 1, 1}, true),
              (std::vector<double>{33.3334, 33.3333, 33.3333}));
    EXPECT_EQ(VxGambleChanceWindow::Percentages({1, 1, 1}, false),
              (std::vector<double>{33.3333, 33.3333, 33.3333}));
    // A total weight of zero must neither be divided by nor leave the whole 100 to the first entry
    // as a difference.
    EXPECT_EQ(VxGambleChanceWindow::Percentages({0, 0}, true), (std::vector<double>{0, 0})) << "no weights";
    // The last two values are replaced in place by equal halves of what the others leave of 100:
    // 100 - 60 - 30 = 10, so 4 and 3 both become 5.
    std::vector<double> skill{60, 30, 4, 3};
    VxGambleChanceWindow::ShareLastTwo(skill);
    EXPECT_EQ(skill, (std::vector<double>{60, 30, 5, 5}));
    // Values that are already shared out stay as they are, so applying it twice does no harm.
    skill = {60, 30, 5, 5};
    VxGambleChanceWindow::ShareLastTwo(skill);
    EXPECT_EQ(skill, (std::vector<double>{60, 30, 5, 5}));
}

TEST_F(DrawWindowsTest, TheChanceWindowListsTheTiersAndStepsThroughTheLevels) {
    auto& table = dm->ReplacementTables().m_itemReplacementGroupTable;
    auto row = [](const std::string& group, const std::string& target, const std::string& label, int weight) {
        auto r = std::make_shared<VxItemReplacementData>();
        r->GroupName = group;
        r->TargetName = target;
        r->LabelText = label;
        r->Weight = weight;
        return r;
    };
    // Three equal weights give the thirds checked below. The first entry's target is itself the
    // name of a group, and that group fills the second list; x and y lead to no group in this
    // test.
    table.GetOrAdd("chances_1") = {row("chances_1", "inner_1", "", 1), row("chances_1", "x", "", 1),
                                   row("chances_1", "y", "", 1)};
    // Weights 3 and 1 give 75% and 25%. The two labels carry their number at different ends, and
    // both have to come out through the same "Grade {0}" text.
    table.GetOrAdd("inner_1") = {row("inner_1", "a", "grade 3", 3), row("inner_1", "b", "4등급", 1)};
    // Three levels on the same chance group: enough for a lowest, a middle and a highest one when
    // stepping with the arrows.
    AddLevelRow(*dm, G::GAMBLE_GROUP_WEAPON, 1, 10, true, "", 0, "chances_1");
    AddLevelRow(*dm, G::GAMBLE_GROUP_WEAPON, 2, 20, true, "", 0, "chances_1");
    AddLevelRow(*dm, G::GAMBLE_GROUP_WEAPON, 3, 30, true, "", 0, "chances_1");
    SetText(VxGambleChanceWindow::TEXT_GRADE, "Grade {0}");
    SetText(VxGambleChanceWindow::TEXT_TITLE, "{0} level {1}");
    ASSERT_TRUE(gui->CreateGambleChanceWindow());
    VxGambleChanceWindow* w = gui->GambleChanceWindow();
    ASSERT_NE(w, nullptr);
    // Starts at level 1, the lowest, hence no left arrow.
    w->SetShopGambleData(dm->GetShopGambleData(K::GAMBLE_WEAPON_DIAMOND),
                         dm->GetGambleDetailData(G::GAMBLE_GROUP_WEAPON, 1));
    EXPECT_FALSE(On(w, "btn_left"));
    EXPECT_TRUE(On(w, "btn_right"));
    const std::vector<engine::GameObject*> tiers = Children(Child(w, "grid_chance"));
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(Label(tiers[0], "lab_chance"), "33.3334%");
    EXPECT_EQ(Label(tiers[2], "lab_chance"), "33.3333%");
    // The child name is looked up exactly as spelled here, so keep the spelling in step with the
    // template.
    const std::vector<engine::GameObject*> inner = Children(Child(w, "grid_ohter_chance"));
    ASSERT_EQ(inner.size(), 2u);
    EXPECT_EQ(Label(inner[0], "lab_tier"), "Grade 3");
    EXPECT_EQ(Label(inner[1], "lab_tier"), "Grade 4");
    EXPECT_EQ(Label(inner[0], "lab_chance"), "75.0000%");
    EXPECT_TRUE(On(w, "pos_other"));
    // Two clicks go from level 1 over 2 to 3. No higher row exists, so the right arrow has to
    // disappear.
    SendClick(Child(w, "btn_right"));
    SendClick(Child(w, "btn_right"));
    EXPECT_EQ(w->LevelRow()->m_level, 3);
    EXPECT_TRUE(On(w, "btn_left"));
    EXPECT_FALSE(On(w, "btn_right"));
    EXPECT_EQ(Label(w, "lab_gamble_level").find("level 3") != std::string::npos, true);
}

TEST_F(DrawWindowsTest, TheGainedItemsWindowOffersAtMostFiftyAndNeverUsesZeroItems) {
    const VxItemData* box = Row(8001, "box");
    struct Case {
        double owned;
        int next;
        bool again;
    };
    // The next count is the whole part of the owned amount, at most 50: 120 gives 50, 7 gives 7,
    // and 0.5 gives 0, which must offer no further use at all.
    const Case cases[] = {{120, 50, true}, {7, 7, true}, {1, 1, true}, {0.5, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        // Empties the queue so that the uses counted below belong to this case alone.
        VxTransactionQueue::Instance().ResetState();
        // Takes away the box owned in the previous round, because each case owns its own amount
        // under the same id 501.
        character->RemoveItem(501);
        Own(box, c.owned, 501);
        gui->CreateGetItemWindow();
        VxGetItemWindow* w = gui->GetItemWindow();
        ASSERT_NE(w, nullptr);
        // Switched on before the items arrive, so the loop is already wanted when their display
        // ends.
        Toggle(w, "tgl_auto_gamble")->SetValue(true);
        w->SetUseItemData(box);
        EXPECT_EQ(w->NextUseCount(), c.next);
        EXPECT_EQ(Label(w, "lab_again_count"), "again " + std::to_string(c.next));
        // One blank entry is enough to start the display; what was gained plays no part in this
        // test.
        w->AddGetItems({VxGainedItemInfo{}});
        Frames(0.6f);
        EXPECT_EQ(On(w, "btn_again"), c.again);
        EXPECT_EQ(On(w, "pos_auto"), c.again);
        EXPECT_TRUE(On(w, "btn_confirm"));
        // About 1.7 s in all by now, past the display and the wait before an automatic use.
        Frames(1.1f);
        const auto uses = Queued<VxTxnItemUse>();
        // With nothing left to use there must be no request, not a request with a count of 0.
        ASSERT_EQ(uses.size(), c.again ? 1u : 0u);
        if (c.again) {
            EXPECT_EQ(uses[0]->RequestFor(0).m_count, c.next);
        } else {
            EXPECT_FALSE(Toggle(w, "tgl_auto_gamble")->value()) << "the loop stops";
        }
        // Closed and stepped once so that the next case starts with a new window.
        gui->PopWindow(typeid(VxGetItemWindow));
        Step(1);
    }
}

// No item to use is set on the window, which is what makes these plain rewards and leaves the
// again, automatic and owned parts hidden.
TEST_F(DrawWindowsTest, PlainRewardsOfferOnlyTheConfirmButtonAndANewListReplacesTheShownOne) {
    gui->CreateGetItemWindow();
    VxGetItemWindow* w = gui->GetItemWindow();
    ASSERT_NE(w, nullptr);
    VxGainedItemInfo a;
    a.m_itemCode = sword->Code;
    a.m_amount = 2;
    w->AddGetItems({a, a});
    // The second list takes the place of the first, so one entry is left and not three.
    w->AddGetItems({a});
    EXPECT_EQ(w->GetItems().size(), 1u);
    Step(1);
    EXPECT_EQ(Children(Child(w, "grid_getItem")).size(), 1u);
    Frames(0.6f);
    EXPECT_TRUE(On(w, "btn_confirm"));
    EXPECT_FALSE(On(w, "btn_again"));
    EXPECT_FALSE(On(w, "pos_auto"));
    EXPECT_FALSE(On(w, "pos_have"));
    // Guards against an empty cell pointer before taking the address of its object; the list
    // itself must hold at least one cell for the index to be valid.
    EXPECT_EQ(Label(w->Cells()[0].get() ? &w->Cells()[0]->gameObject() : nullptr, "lab_item_count"), "x 2");
}

TEST_F(DrawWindowsTest, MailEntriesMergeByItemCodeIntoThePendingListAndAreShownTogether) {
    gui->CreateGetItemWindow();
    VxGetItemWindow* w = gui->GetItemWindow();
    ASSERT_NE(w, nullptr);
    auto entry = [](std::int32_t code, std::int64_t amount) {
        VxGainedItemInfo e;
        e.m_itemCode = code;
        e.m_amount = amount;
        return e;
    };
    // Unlike AddGetItems, which replaces the list, this adds to it: the sword's 2 and 3 become one
    // entry of 5. The merged entry keeps its first place, ahead of 8002.
    w->AddGetMailItem({entry(sword->Code, 2), entry(8002, 5)});
    w->AddGetMailItem({entry(sword->Code, 3)});
    const auto& shown = w->GetItems();
    ASSERT_EQ(shown.size(), 2u) << "the second sword entry adds to the first";
    EXPECT_EQ(shown[0].m_itemCode, sword->Code);
    EXPECT_EQ(shown[0].m_amount, 5);
    EXPECT_EQ(shown[1].m_itemCode, 8002);
    EXPECT_EQ(shown[1].m_amount, 5);
}

TEST_F(DrawWindowsTest, ADrawExpandsIntoSingleItemsUpToItsBound) {
    VxGainedItemInfo big;
    big.m_itemCode = 1001;
    // Larger than 32 bits can hold, so the amount must not be narrowed, and far too large to
    // expand in full.
    big.m_amount = 5'000'000'000LL;
    VxGainedItemInfo three;
    three.m_itemCode = 1002;
    three.m_amount = 3;
    VxGainedItemInfo none;
    // A negative amount has to add no items. With three items first and none from here, the large
    // entry starts at index 3.
    none.m_amount = -4;
    const auto draws = VxGambleDraws::Expand({three, none, big});
    ASSERT_EQ(draws.size(), VxGambleDraws::MAX_DRAWS);
    EXPECT_EQ(draws[0].m_itemCode, 1002);
    EXPECT_EQ(draws[2].m_itemCode, 1002);
    EXPECT_EQ(draws[3].m_itemCode, 1001);
    // Fatal, so a wrong expansion stops at the first bad entry instead of reporting each one.
    for (const VxGainedItemInfo& d : draws) ASSERT_EQ(d.m_amount, 1);
}

TEST_F(DrawWindowsTest, TheDrawAnswersShowTheirRefusalsAndAlwaysShowTheDrawButtonsAgain) {
    SetText(32, "no cost");
    SetText(341, "no slot");
    SetText(342, "no reward");
    VxHostHandlers handlers;
    master->SetVisibleGambleAllButton(false);
    struct Case {
        std::uint16_t result;
        const char* box;
    };
    // Results 1 and 3 have a text to show; 2 and 4 add no box, yet must clean up in the same way.
    const Case cases[] = {{1, "no cost"}, {3, "no slot"}, {2, nullptr}, {4, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Boxes from earlier rounds stay open, so the check compares with the count before the
        // answer.
        const std::int32_t boxes = gui->MsgBoxCount();
        // Hidden again in each round, since the previous answer has just shown the buttons.
        master->SetVisibleGambleAllButton(false);
        VxGainedItemInfo item;
        item.m_itemCode = sword->Code;
        item.m_amount = 2;
        // Gives the pending list something to lose; otherwise the check that it is empty would
        // prove nothing.
        game->AddGambleGetItem(item);
        handlers.OnHS2C_GAMBLE_ITEM(
            VxPkt_HS2C_GAMBLE_ITEM(c.result, 4u, 10, std::vector<VxGainedItemInfo>{item}));
        EXPECT_TRUE(game->GambleGetItems().empty()) << "emptied for every result";
        EXPECT_TRUE(master->ShopTab().gambleButtons->activeSelf());
        EXPECT_EQ(gui->MsgBoxCount(), boxes + (c.box ? 1 : 0));
        if (c.box) {
            EXPECT_NE(TopBoxMessage().find(c.box), std::string::npos);
        }
        // The answer carries an item, but a refused draw must not open the result window.
        EXPECT_EQ(gui->GambleFiftyResultWindow(), nullptr);
    }
    // The reward answer has its own texts: result 1 means "no cost" for a draw but "no reward"
    // here.
    handlers.OnHS2C_GAMBLE_REWARD(VxPkt_HS2C_GAMBLE_REWARD(1, 4u, std::vector<VxGainedItemInfo>{}));
    EXPECT_EQ(TopBoxMessage().find("no reward") != std::string::npos, true);

    VxGambleRecordAdInfo record;
    record.m_entryKey = static_cast<std::int32_t>(K::GAMBLE_WEAPON_AD);
    record.m_value3 = 2;
    handlers.OnHS2C_GAMBLE_RECORD_AD_INFOS(
        VxPkt_HS2C_GAMBLE_RECORD_AD_INFOS(std::vector<VxGambleRecordAdInfo>{record}));
    // The entry key of the message selects the gamble kind, and its third value ends up as the
    // record's m_id.
    ASSERT_NE(game->GetGambleRecordAD(K::GAMBLE_WEAPON_AD), nullptr);
    EXPECT_EQ(game->GetGambleRecordAD(K::GAMBLE_WEAPON_AD)->m_id, 2);
}

TEST_F(DrawWindowsTest, EveryResourceTheDrawsNameLoadsFromTheContent) {
    // Walks the same table that lists the names for the draws, so a name added there is checked
    // without touching this test.
    for (const VxDrawResource& resource : VX_DRAW_RESOURCES) {
        const std::string name(resource.name);
        ASSERT_FALSE(name.empty());
        if (resource.kind == VxDrawResource::Kind::TEMPLATE) {
            // Templates are loaded through the resource manager and have no clip, so the sound
            // checks are skipped for them.
            EXPECT_NE(VxResourceManager::Instance()->GetClone(name), nullptr) << name;
            continue;
        }
        // Music and effects use different path formats; anything that is neither a template nor
        // music is taken as an effect.
        const std::string_view format = resource.kind == VxDrawResource::Kind::BGM
                                            ? VxSoundManager::BGM_FORMAT
                                            : VxSoundManager::FX_FORMAT;
        auto clip = engine::Resources::Load<engine::audio::AudioClip>(VxStringFormat::Format(format, name));
        ASSERT_NE(clip, nullptr) << name;
        // Catches a clip that loads but holds no sound.
        EXPECT_GT(clip->length, 0.0f) << name;
    }
}

TEST_F(DrawWindowsTest, BoxesOpenOnceByTierAndCardsWaitUntilSomethingSetsThemIdle) {
    // Tiers 2 to 5 each have their own trigger, 6 shares the one of 5, and 7 falls back to the
    // normal one.
    EXPECT_STREQ(VxCellGambleBox::OpenTrigger(2), "OPEN_NORMAL");
    EXPECT_STREQ(VxCellGambleBox::OpenTrigger(3), "OPEN_RARE");
    EXPECT_STREQ(VxCellGambleBox::OpenTrigger(4), "OPEN_LEGEND");
    EXPECT_STREQ(VxCellGambleBox::OpenTrigger(5), "OPEN_MYTH");
    EXPECT_STREQ(VxCellGambleBox::OpenTrigger(6), "OPEN_MYTH");
    EXPECT_STREQ(VxCellGambleBox::OpenTrigger(7), "OPEN_NORMAL");
    engine::GameObject* obj = engine::GameObject::Create("box").get();
    auto* box = obj->AddComponent<VxCellGambleBox>();
    box->Init();
    // The entry below carries a unique id and no item code, so the box has to find its item among
    // the owned ones; the sword must be owned under 901 first.
    Own(sword, 1, 901);
    VxGainedItemInfo entry;
    entry.m_uniqueId = 901;
    box->SetItem(entry);
    // Separate counters show which callback ran: the one that started the opening, or one passed
    // while the box was busy or already open.
    int first = 0, second = 0;
    box->OpenCard([&first] { ++first; });
    EXPECT_EQ(box->State(), VxGambleBoxState::OPENING);
    box->OpenCard([&second] { ++second; });  // opening: ignored, the first callback kept
    Step(3);
    EXPECT_TRUE(box->IsOpened());
    EXPECT_EQ(first, 1);
    box->OpenCard([&second] { ++second; });  // open: ignored
    Step(2);
    EXPECT_EQ(second, 0);

    // A card differs from a box here: Init leaves it in a state in which OpenCard does nothing,
    // and it opens after being set to IDLE.
    auto* card = engine::GameObject::Create("card")->AddComponent<VxCellGambleCard>();
    card->Init();
    int opened = 0;
    card->OpenCard([&opened] { ++opened; });
    Step(2);
    EXPECT_EQ(card->State(), VxGambleCardState::NONE) << "NONE after Init: nothing opens";
    EXPECT_EQ(opened, 0);
    card->SetState(VxGambleCardState::IDLE);
    card->OpenCard([&opened] { ++opened; });
    Step(2);
    EXPECT_TRUE(card->IsOpened());
    // Both calls add to the same counter, so 1 shows that the callback of the ignored call was
    // dropped and not kept for later.
    EXPECT_EQ(opened, 1);
}

TEST_F(DrawWindowsTest, TheDrawInfoCellShowsTheClaimWhileTheRewardedLevelIsBelowLevelMinusOne) {
    engine::GameObject* cell = engine::GameObject::Create("info").get();
    // The cell is built by hand instead of from a template. The children need these names and must
    // be in place before Init runs.
    for (const char* name : {"btn_gamble_reward", "lab_gamble_level", "lab_have_cnt", "lab_gamble_name"}) {
        engine::GameObject* child = engine::GameObject::Create(name).get();
        child->transform().SetParent(&cell->transform());
        // Names starting with l are the labels; the button needs no Label.
        if (name[0] == 'l') child->AddComponent<engine::ui::Label>();
    }
    auto* info = cell->AddComponent<VxCellGambleInfo>();
    info->Init();
    EXPECT_EQ(static_cast<int>(info->GambleCategory()), VxCellGambleInfo::NO_CATEGORY);
    // Level 5 with a requirement of 500, which becomes the second number of "120 / 500".
    AddLevelRow(*dm, G::GAMBLE_GROUP_WEAPON, 5, 500, true);
    SetText(243, "Weapon draw");
    info->SetGambleCategory(VxMountSlotKind::WEAPON);
    EXPECT_EQ(Label(cell, "lab_gamble_name"), "Weapon draw");
    SetRecord(*character, VxHunterRecordKind::SHOP_GAMBLE_WEAPON_LEVEL, 5);
    SetRecord(*character, VxHunterRecordKind::SHOP_GAMBLE_WEAPON_COUNT, 120);
    // The last rewarded level is 3, below 5 - 1 = 4, so a claim is open.
    SetRecord(*character, VxHunterRecordKind::SHOP_GAMBLE_WEAPON_REWARD, 3);
    info->UpdateGambleInfo();
    EXPECT_TRUE(Child(cell, "btn_gamble_reward")->activeSelf());
    EXPECT_EQ(Label(cell, "lab_have_cnt"), "120 / 500");
    // At 4 the rewarded level is no longer below 4, so the claim button goes. The record alone
    // changes nothing on screen; the update after it does.
    SetRecord(*character, VxHunterRecordKind::SHOP_GAMBLE_WEAPON_REWARD, 4);
    info->UpdateGambleInfo();
    EXPECT_FALSE(Child(cell, "btn_gamble_reward")->activeSelf());
}

}  // namespace
}  // namespace vx_test
