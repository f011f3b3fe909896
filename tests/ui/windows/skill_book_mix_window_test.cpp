// The skill book mix window: the owned books of the chosen tier, the picks (the same book twice is
// refused with 282, a sixth is ignored), auto select, the mix request for exactly five (283 below),
// the tier switch and the refresh after a mix.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "character_window_fixture.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/tables/item_tables.h"
#include "engine/ui/sprite.h"
#include "guide/order_popup_system.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "ui/windows/cell_skill_book_simple.h"
#include "ui/windows/skill_book_mix_window.h"

namespace {

using vx_test::Queued;

// The tests give the character some skill books, open the mix window and follow a book from the
// candidate grid to the picks and on into a queued mix request. They act by clicking cells and
// buttons or by calling the window directly, and read the result from the window's lists and the
// transaction queue. Books are added before Open(), so that the window finds them when it is
// created. Refusals arrive through the order popup hooks, which SetUp() replaces with one that
// collects the texts in messages.
class SkillBookMixWindowTest : public vx_test::CharacterWindowTest {
public:
    void SetUp() override {
        CharacterWindowTest::SetUp();
        m_savedLinks = VxOrderPopupSystem::Links();
        VxOrderPopupSystem::Links().addSimpleMessage = [this](const std::string&, const std::string& text,
                                                              bool) { messages.push_back(text); };
        SetText(282, "twice");
        SetText(283, "five");
    }
    void TearDown() override {
        // The replacement hook captures this fixture, so it must not stay installed after the
        // fixture is gone.
        VxOrderPopupSystem::Links() = m_savedLinks;
        WindowTest::TearDown();
    }
    // A skill book row of the tier, owned with that amount when amount >= 0.
    std::shared_ptr<VxItemInfo> Book(std::int32_t code, std::int32_t tier, double amount) {
        // The unique id is 1000 plus the code, so book 11 is owned as 1011, the number the mix
        // request is later checked for. A negative amount adds the row alone and returns null;
        // zero still creates an owned item, with nothing in it.
        VxItemData* row =
            vx_test::AddItemRow(*VxDataManager::Instance(), code, "book " + std::to_string(code));
        row->Kind = VxItemKind::SKILL;
        row->SubKind = VxItemSubKind::SKILL_BOOK;
        row->Tier = tier;
        return amount < 0
                   ? nullptr
                   : vx_test::OwnItem(*character, row, amount, 1000 + static_cast<std::uint64_t>(code));
    }
    VxSkillBookMixWindow* Open() {
        gui->CreateSkillBookMixWindow();
        return gui->SkillBookMixWindow();
    }
    // A null item becomes -1, so a hole in a list shows up in the comparison and does not crash
    // the test.
    static std::vector<std::int32_t> Codes(const std::vector<std::shared_ptr<VxItemInfo>>& items) {
        std::vector<std::int32_t> out;
        for (const auto& item : items) out.push_back(item ? item->m_code : -1);
        return out;
    }
    // Looks the cells up afresh on each call. The tests call it again for every click, so they
    // hold no cell pointer across a change of the grid.
    std::vector<engine::GameObject*> Cells(VxSkillBookMixWindow* window, const char* grid) {
        return Children(Child(window, grid));
    }

    std::vector<std::string> messages;
    VxOrderPopupLinks m_savedLinks;
};

TEST_F(SkillBookMixWindowTest, TheTierOffersItsOwnedBooksAndPicksAreCheckedAndSent) {
    // Six books are one more than a mix takes, which leaves one over to try as the sixth pick.
    for (std::int32_t code : {11, 12, 13, 14, 15, 16}) Book(code, 2, 1);
    Book(17, 2, 0);   // spent and confirmed: not offered
    Book(18, 2, -1);  // not owned
    Book(31, 3, 2);   // another tier
    VxSkillBookMixWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Tier(), 2);
    EXPECT_EQ(Codes(window->Candidates()), (std::vector<std::int32_t>{11, 12, 13, 14, 15, 16}));
    ASSERT_EQ(Cells(window, "grid_skill_book").size(), 6u);

    // A click on a candidate picks it; the same book again gives 282.
    SendClick(Cells(window, "grid_skill_book")[0]);
    // One click puts exactly that book in the picks; the second click below must leave this list
    // as it is.
    EXPECT_EQ(Codes(window->Selection()), std::vector<std::int32_t>{11});
    SendClick(Cells(window, "grid_skill_book")[0]);
    EXPECT_EQ(messages, std::vector<std::string>{"twice"});
    EXPECT_EQ(window->Selection().size(), 1u);
    // Starts at 1 because book 11 is already picked. Cells 1 to 4 fill the picks up to five, and
    // the last click, on book 16, finds them full.
    for (std::size_t i = 1; i < 6; ++i) SendClick(Cells(window, "grid_skill_book")[i]);
    EXPECT_EQ(Codes(window->Selection()), (std::vector<std::int32_t>{11, 12, 13, 14, 15}))
        << "a sixth is ignored";
    EXPECT_EQ(Cells(window, "grid_craft_recipe").size(), 5u);

    // A click on a pick takes it back.
    SendClick(Cells(window, "grid_craft_recipe")[1]);
    // Pick 1 was book 12. The others close up and keep their order, which leaves four.
    EXPECT_EQ(Codes(window->Selection()), (std::vector<std::int32_t>{11, 13, 14, 15}));
    SendClick(Child(window, "btn_mix_skillbook"));
    EXPECT_EQ(messages.back(), "five");
    // Four picks give the message and nothing else: no request may reach the queue.
    EXPECT_TRUE(Queued<VxTxnItemCombinationResearch>().empty());

    // Candidate 5 is book 16, the one refused while the picks were full. It brings them back to
    // five, this time by a direct call instead of a click.
    window->AddSelection(window->Candidates()[5]);
    SendClick(Child(window, "btn_mix_skillbook"));
    auto sent = Queued<VxTxnItemCombinationResearch>();
    ASSERT_EQ(sent.size(), 1u);
    // The request is built from the queued transaction under its own id, so the checks below read
    // the content it would send.
    const auto body = sent[0]->RequestFor(sent[0]->Id());
    EXPECT_EQ(body.m_itemKind, static_cast<std::int32_t>(VxItemKind::SKILL));
    std::vector<std::uint64_t> uids;
    for (const auto& use : body.m_useAmounts) {
        uids.push_back(use.m_uniqueId);
        EXPECT_EQ(use.m_amount, 1);
    }
    // The request names the owned items by unique id, in pick order. 1012 is absent because book
    // 12 was taken back, and 1016 comes last because it was added last.
    EXPECT_EQ(uids, (std::vector<std::uint64_t>{1011, 1013, 1014, 1015, 1016}));

    // The answer's refresh empties the picks; another tier shows its own books.
    window->Refresh();
    EXPECT_TRUE(window->Selection().empty());
    // No answer has changed the owned amounts in this test, so all six books are offered again.
    EXPECT_EQ(window->Candidates().size(), 6u);
    // A pick is made first, so that the empty list after the tier switch proves the switch cleared
    // it.
    window->AddSelection(window->Candidates()[0]);
    window->SelectTier(3);
    EXPECT_TRUE(window->Selection().empty()) << "another tier clears the picks";
    EXPECT_EQ(Codes(window->Candidates()), std::vector<std::int32_t>{31});
}

TEST_F(SkillBookMixWindowTest, AutoSelectTakesTheCandidatesInOrderAndThreeAreTooFew) {
    for (std::int32_t code : {11, 12, 13}) Book(code, 2, 1);
    VxSkillBookMixWindow* window = Open();
    ASSERT_NE(window, nullptr);
    SendClick(Child(window, "btn_auto_select"));
    EXPECT_EQ(Codes(window->Selection()), (std::vector<std::int32_t>{11, 12, 13}));
    // Auto select takes what there is and does not complain about three books. The check for five
    // happens when the mix is asked for.
    SendClick(Child(window, "btn_mix_skillbook"));
    EXPECT_EQ(messages, std::vector<std::string>{"five"});
    EXPECT_TRUE(Queued<VxTxnItemCombinationResearch>().empty());
}

TEST_F(SkillBookMixWindowTest, AFingerOnAutoSelectPicksTheBooks) {
    for (std::int32_t code : {11, 12, 13}) Book(code, 2, 1);
    VxSkillBookMixWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Step(2);
    // This helper returns a result that can be tested and carries a message, which is printed when
    // the touch fails.
    const auto touched = Click("btn_auto_select");
    ASSERT_TRUE(touched) << touched.message;
    EXPECT_EQ(Codes(window->Selection()), (std::vector<std::int32_t>{11, 12, 13}));
}

// The result line names the next tier (281 with its tier name, its gradation and glow sprites); the
// tier toggles show their tier names; a candidate shows its amount and a pick "x 1"; a book spent
// locally but still confirmed is offered.
TEST_F(SkillBookMixWindowTest, TheResultLineNamesTheNextTierAndTheCellsTheirCounts) {
    // Two tier rows are needed: the window stands at tier 2, whose name goes on the toggle, while
    // the result line takes the name of tier 3.
    for (auto [tier, name] : std::vector<std::pair<int, std::string>>{{2, "Rare"}, {3, "Epic"}}) {
        auto row = std::make_shared<VxItemTierData>();
        row->Tier = tier;
        row->KoreanName = name;
        row->OtherName = name;
        VxDataManager::Instance()->ItemTables().m_itemTierTable.TryAdd(tier, row);
    }
    // The placeholder is filled with the name of the next tier, so the line reads "Epic book".
    SetText(281, "{0} book");
    Book(11, 2, 3);
    Book(12, 2, 1)->m_amount.SetWorking(0);  // spent on this client, not yet confirmed
    VxSkillBookMixWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Label(Child(Child(window, "grid_category"), "2"), "lab_name"), "Rare");
    engine::GameObject* result = Child(window, "craft_skillbook");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Label(result, "lab_craft_name"), "Epic book");
    auto* bg = VxUtil::FindChildComponent<engine::ui::Sprite>(result, "spr_tier_bg");
    auto* glow = VxUtil::FindChildComponent<engine::ui::Sprite>(result, "spr_tier_text");
    ASSERT_TRUE(bg && glow);
    // The sprite number is one less than the tier: tier 3 uses the sprites ending in 2.
    EXPECT_EQ(bg->spriteName, "frame_slot_gradation_2") << "tier 3";
    EXPECT_EQ(glow->spriteName, "frame_slot_glow_2");
    // Book 12 stays in the list although its working amount is 0, because its confirmed amount is
    // still 1. Book 17 in the first test, owned with 0 from the start, is left out.
    ASSERT_EQ(Codes(window->Candidates()), (std::vector<std::int32_t>{11, 12}));
    EXPECT_EQ(Label(Cells(window, "grid_skill_book")[0], "lab_have_cnt"), "x 3");
    SendClick(Cells(window, "grid_skill_book")[0]);
    ASSERT_EQ(Cells(window, "grid_craft_recipe").size(), 1u);
    // Three are owned, but the pick shows the one copy the mix uses.
    EXPECT_EQ(Label(Cells(window, "grid_craft_recipe")[0], "lab_have_cnt"), "x 1");
}

TEST_F(SkillBookMixWindowTest, TheTierTogglesAreNamedAfterTheirTiers) {
    VxSkillBookMixWindow* window = Open();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> names;
    for (engine::GameObject* child : Children(Child(window, "grid_category"))) names.push_back(child->name());
    // The grid has no toggle for tier 1. Each toggle is named by its tier number, which is how the
    // click below finds tier 4.
    EXPECT_EQ(names, (std::vector<std::string>{"2", "3", "4", "5"}));
    SendClick(Child(Child(window, "grid_category"), "4"));
    EXPECT_EQ(window->Tier(), 4);
    ASSERT_NE(VxResourceManager::Instance()->GetClone(VxSkillBookMixWindow::RESOURCES[0]), nullptr);
}

}  // namespace
