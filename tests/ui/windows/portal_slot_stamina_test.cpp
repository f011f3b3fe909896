// The stage portal, the info bubble, the skill slot expansion and the stamina potion use: the stage
// number rule, which bubble shows, when the slot is paid or free, and the potion cells and use counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "../../support/net_fixture.h"
#include "data/tables/slot_tables.h"
#include "guide/order_popup_system.h"
#include "model/character_info.h"
#include "model/hunter_record_kind.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "modes/stage_mode.h"
#include "net/client/host_transactions.h"
#include "ui/windows/popup_info_window.h"
#include "ui/windows/portal_window.h"
#include "ui/windows/slot_expansion_window.h"
#include "ui/windows/stamina_use_window.h"
#include "window_test_support.h"

namespace {

// Runs four small windows for one selected character and reads their effect from the labels, from
// the popup messages gathered in a list and from the requests waiting in the transaction queue.
// The popup link is global, so it is swapped for a recorder at the start and restored at the end.
// The messages and the queue both grow during a test, so a check either clears them first or
// compares with an earlier count. The language rows get short texts, which lets a refusal be
// recognised by its exact wording.
class SmallWindowsTest : public vx_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        character = VxTestSelectCharacter(7);
        ASSERT_NE(character, nullptr);
        // The copy has to be taken before the next line replaces the link, or there would be
        // nothing to restore.
        savedPopupLinks = VxOrderPopupSystem::Links();
        // The recorder keeps only the message text and drops the other two arguments. It captures
        // this, so it must not outlive the fixture.
        VxOrderPopupSystem::Links().addSimpleMessage = [this](const std::string&, const std::string& text,
                                                              bool) { messages.push_back(text); };
        // The {0} in 269 and 284 is filled in by the windows: 269 becomes "Up to 121" in the
        // portal test and 284 becomes "Free at 10" in the slot test.
        const std::pair<int, const char*> texts[] = {
            {6, "Notice"},        {269, "Up to {0}"}, {270, "Not now"},   {271, "No such stage"},
            {284, "Free at {0}"}, {32, "Too poor"},   {225, "Boss first"}};
        for (const auto& [id, text] : texts) SetText(id, text);
    }
    // Restores the links before the base class tears down, because the recorder points into this
    // object.
    void TearDown() override {
        VxOrderPopupSystem::Links() = savedPopupLinks;
        WindowTest::TearDown();
    }
    // Turns each queued enter request into a pair of dungeon type and dungeon id, oldest first. It
    // doesn't empty the queue, so earlier jumps stay in the result.
    std::vector<std::pair<std::uint16_t, std::uint64_t>> Enters() {
        std::vector<std::pair<std::uint16_t, std::uint64_t>> out;
        for (auto* t : vx_test::Queued<VxTxnDungeonEnter>()) {
            const auto body = t->RequestFor(0);
            out.emplace_back(body.m_dungeonType, body.m_dungeonId);
        }
        return out;
    }
    VxCharacterInfo* character = nullptr;
    VxOrderPopupLinks savedPopupLinks;
    std::vector<std::string> messages;
};

TEST_F(SmallWindowsTest, ThePortalJumpsUpToTheStageAfterTheHighestAndRefusesTheRest) {
    // The portal reaches one stage past the highest, so 120 makes 121 the last number allowed.
    character->m_dungeonInfo.m_topStage = 120;
    VxGameModeManager* modes = VxGameModeManager::Instance();
    ASSERT_TRUE(modes->Init());
    VxStageMode* stage = modes->StageMode();
    ASSERT_NE(stage, nullptr);
    gui->CreatePortalWindow();
    VxPortalWindow* portal = gui->PortalWindow();
    ASSERT_NE(portal, nullptr);
    ASSERT_NE(portal->Input(), nullptr);
    EXPECT_EQ(Label(portal, "lab_limit"), "Up to 121");

    SendClick(Child(portal, "btn_ok"));
    EXPECT_TRUE(messages.empty()) << "the initial text unchanged does nothing";
    // 121 is a valid stage, so the refusal that follows comes from the mode's state and not from
    // the number.
    portal->Input()->SetValue("121");
    SendClick(Child(portal, "btn_ok"));
    EXPECT_EQ(messages, std::vector<std::string>{"Not now"}) << "outside PLAY";
    EXPECT_TRUE(Enters().empty());

    // Puts the stage into PLAY directly, without a tick, which removes the only reason for the
    // refusal above.
    stage->ChangeUpdateImmediate(VxGameModeState::PLAY);
    ASSERT_EQ(stage->CurrentState(), VxGameModeState::PLAY);
    // 122 is one past the limit and 0 lies below the first stage. The last text has twenty digits
    // and is larger than any 64-bit integer, so it must be refused too and not wrap to a valid
    // number.
    for (const char* refused : {"122", "0", "99999999999999999999"}) {
        SCOPED_TRACE(refused);
        // Each round compares the whole list, so the message of the round before must go.
        messages.clear();
        portal->Input()->SetValue(refused);
        SendClick(Child(portal, "btn_ok"));
        EXPECT_EQ(messages, std::vector<std::string>{"No such stage"});
        EXPECT_EQ(gui->PortalWindow(), portal) << "the window stays open";
    }
    EXPECT_TRUE(Enters().empty());
    EXPECT_FALSE(stage->IsUsedPortal());

    // The limit line shows only while the input is empty and not selected.
    engine::GameObject* limit = Child(portal, "lab_limit");
    ASSERT_NE(limit, nullptr);
    // Three combinations follow: empty and not selected shows the line, empty and selected hides
    // it, and filled hides it even when not selected.
    portal->Input()->SetValue("");
    portal->OnSelectInput(false);
    EXPECT_TRUE(limit->activeSelf());
    portal->OnSelectInput(true);
    EXPECT_FALSE(limit->activeSelf());
    portal->Input()->SetValue("5");
    portal->OnSelectInput(false);
    EXPECT_FALSE(limit->activeSelf());

    // A submit strips what isn't a digit, so "12a" becomes "12" and the click then asks for stage
    // 12. This also shows that a stage below the highest can be reached.
    portal->Input()->SetValue("12a");
    portal->Input()->Submit();
    EXPECT_EQ(portal->Input()->value(), "12") << "the submit keeps the digits";
    SendClick(Child(portal, "btn_ok"));
    EXPECT_EQ(Enters(), (std::vector<std::pair<std::uint16_t, std::uint64_t>>{{0, 12}}));
    EXPECT_TRUE(stage->IsUsedPortal());
    // The window is gone one step after the jump, so the step has to come before the check.
    Step(1);
    EXPECT_EQ(gui->PortalWindow(), nullptr) << "a jump closes the window";

    gui->CreatePortalWindow();
    portal = gui->PortalWindow();
    ASSERT_NE(portal, nullptr);
    portal->Input()->SetValue("121");
    SendClick(Child(portal, "btn_ok"));
    // The jump to 12 is still in the queue, so only the last entry is compared. 121 is the upper
    // bound itself and is accepted.
    EXPECT_EQ(Enters().back(), (std::pair<std::uint16_t, std::uint64_t>{0, 121}));

    // During a boss fight the jump is refused and the window stays.
    Step(1);
    stage->ApearBossMonster();
    gui->CreatePortalWindow();
    portal = gui->PortalWindow();
    ASSERT_NE(portal, nullptr);
    // The queue still holds the earlier jumps, so the refusal is proved by an unchanged count and
    // not by an empty queue.
    const std::size_t sent = Enters().size();
    messages.clear();
    // Stage 5 would be accepted at any other time, so the boss fight alone explains the refusal.
    portal->Input()->SetValue("5");
    SendClick(Child(portal, "btn_ok"));
    EXPECT_EQ(messages, std::vector<std::string>{"Boss first"});
    EXPECT_EQ(Enters().size(), sent);
    EXPECT_EQ(gui->PortalWindow(), portal);
}

TEST_F(SmallWindowsTest, TheInfoBubbleIsTheRightOneOnlyWhenAskedAndCarriesTheTexts) {
    gui->CreatePopupInfoWindow();
    VxPopupInfoWindow* info = gui->PopupInfoWindow();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->LeftBubble(), nullptr);
    ASSERT_NE(info->RightBubble(), nullptr);
    // The last argument picks the bubble: false shows the left one and true the right one. The
    // other is hidden each time.
    info->SetInfo({0, 0, 0}, "Slash", "Cuts", false);
    EXPECT_TRUE(info->LeftBubble()->gameObject().activeSelf());
    EXPECT_FALSE(info->RightBubble()->gameObject().activeSelf());
    // Both bubbles have labels with the same names, so the search starts at the bubble and not at
    // the window.
    EXPECT_EQ(Label(Child(info, "spr_popup_l"), "lab_name"), "Slash");
    EXPECT_EQ(Label(Child(info, "spr_popup_l"), "lab_desc"), "Cuts");
    info->SetInfo({0.5f, 0, 0}, "Fire", "Burns", true);
    EXPECT_FALSE(info->LeftBubble()->gameObject().activeSelf());
    EXPECT_TRUE(info->RightBubble()->gameObject().activeSelf());
    EXPECT_EQ(Label(Child(info, "spr_popup_r"), "lab_name"), "Fire");
}

TEST_F(SmallWindowsTest, TheSlotIsPaidBelowTheThresholdUnlessItCostsNothingAndTheCostIsChecked) {
    VxDataManager& dm = *VxDataManager::Instance();
    vx_test::AddItemRow(dm, 3, "gem")->IconName = "icon_gem";
    // Owns 50 gems against a price of 100, so the first paid click must fail.
    auto gems = vx_test::OwnItem(*character, dm.GetItemData(3), 50);
    struct Case {
        const char* what;
        std::int32_t level;
        std::int64_t cost;
        bool paid;
    };
    // The limit is level 10. Level 9 pays 100, level 9 with a price of 0 gets the free button, and
    // level 10 is no longer below the limit, so it is free although the row still names a price of
    // 100.
    const Case cases[] = {
        {"below the threshold", 9, 100, true},
        {"below the threshold but free", 9, 0, false},
        {"at the threshold", 10, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto row = std::make_shared<VxSlotExpansionData>();
        row->SlotLevel = 1;
        row->LevelLimit = 10;
        row->Price = {"gem", c.cost};
        // Replaces the whole list, so the row of this case is the only one the window can find.
        dm.SlotTables().m_slotExpansionList = {row};
        character->m_level = c.level;
        // Every case expects exactly one request, so those of the case before are dropped first.
        VxTransactionQueue::Instance().ResetState();
        gui->CreateSlotExpansionWindow();
        VxSlotExpansionWindow* window = gui->SlotExpansionWindow();
        ASSERT_NE(window, nullptr);
        window->UpdateInfo();
        EXPECT_EQ(Child(window, "btn_expansion_cost")->activeSelf(), c.paid);
        EXPECT_EQ(Child(window, "btn_expansion")->activeSelf(), !c.paid);
        EXPECT_EQ(Label(window, "lab_require"), "Free at 10");
        if (c.paid) {
            EXPECT_EQ(Label(window, "lab_cost_count"), "100");
            const auto* icon = Child(window, "tex_cost_icon")->GetComponent<engine::ui::Sprite>();
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->spriteName, "icon_gem") << "the cost item's icon";
            SendClick(Child(window, "btn_expansion_cost"));
            EXPECT_NE(TopBoxMessage().find("Too poor"), std::string::npos) << "50 of 100 gems";
            EXPECT_TRUE(vx_test::Queued<VxTxnPresetExpansionSlot>().empty());
            // Closes the message box, so the next click on the cost button is made with the
            // expansion window on top.
            gui->PopWindow();
            // Exactly the price is enough: with 100 of 100 gems the same click goes through.
            gems->SetAmount(100);
            SendClick(Child(window, "btn_expansion_cost"));
            // Back to 50, so the amount is the same as before the paid case.
            gems->SetAmount(50);
        } else {
            SendClick(Child(window, "btn_expansion"));
        }
        // Both branches meet here: paid or free, one click sends one request with the same
        // content.
        ASSERT_EQ(vx_test::Queued<VxTxnPresetExpansionSlot>().size(), 1u);
        const auto body = vx_test::Queued<VxTxnPresetExpansionSlot>()[0]->RequestFor(0);
        EXPECT_EQ(body.m_presetKind, 1) << "SKILL";
        EXPECT_EQ(body.m_step, 1);
        // The window must be gone before the next case, which creates its own from a new row.
        gui->PopWindow(window, true);
        Step(1);
    }
}

TEST_F(SmallWindowsTest, TheStaminaPotionsAndTheUseCountAlongTheSlider) {
    VxDataManager& dm = *VxDataManager::Instance();
    // Rows exist for both potions but only this one is owned, so the single cell shows that the
    // window lists what the character holds and not what the tables know.
    const VxItemData* rare = vx_test::AddItemRow(dm, 9301, std::string(VxStaminaUseWindow::POTION_NAMES[1]));
    vx_test::AddItemRow(dm, 9300, std::string(VxStaminaUseWindow::POTION_NAMES[0]));
    // Ten potions under the unique id 555. That id comes back as the selection, the cell's object
    // name and the id in the use request.
    vx_test::OwnItem(*character, rare, 10, 555);
    gui->CreateStaminaUseWindow();
    VxStaminaUseWindow* window = gui->StaminaUseWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Cells().size(), 1u) << "only the rare potion is owned";
    ASSERT_NE(window->Selected(), nullptr);
    EXPECT_EQ(window->Selected()->m_uniqueId, 555u);
    EXPECT_EQ(Label(window, "labUseCount"), "1 / 10");
    EXPECT_EQ(window->Cells()[0]->gameObject().name(), "555");
    EXPECT_EQ(Label(window, "lab_item_name"), VxStaminaUseWindow::POTION_NAMES[1]);

    struct Slide {
        float value;
        std::int32_t count;
    };
    // The count follows the slider's share of the ten owned: 0.5 gives 5 and 1.0 gives 10. It
    // never drops below 1, so 0.0 still uses one, and 1.5 and -1.0 end at the same counts as the
    // two ends.
    for (const Slide& s :
         {Slide{0.0f, 1}, Slide{0.5f, 5}, Slide{1.0f, 10}, Slide{1.5f, 10}, Slide{-1.0f, 1}}) {
        SCOPED_TRACE(s.value);
        window->Slider()->SetValue(s.value);
        window->OnSliderChange();
        EXPECT_EQ(window->UseCount(), s.count);
        EXPECT_EQ(Label(window, "labUseCount"), std::to_string(s.count) + " / 10");
    }
    // The change handler isn't called by hand here, yet the request below carries 5, so setting
    // the value must reach the window on its own.
    window->Slider()->SetValue(0.5f);
    SendClick(Child(window, "btn_use"));
    ASSERT_EQ(vx_test::Queued<VxTxnItemUse>().size(), 1u);
    const auto use = vx_test::Queued<VxTxnItemUse>()[0]->RequestFor(0);
    EXPECT_EQ(use.m_uniqueId, 555u);
    EXPECT_EQ(use.m_count, 5);

    window->UpdateWindow();
    EXPECT_EQ(Label(window, "labUseCount"), "1 / 10") << "rebuilt for the same potion";
    EXPECT_FLOAT_EQ(window->Slider()->value(), 0.5f) << "the slider keeps its place";

    // The window still shows the potion while the character no longer has it. The queue is emptied
    // as well, so the use request sent above can't be mistaken for a new one.
    character->m_items.clear();
    VxTransactionQueue::Instance().ResetState();
    SendClick(Child(window, "btn_use"));
    EXPECT_TRUE(vx_test::Queued<VxTxnItemUse>().empty()) << "a potion gone since sends nothing";
}

TEST_F(SmallWindowsTest, APotionOfOneUsesOneAtEverySliderPosition) {
    VxDataManager& dm = *VxDataManager::Instance();
    // The common potion has the higher unique id, 9 against 8, and the smaller amount, so its
    // first place can't come from ordering by rising id or by falling amount.
    vx_test::OwnItem(*character,
                     vx_test::AddItemRow(dm, 9300, std::string(VxStaminaUseWindow::POTION_NAMES[0])), 1, 9);
    vx_test::OwnItem(*character,
                     vx_test::AddItemRow(dm, 9301, std::string(VxStaminaUseWindow::POTION_NAMES[1])), 3, 8);
    gui->CreateStaminaUseWindow();
    VxStaminaUseWindow* window = gui->StaminaUseWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Cells().size(), 2u);
    EXPECT_EQ(window->Cells()[0]->gameObject().name(), "9") << "the common potion comes first";
    EXPECT_EQ(window->Cells()[1]->gameObject().name(), "8");
    ASSERT_NE(window->Selected(), nullptr);
    EXPECT_EQ(window->Selected()->m_uniqueId, 9u) << "the first potion is selected on opening";
    // With one potion owned, the lowest and the highest count are both 1, so the whole slider has
    // to give 1.
    for (float v : {0.0f, 0.3f, 1.0f}) {
        window->Slider()->SetValue(v);
        EXPECT_EQ(window->UseCount(), 1) << v;
    }
}

}  // namespace
