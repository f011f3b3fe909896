// The research result window: the bar fills for one second to successes / 4 and then reads acquired
// (4) or failed (3, 0); the book cells show an owned book as 1 and a missing one as a silhouette
// without a count.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "character_window_fixture.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/present/material.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/cells/cell_look.h"
#include "ui/windows/cell_book_item.h"
#include "ui/windows/research_result_window.h"

namespace {

// Drives the research result window for a character that owns item 71 but not 72, with 70 as the
// researched item. SetUp adds the three rows before the ownership because OwnItem takes a row
// pointer. A test then calls Open, hands over the outcome through SetResearchResultData and reads
// bar, labels and cells back by object name. Open returns whatever the gui holds, so both tests
// check it for null first.
class ResearchResultWindowTest : public vx_test::CharacterWindowTest {
public:
    void SetUp() override {
        CharacterWindowTest::SetUp();
        item = vx_test::AddItemRow(*VxDataManager::Instance(), 70, "researched");
        owned = vx_test::AddItemRow(*VxDataManager::Instance(), 71, "owned book");
        missing = vx_test::AddItemRow(*VxDataManager::Instance(), 72, "missing book");
        vx_test::OwnItem(*character, owned, 7, 900);
    }
    VxResearchResultWindow* Open() {
        gui->CreateResearchResultWindow();
        return gui->ResearchResultWindow();
    }
    VxItemData* item = nullptr;
    VxItemData* owned = nullptr;
    VxItemData* missing = nullptr;
};

TEST_F(ResearchResultWindowTest, TheBarFillsToTheSuccessesAndThenReadsTheOutcome) {
    struct Case {
        int successes;
        float bar;
        const char* message;
    };
    // Three successes sit just below the threshold: the bar stops at 3 / 4 = 0.75 and the outcome
    // is still a failure.
    const Case cases[] = {{4, 1.0f, "조합식 획득"}, {3, 0.75f, "연구 실패"}, {0, 0.0f, "연구 실패"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.successes);
        VxResearchResultWindow* window = Open();
        ASSERT_NE(window, nullptr);
        window->SetResearchResultData(item, {}, c.successes);
        engine::GameObject* message = Child(window, "lab_result_msg");
        ASSERT_NE(message, nullptr);
        EXPECT_FALSE(message->activeSelf()) << "hidden while the bar runs";
        Step(30, 0.02f);  // 0.6 s
        EXPECT_FALSE(message->activeSelf());
        // Together with the 30 frames above this makes 60 x 0.02 = 1.2 s, past the end of the
        // fill, so the message must be up.
        Step(30, 0.02f);
        ASSERT_TRUE(message->activeSelf());
        EXPECT_EQ(Label(window, "lab_result_msg"), c.message);
        auto* bar = VxUtil::FindChildComponent<engine::ui::Slider>(&window->gameObject(), "result_bar");
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->value(), c.bar);
        EXPECT_EQ(Label(window, "lab_caption"), "researched");
        EXPECT_TRUE(Children(Child(window, "grid_material")).empty()) << "an empty code list";
        gui->PopWindow();
        Step(1);
    }
}

TEST_F(ResearchResultWindowTest, BookCellsShowAnOwnedBookAsOneAndAMissingOneAsASilhouette) {
    VxResearchResultWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SetResearchResultData(item, {71, 72}, 1);
    // No frame runs between the call and this lookup, so the cells have to exist when
    // SetResearchResultData returns, in the order of the codes: 71, then 72.
    std::vector<engine::GameObject*> cells = Children(Child(window, "grid_material"));
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(Label(cells[0], "lab_count"), "1") << "show-one, whatever the amount above 0";
    EXPECT_FALSE(VxCellLook::IsSilhouette(cells[0], "tex_icon"));
    EXPECT_FALSE(Child(cells[1], "lab_count")->activeSelf());
    EXPECT_TRUE(VxCellLook::IsSilhouette(cells[1], "tex_icon"));
    EXPECT_FALSE(Child(cells[0], "spr_lock")->activeSelf());
    // An owned book takes its grey look off as well.
    auto* icon = VxUtil::FindChildComponent<engine::ui::Texture>(cells[0], "tex_icon");
    ASSERT_TRUE(icon && icon->material);
    // Set by hand so that SetItem has something to clear; on a cell that was never grey the check
    // below would prove nothing.
    icon->material->EnableKeyword(VxCellLook::GRAYSCALE_KEYWORD);
    auto* cell = cells[0]->GetComponent<VxCellBookItem>();
    ASSERT_NE(cell, nullptr);
    // The false turns show-one off, so the same cell goes from "1" to the real amount of 7.
    cell->SetItem(owned, false);
    EXPECT_FALSE(icon->material->IsKeywordEnabled(VxCellLook::GRAYSCALE_KEYWORD));
    EXPECT_EQ(Label(cells[0], "lab_count"), "7") << "without show-one the amount";
    ASSERT_NE(VxResourceManager::Instance()->GetClone(VxResearchResultWindow::RESOURCES[0]), nullptr);
}

}  // namespace
