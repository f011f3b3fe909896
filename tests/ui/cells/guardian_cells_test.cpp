// The guardian cells on their templates: the battle line follows its unit's HP, heal, damage, charge
// and skill events (and a cell gone before its unit leaves events that do nothing); the book cell's
// icon mask, class colour and level mark by the owned item's level value; the owned guardian cell; the
// item line's name and enchant value; the dungeon floor's buttons by the row's flags and the ticket
// refusals (296, no sweep ticket); every resource and text these cells name.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "actors/unit_actor.h"
#include "cell_fixture.h"
#include "combat/unit_stats.h"
#include "core/util/string_format.h"
#include "data/tables/slot_tables.h"
#include "data/tables/stat_tables.h"
#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "engine/ui/controls.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"
#include "ui/cells/cell_look.h"
#include "ui/cells/guardian_cell_resources.h"

namespace vx_test {
namespace {

// Fixture for the guardian cells, which are cloned from their templates and read back through
// their named child widgets. It adds a selected character, a sound manager and a unit with real
// stats, so the tests can change HP or owned items and then check what a cell draws.
class GuardianCellsTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
        // Code that goes through the selected character must reach the same character the tests
        // give items to.
        VxMy::Instance()->m_myInfo.m_selectedCharacterId = Character().m_characterId;
    }
    // A unit with 1,000 maximum HP and the given current HP.
    VxUnitActor* Unit(double hp) {
        m_unitObject = engine::GameObject::Create("guardian");
        auto* unit = m_unitObject->AddComponent<VxUnitActor>();
        unit->SetStats(std::make_unique<VxUnitStats>());
        unit->Stats()->SetBaseStats(10, 1000, 1.0f);
        unit->Stats()->ReduceHp(1000 - hp);
        return unit;
    }
    // Gives -1 when sld_hp has no slider, a value outside the 0 to 1 range of the bar, so a
    // missing component fails the comparison. The child sld_hp itself must exist.
    static float Bar(engine::Component* cell) {
        auto* slider = VxRowWidgets::Find(&cell->gameObject(), "sld_hp")->GetComponent<engine::ui::Slider>();
        return slider ? slider->value() : -1.0f;
    }

    // Holds the unit's object for the length of the test, since Unit hands out just a raw pointer
    // to its component.
    engine::Ref<engine::GameObject> m_unitObject;
};

TEST_F(GuardianCellsTest, TheBattleLineFollowsItsGuardiansEvents) {
    auto* cell = CloneCell<VxCellGuardianBattleInfo>(VxCellGuardianBattleInfo::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    // Init must find each slot's root, class sprite and icon and leave the root hidden until there
    // is something to show.
    cell->Init();
    for (const VxAgroSlotView& slot : cell->AgroSlots()) {
        ASSERT_NE(slot.m_root.get(), nullptr);
        EXPECT_FALSE(slot.m_root->activeSelf());
        EXPECT_NE(slot.m_sprClass.get(), nullptr);
        EXPECT_NE(slot.m_texIcon.get(), nullptr);
    }
    EXPECT_FALSE(Active(cell, "gui_fx_skill"));

    VxUnitActor* unit = Unit(500);
    // Binding the unit also draws it at once: 500 of 1,000 gives a bar of 0.5 before any event has
    // fired.
    cell->SetGuaraianActor(unit);
    EXPECT_EQ(cell->GuardianActor(), unit);
    EXPECT_FLOAT_EQ(Bar(cell), 0.5f);
    EXPECT_EQ(VxRowWidgets::TextOf(&cell->gameObject(), "lab_hp"), "500");

    // The test changes the stats first and then raises the event by hand, because the handler
    // reads the current HP: 500 - 250 = 250, a bar of 0.25.
    unit->Stats()->ReduceHp(250);
    // Checks that the cell has bound its handler before the next line calls it.
    ASSERT_TRUE(unit->DoDamaged);
    unit->DoDamaged();
    EXPECT_FLOAT_EQ(Bar(cell), 0.25f);
    EXPECT_EQ(VxRowWidgets::TextOf(&cell->gameObject(), "lab_hp"), "250");
    // 250 + 500 = 750 of 1,000, a bar of 0.75.
    unit->Stats()->AddHp(500);
    ASSERT_TRUE(unit->DoHeal);
    unit->DoHeal();
    EXPECT_FLOAT_EQ(Bar(cell), 0.75f);

    engine::GameObject* button = VxRowWidgets::Find(&cell->gameObject(), "btn_skill");
    ASSERT_NE(button, nullptr);
    // The effect's name is not checked; one more child under the button than before is what
    // counts.
    const std::size_t before = Children(button).size();
    ASSERT_TRUE(unit->DoChargeSkill);
    unit->DoChargeSkill();
    EXPECT_TRUE(Active(cell, "gui_fx_skill"));
    EXPECT_EQ(Children(button).size(), before + 1) << "the charge effect under the skill button";
    // One frame and one tick let the requested charge sound start before it is counted.
    Step(1);
    VxSoundManager::Instance()->Tick();
    EXPECT_EQ(Playing(VxCellGuardianBattleInfo::CHARGE_SOUND), 1u);
    ASSERT_TRUE(unit->DoUseSkill);
    unit->DoUseSkill();
    EXPECT_FALSE(Active(cell, "gui_fx_skill"));

    // The frame after Destroy completes the removal while the unit lives on. The calls below then
    // run handlers whose cell is gone, and getting through them without touching it is the whole
    // check.
    engine::Destroy(&cell->gameObject());
    Step(1);
    unit->DoDamaged();
    unit->DoChargeSkill();
    unit->DoUseSkill();
}

TEST_F(GuardianCellsTest, TheBookCellShowsTheGuardiansItemAndALevelOnlyAboveZero) {
    // The code 901 is also the guardian's id below, which is how the cell gets tier 5 for its
    // class colour while nothing is owned yet.
    VxItemData* item = ItemRow(901, "fire guardian", 5);
    auto* cell = CloneCell<VxCellGuardianBook>(VxCellGuardianBook::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    EXPECT_FALSE(Active(cell, "spr_select"));
    EXPECT_FALSE(Active(cell, "lab_level"));
    auto* icon = VxRowWidgets::Find(&cell->gameObject(), "tex_icon")->GetComponent<engine::ui::Texture>();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->material, nullptr) << "the mask material's own copy";

    VxGuardianData guardian;
    guardian.id = 901;
    cell->SetData(&guardian);
    EXPECT_EQ(cell->Data(), &guardian);
    EXPECT_EQ(VxCellLook::ColorOf(&cell->gameObject(), "spr_class"), VxItemData::GetTierColor(5));
    EXPECT_FALSE(Active(cell, "lab_level")) << "not owned";

    auto owned = Own(item, 1, 71);
    // Owning the item is not enough to show the label; the level value has to be above 0. Each
    // change is followed by a new SetData, because the cell is redrawn by filling it.
    owned->m_levelValue = 0;
    cell->SetData(&guardian);
    EXPECT_FALSE(Active(cell, "lab_level")) << "owned at level 0";
    owned->m_levelValue = 2;
    cell->SetData(&guardian);
    EXPECT_TRUE(Active(cell, "lab_level"));
    // Visibility and text are separate results: level 2 turns the label on, while its text here is
    // empty.
    EXPECT_EQ(VxRowWidgets::TextOf(&cell->gameObject(), "lab_level"), "");

    cell->SetSelect(true);
    EXPECT_TRUE(Active(cell, "spr_select"));
    cell->SetSelect(false);
    EXPECT_FALSE(Active(cell, "spr_select"));
}

TEST_F(GuardianCellsTest, TheOwnedGuardianCellDrawsOnlyAnOwnedItem) {
    VxItemData* item = ItemRow(902, "water guardian", 6);
    Own(item, 1, 72);
    auto* cell = CloneCell<VxCellGuardianInfo>(VxCellGuardianInfo::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    EXPECT_FALSE(Active(cell, "spr_selected"));
    // A marker text. A refused SetItemID leaves "+9" standing, while a call that cleared or redrew
    // the label would remove it.
    VxRowWidgets::SetText(&cell->gameObject(), "lab_enchant", "+9");
    const engine::Color untouched = VxCellLook::ColorOf(&cell->gameObject(), "spr_class");

    cell->SetItemID(999);
    EXPECT_EQ(VxRowWidgets::TextOf(&cell->gameObject(), "lab_enchant"), "+9") << "not owned: nothing changes";
    EXPECT_EQ(VxCellLook::ColorOf(&cell->gameObject(), "spr_class"), untouched);

    // The argument is the owned item's unique id, 72, not its table code, 902. This time the
    // marker is overwritten and the class takes the colour of tier 6.
    cell->SetItemID(72);
    EXPECT_EQ(cell->ItemID(), 72u);
    EXPECT_EQ(VxRowWidgets::TextOf(&cell->gameObject(), "lab_enchant"), "");
    EXPECT_EQ(VxCellLook::ColorOf(&cell->gameObject(), "spr_class"), VxItemData::GetTierColor(6));
    cell->SetSelected(true);
    EXPECT_TRUE(Active(cell, "spr_selected"));
}

TEST_F(GuardianCellsTest, TheItemLineNamesTheItemInItsTierColourWithItsEnchantValue) {
    // The guardian has tier 4 and the core tier 7, so the name colour tells which of the two the
    // line draws: it must be the core's.
    Own(ItemRow(903, "holy guardian", 4), 1, 73);
    VxItemData* core = ItemRow(904, "holy core", 7);
    auto owned = Own(core, 1, 74);
    auto* cell = CloneCell<VxCellGuardianItemInfo>(VxCellGuardianItemInfo::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    VxGuardianItemData row;
    row.Name = "holy core";
    // Takes the guardian's unique id, the owned item to draw and the table row that goes with it.
    cell->SetData(73, owned, &row);
    engine::GameObject* self = &cell->gameObject();
    EXPECT_EQ(VxRowWidgets::TextOf(self, "lab_item_name"), "holy core");
    EXPECT_EQ(VxCellLook::ColorOf(self, "lab_item_name"), VxItemData::GetTierColor(7));
    EXPECT_EQ(VxRowWidgets::TextOf(self, "lab_item_info"), " : 0") << "no enchant row: the value 0";
    EXPECT_EQ(VxCellGuardianItemInfo::EnchantValue(999, *owned), 0) << "a guardian not owned";

    // A null item returns before drawing, so the earlier name stays.
    cell->SetData(73, nullptr, &row);  // nothing to draw
    EXPECT_EQ(VxRowWidgets::TextOf(self, "lab_item_name"), "holy core");
}

TEST_F(GuardianCellsTest, TheDungeonFloorShowsItsButtonsByItsFlagsAndRefusesWithoutTickets) {
    // Gives the refusal a known text, so the box opened by a click can be recognised by it.
    SetText(VxDungeonGuardianCell::TEXT_NO_ENTRY_TICKET, "no entry ticket");
    auto* cell = CloneCell<VxDungeonGuardianCell>(VxDungeonGuardianCell::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    struct Flags {
        int enter, quick;
    };
    // All four flag pairs go through one cell, so each fill must also switch buttons off again.
    // The pair 1, 1 comes last on purpose: it leaves both buttons active for the clicks further
    // down.
    for (const Flags f : {Flags{1, 0}, Flags{0, 1}, Flags{0, 0}, Flags{1, 1}}) {
        SCOPED_TRACE(testing::Message() << f.enter << f.quick);
        VxDungeonGuardianData row;
        row.valueA = 12;
        row.valueC = f.enter;
        row.valueD = f.quick;
        cell->UpdateData(&row);
        EXPECT_EQ(VxRowWidgets::TextOf(&cell->gameObject(), "lab_floor"), "12");
        EXPECT_EQ(Active(cell, "btn_enter"), f.enter != 0);
        EXPECT_EQ(Active(cell, "btn_quick_clear"), f.quick != 0);
    }
    engine::GameObject* enter = VxRowWidgets::Find(&cell->gameObject(), "btn_enter");
    engine::GameObject* quick = VxRowWidgets::Find(&cell->gameObject(), "btn_quick_clear");
    ASSERT_NE(enter, nullptr);
    ASSERT_NE(quick, nullptr);

    struct Case {
        double entry, sweep;
        const char* enterBox;
        const char* quickBox;
    };
    // The entry ticket is checked before the sweep ticket: with 0 entry and 5 sweep tickets, quick
    // clear still reports the missing entry ticket. With 1 and 0 it reports the missing sweep
    // ticket, and entering needs no sweep ticket. An empty string means that no box opens.
    const Case cases[] = {
        {0, 5, "no entry ticket", "no entry ticket"},
        {1, 0, "", VxDungeonGuardianCell::NO_SWEEP_TICKET},
        {1, 1, "", ""},
    };
    // The rows are named by the cell's own ticket constants, so its search for tickets finds them.
    VxItemData* entry = ItemRow(905, VxDungeonGuardianCell::ENTRY_TICKET, 1, -1);
    VxItemData* sweep = ItemRow(906, VxDungeonGuardianCell::SWEEP_TICKET, 1, -1);
    // Each ticket item is added once with amount 0, and the cases change that amount in place.
    auto entryItem = Own(entry, 0, 75);
    auto sweepItem = Own(sweep, 0, 76);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " " << c.sweep);
        entryItem->m_amount.SetValue(c.entry);
        sweepItem->m_amount.SetValue(c.sweep);
        SendClick(enter);
        Step(1);
        EXPECT_EQ(TopBoxText(), c.enterBox);
        while (!gui->PushWindows().empty()) gui->PopWindow();
        Step(1);
        // The stack was emptied after the first click, so the text read next can come from this
        // click alone.
        SendClick(quick);
        Step(1);
        EXPECT_EQ(TopBoxText(), c.quickBox);
        while (!gui->PushWindows().empty()) gui->PopWindow();
        Step(1);
    }
}

TEST_F(GuardianCellsTest, EveryNamedResourceAndTextIsInTheContent) {
    // Walks the list of resources the cells declare and loads each one the way its kind is used:
    // templates by clone, materials by load, sounds as clips.
    for (const VxCellResource& resource : VX_GUARDIAN_CELL_RESOURCES) {
        const std::string name(resource.name);
        SCOPED_TRACE(name);
        switch (resource.kind) {
            case VxCellResource::Kind::TEMPLATE:
                EXPECT_NE(VxResourceManager::Instance()->GetClone(name), nullptr);
                break;
            case VxCellResource::Kind::MATERIAL:
                EXPECT_NE(engine::Resources::Load<engine::Material>(name), nullptr);
                break;
            case VxCellResource::Kind::SOUND_FX: {
                // The list holds the bare sound name; FX_FORMAT turns it into the resource path.
                auto clip = engine::Resources::Load<engine::audio::AudioClip>(
                    VxStringFormat::Format(VxSoundManager::FX_FORMAT, name));
                // Fatal, because the next line reads through the clip.
                ASSERT_NE(clip, nullptr);
                EXPECT_GT(clip->length, 0.0f);
                break;
            }
        }
    }
    // The charge effect goes through its own format, VFX_FORMAT, so it is checked apart from the
    // loop.
    EXPECT_NE(VxResourceManager::Instance()->GetClone(VxStringFormat::Format(
                  VxVisualFxManager::VFX_FORMAT, std::string(VxCellGuardianBattleInfo::CHARGE_FX))),
              nullptr);
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/content/lang/05_LANG_NOTICE_V01.tsv");
    ASSERT_TRUE(in.good());
    std::string line;
    for (int text : VX_GUARDIAN_CELL_TEXTS) {
        bool found = false;
        // Reading to the end leaves the fail bit set, and seekg does nothing while it is set.
        // Without clear, each text after the first would find no lines.
        in.clear();
        in.seekg(0);
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string key, korean, english;
            // Columns are key, Korean and English, split by tabs. The key is compared first, so
            // other lines read no further; a line with a column missing leaves found as it was,
            // and if a key occurs twice the last complete line decides.
            if (std::getline(fields, key, '\t') && key == std::to_string(text) &&
                std::getline(fields, korean, '\t') && std::getline(fields, english, '\t'))
                found = !korean.empty() && !english.empty();
        }
        EXPECT_TRUE(found) << "text " << text << " in both languages";
    }
}

}  // namespace
}  // namespace vx_test
