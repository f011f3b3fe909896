// The character tab of the main window: page switching and new-marks, the three passive pages, the
// holy slot page and the stats summary.
//
// Decisions:
// - A holy tier without its draw row shows no cost and cannot summon (the block sprites show).
// - The stats page reads the own hunter actor's stat block; without a hunter the values stay as they
//   were.
// - The max summon sends nothing when its count is below 1 (the tier shown is complete while a higher
//   one is unlocked), rather than a draw of no or fewer than no items.
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/critical_table.h"
#include "combat/unit_stats.h"
#include "core/base/resource_manager.h"
#include "core/util/number_format.h"
#include "core/util/util.h"
#include "data/kinds/element_type.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/gamble_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "data/tables/passive_tables.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll.h"
#include "engine/ui/sprite.h"
#include "guide/order_popup_system.h"
#include "guide/required_system.h"
#include "model/character_info.h"
#include "model/hunter_record_kind.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/cells/cell_components.h"
#include "ui/cells/cell_enchant_recipe.h"
#include "ui/cells/cell_holy_slot.h"
#include "ui/cells/cell_holy_stats.h"
#include "ui/cells/cell_passive_info.h"
#include "ui/framework/gui.h"
#include "ui/framework/ui_sound.h"
#include "ui/main/master_window.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

using Tab = VxMasterCharacterTab;

// The position of a name is its page index: ShowCharacterPage casts the VxCharacterCategory to an
// index into the pages found by these names, and InitCharacterTab takes pages[0] to pages[3] by
// literal number. Reordering a name here means changing both.
constexpr std::array<const char*, Tab::PAGE_COUNT> kPageNames = {
    "pos_char_enchant", "pos_char_stats", "pos_char_special", "pos_root_holy", "pos_char_info"};
constexpr int kTextPromotion = 177;
constexpr int kTextHolyLevel = 178;
constexpr int kTextNoMoney = 32;
constexpr int kTextResetAsk = 207;
constexpr int kTextResetPreface = 208;
constexpr int kTextTranscendShort = 209;

// Null as long as there is no VxMy or it holds no character, so each caller has to test the result
// or supply a fallback.
VxCharacterInfo* Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

// Accepting a null parent lets lookups be chained: when a page is absent, the finds below it give
// null too and InitCharacterTab still runs to its end.
engine::GameObject* Child(engine::Object* under, std::string_view name) {
    return under ? VxUtil::FindChild(under, name, true) : nullptr;
}

template <class T>
T* ChildComponent(engine::Object* under, std::string_view name) {
    return under ? VxUtil::FindChildComponent<T>(under, name) : nullptr;
}

// Text for a label that was not found, or no longer exists, is dropped, so callers needn't test
// their refs first.
void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) l->text = std::move(text);
}

void SetSprite(const engine::Ref<engine::ui::Sprite>& sprite, const std::string& name) {
    if (engine::ui::Sprite* s = sprite.get()) s->spriteName = name;
}

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    VxUtil::SetActive(obj.get(), shown);
}

void Reposition(engine::GameObject* grid) {
    if (!grid) return;
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

// Without a parent no clone is made at all, so no object is left hanging outside the window. A
// non-null result has been attached under the given object.
engine::GameObject* Clone(std::string_view tmpl, engine::GameObject* under) {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* obj = resources && under ? resources->GetClone(tmpl) : nullptr;
    if (obj) VxUtil::AttachChild(under, obj);
    return obj;
}

// Without a character the amount reads as 0, which makes comparisons against a positive price fail
// rather than pass.
double Goods(const std::string& name) {
    VxCharacterInfo* character = Character();
    return character ? character->GetGoodsAmount(name) : 0.0;
}

// The index of the active toggle of a count group, as its name reads; -1 without one.
int ActiveCountIndex(int group) {
    engine::ui::Toggle* toggle = engine::ui::Toggle::GetActiveToggle(group);
    // InitCharacterTab renames the count toggles to "0", "1" and so on, and this parses that name
    // back. The range check below lets callers index STEP_COUNTS with any result that is not
    // negative.
    int index = -1;
    if (!toggle || !VxParseName(&toggle->gameObject(), index)) return -1;
    return index >= 0 && index < static_cast<int>(Tab::STEP_COUNTS.size()) ? index : -1;
}

const std::string& IconOf(const std::string& itemName) {
    // The function returns a reference, so the case without a row needs a string that outlives the
    // call; a local or temporary would dangle.
    static const std::string none;
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxItemData* row = dm ? dm->GetItemDataByString(itemName) : nullptr;
    return row ? row->IconName : none;
}

}  // namespace

// The six templates are the ones that Clone is called with in this file. SOUND_HOLY_LEVEL_UP is
// played by UpdateHolyLevelup when it is given an item code.
const std::array<VxCellResource, 8> VX_CHARACTER_RESOURCES = {{
    {VxCellResource::Kind::TEMPLATE, VxCellPassiveInfo::TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxCellHolySlot::TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxCellHolyStats::TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxMasterWindow::HOLY_RECIPE_TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxMasterWindow::STAT_HEADER_TEMPLATE},
    {VxCellResource::Kind::TEMPLATE, VxMasterWindow::STAT_ROW_TEMPLATE},
    {VxCellResource::Kind::SOUND_FX, VxMasterWindow::SOUND_HOLY_LEVEL_UP},
    {VxCellResource::Kind::SOUND_FX, VxCellPassiveInfo::SOUND_LOOP},
}};

// ---- frame ---------------------------------------------------------------------------------------

void VxMasterWindow::InitCharacterTab() {
    // Order matters here. The root is found first, then the pages under it, then the controls
    // under each page. BuildPassives and InitStatsInfo come last because they read the grids,
    // scroll views and selected count stored in m_character.
    Tab& c = m_character;
    c.root = TryFindChild("menu_character");
    Show(c.root, false);
    engine::GameObject* root = c.root.get();
    for (int i = 0; i < Tab::PAGE_COUNT; ++i)
        c.pages[static_cast<std::size_t>(i)] = Child(root, kPageNames[static_cast<std::size_t>(i)]);

    // holy page controls
    engine::GameObject* holy = c.pages[3].get();
    engine::GameObject* have = Child(holy, "holy_have");
    c.haveIcon = ChildComponent<engine::ui::Sprite>(have, "tex_have_icon");
    c.haveCount = ChildComponent<engine::ui::Label>(have, "lab_have_count");
    engine::GameObject* cost = Child(holy, "holy_cost");
    c.costIcon = ChildComponent<engine::ui::Sprite>(cost, "tex_cost_icon");
    c.costCount = ChildComponent<engine::ui::Label>(cost, "lab_cost_count");
    engine::GameObject* costMax = Child(holy, "holy_cost_max");
    // The icon under holy_cost_max has the same name as the one under holy_cost, so each is
    // searched from its own parent and not from the page.
    c.costMaxIcon = ChildComponent<engine::ui::Sprite>(costMax, "tex_cost_icon");
    c.costMaxCount = ChildComponent<engine::ui::Label>(costMax, "lab_cost_max_count");
    engine::GameObject* summon = Child(holy, "btn_summon_holy");
    engine::GameObject* summonMax = Child(holy, "btn_summon_holy_max");
    // Both summon buttons carry a child called spr_block_holy; searching from the button keeps the
    // two apart.
    c.summonBlock = Child(summon, "spr_block_holy");
    c.summonMaxBlock = Child(summonMax, "spr_block_holy");
    VxBindClick(this, summon, &VxMasterWindow::OnClickSummonHoly);
    VxBindClick(this, summonMax, &VxMasterWindow::OnClickSummonHolyMax);
    c.summonPanel = Child(holy, "pos_summon_holy");
    c.transcendPanel = Child(holy, "pos_transcend_holy");
    VxBindClick(this, Child(c.transcendPanel.get(), "btn_transcend_holy"),
                &VxMasterWindow::OnClickTranscendHoly);
    c.recipeGrid = Child(c.transcendPanel.get(), "grid_recipe_holy");
    c.holyLeft = Child(holy, "btn_holy_left");
    c.holyRight = Child(holy, "btn_holy_right");
    VxBindClick(this, c.holyLeft.get(), &VxMasterWindow::OnClickHolyLeft);
    VxBindClick(this, c.holyRight.get(), &VxMasterWindow::OnClickHolyRight);
    c.holyLevelLabel = ChildComponent<engine::ui::Label>(holy, "lab_holy_level");
    c.maxDescLabel = ChildComponent<engine::ui::Label>(holy, "lab_max_desc");
    c.holyOptionPopup = Child(holy, "pos_holy_option_popup");
    VxBindClick(this, Child(holy, "btn_open_holyoption"), &VxMasterWindow::OnClickOpenHolyOption);
    VxBindClick(this, Child(holy, "btn_close_holyoption_popup"), &VxMasterWindow::OnClickCloseHolyOption);
    c.holySlotGrid = Child(holy, "grid_holy_slot");
    c.holyStatsGrid = Child(holy, "grid_holy_stats");

    // plain buttons
    c.awakeningButton = Child(root, "btn_awakening");
    c.gatewayButton = Child(root, "btn_gateway");
    VxBindClick(this, c.awakeningButton.get(), &VxMasterWindow::OnClickAwakening);
    VxBindClick(this, c.gatewayButton.get(), &VxMasterWindow::OnClickGateway);
    VxBindClick(this, Child(c.pages[1].get(), "btn_stat_reset"), &VxMasterWindow::OnClickPassiveReset);

    // category toggles
    c.categoryToggles.clear();
    // Both lists are emptied before they are filled, since categoryToggles is appended to and a
    // second run would otherwise shift its indices.
    c.categoryButtons.clear();
    if (engine::GameObject* grid = Child(root, "grid_char_category")) {
        engine::Transform& t = grid->transform();
        // The order of the children in the grid decides their category: child 0 becomes category
        // 0, and so on. Children past PAGE_COUNT are left as they are, without a name, group or
        // click handler from here.
        for (std::size_t i = 0; i < t.childCount() && i < static_cast<std::size_t>(Tab::PAGE_COUNT); ++i) {
            engine::GameObject& button = t.GetChild(i)->gameObject();
            // The object's name carries the category. OnClickCharacterCategory has no sender
            // argument and parses this name to learn which page was chosen.
            button.SetName(ToString(static_cast<VxCharacterCategory>(i)));
            auto* toggle = button.GetComponent<engine::ui::Toggle>();
            if (toggle) toggle->group = Tab::CATEGORY_TOGGLE_GROUP;
            VxBindClick(this, &button, &VxMasterWindow::OnClickCharacterCategory);
            // Added even when the button has no toggle, so that position i in the list stays
            // category i, as SetCharacterCategory expects.
            c.categoryToggles.emplace_back(toggle);
            c.categoryButtons[static_cast<int>(i)] = &button;
        }
    }

    // the old stat grids go; the stats page has its own
    for (const char* name : {"grid_stat", "grid_stat_2"}) {
        if (engine::GameObject* grid = Child(root, name)) {
            VxUtil::DestroyChildren(grid);
            grid->SetActive(false);
        }
    }
    c.statGrid = Child(root, "grid_stat_new");

    engine::GameObject* enchant = c.pages[0].get();
    c.promotionIcon = ChildComponent<engine::ui::Sprite>(enchant, "tex_promotion_icon");
    c.promotionLabel = ChildComponent<engine::ui::Label>(enchant, "lab_cur_promotion");
    // The passive pages use the same child names for their scroll view and grid, so each pair is
    // looked up under its own page. The index g is also the page group that BuildPassives filters
    // by.
    for (int g = 0; g < Tab::PASSIVE_PAGES; ++g) {
        engine::GameObject* page = c.pages[static_cast<std::size_t>(g)].get();
        c.passiveScrolls[static_cast<std::size_t>(g)] =
            ChildComponent<engine::ui::ScrollView>(page, "sv_enchant_info");
        c.passiveGrids[static_cast<std::size_t>(g)] = Child(page, "grid_enchant_info");
    }
    c.statPointLabel = ChildComponent<engine::ui::Label>(c.pages[1].get(), "lab_stat_point");
    // UpdatePassiveSpecialCostItemCount fills these labels by index from EGG_NAMES, so the red,
    // blue, green order has to match the order of that list.
    const std::array<const char*, 3> eggs = {"lab_red_count", "lab_blue_count", "lab_green_count"};
    for (std::size_t i = 0; i < eggs.size(); ++i)
        c.eggLabels[i] = ChildComponent<engine::ui::Label>(c.pages[2].get(), eggs[i]);

    // count toggles
    const std::array<std::pair<const char*, int>, 2> countGrids = {
        std::pair{"grid_enchant_count", Tab::ENCHANT_COUNT_GROUP},
        std::pair{"grid_enchant_stat_count", Tab::STAT_COUNT_GROUP}};
    for (const auto& [gridName, group] : countGrids) {
        engine::GameObject* grid = Child(root, gridName);
        if (!grid) continue;
        engine::Transform& t = grid->transform();
        // Bounded by both the children and STEP_COUNTS, so each toggle that gets a number as its
        // name has a count behind it.
        for (std::size_t j = 0; j < t.childCount() && j < Tab::STEP_COUNTS.size(); ++j) {
            engine::GameObject& child = t.GetChild(j)->gameObject();
            child.SetName(std::to_string(j));
            if (auto* toggle = child.GetComponent<engine::ui::Toggle>()) toggle->group = group;
            if (group == Tab::ENCHANT_COUNT_GROUP)
                VxBindClick(this, &child, &VxMasterWindow::OnClickEnchantCount);
            else
                VxBindClick(this, &child, &VxMasterWindow::OnClickStatCount);
            // Every label under the toggle gets the text, inactive ones included, so a button that
            // draws its caption with several labels shows the same count in each state.
            for (engine::ui::Label* label : child.GetComponentsInChildren<engine::ui::Label>(true))
                label->text = VxFormatOrAsIs("+ {0}", Tab::STEP_COUNTS[j]);
        }
    }
    for (int g = 0; g < Tab::PASSIVE_PAGES; ++g) BuildPassives(g);
    InitStatsInfo();
}

void VxMasterWindow::ShowCharacterPage(VxCharacterCategory page) {
    // One page is shown and the rest are hidden in a single pass. An index outside the array would
    // match nothing and hide them all.
    const auto index = static_cast<std::size_t>(page);
    for (std::size_t i = 0; i < m_character.pages.size(); ++i) Show(m_character.pages[i], i == index);
}

// Doubles as the refresh of the tab. It doesn't return early when the page is already current, and
// UpdateCharacter and the count handlers rely on that by passing the current category to have its
// contents read again.
void VxMasterWindow::SetCharacterCategory(VxCharacterCategory page) {
    m_characterCategory = page;
    const auto index = static_cast<std::size_t>(page);
    for (std::size_t i = 0; i < m_character.categoryToggles.size(); ++i)
        if (engine::ui::Toggle* toggle = m_character.categoryToggles[i].get()) toggle->SetValue(i == index);
    switch (page) {
        case VxCharacterCategory::ENCHANT:
            ShowCharacterPage(page);
            RefreshEnchantPage();
            break;
        case VxCharacterCategory::STATS:
            ShowCharacterPage(page);
            RefreshStatsPage();
            break;
        case VxCharacterCategory::SPECIAL:
            ShowCharacterPage(page);
            RefreshSpecialPage();
            break;
        case VxCharacterCategory::HOLY:
            ShowCharacterPage(page);
            // Has to come before ShowHolyLevel: it reads the transcend level, builds the slot
            // cells on the first visit and sets holyPage to the highest unlocked tier. A tier
            // picked with the arrows is therefore replaced by that one whenever this case runs.
            RefreshHolyPage();
            ShowHolyLevel(m_character.holyPage);
            break;
        case VxCharacterCategory::INFO:
            ShowCharacterPage(page);
            UpdateStat();
            break;
        default:
            break;
    }
}

void VxMasterWindow::UpdateCharacter() {
    // Runs before the marks are set, because on the holy page it reads the transcend level that
    // CanSummonHoly uses below.
    SetCharacterCategory(m_characterCategory);
    VxCharacterInfo* character = Character();
    VxRequiredSystem::SetRequiredNew(GetCharacterCategoryButton(static_cast<int>(VxCharacterCategory::STATS)),
                                     character && character->GetGoodsAmount(LEVEL_POINT_NAME) > 0);
    VxRequiredSystem* marks = VxRequiredSystem::Instance();
    VxRequiredSystem::SetRequiredNew(
        GetCharacterCategoryButton(static_cast<int>(VxCharacterCategory::SPECIAL)),
        marks && marks->ConfirmCharacterSpecialPassive());
    VxRequiredSystem::SetRequiredNew(GetCharacterCategoryButton(static_cast<int>(VxCharacterCategory::HOLY)),
                                     CanSummonHoly());
}

engine::GameObject* VxMasterWindow::GetCharacterCategoryButton(int key) const {
    // Looks the key up with find and not operator[], so asking for a category without a button
    // returns null and adds no empty entry to the map.
    auto it = m_character.categoryButtons.find(key);
    return it == m_character.categoryButtons.end() ? nullptr : it->second.get();
}

void VxMasterWindow::OnClickCharacterCategory() {
    // The clicked button is identified as the active toggle of the category group, so this depends
    // on the toggle having changed before the click handler runs. A name that does not parse
    // leaves the page as it was.
    engine::ui::Toggle* toggle = engine::ui::Toggle::GetActiveToggle(Tab::CATEGORY_TOGGLE_GROUP);
    VxCharacterCategory page{};
    if (!toggle || !TryParse(toggle->gameObject().name(), page)) return;
    // Clicking the tab that is already open neither rebuilds the page nor plays the sound.
    if (page == m_characterCategory) return;
    SetCharacterCategory(page);
    VxPlayUiSound(SOUND_TAB, 0.0f);
}

void VxMasterWindow::OnClickAwakening() {
    if (VxGui* gui = VxGui::IfExists()) gui->CreateAwakeningWindow();
}

void VxMasterWindow::OnClickGateway() {
    if (VxNet* net = VxNet::Instance()) net->REQ_KNOCK_DUNGEON(VxDungeonType::GATEWAY);
}

// ---- passive pages --------------------------------------------------------------------------------

void VxMasterWindow::BuildPassives(int pageGroup) {
    // Rebuilds one page from the whole passive table, keeping the rows whose type maps to this
    // page group. A group outside 0 to PASSIVE_PAGES - 1 is ignored.
    if (pageGroup < 0 || pageGroup >= Tab::PASSIVE_PAGES) return;
    auto& cells = m_character.passiveCells[static_cast<std::size_t>(pageGroup)];
    // Cleared before the grid is checked and its children destroyed, so the list doesn't keep refs
    // to cells of an earlier build, even when there is no grid.
    cells.clear();
    engine::GameObject* grid = m_character.passiveGrids[static_cast<std::size_t>(pageGroup)].get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    const VxDataManager* dm = VxDataManager::IfExists();
    if (dm) {
        for (const auto& [type, row] : dm->PassiveTables().m_passiveTable) {
            if (!row || VxCellPassiveInfo::PageGroupOf(row->passiveType) != pageGroup) continue;
            engine::GameObject* obj = Clone(VxCellPassiveInfo::TEMPLATE, grid);
            auto* cell = obj ? obj->GetComponent<VxCellPassiveInfo>() : nullptr;
            if (!cell) {
                engine::Log::Error("VxMasterWindow: the passive cell template has no VxCellPassiveInfo");
                // Every row uses the same template, so the next one would fail in the same way.
                // Stopping here logs the error once instead of once per row.
                break;
            }
            obj->SetName(ToString(row->passiveType));
            cell->Init();
            cell->SetData(row.get(), m_character.selectedCount);
            cells.emplace_back(cell);
        }
    }
    if (engine::ui::ScrollView* sv = m_character.passiveScrolls[static_cast<std::size_t>(pageGroup)].get())
        sv->ResetPosition();
    // Laid out after the loop, once all cells are attached, and not once per cell.
    Reposition(grid);
}

void VxMasterWindow::RefreshPassivePage(int pageGroup, int toggleGroup) {
    // selectedCount is shared by the enchant and stats pages, while each page has its own toggle
    // group. Reading the group again on each refresh makes the count follow the page being opened;
    // with no active toggle the previous count stays.
    const int index = ActiveCountIndex(toggleGroup);
    if (index >= 0) m_character.selectedCount = Tab::STEP_COUNTS[static_cast<std::size_t>(index)];
    for (auto& cell : m_character.passiveCells[static_cast<std::size_t>(pageGroup)])
        if (VxCellPassiveInfo* c = cell.get()) c->UpdateInfo(m_character.selectedCount);
}

void VxMasterWindow::RefreshEnchantPage() {
    VxCharacterInfo* character = Character();
    // The promotion level serves twice: as text it is the name of the icon sprite, and as a number
    // it is the key of the gateway row whose id selects the promotion name. Without a character
    // both use 0.
    const std::int32_t step = character ? character->m_promotionLevel : 0;
    SetSprite(m_character.promotionIcon, std::to_string(step));
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxDungeonGatewayData* row =
        dm ? dm->GetDungeonGatewayData(static_cast<std::uint32_t>(step)) : nullptr;
    VxLangMgr* lang = VxLangMgr::Instance();
    // When the row or the language manager is absent, an empty string goes into the text in place
    // of the promotion name.
    SetText(m_character.promotionLabel,
            VxWindowText(kTextPromotion,
                         row && lang ? lang->GetPromotionText(static_cast<int>(row->id)) : std::string()));
    RefreshPassivePage(0, Tab::ENCHANT_COUNT_GROUP);
}

void VxMasterWindow::RefreshStatsPage() {
    UpdatePassiveStatCostItemCount();
    RefreshPassivePage(1, Tab::STAT_COUNT_GROUP);
}

void VxMasterWindow::RefreshSpecialPage() {
    UpdatePassiveSpecialCostItemCount();
    // This page has no count toggles, so its cells are updated with a fixed step of 1 and
    // selectedCount is left alone.
    for (auto& cell : m_character.passiveCells[2])
        if (VxCellPassiveInfo* c = cell.get()) c->UpdateInfo(1);
}

void VxMasterWindow::UpdatePassiveStatCostItemCount() {
    SetText(m_character.statPointLabel, VxFormatOrAsIs("{0:n0}", Goods(LEVEL_POINT_NAME)));
}

void VxMasterWindow::UpdatePassiveSpecialCostItemCount() {
    for (std::size_t i = 0; i < EGG_NAMES.size(); ++i)
        SetText(m_character.eggLabels[i], VxNumberFormat::ToUnitText(Goods(EGG_NAMES[i])));
}

void VxMasterWindow::OnClickEnchantCount() {
    // Storing the count is not enough to change the cells. SetCharacterCategory then runs the
    // refresh of the current page, which passes the new count to each cell. A click on the count
    // already in use stops at the check below, without a refresh or a sound.
    const int index = ActiveCountIndex(Tab::ENCHANT_COUNT_GROUP);
    if (index < 0 || Tab::STEP_COUNTS[static_cast<std::size_t>(index)] == m_character.selectedCount) return;
    m_character.selectedCount = Tab::STEP_COUNTS[static_cast<std::size_t>(index)];
    SetCharacterCategory(m_characterCategory);
    VxPlayUiSound(SOUND_TAB, 0.0f);
}

void VxMasterWindow::OnClickStatCount() {
    // Writes the same selectedCount as OnClickEnchantCount; only the toggle group it reads
    // differs.
    const int index = ActiveCountIndex(Tab::STAT_COUNT_GROUP);
    if (index < 0 || Tab::STEP_COUNTS[static_cast<std::size_t>(index)] == m_character.selectedCount) return;
    m_character.selectedCount = Tab::STEP_COUNTS[static_cast<std::size_t>(index)];
    SetCharacterCategory(m_characterCategory);
    VxPlayUiSound(SOUND_TAB, 0.0f);
}

void VxMasterWindow::OnClickPassiveReset() {
    VxGui* gui = VxGui::IfExists();
    if (!gui) return;
    // The callback runs when the player answers, and the window may be gone by then. It captures a
    // Ref and tests it, where a plain this pointer could dangle.
    engine::Ref<VxMasterWindow> self(this);
    // Opening the box costs nothing and checks nothing. The price is only displayed here, and
    // ResetPassives compares it with the balance after OK.
    gui->ShowMessageBox(
        VxMessageBoxType::OK_CANCEL, VxWindowText(kVxBoxCaptionText), VxWindowText(kTextResetAsk),
        VxWindowText(kTextResetPreface), IconOf(DIAMOND_NAME), static_cast<std::int32_t>(PASSIVE_RESET_COST),
        [self](engine::Ref<engine::GameObject>) {
            if (VxMasterWindow* w = self.get()) w->ResetPassives();
        },
        {}, false);
}

void VxMasterWindow::ResetPassives() {
    VxCharacterInfo* character = Character();
    // Checked at confirmation, so diamonds gained or spent while the box was open count. A balance
    // equal to the cost is enough. Nothing is deducted here; the method only sends the request.
    if (character && character->GetDiamond() >= PASSIVE_RESET_COST) {
        if (VxNet* net = VxNet::Instance()) net->REQ_HUNTER_PASSIVE_RESET();
        return;
    }
    VxShowSimpleText(kTextNoMoney);
}

// ---- holy page ------------------------------------------------------------------------------------

const VxShopGambleData* VxMasterWindow::HolyDrawRow(int tier) {
    const VxDataManager* dm = VxDataManager::IfExists();
    if (!dm) return nullptr;
    // Tiers 3 and 2 have their own draw kinds, and any other number falls back to the first. The
    // result can be null, so callers test it before reading a price.
    const VxGambleKind kind = tier == 3   ? VxGambleKind::GAMBLE_HOLY_DIAMOND_LV3
                              : tier == 2 ? VxGambleKind::GAMBLE_HOLY_DIAMOND_LV2
                                          : VxGambleKind::GAMBLE_HOLY_DIAMOND;
    return dm->GetShopGambleData(kind);
}

std::pair<int, int> VxMasterWindow::HolySummonCount(const VxShopGambleData* row) const {
    // Returns the number of draws that can be paid for now, then the cap for the shown tier. With
    // 40 levels remaining, a HOLY_SUMMON_MAX above that, a unit cost of 100 and 2550 owned, the
    // cap is 40, the affordable count is trunc(25.5) = 25, and the result is {25, 40}.
    double remaining = 0;
    for (const auto& [code, cell] : m_character.shownHolySlots)
        if (const VxCellHolySlot* c = cell.get()) remaining += c->GetRemainLevelCount();
    // The floor of -1e9 keeps a very negative sum within the range of int before the cast. The
    // result may still be zero or negative, which is why OnClickSummonHolyMax tests for a count
    // below 1.
    const int maxCount = std::min(static_cast<int>(std::max(std::trunc(remaining), -1e9)), HOLY_SUMMON_MAX);
    // Covers the missing row and also a cost of zero or less, which would make the division below
    // meaningless. The cap is still returned, so the label can show it.
    if (!row || row->m_unitCost <= 0) return {0, maxCount};
    const double affordable = std::trunc(Goods(row->m_costKind) / row->m_unitCost);
    // The minimum is taken as a double before narrowing, because the affordable count of a rich
    // player may not fit in an int.
    return {static_cast<int>(std::min<double>(maxCount, affordable)), maxCount};
}

void VxMasterWindow::RefreshHolyPage() {
    Tab& c = m_character;
    VxCharacterInfo* character = Character();
    c.transcendLevel =
        character ? character->GetRecordValue(VxHunterRecordKind::SHOP_GAMBLE_HOLY_TRANSCEND_LEVEL) : 0;
    // The tier is one above the transcend level: level 0 opens tier 1, level 1 tier 2, level 2
    // tier 3. The clamp holds any other value within the three tiers.
    c.holyPage = static_cast<int>(std::clamp<std::int64_t>(c.transcendLevel + 1, 1, 3));
    // The level and tier above are read on each call, while the cells below are built once. Later
    // visits only refresh them through ShowHolyLevel.
    if (c.holyBuilt) return;
    c.holyBuilt = true;
    c.drawRow = HolyDrawRow(1);
    if (c.drawRow) {
        const std::string& icon = IconOf(c.drawRow->m_costKind);
        SetSprite(c.haveIcon, icon), SetSprite(c.costIcon, icon), SetSprite(c.costMaxIcon, icon);
        SetText(c.costCount, VxNumberFormat::ToUnitText(c.drawRow->m_unitCost));
    }
    // The cells are destroyed and the three containers emptied together, since their entries refer
    // to cells in these grids.
    VxUtil::DestroyChildren(c.holySlotGrid.get());
    VxUtil::DestroyChildren(c.holyStatsGrid.get());
    c.shownHolySlots.clear();
    c.holySlots.clear();
    c.holyStats.clear();
    const VxDataManager* dm = VxDataManager::IfExists();
    for (int i = 0; dm && i < dm->GetHolyItemMaxCount(); ++i) {
        const VxItemData* row = dm->GetHolyItemData(i);
        if (!row) continue;
        // Only first-tier rows create slot cells. ShowHolyLevel reuses those cells for the other
        // tiers by giving them new rows, so the number of slots is set by tier 1.
        if (row->SubKind == VxItemSubKind::HOLY_LV_1) {
            engine::GameObject* obj = Clone(VxCellHolySlot::TEMPLATE, c.holySlotGrid.get());
            if (auto* slot = obj ? obj->GetComponent<VxCellHolySlot>() : nullptr) {
                slot->Init();
                slot->SetData(row);
                // The same cell is stored twice for two uses: by item code for updates to a single
                // item, and in holySlots in table order for reuse by position.
                c.shownHolySlots[row->Code] = slot;
                c.holySlots.emplace_back(slot);
            }
        }
        // This part runs for rows of every tier, not just the first. Rows whose first option has
        // the same kind share one stats cell: the first such row creates it and later ones are
        // added to it. A row without an option gets no stats entry.
        const VxOptionData* option = VxCellHolyStats::FirstOption(*row);
        if (!option) continue;
        VxCellHolyStats* stats = nullptr;
        for (auto& cell : c.holyStats)
            if (cell && cell->IsEqualsOptionType(option->KindName)) stats = cell.get();
        if (!stats) {
            engine::GameObject* obj = Clone(VxCellHolyStats::TEMPLATE, c.holyStatsGrid.get());
            stats = obj ? obj->GetComponent<VxCellHolyStats>() : nullptr;
            if (!stats) continue;
            stats->Init();
            c.holyStats.emplace_back(stats);
        }
        stats->AddItemData(row);
    }
    Reposition(c.holySlotGrid.get());
    Reposition(c.holyStatsGrid.get());
}

void VxMasterWindow::ShowHolyLevel(int page) {
    Tab& c = m_character;
    // Shows one tier. The slots are given their new rows first, and the counts, costs and panels
    // are then worked out from those slots, so the order of the steps below has to stay.
    c.holyPage = std::clamp(page, 1, 3);
    SetText(c.holyLevelLabel, VxWindowText(kTextHolyLevel, c.holyPage));
    Show(c.holyLeft, c.holyPage > 1);
    // The right arrow appears only when the next tier is unlocked. With a transcend level of 1,
    // tier 1 shows it and tier 2 does not; with level 2, tier 2 shows it as well. Tier 3 has no
    // right arrow.
    Show(c.holyRight, c.holyPage == 1 ? c.transcendLevel > 0 : c.holyPage == 2 && c.transcendLevel == 2);
    // The sub kind is found by arithmetic, which needs the holy sub kinds to have consecutive
    // values in tier order: tier 3 gives HOLY_LV_1 + 2.
    c.holySubKind = static_cast<int>(VxItemSubKind::HOLY_LV_1) + c.holyPage - 1;
    c.drawRow = HolyDrawRow(c.holyPage);
    if (c.drawRow) {
        const std::string& icon = IconOf(c.drawRow->m_costKind);
        SetSprite(c.haveIcon, icon), SetSprite(c.costIcon, icon), SetSprite(c.costMaxIcon, icon);
        SetText(c.costCount, VxNumberFormat::ToUnitText(c.drawRow->m_unitCost));
    }
    // The map is keyed by item code and each tier has its own rows, so the codes of the tier shown
    // before must go or their entries would still count as shown.
    c.shownHolySlots.clear();
    const VxDataManager* dm = VxDataManager::IfExists();
    std::size_t k = 0;
    for (int i = 0; dm && i < dm->GetHolyItemMaxCount(); ++i) {
        const VxItemData* row = dm->GetHolyItemData(i);
        // k counts only the rows of this tier, so the first matching row goes to slot 0 wherever
        // it stands in the table. It advances even when a slot's object is gone, which keeps row k
        // and slot k paired, and the loop ends when the slots run out.
        if (!row || static_cast<int>(row->SubKind) != c.holySubKind) continue;
        if (k >= c.holySlots.size()) break;
        if (VxCellHolySlot* slot = c.holySlots[k].get()) {
            slot->SetData(row);
            c.shownHolySlots[row->Code] = slot;
        }
        ++k;
    }
    const double owned = c.drawRow ? Goods(c.drawRow->m_costKind) : 0.0;
    // The same sum as in HolySummonCount, but without the cap or the price, because the choice of
    // panel depends on whether any level is left and not on what the player can pay.
    double remaining = 0;
    for (const auto& [code, cell] : c.shownHolySlots)
        if (cell) remaining += cell->GetRemainLevelCount();
    // Needs shownHolySlots to be filled for the new tier already, since the cap is summed from
    // those cells.
    const auto [count, maxCount] = HolySummonCount(c.drawRow);
    SetText(c.maxDescLabel, VxFormatOrAsIs("{0} / {1} MAX", count, maxCount));
    // The price of the whole max summon: 25 draws at 100 each show as 2500, put through the unit
    // formatter. Without a draw row it is 0.
    SetText(c.costMaxCount,
            VxNumberFormat::ToUnitText(static_cast<double>(count) * (c.drawRow ? c.drawRow->m_unitCost : 0)));
    SetText(c.haveCount, VxNumberFormat::ToUnitText(owned));
    for (const auto& [code, cell] : c.shownHolySlots)
        if (cell) cell->UpdateInfo();
    for (auto& cell : c.holyStats)
        if (cell) cell->UpdateInfo();
    // With levels left, the summon panel shows. A complete tier offers the transcend only if it is
    // the highest unlocked one, that is when the level equals the tier minus 1. For example, a
    // complete tier 1 at level 0 shows the recipe, and at level 1 it shows neither panel.
    if (remaining >= 1) {
        Show(c.summonPanel, true);
        Show(c.transcendPanel, false);
    } else if (c.holyPage <= 2) {
        if (c.transcendLevel == c.holyPage - 1) {
            ShowHolyTranscend(c.holySubKind);
        } else {
            Show(c.summonPanel, false);
            Show(c.transcendPanel, false);
        }
    }
    // Kept after the labels because CanSummonHoly replaces drawRow with the row of the highest
    // unlocked tier. With tier 1 shown at transcend level 1, drawRow points to the tier 2 row from
    // here on, and the block sprites follow that tier's price.
    const bool canSummon = CanSummonHoly();
    Show(c.summonBlock, !canSummon);
    Show(c.summonMaxBlock, !canSummon);
}

void VxMasterWindow::ShowHolyTranscend(int subKind) {
    Tab& c = m_character;
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxItemTranscendHolyData* row =
        dm ? dm->GetItemTranscendHolyData(static_cast<VxItemSubKind>(subKind)) : nullptr;
    // Without a recipe for this tier there is nothing to transcend with, so only the transcend
    // panel is hidden and the summon panel keeps its state.
    if (!row) {
        Show(c.transcendPanel, false);
        return;
    }
    Show(c.summonPanel, false);
    Show(c.transcendPanel, true);
    engine::GameObject* grid = c.recipeGrid.get();
    // The recipe differs per tier and this runs on each refresh, so the old material cells go
    // first or they would pile up.
    VxUtil::DestroyChildren(grid);
    for (const VxMaterialCost& material : row->Materials) {
        engine::GameObject* obj = Clone(HOLY_RECIPE_TEMPLATE, grid);
        if (auto* cell = obj ? obj->GetComponent<VxCellEnchantRecipe>() : nullptr) {
            cell->Init();
            // dm needs no test here: a non-null row can only have come from it.
            cell->SetData(dm->GetItemDataByString(material.itemName), material.amount);
        }
    }
    Reposition(grid);
}

bool VxMasterWindow::IsAllHolyMax() const {
    const VxDataManager* dm = VxDataManager::IfExists();
    VxCharacterInfo* character = Character();
    // Missing data counts as not complete, which leaves the decision to the later checks in
    // CanSummonHoly.
    if (!dm || !character) return false;
    for (int i = 0; i < dm->GetHolyItemMaxCount(); ++i) {
        const VxItemData* row = dm->GetHolyItemData(i);
        // Goes through the items of all tiers, not just the shown one, and a single item below its
        // MaxCount settles the answer. Gaps in the table are skipped.
        if (row && character->GetAmountByCode(row->Code) < row->MaxCount) return false;
    }
    return true;
}

bool VxMasterWindow::CanSummonHoly() {
    // Besides answering, this sets drawRow to the row of the highest unlocked tier, and both
    // summon handlers read that afterwards. When everything is complete it returns before touching
    // drawRow.
    if (IsAllHolyMax()) return false;
    const std::int64_t level = m_character.transcendLevel;
    m_character.drawRow = HolyDrawRow(level == 1 ? 2 : level == 2 ? 3 : 1);
    const VxShopGambleData* row = m_character.drawRow;
    // The test is for the price of one draw, and owning exactly that amount is enough. True also
    // guarantees that drawRow is not null.
    return row && Goods(row->m_costKind) >= row->m_unitCost;
}

void VxMasterWindow::OnClickSummonHoly() {
    if (!CanSummonHoly()) return;
    // drawRow can be read without a test because CanSummonHoly has just returned true. The draw is
    // for the highest unlocked tier, whichever tier is on screen.
    if (VxNet* net = VxNet::Instance())
        net->REQ_GAMBLE(static_cast<std::uint32_t>(m_character.drawRow->m_gambleKind), 1);
    for (const auto& [code, cell] : m_character.shownHolySlots)
        if (cell) cell->SaveLevel();
}

void VxMasterWindow::OnClickSummonHolyMax() {
    if (!CanSummonHoly()) return;
    // Read after CanSummonHoly, which sets it. The price thus comes from the highest unlocked
    // tier, while HolySummonCount takes the remaining levels from the slots on screen.
    const VxShopGambleData* row = m_character.drawRow;
    const int count = HolySummonCount(row).first;
    if (count < 1) return;  // the tier shown has nothing left to summon
    if (VxNet* net = VxNet::Instance()) net->REQ_GAMBLE(static_cast<std::uint32_t>(row->m_gambleKind), count);
    for (const auto& [code, cell] : m_character.shownHolySlots)
        if (cell) cell->SaveLevel();
}

void VxMasterWindow::UpdateHolyLevelup() {
    for (const auto& [code, cell] : m_character.shownHolySlots)
        if (cell) cell->UpdateLevelUpCount();
}

void VxMasterWindow::UpdateHolyLevelup(int itemCode) {
    // Only the shown tier is in the map, so an item of another tier starts no effect. The sound
    // plays in either case.
    auto it = m_character.shownHolySlots.find(itemCode);
    if (it != m_character.shownHolySlots.end() && it->second) it->second->StartFx();
    VxPlayUiSound(SOUND_HOLY_LEVEL_UP, 0.0f);
}

void VxMasterWindow::OnClickTranscendHoly() {
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxItemTranscendHolyData* row =
        dm ? dm->GetItemTranscendHolyData(static_cast<VxItemSubKind>(m_character.holySubKind)) : nullptr;
    if (!row) return;
    // All materials are checked before anything is sent, and the first one that is short ends the
    // attempt with a message. The amounts are only compared here, not reduced.
    for (const VxMaterialCost& material : row->Materials) {
        if (Goods(material.itemName) < static_cast<double>(material.amount)) {
            VxShowTextBox(VxMessageBoxType::OK, kTextTranscendShort);
            return;
        }
    }
    VxNet* net = VxNet::Instance();
    if (!net) return;
    // The request names the tier being left, not the one being reached: level 0 sends HOLY_LV_1
    // and level 1 sends HOLY_LV_2. At other levels nothing is sent. The recipe above belongs to
    // the shown tier; the two agree because the panel is opened only when the shown tier is the
    // highest unlocked one.
    if (m_character.transcendLevel == 0)
        net->REQ_TRANCEND_ITEM_HOLY(VxItemSubKind::HOLY_LV_1);
    else if (m_character.transcendLevel == 1)
        net->REQ_TRANCEND_ITEM_HOLY(VxItemSubKind::HOLY_LV_2);
}

void VxMasterWindow::OnClickHolyLeft() {
    ShowHolyLevel(std::max(1, m_character.holyPage - 1));
}

void VxMasterWindow::OnClickHolyRight() {
    // The bound here is just the last tier. Whether the next tier is unlocked is decided in
    // ShowHolyLevel, which hides the arrow when it is not.
    ShowHolyLevel(std::min(3, m_character.holyPage + 1));
}

void VxMasterWindow::SetVisibleHolyOptionPopup(bool visible) {
    Show(m_character.holyOptionPopup, visible);
}

// ---- stats page -----------------------------------------------------------------------------------

namespace {

// One row of the stats page: its text id, and its value from the hunter's stat block (none: a header).
struct StatRow {
    // The text looked up by this id is also the key of the row's value label in statRows.
    int text;
    // A plain function pointer, so the lambdas in the table can't capture anything and must take
    // all they need from the stat block.
    std::string (*value)(const VxUnitStats& s);
};

std::string Unit(double v) {
    return VxNumberFormat::ToUnitText(v);
}
std::string Plus(double v) {
    return VxFormatOrAsIs("+{0}%", VxNumberFormat::ToUnitText(v));
}
std::string F2(double v) {
    return VxFormatOrAsIs("{0:F2}", v);
}
// For values that are already percentages: 12.5 becomes "12.50%", with no multiplication by 100.
std::string Pct(double v) {
    return VxFormatOrAsIs("{0:F2}%", v);
}

// Table order is display order, and the two entries without a function start the two sections.
// Names must differ once translated, because values are found again by name. The four critical
// rows dereference m_criticalTable, so a stat block passed in needs that table set.
const std::array<StatRow, 25> kStatRows = {{
    {182, nullptr},
    {183, [](const VxUnitStats& s) { return Unit(s.GetAttack()); }},
    {184, [](const VxUnitStats& s) { return Plus(s.m_attackBonus); }},
    {185, [](const VxUnitStats& s) { return Unit(s.GetDamage()); }},
    {186, [](const VxUnitStats& s) { return Plus(s.m_contentsDamageBonus); }},
    {187, [](const VxUnitStats& s) { return Unit(s.GetFinalDamage()); }},
    {188, [](const VxUnitStats& s) { return F2(s.GetAttackSpeed()); }},
    {189, [](const VxUnitStats& s) { return Pct(s.GetDodgeChance()); }},
    {190, [](const VxUnitStats& s) { return Pct(s.m_criticalTable->GetChance(0)); }},
    {191, [](const VxUnitStats& s) { return Pct(s.m_criticalTable->GetChance(1)); }},
    {192, [](const VxUnitStats& s) { return Pct(s.m_criticalTable->GetDamage(0)); }},
    {193, [](const VxUnitStats& s) { return Pct(s.m_criticalTable->GetDamage(1)); }},
    {194, [](const VxUnitStats& s) { return Plus(s.GetContentsDamageRate(VxDungeonType::WORLD_BOSS)); }},
    {195, nullptr},
    {196, [](const VxUnitStats& s) { return Unit(s.GetScaledMaxHp()); }},
    {197, [](const VxUnitStats& s) { return Plus(s.m_maxHpBonus); }},
    {198, [](const VxUnitStats& s) { return Unit(s.GetMaxHp()); }},
    {199, [](const VxUnitStats& s) { return Pct(s.GetElementDamage(VxElementType::FIRE)); }},
    {200, [](const VxUnitStats& s) { return Pct(s.GetElementDamage(VxElementType::WATER)); }},
    {201, [](const VxUnitStats& s) { return Pct(s.GetElementDamage(VxElementType::THUNDER)); }},
    {202, [](const VxUnitStats& s) { return Pct(s.GetElementDamage(VxElementType::HOLY)); }},
    {203, [](const VxUnitStats& s) { return Pct(s.GetElementDamage(VxElementType::DARK)); }},
    {204, [](const VxUnitStats& s) { return Pct(s.GetExpBonus()); }},
    {205, [](const VxUnitStats& s) { return Pct(s.GetGoldBonus()); }},
    {206, [](const VxUnitStats& s) { return Pct(s.GetExtraBonus()); }},
}};

// The block belongs to the hunter actor, so callers fetch it again for each use instead of storing
// the pointer. Null means there is no actor manager, no own hunter or no stats on it.
const VxUnitStats* HunterStats() {
    VxActorManager* actors = VxActorManager::Exists() ? VxActorManager::Instance() : nullptr;
    VxHunterActor* hunter = actors ? actors->MyActor() : nullptr;
    return hunter ? hunter->Stats() : nullptr;
}

}  // namespace

// Builds the rows once, and UpdateStat later changes only their values. If no hunter exists yet,
// the value labels start empty and are filled by the first UpdateStat that finds one.
void VxMasterWindow::InitStatsInfo() {
    m_character.statRows.clear();
    engine::GameObject* grid = m_character.statGrid.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    const VxUnitStats* stats = HunterStats();
    for (const StatRow& row : kStatRows) {
        if (!row.value)
            AddStatHeader(VxWindowText(row.text));
        else
            AddStatRow(VxWindowText(row.text), stats ? row.value(*stats) : std::string(), 0);
    }
    Reposition(grid);
}

void VxMasterWindow::UpdateStat() {
    const VxUnitStats* stats = HunterStats();
    if (!stats) return;
    // Each row is found by its text, so VxWindowText has to return the same string as when the row
    // was built. A row whose text has changed since then is not found and keeps its old value.
    for (const StatRow& row : kStatRows)
        if (row.value) SetStatRowValue(VxWindowText(row.text), row.value(*stats));
}

void VxMasterWindow::AddStatHeader(const std::string& text) {
    engine::GameObject* obj = Clone(STAT_HEADER_TEMPLATE, m_character.statGrid.get());
    // A failed clone needs no check of its own, since ChildComponent returns null for a null
    // parent.
    if (auto* label = ChildComponent<engine::ui::Label>(obj, "lab_type")) label->text = text;
}

void VxMasterWindow::AddStatRow(const std::string& name, const std::string& value, int maxLines) {
    engine::GameObject* obj = Clone(STAT_ROW_TEMPLATE, m_character.statGrid.get());
    if (!obj) return;
    auto* nameLabel = ChildComponent<engine::ui::Label>(obj, "lab_stat");
    if (nameLabel) {
        nameLabel->text = name;
        // A maxLines of 0, as InitStatsInfo passes, keeps the line limit set in the template.
        if (maxLines > 0) nameLabel->maxLineCount = maxLines;
    }
    auto* valueLabel = ChildComponent<engine::ui::Label>(obj, "lab_value");
    if (!valueLabel) return;
    valueLabel->text = value;
    // Registered only once a value label is known to exist, so rows without one are simply not
    // found by SetStatRowValue. Adding a second row under the same name would redirect updates to
    // the newer label.
    m_character.statRows[name] = valueLabel;
}

void VxMasterWindow::SetStatRowValue(const std::string& name, const std::string& value) {
    // Uses find so that an unknown name is ignored and leaves no empty entry in statRows.
    auto it = m_character.statRows.find(name);
    if (it == m_character.statRows.end()) return;
    if (engine::ui::Label* label = it->second.get()) label->text = value;
}
