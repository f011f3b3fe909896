// The material book on its real template: every material after opening, a tier tab lists only its
// tier (with the tab sound, once), the all tab lists everything again, and a tap opens the item use
// window for an owned material only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "character_window_fixture.h"
#include "core/base/resource_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/recipe_tables.h"
#include "engine/audio/audio.h"
#include "engine/ui/scroll.h"
#include "guide/required_system.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_look.h"
#include "ui/windows/cell_book_item.h"
#include "ui/windows/item_use_window.h"
#include "ui/windows/material_window.h"

namespace {

// Fills the material table with five rows, opens the book on its real template and reads back the
// item codes of its cells in grid order. A tab click sets the class filter and rebuilds the list;
// UpdateWindow rebuilds it from the current filter, the owned-only flag and the character's items.
// What a character owns and the recipes are therefore set up before the window is refreshed. The
// expected lists depend on table order, and so do the tests that pick a cell by its index.
class MaterialWindowTest : public vx_test::CharacterWindowTest {
public:
    void SetUp() override {
        CharacterWindowTest::SetUp();
        // code, tier: two of tier 2 apart in the table, so the order is checked too.
        const std::pair<std::int32_t, std::int32_t> rows[] = {
            {801, 1}, {802, 2}, {803, 3}, {804, 2}, {805, 7}};
        // Each row goes into the general item table first, and the same row is then added to the
        // material table. Both tables so refer to one object, and its kind and tier are seen
        // through either.
        for (const auto& [code, tier] : rows) {
            VxItemData* row = vx_test::AddItemRow(*dm, code, "material " + std::to_string(code));
            row->Kind = VxItemKind::CONSUMABLE;
            row->Tier = tier;
            dm->ItemTables().m_materialItemTable.push_back(*dm->ItemTables().m_itemDataTable.Find(code));
        }
    }
    VxMaterialWindow* Open() {
        gui->CreateMaterialWindow();
        return gui->MaterialWindow();
    }
    // Lists the item codes in child order. A cell without its component or its data gives -1, so a
    // broken cell shows up as a wrong entry instead of vanishing from the list.
    static std::vector<std::int32_t> Listed(VxWindow* window) {
        std::vector<std::int32_t> codes;
        for (engine::GameObject* obj : Children(Child(window, "grid_items"))) {
            const auto* cell = obj->GetComponent<VxCellBookItem>();
            codes.push_back(cell && cell->m_data ? cell->m_data->Code : -1);
        }
        return codes;
    }
    // The tab sounds started in the current frame.
    static std::size_t TabSoundsStarted(const VxSoundManager& manager) {
        // A sound counts only if its name matches, it began in the manager's present tick and it
        // is really playing. The tick check keeps out a sound from an earlier click that has not
        // finished yet.
        std::size_t started = 0;
        for (VxSound* sound : engine::FindObjectsOfType<VxSound>())
            if (sound->m_name == "ui_popup_1" && sound->m_tick == manager.TickCount() && sound->m_source &&
                sound->m_source->isPlaying())
                ++started;
        return started;
    }
    // The all tab is looked up from the window, the tier tabs only inside their grid, so an object
    // of the same name elsewhere in the window is not taken for a tier tab.
    engine::GameObject* Tab(VxWindow* window, const char* name) {
        engine::GameObject* tab = std::string(name) == VxMaterialWindow::ALL_TAB
                                      ? Child(window, name)
                                      : Child(Child(window, "grid_type"), name);
        return tab;
    }
};

TEST_F(MaterialWindowTest, TheMaterialTabFilter) {
    VxSoundManager& sound = *VxSoundManager::Instance();
    VxMaterialWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->UpdateWindow();
    Step(1);
    // -1 means that no class is chosen, the state of a newly opened book.
    EXPECT_EQ(window->ClassFilter(), -1);
    ASSERT_EQ(Listed(window), (std::vector<std::int32_t>{801, 802, 803, 804, 805}))
        << "every material, table order";

    struct Case {
        const char* tab;
        bool sound;  // the tab sound starts when the filter changes
        std::vector<std::int32_t> listed;
    };
    // The order of the rows matters, because each click starts from the filter left by the row
    // before. That is why the second RARE is silent: the filter is already 2. MYTH still plays its
    // sound although its list is empty, since the sound follows the change of filter and not the
    // result.
    const Case cases[] = {
        {"RARE", true, {802, 804}},   // grade 2 = tier 2
        {"RARE", false, {802, 804}},  // the same tab again changes nothing
        {"PREMIUM", true, {801}},
        {"MAX", true, {805}},
        {"MYTH", true, {}},  // tier 4: none
        {"UNKNOWN", true, {801, 802, 803, 804, 805}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Moves the tick count on, so the sound of the previous case is no longer counted as
        // started now. The check for zero below confirms it before the click.
        for (int tick = 0; tick < 2; ++tick) sound.Tick();  // the game's clock ticks the sounds
        ASSERT_EQ(TabSoundsStarted(sound), 0u);
        engine::GameObject* tab = Tab(window, c.tab);
        ASSERT_NE(tab, nullptr);
        SendClick(tab);
        EXPECT_EQ(TabSoundsStarted(sound), c.sound ? 1u : 0u);
        EXPECT_EQ(Listed(window), c.listed);
        // The click has already rebuilt the list; the refresh must arrive at the same codes and
        // not fall back to the full table.
        window->UpdateWindow();
        EXPECT_EQ(Listed(window), c.listed) << "a refresh keeps the filter";
    }

    // Every tier tab of the template names a grade and has its count label.
    const std::vector<VxItemGrade> tabs = {
        VxItemGrade::PREMIUM,  VxItemGrade::RARE,      VxItemGrade::LEGEND, VxItemGrade::MYTH,
        VxItemGrade::IMMORTAL, VxItemGrade::EXTENSION, VxItemGrade::MAX};
    // Equal sizes together with a successful find for each grade mean that there is no label for
    // any other grade. The all tab has none.
    ASSERT_EQ(window->ClassCountLabels().size(), tabs.size());
    for (VxItemGrade grade : tabs) {
        auto it = window->ClassCountLabels().find(grade);
        ASSERT_NE(it, window->ClassCountLabels().end()) << static_cast<int>(grade);
        EXPECT_NE(it->second.get(), nullptr) << static_cast<int>(grade);
    }
}

TEST_F(MaterialWindowTest, ATabNamingNoClassChangesNothing) {
    VxMaterialWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Step(1);  // the tabs' toggles start
    SendClick(Tab(window, "RARE"));
    // A filter other than the starting -1 is set first, so the test can tell "unchanged" from
    // "reset to everything".
    ASSERT_EQ(window->ClassFilter(), 2);
    engine::GameObject* tab = Tab(window, "LEGEND");
    ASSERT_NE(tab, nullptr);
    // The tab keeps its place and its click handling and loses only its name, which is where the
    // class is read from. A name that fits no class must leave both the filter and the list as
    // they were.
    tab->SetName("BOGUS");
    SendClick(tab);
    EXPECT_EQ(window->ClassFilter(), 2);
    EXPECT_EQ(Listed(window), (std::vector<std::int32_t>{802, 804}));
}

TEST_F(MaterialWindowTest, OwnedAndUnownedMaterialCells) {
    vx_test::OwnItem(*character, dm->GetItemData(803), 12, 4803);
    VxMaterialWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->UpdateWindow();
    std::vector<engine::GameObject*> cells = Children(Child(window, "grid_items"));
    ASSERT_EQ(cells.size(), 5u);
    // The cells follow the table, so index 2 is material 803, the owned one, and index 1 is 802,
    // of which the character has none.
    engine::GameObject* owned = cells[2];
    engine::GameObject* unowned = cells[1];
    EXPECT_EQ(Label(owned, "lab_count"), "12") << "the owned amount, not one";
    EXPECT_FALSE(VxCellLook::IsSilhouette(owned, "tex_icon"));
    // An unowned material hides its count label instead of showing a zero, and its icon is drawn
    // as a silhouette.
    EXPECT_FALSE(Child(unowned, "lab_count")->activeSelf());
    EXPECT_TRUE(VxCellLook::IsSilhouette(unowned, "tex_icon"));
    for (engine::GameObject* cell : cells) {
        // Each cell needs its link to the list's scroll view; a cell without it would catch the
        // drag and the list would not move.
        auto* drag = cell->GetComponent<engine::ui::DragScroll>();
        ASSERT_NE(drag, nullptr);
        EXPECT_EQ(drag->scrollView.get(), Child(window, "sv_items")->GetComponent<engine::ui::ScrollView>())
            << "a drag on a cell moves the item list";
    }

    // The unowned cell is clicked first, while no item use window is open, so the null check
    // cannot be spoiled by the window the owned cell opens.
    SendClick(unowned);
    EXPECT_EQ(gui->ItemUseWindow(), nullptr) << "an unowned material opens nothing";
    SendClick(owned);
    ASSERT_NE(gui->ItemUseWindow(), nullptr);
    ASSERT_NE(gui->ItemUseWindow()->ItemData(), nullptr);
    EXPECT_EQ(gui->ItemUseWindow()->ItemData()->Code, 803);
}

TEST_F(MaterialWindowTest, TheCraftableMarkShowsWhereTheRecipeIsHeld) {
    // 802 is made of three of 801, 803 of one of 805; only 801 is held in full.
    auto recipe = [&](std::int32_t code, const char* material, std::int64_t amount) {
        auto row = std::make_shared<VxMaterialRecipeData>();
        row->Code = code;
        // A recipe names its material by the item's name and not by its code, so the text must
        // match the name given in SetUp, for example "material 801".
        row->Materials.push_back({material, amount});
        dm->RecipeTables().m_materialRecipeTable.TryAdd(code, row);
    };
    recipe(802, "material 801", 3);
    recipe(803, "material 805", 1);
    // Three held for three needed: an exact amount is enough for the mark. Material 803 needs one
    // of 805, none is held, and it stays unmarked.
    vx_test::OwnItem(*character, dm->GetItemData(801), 3, 4801);
    VxMaterialWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->UpdateWindow();
    std::vector<engine::GameObject*> cells = Children(Child(window, "grid_items"));
    ASSERT_EQ(cells.size(), 5u);
    const bool marked[] = {false, true, false, false, false};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* mark = VxUtil::FindChild(cells[i], VxRequiredSystem::MARK_NAME, true);
        // A cell may have no mark object at all, which counts the same as a hidden one.
        EXPECT_EQ(mark && mark->activeSelf(), marked[i]);
    }
}

TEST_F(MaterialWindowTest, TheOwnedOnlyFlagListsOwnedMaterials) {
    vx_test::OwnItem(*character, dm->GetItemData(804), 1, 4804);
    VxMaterialWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->m_ownedOnly) << "the game's template lists everything";
    // The flag takes effect at the next UpdateWindow, so it is set before the refresh. Only 804 is
    // owned, and the other four rows drop out.
    window->m_ownedOnly = true;
    window->UpdateWindow();
    EXPECT_EQ(Listed(window), (std::vector<std::int32_t>{804}));
}

TEST_F(MaterialWindowTest, TheOpenerReturnsTheOpenWindow) {
    engine::Ref<engine::GameObject> first = gui->CreateMaterialWindow();
    ASSERT_NE(first.get(), nullptr);
    VxMaterialWindow* window = first->GetComponent<VxMaterialWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(gui->MaterialWindow(), window);
    engine::Ref<engine::GameObject> second = gui->CreateMaterialWindow();
    // A second call must hand back the existing object; the window pointer kept by the gui then
    // stays the same as well.
    EXPECT_EQ(second.get(), first.get()) << "one material book at a time";
    EXPECT_EQ(gui->MaterialWindow(), window);
}

TEST_F(MaterialWindowTest, TheTemplateLoadsFromTheContent) {
    VxResourceManager* resources = VxResourceManager::Instance();
    ASSERT_NE(resources, nullptr);
    // Cloned straight from the resources without the gui, so a missing template or a renamed child
    // is reported here by name, apart from any behaviour of the window.
    engine::GameObject* root = resources->GetClone("gui/root_material");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<VxMaterialWindow>(), nullptr);
    for (const char* name : {"sv_items", "grid_items", "grid_type", "UNKNOWN"})
        EXPECT_NE(Child(root, name), nullptr) << name;
    engine::GameObject* cell = resources->GetClone(VxCellBookItem::TEMPLATE);
    ASSERT_NE(cell, nullptr);
}

}  // namespace
