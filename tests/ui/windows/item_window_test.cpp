// The item detail window on its template: set bonus lines coloured by the pieces worn (three worn:
// two and three green, four grey) with comma-split option texts formatted with the truncated first
// value, the random-option row of a previewed row, the preview's level and roll value, and the
// unidentified layout; the comparison with the item worn at the shown item's slot; the weapon skill's
// information popup; the window opened as the cached item window and its icon opening the enchant
// window of an owned item; the small-cell form and its closing buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "character_window_fixture.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/tables/option_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/skill_tables.h"
#include "data/tables/stat_tables.h"
#include "engine/test/ui_driver.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/option_effect.h"
#include "model/slot_preset.h"
#include "presentation/layout_helpers.h"
#include "ui/cells/cell_small_item.h"
#include "ui/framework/gui.h"
#include "ui/windows/item_enchant_window.h"
#include "ui/windows/item_window.h"
#include "ui/windows/popup_info_window.h"

namespace {

// Provides a window built from the real template, plus builders for options, weapons and worn
// presets. Tests read the results back as the text of the grid rows, colour tags included.
class ItemWindowTest : public vx_test::CharacterWindowTest {
public:
    // The base set-up runs first because the gui used here comes from it. The window is added and
    // initialised directly, without VxItemWindow::Open, which two tests exercise separately.
    void SetUp() override {
        CharacterWindowTest::SetUp();
        engine::GameObject* obj = VxResourceManager::Instance()->GetResourceGui(VxItemWindow::TEMPLATE);
        ASSERT_NE(obj, nullptr);
        window = gui->AddWindow<VxItemWindow>(obj);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->Init());
    }
    // Registers an option under its name and its text under the same key in language 0. The option
    // table shares ownership, which keeps the returned plain pointer usable after the local shared
    // pointer is gone.
    VxOptionData* Option(const std::string& name, const std::string& text, double value) {
        auto option = std::make_shared<VxOptionData>();
        option->Name = name;
        option->TextKey = name;
        option->KindName = "SKILL_POWER";
        // The first two values are both set to the given figure; the set lines format their text
        // with the first.
        option->Values = {value, value, 0, 0, 0, 0};
        dm->OptionTables().m_optionDataNameTable.TryAdd(name, option);
        dm->m_langOptionTable.GetOrAdd(0).GetOrAdd(VxLangText(name)) = VxLangText(text);
        VxLangMgr::Instance()->SetLanguage(0);
        return option.get();
    }
    // An owned weapon at that uid whose main stat is `attack`, with one option per (option, value).
    std::shared_ptr<VxItemInfo> Weapon(std::int32_t code, std::uint64_t uid, std::int64_t attack,
                                       std::vector<std::pair<const VxOptionData*, double>> options = {}) {
        // The row name is derived from the code, and kind and slot are both set to weapon so that
        // the item can be compared with whatever is worn in that slot.
        VxItemData* row = vx_test::AddItemRow(*dm, code, "sword " + std::to_string(code));
        row->Kind = VxItemKind::WEAPON;
        row->EquipSlot = VxEquipSlot::WEAPON;
        auto item = vx_test::OwnItem(*character, row, 1, uid);
        // Marks the item as identified. With 0 the window shows just the notice for unidentified
        // items, as a test below checks.
        item->m_serverMark = 1;
        // The item keeps a plain pointer to its stat block. Holding the blocks through unique_ptr
        // means that a growing vector moves the pointers and leaves the blocks where they are, so
        // earlier weapons stay valid.
        stats.push_back(std::make_unique<VxItemStatData>());
        stats.back()->Set(VxItemStatKind::ATK_DAMAGE, attack);
        item->m_statData = stats.back().get();
        for (const auto& [option, value] : options) {
            std::shared_ptr<VxOptionEffect> effect =
                VxOptionEffect::MakeOptionEffect(VxOptionEffectKind::SKILL_POWER);
            // The id is copied from the option at this moment, so a test that gives its options a
            // Code has to do so before it calls Weapon.
            effect->m_optionId = option->Code;
            effect->m_optionData = option;
            effect->m_values = {value};
            item->m_options.push_back(effect);
        }
        return item;
    }
    // Fills the first of six slots in the currently selected equipment preset with the item's
    // unique id and code. Calling it again with another weapon changes what is worn, which the
    // comparison test uses.
    void Wear(std::uint64_t uid, std::int32_t code) {
        VxPresetNetInfo preset;
        preset.m_value2 = character->m_selectedEquipPreset;
        preset.m_slots.resize(6);
        preset.m_slots[0].m_firstId = uid;
        preset.m_slots[0].m_value2 = static_cast<std::uint32_t>(code);
        character->SetEquipPresetInfo(preset);
    }
    std::vector<std::string> CompareRows() { return Rows("grid_compare"); }
    // The first label of each row of that grid.
    std::vector<std::string> Rows(const char* grid = "grid_option") {
        // Rows are returned in grid order. One without a label becomes "-", so the number of
        // entries still matches the number of rows.
        std::vector<std::string> out;
        for (engine::GameObject* row : Children(Child(window, grid))) {
            auto* label = row->GetComponentInChildren<engine::ui::Label>(true);
            out.push_back(label ? label->text : std::string("-"));
        }
        return out;
    }

    VxItemWindow* window = nullptr;
    // Owns the stat blocks that the weapons point to; it must not be cleared while a window still
    // shows one of them.
    std::vector<std::unique_ptr<VxItemStatData>> stats;
};

TEST_F(ItemWindowTest, SetLinesAreGreenUpToThePiecesWornAndSplitTheirTextsAtCommas) {
    // The value 12.7 shows the truncation: both placeholders become 12, not 13. The comma splits
    // the text and is missing from the result, which is why the two parts run together in the
    // expected line.
    const VxOptionData* two = Option("set two", "공격 +{0}%,치명 +{0}", 12.7);
    const VxOptionData* three = Option("set three", "체력 +{0}", 3);
    const VxOptionData* four = Option("set four", "속도 +{0}", 4);
    // The first argument is a zero-based tier that needs two more pieces than its index. With
    // three worn, index 0 needs 2 and index 1 needs 3, so both are green; index 2 needs 4 and
    // stays grey.
    EXPECT_EQ(VxItemWindow::SetBonusLine(0, 3, two), "[00FF56]2세트 : 공격 +12%치명 +12");
    EXPECT_EQ(VxItemWindow::SetBonusLine(1, 3, three), "[00FF56]3세트 : 체력 +3");
    EXPECT_EQ(VxItemWindow::SetBonusLine(2, 3, four), "[7F7F7F]4세트 : 속도 +4");
    // Searching backwards from position 0 finds the tag only at the very start, so this is a
    // prefix test.
    EXPECT_EQ(VxItemWindow::SetBonusLine(0, 1, two).rfind("[7F7F7F]", 0), 0u)
        << "one piece: not even the first";

    // Three worn pieces of the set, through the window.
    auto set = std::make_shared<VxItemSetData>();
    set->Name = "dragon";
    set->OptionNames = {"set two", "set three", "set four", "", "", "", ""};
    dm->ItemTables().m_itemSetTable.TryAdd("dragon", set);
    VxPresetNetInfo preset;
    for (std::int32_t code : {801, 802, 803}) {
        VxItemData* row = vx_test::AddItemRow(*dm, code, "dragon " + std::to_string(code));
        row->Kind = VxItemKind::WEAR;
        // The link ties the item code to the set name; that name in turn leads to the set's option
        // names and from there to their texts.
        auto link = std::make_shared<VxItemOptionLinkData>();
        link->Code = code;
        link->SetName = "dragon";
        dm->ItemTables().m_itemOptionLinkTable.TryAdd(code, link);
        auto item = vx_test::OwnItem(*character, row, 1, 9000 + static_cast<std::uint64_t>(code));
        item->m_serverMark = 1;
        // A worn piece is described by its unique id and its code together. The slots are appended
        // here, one for each piece, and handed over in a single call after the loop.
        VxPresetSlotInfo slot;
        slot.m_firstId = item->m_uniqueId;
        slot.m_value2 = static_cast<std::uint32_t>(code);
        preset.m_slots.push_back(slot);
    }
    character->SetEquipPresetInfo(preset);
    // Checks the model's count before the window is involved, so a wrong preset isn't mistaken for
    // a wrong line.
    ASSERT_EQ(character->CountEquippedOptionLink("dragon"), 3);
    window->SetItem(character->GetItemByCode(801));
    const std::vector<std::string> rows = Rows();
    ASSERT_GE(rows.size(), 4u);
    // Compares just the last four rows, the set name and its three tiers, so rows the window may
    // place before them don't matter. The size assertion above keeps the iterator arithmetic in
    // range.
    EXPECT_EQ(std::vector<std::string>(rows.end() - 4, rows.end()),
              (std::vector<std::string>{"[00FF56]dragon", "[00FF56]2세트 : 공격 +12%치명 +12",
                                        "[00FF56]3세트 : 체력 +3", "[7F7F7F]4세트 : 속도 +4"}));
    EXPECT_EQ(Label(window, "lab_caption"), "dragon 801");
}

TEST_F(ItemWindowTest, AnUnidentifiedItemShowsOnlyItsNotice) {
    VxItemData* row = vx_test::AddItemRow(*dm, 810, "mystery");
    row->Kind = VxItemKind::WEAR;
    auto item = vx_test::OwnItem(*character, row, 1, 99);
    // The mark alone turns the item into an unidentified one. The comparison that follows covers
    // the whole grid, so any additional row would fail it.
    item->m_serverMark = 0;
    window->SetItem(item);
    EXPECT_EQ(Rows(), std::vector<std::string>{"미감정 아이템"});
}

TEST_F(ItemWindowTest, APreviewShowsItsLevelAndTheRandomOptionRow) {
    // The roll value follows the level in steps: 1 and 99 both give 1, while 150 gives 2. The last
    // check of this test sees the same 2 on a previewed item.
    EXPECT_EQ(VxItemWindow::PreviewRollValue(1), 1);
    EXPECT_EQ(VxItemWindow::PreviewRollValue(99), 1);
    EXPECT_EQ(VxItemWindow::PreviewRollValue(150), 2);

    Option("attack", "공격 +{0}%", 5);
    Option("crit", "치명 +{0}%", 2);
    VxItemData* row = vx_test::AddItemRow(*dm, 820, "preview");
    row->Kind = VxItemKind::WEAR;
    auto link = std::make_shared<VxItemOptionLinkData>();
    link->Code = 820;
    link->OptionNames = {"attack", "crit"};
    dm->ItemTables().m_itemOptionLinkTable.TryAdd(820, link);
    struct Case {
        std::int16_t lower, upper;
        const char* last;  // the random-option row, or null for none
    };
    // The row names two options, and the random row shows what the two counts leave beyond them: 3
    // and 3 leave 1, 3 and 5 leave 1 to 3, and 2 and 2 leave nothing, so there is no row.
    const Case cases[] = {{3, 3, "무작위 옵션 + 1"}, {3, 5, "무작위 옵션 + 1 ~ 3"}, {2, 2, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upper);
        // The link is changed in place; the table shares this object, so the next SetItemData sees
        // the new counts without another registration.
        link->Count25 = c.lower;
        link->Count26 = c.upper;
        window->SetItemData(row, 0);
        ASSERT_NE(window->Item(), nullptr);
        EXPECT_EQ(window->Item()->m_enchantLevel, 1) << "level 0 previews level 1";
        // The two named options are present in every case; the random ones appear as a text row
        // and not as options of the item.
        EXPECT_EQ(window->Item()->m_options.size(), 2u);
        EXPECT_EQ(Label(Child(window, "pos_item"), "lab_level"), "Lv.1");
        const std::vector<std::string> rows = Rows();
        ASSERT_FALSE(rows.empty());
        if (c.last)
            EXPECT_EQ(rows.back(), c.last);
        else
            EXPECT_EQ(rows.back().find("무작위"), std::string::npos);
    }
    window->SetItemData(row, 150);
    EXPECT_EQ(window->Item()->m_rollValue, 2);
}

TEST_F(ItemWindowTest, TheComparisonShowsEachChangedFigureAgainstTheItemWornAtItsSlot) {
    VxOptionData* crit = Option("crit", "치명 +{0}%", 0);
    // The codes are set before the weapons are built because Weapon copies them into the effects.
    crit->Code = 41;
    VxOptionData* speed = Option("speed", "속도 +{0}", 0);
    speed->Code = 42;
    // Against the worn piece, attack goes from 100 to 120, which is +20%, and crit from 10 to 5,
    // which is -50%. Speed is 3 on both sides and must leave no line.
    auto worn = Weapon(830, 9830, 100, {{crit, 10}, {speed, 3}});
    auto shown = Weapon(831, 9831, 120, {{crit, 5}, {speed, 3}});
    // An attack of 0 is chosen for the last part of the test, where the worn figure is the
    // divisor.
    auto spare = Weapon(832, 9832, 0, {{crit, 7}});
    Wear(9830, 830);
    window->SetItem(shown);
    const std::vector<std::string> expected = {"[00ff00]+20.00% [ffffff]무기 공격력",
                                               "[ff5555]-50.00% [ffffff]치명"};
    EXPECT_EQ(window->CompareLines(), expected) << "the unchanged speed gives no line";
    // The stored lines and the rows in the grid are checked separately, since the first could be
    // right while the grid still shows old rows.
    EXPECT_EQ(CompareRows(), expected);
    ASSERT_NE(Child(window, "pos_compare"), nullptr);
    EXPECT_TRUE(Child(window, "pos_compare")->activeSelf());

    // The worn item itself has nothing to compare with, and the area hides again.
    window->SetItem(worn);
    EXPECT_TRUE(window->CompareLines().empty());
    EXPECT_TRUE(CompareRows().empty());
    EXPECT_FALSE(Child(window, "pos_compare")->activeSelf());

    // A row preview is no owned item: no comparison either.
    window->SetItem(shown);
    window->SetItemData(shown->m_data, 5);
    EXPECT_TRUE(window->CompareLines().empty());
    EXPECT_FALSE(Child(window, "pos_compare")->activeSelf());

    // The worn attack of 0 against a spare: no rate from 0, only the option's line.
    Wear(9832, 832);
    window->SetItem(shown);
    EXPECT_EQ(window->CompareLines(), (std::vector<std::string>{"[ff5555]-28.57% [ffffff]치명"}));
}

TEST_F(ItemWindowTest, ACompareLineNeedsAChangeFromAFigureAboveZero) {
    struct Case {
        double before, after;
        const char* line;  // null for none
    };
    // The rate is the change divided by the earlier figure: 50 to 75 is 25 of 50, 200 to 50 is
    // -150 of 200, and 80 to 0 is the full -100%. A rise from 0 can't be expressed this way and
    // gives no line.
    const Case cases[] = {{0, 0, nullptr},
                          {0, 5, nullptr},
                          {40, 40, nullptr},
                          {50, 75, "[00ff00]+50.00% [ffffff]공격"},
                          {200, 50, "[ff5555]-75.00% [ffffff]공격"},
                          {80, 0, "[ff5555]-100.00% [ffffff]공격"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        window->SetItem(nullptr);
        // Lines are counted relative to this point, so the checks hold whatever the list contains
        // after the window is given no item.
        const std::size_t before = window->CompareLines().size();
        window->AddCompareLine("공격", c.before, c.after);
        if (c.line) {
            ASSERT_EQ(window->CompareLines().size(), before + 1);
            EXPECT_EQ(window->CompareLines().back(), c.line);
        } else {
            EXPECT_EQ(window->CompareLines().size(), before);
        }
    }
}

TEST_F(ItemWindowTest, TheWeaponSkillOpensItsInformationPopupOnTheSideOfTheIcon) {
    auto skill = std::make_shared<VxSkillData>();
    // Two keys are in play: the item's link finds the skill by its name, while the description is
    // stored under the numeric id.
    skill->m_id = 77;
    skill->m_name = "flame";
    skill->m_iconName = "icon_flame";
    dm->SkillTables().m_hunterSkillNameTable.TryAdd("flame", skill);
    dm->m_langSkillDescTable.GetOrAdd(0).GetOrAdd(77) = "Burns a line of foes.";
    VxLangMgr::Instance()->SetLanguage(0);
    auto sword = Weapon(840, 9840, 10);
    auto link = std::make_shared<VxItemOptionLinkData>();
    link->Code = 840;
    link->SkillName = "flame";
    dm->ItemTables().m_itemOptionLinkTable.TryAdd(840, link);
    window->SetItem(sword);
    engine::GameObject* button = Child(Child(window, "grid_option"), "flame");
    ASSERT_NE(button, nullptr) << "the skill row's button takes the skill's name";
    // The sign of the icon's x decides the bubble: 120 opens the right one and -120 the left one.
    // Running both on the same popup also shows that the bubble from the first tap is hidden by
    // the second.
    for (const float x : {120.0f, -120.0f}) {
        SCOPED_TRACE(x);
        // The button is moved before the click because the popup takes its place from the icon;
        // the bubble must end up at exactly this x and y.
        button->transform().SetPosition(engine::Vector3(x, 30, 0));
        ASSERT_TRUE(engine::test::SendClick(button));
        VxPopupInfoWindow* popup = gui->PopupInfoWindow();
        ASSERT_NE(popup, nullptr);
        VxPopupModifyByText* shownBubble = x > 0 ? popup->RightBubble() : popup->LeftBubble();
        VxPopupModifyByText* otherBubble = x > 0 ? popup->LeftBubble() : popup->RightBubble();
        ASSERT_TRUE(shownBubble && otherBubble);
        EXPECT_TRUE(shownBubble->gameObject().activeSelf());
        EXPECT_FALSE(otherBubble->gameObject().activeSelf());
        EXPECT_EQ(Label(&shownBubble->gameObject(), VxPopupModifyByText::NAME_LABEL), "flame");
        EXPECT_EQ(Label(&shownBubble->gameObject(), VxPopupModifyByText::DESC_LABEL),
                  "Burns a line of foes.");
        const engine::Vector3 at = shownBubble->transform().position();
        EXPECT_FLOAT_EQ(at.x, x);
        EXPECT_FLOAT_EQ(at.y, 30.0f);
    }
}

TEST_F(ItemWindowTest, OpenKeepsOneCachedWindowAndItsIconOpensTheEnchantWindowOfAnOwnedItem) {
    // From here the test works on the window returned by Open, not on the one the fixture added.
    VxItemWindow* opened = VxItemWindow::Open();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(gui->ItemWindow(), opened);
    EXPECT_EQ(VxItemWindow::Open(), opened) << "the open window is reused";

    auto sword = Weapon(850, 9850, 10);
    VxItemData* potion = vx_test::AddItemRow(*dm, 851, "potion");
    auto potions = vx_test::OwnItem(*character, potion, 3, 9851);
    // The potions are marked as identified, so the mark can't be the reason why their icon opens
    // nothing.
    potions->m_serverMark = 1;
    engine::GameObject* icon = Child(opened, "pos_item");
    ASSERT_NE(icon, nullptr);
    // A row preview and an owned item of another kind open nothing.
    opened->SetItemData(sword->m_data, 3);
    ASSERT_TRUE(engine::test::SendClick(icon));
    opened->SetItem(potions);
    ASSERT_TRUE(engine::test::SendClick(icon));
    // One check covers both taps, since an enchant window opened by either would still be found
    // here.
    EXPECT_EQ(gui->ItemEnchantWindow(), nullptr);

    opened->SetItem(sword);
    ASSERT_TRUE(engine::test::SendClick(icon));
    VxItemEnchantWindow* enchant = gui->ItemEnchantWindow();
    ASSERT_NE(enchant, nullptr);
    // Compares the shared pointers: the enchant window must hold this very item, not another one
    // built from the same row.
    EXPECT_EQ(enchant->Item(), sword);
}

TEST_F(ItemWindowTest, TheSmallCellFormShowsTheItemInPlaceOfTheIconAndItsButtonsClose) {
    VxItemWindow* opened = VxItemWindow::Open();
    ASSERT_NE(opened, nullptr);
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* small = resources->GetClone(VxCellSmallItem::TEMPLATE);
    engine::GameObject* view = resources->GetClone(VxCellSmallItem::TEMPLATE);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(view, nullptr);
    // The window finds these optional parts by object name, so the clones are renamed and attached
    // before InitCustom runs.
    small->SetName("cell_item_small");
    view->SetName("view_item");
    VxUtil::AttachChild(&opened->gameObject(), small);
    VxUtil::AttachChild(&opened->gameObject(), view);
    engine::GameObject* button = engine::GameObject::Create("btn_register").get();
    VxUtil::AttachChild(&opened->gameObject(), button);
    // Runs the custom initialisation again, now that the added children exist. It hides the small
    // cell and the register button until they are needed.
    opened->InitCustom();
    EXPECT_FALSE(small->activeSelf());
    EXPECT_FALSE(button->activeSelf());

    auto sword = Weapon(860, 9860, 10);
    opened->SetItem(sword);
    // SetItem alone fills the view; the small cell takes over from the icon when SetItemInfo is
    // called below.
    ASSERT_NE(view->GetComponent<VxCellSmallItem>(), nullptr);
    EXPECT_EQ(view->GetComponent<VxCellSmallItem>()->ItemData(), sword->m_data) << "the view shows the item";
    opened->SetItemInfo(sword);
    EXPECT_FALSE(Child(opened, "pos_item")->activeSelf());
    EXPECT_TRUE(small->activeSelf());
    ASSERT_NE(small->GetComponent<VxCellSmallItem>(), nullptr);
    EXPECT_EQ(small->GetComponent<VxCellSmallItem>()->ItemData(), sword->m_data);

    // InitCustom left the button inactive, so it is switched on before the click is sent.
    VxUtil::SetActive(button, true);
    ASSERT_TRUE(engine::test::SendClick(button));
    EXPECT_TRUE(gui->IsNothingPushWindow()) << "the register button closes the window";
}

TEST_F(ItemWindowTest, EveryRowTemplateLoads) {
    // Goes through the whole resource list, so a path added there is covered without touching this
    // test; the trace names the one that fails to load.
    for (const char* path : VxItemWindow::RESOURCES) {
        SCOPED_TRACE(path);
        engine::GameObject* clone = VxResourceManager::Instance()->GetClone(path);
        ASSERT_NE(clone, nullptr);
        engine::Object::DestroyImmediate(clone);
    }
}

}  // namespace
