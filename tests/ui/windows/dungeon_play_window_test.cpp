// The dungeon play display: the ten slot cells it clones and names, the skill slot refresh from the
// selected preset and the slot limit (shown, open and locked slots, the skills they tick), the
// hunter's hit points in unit text, and the board switch of a run start. The slot cells are a
// recording stand-in of the skill slot cell, put in place of its template.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "actors/skill_slot.h"
#include "combat/unit_stats.h"
#include "core/base/setting_manager.h"
#include "core/util/number_format.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/slot_tables.h"
#include "engine/registry.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "model/character_info.h"
#include "model/hunter_record_kind.h"
#include "model/my.h"
#include "model/slot_preset.h"
#include "ui/windows/dungeon_play_window.h"
#include "ui/windows/skill_slot_view.h"
#include "window_test_support.h"

namespace vx_test {

// Records what a display asks of a slot cell.
class SlotRecorder : public VxSkillSlotView {
public:
    // Each of these three calls overwrites look, so it holds the latest state asked for; "none"
    // means that the display has not touched the cell.
    void OpenSlot() override { look = "open"; }
    void LockSlot() override { look = "lock"; }
    // A null item is written as code 0, so a usable but empty slot reads "equip 0" and stays
    // distinct from "open".
    void EquipSlot(const VxItemData* item) override {
        look = "equip " + std::to_string(item ? item->Code : 0);
    }
    // Keeps the bare address for comparison and lets the shared pointer go, so the recorder does
    // not keep a skill alive. The count also rises for a null skill, which tells a skill that was
    // removed from a cell that was left alone.
    void SetSkill(std::shared_ptr<VxSkillSlot> s) override {
        skill = s.get();
        ++skillSets;
    }
    void Tick() override { ++ticks; }

    std::string look = "none";
    VxSkillSlot* skill = nullptr;
    int skillSets = 0;
    int ticks = 0;
};

// A component and a slot view in one: Cell finds it on the slot object as a component, and the
// window drives it through VxSkillSlotView.
class RecordingSlotCell : public engine::MonoBehaviour, public SlotRecorder {
    ENGINE_COMPONENT(RecordingSlotCell, engine::MonoBehaviour)
};

namespace {

// The class attribute has to match the name under which RegisterComponents registers the recorder.
constexpr const char* kRecordingCellTemplate = R"(<template>
  <object name="cell_skill_slot" layer="UI">
    <component class="RecordingSlotCell"/>
  </object>
</template>
)";

// Swaps the slot cell template for one holding a recorder, then runs the real window on it. The
// tests build a character, a preset, a slot limit and a hunter as needed, and read from the
// recorders what the window asked of its cells.
class DungeonPlayWindowTest : public PartialContentFixture {
protected:
    std::set<std::string> Missing() const override { return {}; }
    std::map<std::string, std::string> Replaced() const override {
        return {{"gui/cell_skill_slot.tmpl", kRecordingCellTemplate}};
    }
    // The registry resolves the class named in the template, so the recorder has to be registered
    // before the window clones its cells.
    void RegisterComponents(engine::Registry& registry) override {
        PartialContentFixture::RegisterComponents(registry);
        registry.Register<RecordingSlotCell>();
    }
    void SetUp() override {
        PartialContentFixture::SetUp();
        VxNumberFormat::UseKoreanUnits = false;
        VxActorManager::Instance()->Init();
        // SetPreset gives its preset the index 1, and the two must agree for the window to find
        // the codes.
        VxSettingManager::Instance()->SetSelectedSkillSlot(1);
    }
    void TearDown() override {
        // The flag is static and one test turns it on, so it is reset here as well as in SetUp to
        // keep it from reaching other tests.
        VxNumberFormat::UseKoreanUnits = false;
        PartialContentFixture::TearDown();
    }

    // Adds an empty character with id 1 and selects it. The reference is good while the model's
    // list holds the character; clearing that list ends it.
    VxCharacterInfo& SelectNewCharacter() {
        VxMy* my = VxMy::Instance();
        my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        VxCharacterInfo& c = *my->m_myInfo.m_characterInfos.back();
        c.m_characterId = 1;
        my->m_myInfo.m_selectedCharacterId = 1;
        return c;
    }
    // Skill preset 1 with the codes by slot (0: empty).
    static void SetPreset(VxCharacterInfo& c, const std::vector<std::int32_t>& codes) {
        auto preset = std::make_shared<VxSlotPreset>();
        preset->m_index = 1;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            auto entry = std::make_shared<VxSlotEntry>();
            entry->m_slot = static_cast<std::int32_t>(i);
            // An empty slot gets uid 0, a filled one a uid made from its position: code 504 in
            // slot index 3 gets 1003.
            entry->m_uid = codes[i] == 0 ? 0 : 1000 + i;
            entry->m_code = codes[i];
            preset->m_entries.push_back(entry);
        }
        // Replaces the whole list, so a second call leaves one preset and not two.
        c.m_skillPresets = {preset};
    }
    // The slot limit through the slot level record and its expansion row.
    void SetLimit(VxCharacterInfo& c, std::int32_t level, std::int32_t count) {
        // The limit takes two steps: the character's record holds a level, and the row for that
        // level holds the slot count. The row goes into a shared list that the table test empties
        // between its cases.
        auto row = std::make_shared<VxSlotExpansionData>();
        row->SlotLevel = level;
        row->SlotCount = count;
        VxDataManager::Instance()->SlotTables().m_slotExpansionList.push_back(row);
        VxHunterRecordInfo record;
        record.m_kind = static_cast<std::int32_t>(VxHunterRecordKind::HUNTER_SLOT_SKILL_LEVEL);
        record.m_value = level;
        c.SetRecordInfo(record);
    }
    // A code without such a row has no item to show, and its slot reads "equip 0".
    static void ItemRow(std::int32_t code) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = "skill book " + std::to_string(code);
        VxDataManager::Instance()->ItemTables().m_itemDataTable.TryAdd(code, row);
    }
    // Creates a hunter, makes it the player's own actor and returns its stats, which the hunter
    // owns. A second call puts a new hunter in place of the first.
    VxUnitStats* MakeHunter(double maxHp) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("hunter");
        VxHunterActor* hunter = go->AddComponent<VxHunterActor>();
        auto stats = std::make_unique<VxUnitStats>();
        stats->SetBaseStats(10, maxHp, 1);
        // The address is taken before the move, which leaves the unique_ptr empty.
        VxUnitStats* raw = stats.get();
        hunter->SetStats(std::move(stats));
        VxActorManager::Instance()->SetMyActor(hunter);
        return raw;
    }
    VxDungeonPlayWindow* Open() {
        gui->CreateDungeonPlayWindow();
        VxDungeonPlayWindow* window = gui->DungeonPlayWindow();
        // ASSERT_NE cannot be used in a function that returns a value, so the callers assert on
        // the result themselves.
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Counts from 0, so 3 is the cell named SKILL_SLOT_4. Returns null when the slot or its
    // recorder is missing.
    static RecordingSlotCell* Cell(VxDungeonPlayWindow* window, int i) {
        engine::GameObject* obj = window->SlotObject(static_cast<VxSkillSlotIndex>(i));
        return obj ? obj->GetComponent<RecordingSlotCell>() : nullptr;
    }
    // A missing cell gets an entry of its own, so the list stays ten long and the positions still
    // match the slots.
    static std::vector<std::string> Looks(VxDungeonPlayWindow* window) {
        std::vector<std::string> looks;
        for (int i = 0; i < 10; ++i) {
            RecordingSlotCell* cell = Cell(window, i);
            looks.push_back(cell ? cell->look : "<no cell>");
        }
        return looks;
    }

    // Skill rows for SetSkillSlot, kept in the fixture so that pointers to them stay valid for the
    // whole test.
    VxSkillData m_rows[10];
};

// The object names count from 1 and the indices from 0. The grid's children and the strip from
// SlotCells are checked apart, since each could be out of order without the other.
TEST_F(DungeonPlayWindowTest, InitClonesTenSlotCellsNamedAfterTheirIndexInOrderAndDropsTheTemplateSample) {
    VxDungeonPlayWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* grid = VxUtil::FindChild(&window->gameObject(), "grid_skill_slot", true);
    ASSERT_NE(grid, nullptr);
    const std::vector<std::string> names = {"SKILL_SLOT_1", "SKILL_SLOT_2", "SKILL_SLOT_3", "SKILL_SLOT_4",
                                            "SKILL_SLOT_5", "SKILL_SLOT_6", "SKILL_SLOT_7", "SKILL_SLOT_8",
                                            "SKILL_SLOT_9", "SKILL_SLOT_10"};
    std::vector<std::string> children;
    for (std::size_t i = 0; i < grid->transform().childCount(); ++i)
        children.push_back(grid->transform().GetChild(i)->gameObject().name());
    EXPECT_EQ(children, names) << "the template's sample slot is gone";

    const VxSkillSlotStrip strip = window->SlotCells();
    ASSERT_EQ(strip.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(static_cast<int>(strip[static_cast<std::size_t>(i)].first), i);
        EXPECT_NE(strip[static_cast<std::size_t>(i)].second, nullptr);
    }
    EXPECT_TRUE(VxUtil::FindChild(&window->gameObject(), "spr_board", true)->activeSelf());
}

// With a limit of n, indices 0 to n-1 are equipped, index n is open and the rest are locked. A
// limit of 3 opens index 3 and locks 4 to 9; a limit of 10 leaves no index to open.
TEST_F(DungeonPlayWindowTest, TheSlotsFollowTheLimitEquippedOpenAndLocked) {
    struct Case {
        const char* what;
        std::int32_t limit;  // 0: no record, the default of 3
        std::vector<std::string> looks;
    };
    const Case cases[] = {
        {"the default limit of 3",
         0,
         {"equip 501", "equip 0", "equip 503", "open", "lock", "lock", "lock", "lock", "lock", "lock"}},
        {"a limit of 5",
         5,
         {"equip 501", "equip 0", "equip 503", "equip 504", "equip 0", "open", "lock", "lock", "lock",
          "lock"}},
        {"a limit of 10: no slot is open",
         10,
         {"equip 501", "equip 0", "equip 503", "equip 504", "equip 0", "equip 0", "equip 0", "equip 0",
          "equip 0", "equip 510"}},
    };
    for (std::int32_t code : {501, 503, 504, 510}) ItemRow(code);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VxCharacterInfo& ch = SelectNewCharacter();
        // Slot 2 and 5 to 9 empty; code 599 has no item row.
        SetPreset(ch, {501, 0, 503, 504, 599, 0, 0, 0, 0, 510});
        // The level equals the count here. A limit of 0 writes neither record nor row, which
        // leaves the default in force.
        if (c.limit > 0) SetLimit(ch, c.limit, c.limit);
        VxDungeonPlayWindow* window = Open();
        ASSERT_NE(window, nullptr);
        window->PlayGame(true);
        EXPECT_EQ(Looks(window), c.looks);
        // Creating the window while one is alive returns the live one, so each case closes its own
        // and runs Step before the next begins. The character and limit row go too, and ch must
        // not be used after that.
        window->Close();
        VxMy::Instance()->m_myInfo.m_characterInfos.clear();
        VxDataManager::Instance()->SlotTables().m_slotExpansionList.clear();
        Step();
    }
}

TEST_F(DungeonPlayWindowTest, RaisingTheLimitTurnsTheOpenSlotIntoAnEquippedOneAndOpensTheNext) {
    ItemRow(504);
    VxCharacterInfo& ch = SelectNewCharacter();
    SetPreset(ch, {0, 0, 0, 504, 0, 0, 0, 0, 0, 0});
    VxUnitStats* stats = MakeHunter(100);
    // The hunter has a skill at index 3 although the default limit stops before it, so a null
    // skill in that cell below is the display's doing and not a missing skill.
    stats->SetSkillSlot(3, &m_rows[3], nullptr, true);
    VxDungeonPlayWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->PlayGame(true);
    ASSERT_NE(Cell(window, 3), nullptr);
    EXPECT_EQ(Cell(window, 3)->look, "open");
    EXPECT_EQ(Cell(window, 3)->skill, nullptr);

    // Level and count differ on purpose: the limit has to be the row's count. Taking the level, 2,
    // would lock index 3 instead of equipping it.
    SetLimit(ch, 2, 4);
    window->UpdateSkillSlot();
    EXPECT_EQ(Cell(window, 3)->look, "equip 504");
    EXPECT_EQ(Cell(window, 3)->skill, stats->GetSkillSlot(3));
    EXPECT_EQ(Cell(window, 4)->look, "open");
    EXPECT_EQ(Cell(window, 5)->look, "lock");
}

// Uses the default limit of 3, so indices 0 to 2 are equipped, 3 is open and 4 to 9 are locked.
TEST_F(DungeonPlayWindowTest, EquippedSlotsTickTheHuntersSkillsTheOpenSlotKeepsItsSkillLockedOnesLoseIt) {
    VxCharacterInfo& ch = SelectNewCharacter();
    SetPreset(ch, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    VxUnitStats* stats = MakeHunter(100);
    // Index 1 is left out to have a usable slot without a skill; index 3 has one although that
    // slot is merely open.
    for (int i : {0, 2, 3}) stats->SetSkillSlot(i, &m_rows[i], nullptr, true);
    VxDungeonPlayWindow* window = Open();
    ASSERT_NE(window, nullptr);

    // A cell that had a skill before the refresh shows which slots keep it.
    VxSkillSlot stale;
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(Cell(window, i), nullptr);
        // Written straight to the field, so skillSets stays 0 until the window itself calls
        // SetSkill.
        Cell(window, i)->skill = &stale;
    }
    window->UpdateSkillSlot();
    EXPECT_EQ(Cell(window, 0)->skill, stats->GetSkillSlot(0));
    ASSERT_NE(Cell(window, 0)->skill, nullptr);
    EXPECT_EQ(Cell(window, 1)->skill, nullptr) << "no hunter skill in slot 2";
    EXPECT_EQ(Cell(window, 2)->skill, stats->GetSkillSlot(2));
    EXPECT_EQ(Cell(window, 3)->skill, &stale) << "the open slot keeps its skill";
    // The count shows that SetSkill was not called at all, which the unchanged address alone would
    // not prove.
    EXPECT_EQ(Cell(window, 3)->skillSets, 0);
    EXPECT_EQ(Cell(window, 4)->skill, nullptr) << "a locked slot drops its skill";

    window->TickSkillSlot();
    window->TickSkillSlot();
    // Open and locked cells are ticked too, whether or not they hold a skill.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Cell(window, i)->ticks, 2) << "slot " << i;
}

// Covers two missing inputs in turn: with no character the refresh leaves the cells alone, and
// with a character but no hunter it sets their looks and gives them no skill.
TEST_F(DungeonPlayWindowTest, WithoutACharacterTheSlotsKeepWhatTheyShowAndWithoutAHunterTheyTickNothing) {
    VxDungeonPlayWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->PlayGame(true);
    EXPECT_EQ(Looks(window), std::vector<std::string>(10, "none"));

    VxCharacterInfo& ch = SelectNewCharacter();
    (void)ch;  // no preset at all: every usable slot shows an empty entry
    window->UpdateSkillSlot();
    // The default limit of 3 holds without a preset as well, which makes index 3 the open one.
    EXPECT_EQ(Looks(window), (std::vector<std::string>{"equip 0", "equip 0", "equip 0", "open", "lock",
                                                       "lock", "lock", "lock", "lock", "lock"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(window, i)->skill, nullptr);
}

// The text splits at ten thousands: 123456 is 12 units and 3,456, written "12a3,456".
TEST_F(DungeonPlayWindowTest, TheHitPointsShowInUnitTextOnBothSidesAndTheBarIsTheirRatio) {
    VxUnitStats* stats = MakeHunter(123456);
    VxDungeonPlayWindow* window = Open();
    ASSERT_NE(window, nullptr);
    auto* bar = VxUtil::FindChildComponent<engine::ui::Slider>(&window->gameObject(), "pos_my_hp");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(WindowTest::Label(window, "lab_my_hp"), "12a3,456 / 12a3,456") << "Init shows the hit points";
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);

    // 123456 / 4 = 30864, so 92592 is taken away. What is left reads "3a864": the part below the
    // unit is not padded with zeros.
    stats->ReduceHp(123456 - 30864);  // a quarter left
    window->UpdateMyHp();
    EXPECT_EQ(WindowTest::Label(window, "lab_my_hp"), "3a864 / 12a3,456");
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);

    // The unit is chosen when the text is written, so the label changes with the next UpdateMyHp
    // and not with the flag.
    VxNumberFormat::UseKoreanUnits = true;
    window->UpdateMyHp();
    EXPECT_EQ(WindowTest::Label(window, "lab_my_hp"), "3만864 / 12만3,456");
}

// Three states in a row: no hunter, where label and bar are left as they were, a maximum of 0,
// where 0 / 0 must not reach the bar, and hit points that are not a number.
TEST_F(DungeonPlayWindowTest, AMaximumOfZeroGivesAnEmptyBarAndNoHunterLeavesTheBarAlone) {
    VxDungeonPlayWindow* window = Open();
    ASSERT_NE(window, nullptr);
    auto* bar = VxUtil::FindChildComponent<engine::ui::Slider>(&window->gameObject(), "pos_my_hp");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(WindowTest::Label(window, "lab_my_hp"), "") << "no hunter: nothing written";
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);

    MakeHunter(0);
    window->UpdateMyHp();
    EXPECT_EQ(WindowTest::Label(window, "lab_my_hp"), "0 / 0");
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);

    // The bar is already at 0 from the check before; filling it first makes sure that the 0 below
    // was newly written.
    bar->SetValue(1.0f);
    MakeHunter(100)->ReduceHp(std::nan(""));  // a broken amount
    window->UpdateMyHp();
    EXPECT_EQ(WindowTest::Label(window, "lab_my_hp"), "NaN / 100");
    EXPECT_FLOAT_EQ(bar->value(), 0.0f) << "not a number: an empty bar, never a NaN fill";
}

// PlayGame(false) hides the board but still refreshes the slots, as the open slot at index 3
// shows. SetVisibleBoard then changes the board without a new run.
TEST_F(DungeonPlayWindowTest, PlayGameSwitchesTheBoardAndRefreshesTheSlots) {
    VxCharacterInfo& ch = SelectNewCharacter();
    SetPreset(ch, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    VxDungeonPlayWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* board = VxUtil::FindChild(&window->gameObject(), "spr_board", true);
    ASSERT_NE(board, nullptr);
    window->PlayGame(false);
    EXPECT_FALSE(board->activeSelf());
    EXPECT_EQ(Cell(window, 3)->look, "open");
    window->SetVisibleBoard(true);
    EXPECT_TRUE(board->activeSelf());
    EXPECT_EQ(gui->CreateDungeonPlayWindow().get(), &window->gameObject()) << "the live window is returned";
}

// A slot template without a skill slot cell is an error naming the template; the slot is left out.
class DungeonPlayWithoutCellTest : public DungeonPlayWindowTest {
protected:
    // Takes the place of the base map: the same template with the object kept and the cell
    // component left out.
    std::map<std::string, std::string> Replaced() const override {
        return {{"gui/cell_skill_slot.tmpl",
                 "<template><object name=\"cell_skill_slot\" layer=\"UI\"/></template>\n"}};
    }
};

TEST_F(DungeonPlayWithoutCellTest, ASlotWithoutItsCellIsAnErrorAndIsLeftOut) {
    // Announced before Open, because the error comes up while the window builds its slots.
    ExpectError("\"gui/cell_skill_slot\" has no skill slot cell");
    VxDungeonPlayWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->SlotCells().empty());
    // With an empty strip both calls have nothing to visit and must simply return.
    window->UpdateSkillSlot();
    window->TickSkillSlot();
}

// The game's own slot cell template, once it is in the content: its clone carries a skill slot cell.
class DungeonPlayRealCellTest : public WindowTest {};

TEST_F(DungeonPlayRealCellTest, TheGamesSlotCellTemplateCarriesASkillSlotCell) {
    const std::filesystem::path tmpl =
        std::filesystem::path(VX_SOURCE_DIR) / "content/gui/cell_skill_slot.tmpl";
    // Checked before the window is opened, so a content tree without the template skips the test
    // and does not fail it.
    if (!std::filesystem::exists(tmpl))
        GTEST_SKIP() << "the skill slot cell template is not in the content yet";
    gui->CreateDungeonPlayWindow();
    VxDungeonPlayWindow* window = gui->DungeonPlayWindow();
    ASSERT_NE(window, nullptr);
    // A slot whose template has no cell is left out of the strip, so a full count of ten shows
    // that the component was found in each clone.
    EXPECT_EQ(window->SlotCells().size(), 10u);
}

// The refresh on its own, over a strip with a gap.
TEST(SkillSlotFill, NullCellsAreSkippedAndAnIndexBeyondTheCodesShowsAnEmptyEntry) {
    // Plain recorders on the stack are enough here, since the function takes the strip and needs
    // no window.
    SlotRecorder a, c;
    const VxSkillSlotStrip strip = {{VxSkillSlotIndex::SKILL_SLOT_1, &a},
                                    {VxSkillSlotIndex::SKILL_SLOT_2, nullptr},
                                    {VxSkillSlotIndex::SKILL_SLOT_3, &c}};
    // There are no codes and no hunter, and the limit of 5 is above the strip's length. The third
    // cell being filled shows that the null second one is passed over and does not end the loop.
    VxFillSkillSlots(strip, {}, 5, nullptr);
    EXPECT_EQ(a.look, "equip 0");
    EXPECT_EQ(c.look, "equip 0");
    // SetSkill is called even without a hunter, so that an old skill is taken out of the cell.
    EXPECT_EQ(a.skillSets, 1);

    // Index 0 already lies past a limit of -1, so there is not even an open slot.
    VxFillSkillSlots(strip, {}, -1, nullptr);
    EXPECT_EQ(a.look, "lock") << "a limit below 0 locks every slot";
}

}  // namespace
}  // namespace vx_test
