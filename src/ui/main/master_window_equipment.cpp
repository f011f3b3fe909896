// The main window's equipment tab: the weapon and accessory pages with their list, owned count and
// possession-option sum; recommended equip and batch mix; the item popup with its enchant page (held
// enchanting, option change and its entries), mix page and transcend page.
//
// Decisions:
// - An owned item whose row has no ITEM_ENCHANT row counts its options at their first value (enchant
//   percent 0) in the possession sums.
// - A page value outside WEAPON and ACCESSORY only stores the page and sets the toggles.
// - The enchant page hands the item and the stored material to the pending growth at the first step
//   of a hold (before the material is lowered and before the enchant request), so a refusal puts the
//   growth count and the material amount back; a later hold starts a new pending request.
// - The notices 231 and 232 of the automatic change's own step go to the order popup too.
// - A transcend material whose amount is 0 or less never blocks the transcend.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/base/resource_manager.h"
#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "data/tables/recipe_tables.h"
#include "data/tables/slot_tables.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycle.h"
#include "engine/ui/widget.h"
#include "guide/order_popup_system.h"
#include "guide/required_system.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/option_effect.h"
#include "model/slot_preset.h"
#include "net/client/net.h"
#include "presentation/layout_helpers.h"
#include "ui/cells/cell_enchant_recipe.h"
#include "ui/cells/cell_enchant_view_item.h"
#include "ui/cells/cell_itemp_popup_info.h"
#include "ui/cells/cell_look.h"
#include "ui/cells/cell_mix_item.h"
#include "ui/cells/cell_random_option.h"
#include "ui/framework/button_ex.h"
#include "ui/framework/gui.h"
#include "ui/framework/item_element.h"
#include "ui/framework/row_widgets.h"
#include "ui/framework/ui_sound.h"
#include "ui/main/master_window.h"
#include "ui/windows/item_window.h"
#include "ui/windows/option_auto_change_window.h"
#include "ui/windows/option_chance_info_window.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

constexpr int kTextDevCaption = 1;
constexpr const char* kTextNoTranscendRows = "초월 데이터가 없습니다. ItemName = [00ff00]{0}";
// Slot 0 takes the option value at the present growth count and slot 1 the value one growth step
// later.
constexpr const char* kOptionLineFormat = "[C8BBA7]{0}% [EFC166]▶ {1}%";

VxCharacterInfo* Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

VxDataManager* Data() {
    return VxDataManager::IfExists();
}

VxNet* Net() {
    return VxNet::Instance();
}

// What a page needs in one place: the item kind it lists, the index handed to the scroll list, the
// equip slot for recommendations, and the sub kind that batch mix looks for in skill recipes.
struct PageInfo {
    VxItemKind kind;
    int listIndex;
    VxEquipSlot slot;
    VxItemSubKind warningSubKind;
};

// The page constants; false for a page other than WEAPON and ACCESSORY.
bool PageOf(VxEquipmentCategory page, PageInfo& out) {
    // When the result is false, out is left as the caller passed it, so callers must test the
    // result before reading it.
    if (page == VxEquipmentCategory::WEAPON) {
        out = {VxItemKind::WEAPON, 0, VxEquipSlot::WEAPON, VxItemSubKind::SWORD};
        return true;
    }
    if (page == VxEquipmentCategory::ACCESSORY) {
        out = {VxItemKind::ACCESSORY, 1, VxEquipSlot::ACCESSORY, VxItemSubKind::RING};
        return true;
    }
    return false;
}

void SetLabel(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) l->text = std::move(text);
}

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    VxUtil::SetActive(obj.get(), shown);
}

template <class T>
void ShowComponent(const engine::Ref<T>& c, bool shown) {
    if (T* p = c.get()) VxUtil::SetActive(&p->gameObject(), shown);
}

void Reposition(const engine::Ref<engine::GameObject>& grid) {
    if (engine::GameObject* g = grid.get())
        if (auto* layout = g->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

void Realign(const engine::Ref<engine::GameObject>& group) {
    if (engine::GameObject* g = group.get())
        for (VxGuiAlign* align : g->GetComponentsInChildren<VxGuiAlign>(true)) align->UpdateAlign();
}

// The cell of a placeholder: its own component, else one cloned from the cell's template into it.
template <class Cell>
engine::Ref<Cell> CellIn(engine::GameObject* holder) {
    if (!holder) return {};
    // An existing cell is preferred, so calling this again on a filled holder returns the same
    // cell and does not stack a second clone in it.
    if (Cell* cell = holder->GetComponentInChildren<Cell>(true)) return engine::Ref<Cell>(cell);
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* clone = resources ? resources->GetClone(Cell::TEMPLATE) : nullptr;
    if (!clone) return {};
    VxUtil::AttachChild(holder, clone);
    // The result can be an empty Ref even after cloning, if the template's root carries no such
    // component; users of the cell fields therefore test them.
    return engine::Ref<Cell>(clone->GetComponent<Cell>());
}

engine::GameObject* Clone(std::string_view tmpl, const engine::Ref<engine::GameObject>& under) {
    VxResourceManager* resources = VxResourceManager::Instance();
    // Nothing is cloned without a parent to put it under, so no loose object is left behind.
    // Callers get null in that case and must skip the line or cell they meant to fill.
    engine::GameObject* clone = resources && under ? resources->GetClone(tmpl) : nullptr;
    if (clone) VxUtil::AttachChild(under.get(), clone);
    return clone;
}

// The names of the row's option link up to the first empty one.
std::vector<const VxOptionData*> LinkedOptions(const VxItemData& row) {
    std::vector<const VxOptionData*> out;
    const VxDataManager* dm = Data();
    const VxItemOptionLinkData* link = dm ? dm->GetItemOptionLinkData(row.Code) : nullptr;
    if (!link) return out;
    for (const std::string& name : link->OptionNames) {
        if (name.empty()) break;
        // A name without an option row is skipped rather than kept as null. The result can
        // therefore be shorter than the link, and its positions need not match those of the names.
        if (const VxOptionData* option = dm->GetOptionDataByName(name)) out.push_back(option);
    }
    return out;
}

// v + v x (growth count x percent per level) x 0.01.
double EnchantedValue(const VxOptionData& option, std::int32_t growthCount,
                      const VxItemEnchantData* enchant) {
    // The option's first value is the base. For example, a value of 20 at growth count 5 with 3
    // percent per level gives 20 + 20 x 15 x 0.01 = 23. Without an enchant row the percent is 0
    // and the result stays 20, whatever the growth count.
    const double v = option.Values.empty() ? 0.0 : option.Values.front();
    const double percent = enchant ? static_cast<double>(enchant->EnchantFactor) : 0.0;
    return v + v * (static_cast<double>(growthCount) * percent) * 0.01;
}

// Enchant rows are keyed by item name, as are the transcend and recipe-by-material lookups below,
// whereas option links are found by code.
const VxItemEnchantData* EnchantRow(const VxItemData& row) {
    const VxDataManager* dm = Data();
    return dm ? dm->GetItemEnchantData(row.Name) : nullptr;
}

const std::vector<std::shared_ptr<VxItemTrancendData>>* TranscendRows(const VxItemData& row) {
    const VxDataManager* dm = Data();
    return dm ? dm->GetItemTrancendGroupData(row.Name) : nullptr;
}

// The level of the group's last transcend row; 0 without rows.
int MaxTranscendLevel(const VxItemData& row) {
    const auto* rows = TranscendRows(row);
    // The last row stands for the highest level, which relies on the group being stored in rising
    // order. A null last entry counts as no rows, and callers then treat the item as already at
    // its top level.
    if (!rows || rows->empty() || !rows->back()) return 0;
    return rows->back()->Level;
}

const VxItemRecipeData* RecipeByMaterial(const VxItemData& row) {
    const VxDataManager* dm = Data();
    return dm ? dm->GetItemRecipeDataByMaterial(row.Name) : nullptr;
}

// Without a character the amount is 0, so a price check above 0 fails and pages show an empty
// stock.
double Owned(std::int32_t code) {
    const VxCharacterInfo* character = Character();
    return character ? character->GetAmountByCode(code) : 0.0;
}

double Dice() {
    const VxCharacterInfo* character = Character();
    return character ? character->GetGoodsAmount(VxMasterWindow::DICE_NAME) : 0.0;
}

// Equip requests go to the preset chosen at the time of the click; 0 is used when there is no
// character.
std::uint8_t PresetIndex() {
    const VxCharacterInfo* character = Character();
    return character ? character->m_selectedEquipPreset : 0;
}

// The first roll percent of an option effect; 0 without rolls.
int FirstRoll(const VxOptionEffect& option) {
    return option.m_rollPercents.empty() ? 0 : option.m_rollPercents.front();
}

// Visits the item's random options in slot order that are released (the growth level reached the
// slot's transcend level) and not fixed.
template <class F>
void ForChangeableOptions(const VxItemInfo& item, F&& visit) {
    if (!item.m_data) return;
    const auto* levels = TranscendRows(*item.m_data);
    if (!levels) return;
    // The position of a transcend row is also the position of the random option it releases. With
    // rows for levels 1, 2 and 3 and an item at growth level 2, slots 0 and 1 are visited unless
    // fixed, and slot 2 is left out. Null rows and empty slots are passed over without shifting
    // the later ones.
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const auto& level = (*levels)[i];
        const VxOptionEffect* option = item.GetOptionAt(static_cast<int>(i));
        if (!level || !option) continue;
        if (item.m_growthLevel >= level->Level && !option->m_locked) visit(*option);
    }
}

}  // namespace

// ---- list page -----------------------------------------------------------------------------------

void VxMasterWindow::InitEquipmentTab() {
    VxMasterEquipmentTab& tab = m_equipmentTab;
    // Panel 1 is the equipment panel, also used by UpdateItemPopupHeader. Child names are looked
    // up from this root; without it the tab stays unbound and its references empty.
    engine::GameObject* root = m_panels[1].get();
    if (!root) return;
    auto find = [root](std::string_view name) {
        return engine::Ref<engine::GameObject>(VxUtil::FindChild(root, name, true));
    };
    auto label = [root](std::string_view name) {
        return engine::Ref<engine::ui::Label>(VxUtil::FindChildComponent<engine::ui::Label>(root, name));
    };
    // The list is emptied first so that a second initialisation does not append the same toggles
    // again.
    tab.pageToggles.clear();
    if (engine::GameObject* grid = VxUtil::FindChild(root, "grid_equip_category", true)) {
        engine::Transform& t = grid->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            engine::GameObject& child = t.GetChild(i)->gameObject();
            // The child is renamed to the enum name of its position, and OnClickEquipmentCategory
            // parses that name back. The children in the layout must therefore stand in the order
            // of VxEquipmentCategory.
            child.SetName(ToString(static_cast<VxEquipmentCategory>(i)));
            if (i < tab.pageObjects.size()) tab.pageObjects[i] = engine::Ref<engine::GameObject>(&child);
            auto* toggle = child.GetComponent<engine::ui::Toggle>();
            if (!toggle) continue;
            toggle->group = VxMasterEquipmentTab::PAGE_TOGGLE_GROUP;
            toggle->startsActive = false;
            // SetEquipmentCategory later compares the index in this list with the page's number,
            // so the toggles must be added in page order with none left out between them.
            tab.pageToggles.emplace_back(toggle);
            VxBindClick(this, &child, &VxMasterWindow::OnClickEquipmentCategory);
        }
    }
    tab.popupToggles.clear();
    if (engine::GameObject* grid = VxUtil::FindChild(root, "grid_mount_item_category", true)) {
        engine::Transform& t = grid->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            engine::GameObject& child = t.GetChild(i)->gameObject();
            // The same naming scheme serves the popup modes: position gives the enum name here,
            // and OnClickItemPopupMode reads it back from the active toggle.
            child.SetName(ToString(static_cast<VxItemPopupMode>(i)));
            auto* toggle = child.GetComponent<engine::ui::Toggle>();
            if (!toggle) continue;
            toggle->group = VxMasterEquipmentTab::POPUP_TOGGLE_GROUP;
            tab.popupToggles.emplace_back(toggle);
            VxBindClick(this, &child, &VxMasterWindow::OnClickItemPopupMode);
        }
    }
    tab.posWeapon = find("pos_weapon");
    tab.posScroll = find("pos_sv_mount");
    tab.recommendButton = find("btn_recommend_equip");
    tab.batchMixButton = find("btn_batch_mix");
    VxBindClick(this, tab.recommendButton.get(), &VxMasterWindow::OnClickRecommendEquip);
    VxBindClick(this, tab.batchMixButton.get(), &VxMasterWindow::OnClickBatchMix);
    VxBindClick(this, VxUtil::FindChild(root, "btn_close_popup", true),
                &VxMasterWindow::CloseWeaponItemPopup);
    if (engine::GameObject* wrapper = VxUtil::FindChild(root, "item_wrapper", true)) {
        tab.list = engine::Ref<VxItemScrollWrapper>(VxUtil::GetOrAddComponent<VxItemScrollWrapper>(wrapper));
        if (engine::GameObject* row = Clone(ROW_TEMPLATE, engine::Ref<engine::GameObject>(wrapper))) {
            // The clone serves as the pattern for the list's rows and is hidden, so that it does
            // not appear as a row of its own.
            row->SetActive(false);
            tab.list->m_rowTemplate = engine::Ref<engine::GameObject>(row);
        }
        if (auto* recycle = wrapper->GetComponent<engine::ui::RecycleList>()) {
            engine::Ref<VxMasterWindow> self(this);
            // A clicked row is identified by the data on its VxItemElement, not by the index
            // argument. Rows without that component or without data do nothing.
            recycle->onClick.Add([self](engine::Ref<engine::GameObject> row, int) {
                VxMasterWindow* master = self.get();
                const VxItemElement* element = row ? row->GetComponent<VxItemElement>() : nullptr;
                if (master && element && element->m_data) master->SetVisibleItempPopup(element->m_data);
            });
        }
    }
    tab.labCollectionCount = label("lab_collection_count");
    tab.labHaveOptionName = label("lab_haveOptionName");
    tab.labHaveOptionValue = label("lab_haveOptionValue");

    // popup frame
    m_itemPopup = find("pos_mount_item_popup");
    // SetItemPopupMode uses the numeric mode as an index into this array, so the order here has to
    // match the values of VxItemPopupMode.
    tab.pages = {find("pos_item_info"), find("pos_item_mix"), find("pos_item_enchant")};
    tab.popupDesc = find("pos_popup_desc");
    tab.headerAlign = find("pos_align_itemName");
    // The cost icons are set once here from the enchant stone and dice rows; page updates change
    // just the numbers beside them.
    if (const VxDataManager* dm = Data()) {
        if (const VxItemData* stone = dm->GetItemDataByString(ENCHANT_STONE_NAME)) {
            VxCellLook::SetIconTexture(root, "tex_enchantPayIcon", *stone);
            VxCellLook::SetIconTexture(root, "tex_enchantNeedIcon", *stone);
        }
        if (const VxItemData* dice = dm->GetItemDataByString(DICE_NAME)) {
            VxCellLook::SetIconTexture(root, "tex_optionPayIcon", *dice);
            VxCellLook::SetIconTexture(root, "tex_optionNeedIcon", *dice);
        }
    }

    // enchant page
    tab.equipButton = find("btn_equip_item");
    VxBindClick(this, tab.equipButton.get(), &VxMasterWindow::OnClickEquipItem);
    if (engine::GameObject* button = VxUtil::FindChild(root, "btn_enchant_mountitem", true)) {
        tab.enchantButton = engine::Ref<VxButtonEx>(button->GetComponent<VxButtonEx>());
        if (VxButtonEx* ex = tab.enchantButton.get()) {
            engine::Ref<VxMasterWindow> self(this);
            // The first action performs one local growth step and reports whether it succeeded;
            // the second sends the steps gathered so far as one request. Both test the window
            // reference, since the button holds the callbacks beyond this method.
            ex->SetPressedAction([self] { return self && self->StepEnchant(); },
                                 [self] {
                                     if (self) self->SendEnchant();
                                 });
        }
    }
    VxBindClick(this, VxUtil::FindChild(root, "btn_option_change", true),
                &VxMasterWindow::OnClickOptionChange);
    VxBindClick(this, VxUtil::FindChild(root, "btn_option_change_auto", true),
                &VxMasterWindow::OnClickOptionChangeAuto);
    VxBindClick(this, VxUtil::FindChild(root, "btn_option_chance_info", true),
                &VxMasterWindow::OnClickOptionChanceInfo);
    tab.statGrid = find("grid_item_stat");
    tab.headerCell = CellIn<VxCellItempPopupInfo>(VxUtil::FindChild(root, "spr_mount_item", true));
    if (VxCellItempPopupInfo* header = tab.headerCell.get())
        VxBindClick(this, &header->gameObject(), &VxMasterWindow::OnClickItemPopupHeader);
    tab.labEnchantHave = label("lab_enchantPayHave");
    tab.labEnchantNeed = label("lab_enchantNeedCnt");
    tab.labOptionHave = label("lab_optionPayHave");
    tab.labOptionNeed = label("lab_optionNeedCnt");

    // mix page
    tab.mixCurrent = CellIn<VxCellMixItem>(VxUtil::FindChild(root, "mix_current", true));
    tab.mixNextHolder = find("mix_next");
    // The holder is kept apart from the cell because the mix page shows and hides the holder,
    // while the cell inside it receives the result's data.
    tab.mixNext = CellIn<VxCellMixItem>(tab.mixNextHolder.get());
    tab.mixSlider =
        engine::Ref<engine::ui::Slider>(VxUtil::FindChildComponent<engine::ui::Slider>(root, "sld_mix"));
    if (engine::ui::Slider* slider = tab.mixSlider.get()) {
        engine::Ref<VxMasterWindow> self(this);
        slider->onChange.Add([self] {
            if (self) self->OnSliderChangeMix();
        });
    }
    tab.mixCountGroup = find("spr_mix_count");
    tab.labMixCount = label("lab_mix_count");
    tab.mixButton = find("btn_mix");
    VxBindClick(this, tab.mixButton.get(), &VxMasterWindow::OnClickMix);

    // transcend page
    tab.transcendCurrent = CellIn<VxCellEnchantViewItem>(VxUtil::FindChild(root, "enchat_current", true));
    tab.transcendNextHolder = find("enchat_next");
    tab.transcendNext = CellIn<VxCellEnchantViewItem>(tab.transcendNextHolder.get());
    tab.recipeGrid = find("grid_recipe");
    tab.labTranscendDesc = label("lab_desc");
    tab.transcendButton = find("btn_enchant");
    VxBindClick(this, tab.transcendButton.get(), &VxMasterWindow::OnClickTranscend);

    // Ends initialisation with the popup hidden and no item selected. The slider then goes to 1,
    // the position that stands for the largest possible mix count.
    CloseWeaponItemPopup();
    if (engine::ui::Slider* slider = tab.mixSlider.get()) slider->SetValue(1.0f);
}

void VxMasterWindow::SetEquipmentCategory(VxEquipmentCategory page) {
    m_equipmentCategory = page;
    VxMasterEquipmentTab& tab = m_equipmentTab;
    // The toggles are set from the page rather than the other way round, so a page opened by code
    // and one opened by a click end in the same state.
    for (std::size_t i = 0; i < tab.pageToggles.size(); ++i)
        if (engine::ui::Toggle* toggle = tab.pageToggles[i].get())
            toggle->SetValue(static_cast<int>(i) == static_cast<int>(page));
    PageInfo info{};
    if (!PageOf(page, info)) return;
    Show(tab.posWeapon, true);
    Show(tab.posScroll, true);
    UpdateEquipmentList(info.kind, info.listIndex);
    // The marks for combination and recommendation are confirmed once the page's list has been
    // updated, and for this page's kind and slot alone.
    if (VxRequiredSystem* marks = VxRequiredSystem::Instance()) {
        marks->ConfirmItemCombination(info.kind);
        marks->ConfirmRecommendItem(info.slot);
    }
}

void VxMasterWindow::UpdateEquipment() {
    // Applies the stored page again, which redraws the list, the counts and the sums without
    // changing the page.
    SetEquipmentCategory(m_equipmentCategory);
}

void VxMasterWindow::UpdateEquipmentList(VxItemKind kind, int categoryIndex) {
    VxMasterEquipmentTab& tab = m_equipmentTab;
    const VxDataManager* dm = Data();
    const VxCharacterInfo* character = Character();
    // Each group in the mount table holds one code per mount position, and this index picks the
    // code for the page's kind. A negative index means the kind has no position, so the owned
    // count stays 0.
    const int mountIndex = VxItemData::GetMountIndexByKind(kind);
    int owned = 0;
    const int groups = dm ? dm->GetMountItemMaxCount() : 0;
    if (dm && character && mountIndex >= 0)
        for (const auto& [key, codes] : dm->SlotTables().m_mountItemTable) {
            const auto position = static_cast<std::size_t>(mountIndex);
            // A group shorter than the position, or with code 0 there, has no item of this kind
            // and does not count. If a group holds {101, 0}, position 0 counts when item 101 is
            // owned, and position 1 does not count.
            if (position < codes.size() && codes[position] != 0 && character->HasItemCode(codes[position]))
                ++owned;
        }
    SetLabel(tab.labCollectionCount, VxStringFormat::Format("[F1C267]{0} / [CFBFA6]{1}", owned, groups));
    if (VxItemScrollWrapper* list = tab.list.get()) {
        list->m_categoryIdx = categoryIndex;
        list->Refresh();
    }
    // The sums are rebuilt from nothing on each update; adding to the old ones would count the
    // same items again.
    tab.sums.clear();
    if (character) {
        for (const auto& item : character->GetItemsByKind(kind)) {
            if (!item || !item->m_data) continue;
            const VxItemEnchantData* enchant = EnchantRow(*item->m_data);
            for (const VxOptionData* option : LinkedOptions(*item->m_data)) {
                if (option->Mode == 1) continue;  // shown only in the item popup
                // Options with the same name are added up over the owned items, each with the
                // item's own growth. Two items giving 23 and 10 to one option make a sum of 33.
                AddOptionValueSum(option, EnchantedValue(*option, item->m_growthCount.GetValue(), enchant));
            }
        }
    }
    // With no sums both labels are cleared, so the text of the page shown before does not remain.
    if (tab.sums.empty()) {
        SetLabel(tab.labHaveOptionName, "");
        SetLabel(tab.labHaveOptionValue, "");
        return;
    }
    // The labels show a single entry, the first option met while walking the character's items of
    // this kind; the others stay in tab.sums.
    const VxOptionValueSum& first = tab.sums.front();
    SetLabel(tab.labHaveOptionName, first.option->GetPlainName());
    SetLabel(tab.labHaveOptionValue,
             VxFormatOrAsIs(first.option->GetValueSuffix(), VxNumberFormat::ToUnitText(first.value)));
}

VxOptionValueSum* VxMasterWindow::FindOptionValueSum(const VxOptionData& option) {
    for (VxOptionValueSum& sum : m_equipmentTab.sums)
        if (sum.option && sum.option->Name == option.Name) return &sum;
    return nullptr;
}

void VxMasterWindow::AddOptionValueSum(const VxOptionData* option, double value) {
    if (!option) return;
    VxOptionValueSum* sum = FindOptionValueSum(*option);
    if (!sum) {
        m_equipmentTab.sums.push_back({option, 0.0});
        // The pointer is taken after push_back, because growing the vector may move its elements.
        // For the same reason a pointer from FindOptionValueSum must not be kept across a later
        // call that adds an entry.
        sum = &m_equipmentTab.sums.back();
    }
    sum->value += value;
}

engine::GameObject* VxMasterWindow::GetEquipmentCategory(int index) const {
    // An index out of range gives null, so the caller needs no count of the pages.
    if (index < 0 || index >= static_cast<int>(m_equipmentTab.pageObjects.size())) return nullptr;
    return m_equipmentTab.pageObjects[static_cast<std::size_t>(index)].get();
}

bool VxMasterWindow::IsEqualSelectedItem(std::int32_t code) const {
    // False when nothing is selected, so list rows lose their selected look once the popup has
    // closed and the list is refreshed.
    return m_selectedItemData && m_selectedItemData->Code == code;
}

void VxMasterWindow::OnClickEquipmentCategory() {
    // The page is read from the toggle group's active member, since the handler receives no
    // sender. A click on the page already open ends before the list is rebuilt or the sound is
    // played.
    const engine::ui::Toggle* active =
        engine::ui::Toggle::GetActiveToggle(VxMasterEquipmentTab::PAGE_TOGGLE_GROUP);
    VxEquipmentCategory page{};
    if (!active || !TryParse(active->gameObject().name(), page)) return;
    if (page == m_equipmentCategory) return;
    SetEquipmentCategory(page);
    VxPlayUiSound(SOUND_TAB, 0.0f);
}

void VxMasterWindow::OnClickItemPopupMode() {
    const engine::ui::Toggle* active =
        engine::ui::Toggle::GetActiveToggle(VxMasterEquipmentTab::POPUP_TOGGLE_GROUP);
    VxItemPopupMode mode{};
    if (!active || !TryParse(active->gameObject().name(), mode)) return;
    // Compared with the stored mode, so pressing the current page's toggle again does not rebuild
    // that page.
    if (mode == m_equipmentTab.popupMode) return;
    SetItemPopupMode(mode);
    VxPlayUiSound(SOUND_TAB, 0.0f);
}

void VxMasterWindow::OnClickRecommendEquip() {
    PageInfo info{};
    const VxCharacterInfo* character = Character();
    if (!PageOf(m_equipmentCategory, info) || !character) return;
    // The best owned item of the slot; none when it is already equipped.
    const auto best = character->GetBetterItemForSlot(info.slot);
    if (!best) return;
    if (VxNet* net = Net()) net->REQ_EQUIP_ITEM(best->m_uniqueId, PresetIndex());
}

void VxMasterWindow::OnClickEquipItem() {
    if (!m_selectedItemData) return;
    const VxCharacterInfo* character = Character();
    // The owned item is looked up again by code at the click, so the request carries the unique id
    // the character holds now. A row that is not owned sends nothing.
    const auto owned = character ? character->GetItemByCode(m_selectedItemData->Code) : nullptr;
    if (!owned) return;
    if (VxNet* net = Net()) net->REQ_EQUIP_ITEM(owned->m_uniqueId, PresetIndex());
}

bool VxMasterWindow::HasCraftableNewSkill(VxItemSubKind subKind) {
    const VxDataManager* dm = Data();
    const VxCharacterInfo* character = Character();
    if (!dm || !character) return false;
    for (const auto& [code, row] : dm->ItemTables().m_itemDataTable) {
        // Walks the whole item table for a skill that the character lacks, whose recipe uses a
        // material of the given sub kind and can be crafted at present. One hit is enough to end
        // the search.
        if (!row || row->Kind != VxItemKind::SKILL || character->HasItemCode(row->Code)) continue;
        const VxItemRecipeData* recipe = dm->GetItemRecipeData(row->Code);
        if (recipe && recipe->HasMaterialOfSubKind(subKind) && character->IsRecipeCraftable(recipe))
            return true;
    }
    return false;
}

void VxMasterWindow::OnClickBatchMix() {
    PageInfo info{};
    const VxCharacterInfo* character = Character();
    if (!PageOf(m_equipmentCategory, info) || !character) return;
    // With nothing of the kind to craft, the click ends before the more costly search through the
    // item table.
    if (!character->CanCraftFromKind(info.kind)) return;
    // A craftable new skill takes precedence over the batch mix: the request is not sent, and
    // confirming the box opens the skill menu instead. On the weapon page swords are checked, on
    // the accessory page rings.
    if (HasCraftableNewSkill(info.warningSubKind)) {
        engine::Ref<VxMasterWindow> self(this);
        VxShowTextBox(VxMessageBoxType::OK_CANCEL, TEXT_BATCH_MIX_SKILL,
                      [self](engine::Ref<engine::GameObject>) {
                          if (self) self->OpenMenu(VxMenuCategory::MENU_SKILL, false);
                      });
        return;
    }
    // The popup is closed before the request, as the mix may change the stock its pages are
    // showing.
    CloseWeaponItemPopup();
    if (VxNet* net = Net()) net->REQ_BATCH_MIX(info.kind);
}

// ---- popup frame ---------------------------------------------------------------------------------

void VxMasterWindow::CloseWeaponItemPopup() {
    if (engine::GameObject* popup = m_itemPopup.get()) popup->SetActive(false);
    // The selection is cleared before the list is refreshed, so that rows asking
    // IsEqualSelectedItem find no match. The refresh is skipped while another menu is open.
    m_selectedItemData = nullptr;
    m_selectedItem = nullptr;
    if (m_menuCategory == VxMenuCategory::MENU_EQUIPMENT)
        if (VxItemScrollWrapper* list = m_equipmentTab.list.get()) list->Refresh();
}

void VxMasterWindow::SetVisibleItempPopup(const VxItemData* row) {
    if (!row) return;
    const VxCharacterInfo* character = Character();
    m_selectedItemData = row;
    // The row can be shown without being owned; m_selectedItem is then null and the pages fall
    // back to growth 0. It must be set before SetItemPopupMode, which fills the page from both
    // fields.
    m_selectedItem = character ? character->GetItemByCode(row->Code) : nullptr;
    Realign(m_equipmentTab.popupDesc);
    if (engine::GameObject* popup = m_itemPopup.get()) popup->SetActive(true);
    // Opening an item puts the mix slider back to the largest count, so a position chosen for
    // another item does not carry over.
    if (engine::ui::Slider* slider = m_equipmentTab.mixSlider.get()) slider->SetValue(1.0f);
    if (VxItemScrollWrapper* list = m_equipmentTab.list.get()) list->Refresh();
    // The popup reopens on the page last used, because the mode is kept when it closes.
    SetItemPopupMode(m_equipmentTab.popupMode);
}

void VxMasterWindow::UpdateVisibleWeaponPopup() {
    // Selecting the same row again fetches the owned item anew, so an item gained since the popup
    // opened is picked up. The mix slider returns to 1 as well.
    if (IsVisibleItemPopup()) SetVisibleItempPopup(m_selectedItemData);
}

void VxMasterWindow::SetItemPopupMode(VxItemPopupMode mode) {
    VxMasterEquipmentTab& tab = m_equipmentTab;
    tab.popupMode = mode;
    const int index = static_cast<int>(mode);
    if (index < 0 || index >= static_cast<int>(tab.pages.size())) return;
    // Exactly the page at the mode's index stays visible, and the toggles are then brought in line
    // with it. An index outside the page array has already returned, leaving the visible page as
    // it was.
    for (std::size_t i = 0; i < tab.pages.size(); ++i) Show(tab.pages[i], static_cast<int>(i) == index);
    for (std::size_t i = 0; i < tab.popupToggles.size(); ++i)
        if (engine::ui::Toggle* toggle = tab.popupToggles[i].get())
            toggle->SetValue(static_cast<int>(i) == index);
    if (mode == VxItemPopupMode::ENCHANT)
        UpdateEnchantPage();
    else if (mode == VxItemPopupMode::MIX)
        UpdateMixPage();
    else
        UpdateTranscendPage();
}

void VxMasterWindow::UpdateItemPopupHeader() {
    if (!m_selectedItemData) return;
    engine::GameObject* root = m_panels[1].get();
    const VxItemData& row = *m_selectedItemData;
    VxLangMgr* lang = VxLangMgr::Instance();
    std::string name = lang ? lang->GetItemText(row.Code) : std::string();
    // The growth count is added to the name on the mix and transcend pages but not on the enchant
    // page. An owned item at growth 7 gets "([FFFF00]+7)[FFFFFF]" after its name; at growth 0
    // nothing is added.
    if (m_selectedItem && m_selectedItem->m_growthCount.GetValue() > 0 &&
        m_equipmentTab.popupMode != VxItemPopupMode::ENCHANT)
        name += VxStringFormat::Format("([FFFF00]+{0})[FFFFFF]", m_selectedItem->m_growthCount.GetValue());
    VxRowWidgets::SetText(root, "lab_item_name", std::move(name));
    VxCellLook::SetTierInfo(root, row, "spr_tier_color", "lab_tier_name", "");
    Realign(m_equipmentTab.headerAlign);
}

// ---- enchant page --------------------------------------------------------------------------------

int VxMasterWindow::GetOptionChangeCost(const VxItemInfo* item) {
    // One die plus one for each active option: an item with 2 active options costs 3. A null item
    // costs 1, which lets the page show a price for an item not owned.
    return 1 + (item ? item->GetActiveOptionCount() : 0);
}

bool VxMasterWindow::HasChangeableOption(const VxItemInfo& item) {
    bool found = false;
    // Uses the same visit as the high-roll check, so both agree on which options a change can
    // touch: released ones that are not fixed.
    ForChangeableOptions(item, [&found](const VxOptionEffect&) { found = true; });
    return found;
}

int VxMasterWindow::GetHighRollWarning(const VxItemInfo& item) {
    int warning = 0;
    ForChangeableOptions(item, [&warning](const VxOptionEffect& option) {
        const int roll = FirstRoll(option);
        if (roll == 100)
            warning = 2;
        else if (roll >= 85 && roll <= 99)
            warning = 1;
    });
    return warning;
}

void VxMasterWindow::UpdateEnchantPage() {
    VxMasterEquipmentTab& tab = m_equipmentTab;
    // Items of kind HOLY have no enchant page here; the page keeps its former contents.
    if (!m_selectedItemData || m_selectedItemData->Kind == VxItemKind::HOLY) return;
    const VxItemData& row = *m_selectedItemData;
    const VxItemInfo* item = m_selectedItem.get();
    const VxCharacterInfo* character = Character();
    const VxDataManager* dm = Data();
    const auto equipped = character ? character->GetEquippedItem(row.EquipSlot) : nullptr;
    // The pointers are compared, not the codes: the button is shown for an owned item unless that
    // very object sits in the slot. Unowned items have no equip button.
    Show(tab.equipButton, item && equipped.get() != item);
    UpdateItemPopupHeader();

    const std::int32_t growth = item ? item->m_growthCount.GetValue() : 0;
    const VxItemEnchantData* enchant = EnchantRow(row);
    const VxEnchantStatValue* cost = enchant && !enchant->Costs.empty() ? &enchant->Costs.front() : nullptr;
    const VxItemData* material = cost && dm ? dm->GetItemDataByString(cost->ItemName) : nullptr;
    SetLabel(tab.labEnchantHave, VxNumberFormat::ToUnitText(material ? Owned(material->Code) : 0.0));
    // The price of a single step from the present growth count, so it must be read again after
    // each step.
    SetLabel(tab.labEnchantNeed, VxNumberFormat::ToUnitText(cost ? cost->GetCost(growth, 1) : 0.0));
    SetLabel(tab.labOptionHave, VxNumberFormat::ToUnitText(Dice()));
    SetLabel(tab.labOptionNeed, VxNumberFormat::ToUnitText(GetOptionChangeCost(item)));
    if (VxCellItempPopupInfo* header = tab.headerCell.get()) {
        VxUtil::SetActive(&header->gameObject(), true);
        header->SetItemData(&row, m_selectedItem);
    }

    // Old lines are removed first, since the groups below append to the same grid.
    VxUtil::DestroyChildren(tab.statGrid.get());
    std::vector<const VxOptionData*> first, second;
    for (const VxOptionData* option : LinkedOptions(row))
        (option->Mode == 1 ? first : second).push_back(option);
    auto group = [&](int headerText, const std::vector<const VxOptionData*>& options) {
        // The heading is added even when the group has no options.
        if (engine::GameObject* line = Clone(STAT_TYPE_TEMPLATE, tab.statGrid))
            VxRowWidgets::SetText(line, "lab_type", VxWindowText(headerText));
        for (const VxOptionData* option : options) {
            engine::GameObject* line = Clone(STAT_TEMPLATE, tab.statGrid);
            if (!line) continue;
            VxRowWidgets::SetText(line, "lab_stat", option->GetPlainName());
            VxRowWidgets::SetText(
                line, "lab_value",
                VxStringFormat::Format(
                    kOptionLineFormat, VxNumberFormat::ToUnitText(EnchantedValue(*option, growth, enchant)),
                    VxNumberFormat::ToUnitText(EnchantedValue(*option, growth + 1, enchant))));
        }
    };
    group(TEXT_FIRST_OPTIONS, first);
    group(TEXT_SECOND_OPTIONS, second);

    const auto* levels = TranscendRows(row);
    if (levels && !levels->empty()) {
        for (std::size_t i = 0; i < levels->size(); ++i) {
            const VxItemTrancendData* level = (*levels)[i].get();
            engine::GameObject* line = Clone(STAT_RANDOM_TEMPLATE, tab.statGrid);
            VxCellRandomOption* cell =
                line ? line->GetComponentInChildren<VxCellRandomOption>(true) : nullptr;
            if (!cell || !level) continue;
            // An unowned item shows its random options as locked. For an owned one the growth
            // level must reach the row's level: at growth level 1, the row for level 1 is open and
            // the row for level 2 is locked.
            const bool locked = !item || item->m_growthLevel < level->Level;
            std::shared_ptr<VxOptionEffect> option;
            // The item may hold fewer options than there are transcend rows, hence the bounds
            // check; the cell then receives an empty option along with its row.
            if (item && i < item->m_options.size()) option = item->m_options[i];
            cell->SetData(locked, level, option, item ? item->m_uniqueId : 0);
        }
    } else if (VxGui* gui = VxGui::IfExists()) {
        gui->ShowMessageBox(VxMessageBoxType::OK, VxWindowText(kTextDevCaption),
                            VxFormatOrAsIs(kTextNoTranscendRows, row.Name), {});
    }
    // The layout runs after the last line has been added, because the grid was emptied and
    // refilled above.
    Reposition(tab.statGrid);
}

bool VxMasterWindow::StepEnchant() {
    VxMasterEquipmentTab& tab = m_equipmentTab;
    // Returning false tells the held button that no step was made. A step needs an owned item, a
    // known price, enough material and room for growth, tested before anything is changed.
    if (!m_selectedItemData || !m_selectedItem) return false;
    VxItemInfo& item = *m_selectedItem;
    const std::int32_t level = item.m_growthCount.GetValue();
    const VxDataManager* dm = Data();
    VxCharacterInfo* character = Character();
    const VxItemEnchantData* enchant = EnchantRow(*m_selectedItemData);
    const VxEnchantStatValue* cost = enchant && !enchant->Costs.empty() ? &enchant->Costs.front() : nullptr;
    const VxItemData* material = cost && dm ? dm->GetItemDataByString(cost->ItemName) : nullptr;
    // The flag is separate from the pointer so that a failed lookup, which leaves null, is not
    // repeated at each step while the flag is set.
    if (!tab.enchantMaterialLooked) {
        tab.enchantMaterial = material && character ? character->GetItemByCode(material->Code) : nullptr;
        tab.enchantMaterialLooked = true;
    }
    const double owned = material ? Owned(material->Code) : 0.0;
    const double price = cost ? cost->GetCost(level, 1) : 0.0;
    // An item without a cost entry gets the same notice as one with too little material. Stock
    // equal to the price is enough for the step.
    if (!cost || owned < price) {
        VxShowSimpleText(TEXT_ENCHANT_SHORT);
        return false;
    }
    if (item.IsGrowthReady()) {
        // At the growth limit, the notice depends on whether a further transcend level exists:
        // below the last level one text is shown, at the last level the other.
        VxShowSimpleText(item.m_growthLevel < MaxTranscendLevel(*m_selectedItemData) ? TEXT_GROWTH_READY
                                                                                     : TEXT_GROWTH_READY_TOP);
        return false;
    }
    if (item.m_growthCount.IsSynced())
        if (VxGameInfo* game = VxGameInfo::Instance()) {
            // The figures the server confirmed, before this hold's first step, for a refusal to put back.
            game->m_pendingEnchant.Begin(m_selectedItem);
            game->m_pendingEnchant.AddMaterial(tab.enchantMaterial);
        }
    if (VxItemInfo* stone = tab.enchantMaterial.get()) {
        // The stone is marked as tracked before its amount is lowered; SendEnchant takes the mark
        // off again when the hold ends.
        stone->m_isTracked = true;
        stone->SetAmount(stone->GetConfirmedAmount() - price);
    }
    // The count rises locally without a request, and the page is redrawn at once so that the new
    // values and the next step's price appear during the hold. The server hears of it in
    // SendEnchant.
    item.m_growthCount.Add(1);
    UpdateEnchantPage();
    return true;
}

void VxMasterWindow::SendEnchant() {
    if (!m_selectedItem) return;
    VxItemInfo& item = *m_selectedItem;
    VxItemInfo* stone = m_equipmentTab.enchantMaterial.get();
    // Cleared before the early return below, so the mark also comes off when the hold produced no
    // step to send.
    if (stone) stone->m_isTracked = false;
    if (item.m_growthCount.IsSynced()) return;
    // The difference gathered over the hold becomes one request: three successful steps are sent
    // as 3. It is read before SetValue writes the count back, since that write comes after the
    // steps have been handed over.
    const std::int32_t steps = item.m_growthCount.GetDelta();
    if (VxNet* net = Net()) net->REQ_ITEM_ENCHANT(item.m_uniqueId, steps);
    item.m_growthCount.SetValue(item.m_growthCount.GetValue());
}

int VxMasterWindow::OptionChangeRefusal() const {
    // Returns a text id, or 0 when the change is allowed. The dice are tested first, so an item
    // failing on both counts gets the notice about dice.
    if (GetOptionChangeCost(m_selectedItem.get()) > Dice()) return TEXT_OPTION_DICE_SHORT;
    if (!m_selectedItem || !HasChangeableOption(*m_selectedItem)) return TEXT_OPTION_NOT_CHANGEABLE;
    return 0;
}

bool VxMasterWindow::SendOptionChangeChecked(bool warn) {
    if (!m_selectedItem) return false;
    // Refusals show their notice with or without the warning; the warn flag affects just the
    // question about high rolls.
    if (const int refusal = OptionChangeRefusal()) {
        VxShowSimpleText(refusal);
        return false;
    }
    // The unique id is copied into the callback, so a confirmation given later still refers to
    // this item even when another has been selected since.
    const std::uint64_t uid = m_selectedItem->m_uniqueId;
    auto send = [uid](engine::Ref<engine::GameObject>) {
        if (VxNet* net = Net()) net->REQ_ITEM_OPTION_CHANGE(uid, VxOptionChangeKind::TRANSCEND);
    };
    const int warning = warn ? GetHighRollWarning(*m_selectedItem) : 0;
    // Without a warning the request goes out directly. Otherwise the same function is passed to
    // the box as its callback, so both ways send the same request.
    if (warning == 0)
        send({});
    else
        VxShowTextBox(VxMessageBoxType::OK_CANCEL, warning == 2 ? TEXT_TOP_ROLL : TEXT_HIGH_ROLL, send);
    // True means the checks passed. With a warning it says that the question was opened, not that
    // the request has been sent.
    return true;
}

void VxMasterWindow::OnClickOptionChange() {
    SendOptionChangeChecked(true);
}

bool VxMasterWindow::SendOptionChange() {
    if (!m_selectedItem) return false;
    // This path asks no question about high rolls. When a check refuses the change, the automatic
    // change is cleared so that it does not go on repeating.
    if (SendOptionChangeChecked(false)) return true;
    if (VxGameInfo* game = VxGameInfo::Instance()) game->ClearOtpionAutoChange();
    return false;
}

void VxMasterWindow::OnClickOptionChangeAuto() {
    if (!m_selectedItem || !m_selectedItemData) return;
    // The checks used for a single change also guard the automatic one, so its window does not
    // open for an item that could not make a first change.
    if (const int refusal = OptionChangeRefusal()) {
        VxShowSimpleText(refusal);
        return;
    }
    VxGui* gui = VxGui::IfExists();
    if (!gui) return;
    gui->CreateOptionAutoChangeWindow();
    if (VxOptionAutoChangeWindow* window = gui->OptionAutoChangeWindow())
        window->SetItemData(m_selectedItemData, m_selectedItem);
}

void VxMasterWindow::OnClickOptionChanceInfo() {
    VxGui* gui = VxGui::IfExists();
    // The chance window needs just the item row, so it opens for unowned items too.
    if (!gui || !m_selectedItemData) return;
    gui->CreateOptionChanceInfoWindow();
    if (VxOptionChanceInfoWindow* window = gui->OptionChanceInfoWindow())
        window->SetItemData(m_selectedItemData);
}

// ---- mix page ------------------------------------------------------------------------------------

void VxMasterWindow::UpdateMixPage() {
    VxMasterEquipmentTab& tab = m_equipmentTab;
    if (!m_selectedItemData) return;
    UpdateItemPopupHeader();
    if (VxCellMixItem* current = tab.mixCurrent.get())
        current->SetItemData(m_selectedItemData, m_selectedItem);
    // The recipe is found with the selected item as material, so its code names the item that
    // mixing produces.
    const VxItemRecipeData* recipe = RecipeByMaterial(*m_selectedItemData);
    const VxDataManager* dm = Data();
    const VxItemData* result = recipe && dm ? dm->GetItemData(recipe->Code) : nullptr;
    // The next item is shown only if it has the same kind as the selected one. A weapon used for a
    // skill, for example, hides the slider, count and button, and the page stops after the current
    // item.
    const bool shown = result && result->Kind == m_selectedItemData->Kind;
    Show(tab.mixNextHolder, shown);
    ShowComponent(tab.mixSlider, shown);
    Show(tab.mixCountGroup, shown);
    Show(tab.mixButton, shown);
    if (!shown) return;
    const VxCharacterInfo* character = Character();
    if (VxCellMixItem* next = tab.mixNext.get())
        next->SetItemData(result, character ? character->GetItemByCode(result->Code) : nullptr);
    UpdateMixCount();
}

void VxMasterWindow::UpdateMixCount() {
    VxMasterEquipmentTab& tab = m_equipmentTab;
    if (!m_selectedItemData) return;
    const VxItemRecipeData* recipe = RecipeByMaterial(*m_selectedItemData);
    // Without a recipe the slider and button are hidden and the current cell drops its count; the
    // stored mixCount is not recalculated.
    if (!recipe) {
        ShowComponent(tab.mixSlider, false);
        Show(tab.mixButton, false);
        if (VxCellMixItem* current = tab.mixCurrent.get()) current->SetMixPrevEmpty();
        return;
    }
    ShowComponent(tab.mixSlider, true);
    const double owned = Owned(m_selectedItemData->Code);
    // The count depends on the recipe's first material, with the owned amount of the selected item
    // divided by it. Owning 17 with 5 needed gives 17 / 5 = 3.4, cut to 3. The upper clamp keeps
    // the result within a 32-bit integer before the cast.
    const std::int64_t need = recipe->Materials.empty() ? 0 : recipe->Materials.front().amount;
    // A material amount of 0 offers no combination.
    const std::int32_t max = need > 0 ? static_cast<std::int32_t>(std::clamp(
                                            std::trunc(owned / static_cast<double>(need)), 0.0, 2147483647.0))
                                      : 0;
    Show(tab.mixButton, max > 0);
    // A missing slider counts as the far end, which picks the largest count.
    const float slider = tab.mixSlider ? std::clamp(tab.mixSlider->value(), 0.0f, 1.0f) : 1.0f;
    // The slider runs from 1 at the left end to max at the right, with fractions cut off. With max
    // 4, a position of 0.5 gives 1 + 3 x 0.5 = 2.5, so 2. With max 0 and the slider at 1 the
    // result is 0, which OnClickMix turns away.
    tab.mixCount =
        static_cast<std::int64_t>(1.0 + static_cast<double>(max - 1) * static_cast<double>(slider));
    SetLabel(tab.labMixCount, VxStringFormat::Format("[796F65]{0:n0}[5D4F43]/{1:n0}", tab.mixCount, max));
    if (VxCellMixItem* current = tab.mixCurrent.get()) current->SetMixPrevCount(tab.mixCount);
    if (VxCellMixItem* next = tab.mixNext.get()) next->SetMixNextCount(tab.mixCount);
}

void VxMasterWindow::OnClickMix() {
    if (!m_selectedItemData) return;
    const VxItemRecipeData* recipe = RecipeByMaterial(*m_selectedItemData);
    if (!recipe) return;
    // Stock and count are tested again at the click, apart from the button's visibility.
    // MIX_MIN_COPIES is a fixed lower limit, independent of the recipe's own amount.
    if (Owned(m_selectedItemData->Code) < static_cast<double>(MIX_MIN_COPIES)) return;
    if (m_equipmentTab.mixCount < 1) return;
    if (VxNet* net = Net())
        net->REQ_MIX_ITEM(
            static_cast<std::uint32_t>(recipe->Code),
            static_cast<std::int32_t>(std::min<std::int64_t>(m_equipmentTab.mixCount, 2147483647)));
}

// ---- transcend page ------------------------------------------------------------------------------

void VxMasterWindow::UpdateTranscendPage() {
    VxMasterEquipmentTab& tab = m_equipmentTab;
    if (!m_selectedItemData) return;
    const VxItemData& row = *m_selectedItemData;
    const VxItemInfo* item = m_selectedItem.get();
    // An unowned item is shown at level 0 with GROWTH_STEP as its required growth, so the page
    // still describes the first transcend.
    const int level = item ? item->m_growthLevel : 0;
    const std::int32_t required = item ? item->GetRequiredGrowthCount() : GROWTH_STEP;
    SetLabel(tab.labTranscendDesc, VxWindowText(TEXT_TRANSCEND_DESC, required));
    // Old recipe cells are removed before the level is checked, so an item at its top level is
    // left with an empty grid.
    VxUtil::DestroyChildren(tab.recipeGrid.get());
    UpdateItemPopupHeader();
    if (VxCellEnchantViewItem* current = tab.transcendCurrent.get()) {
        current->SetItemData(&row);
        current->SetStarCount(level);
    }
    const VxDataManager* dm = Data();
    // Below the top level the page sets the item beside itself with one star more: at level 2 the
    // cells show 2 and 3 stars. An item without transcend rows has top level 0 and takes the other
    // branch.
    if (level < MaxTranscendLevel(row)) {
        Show(tab.transcendNextHolder, true);
        if (VxCellEnchantViewItem* next = tab.transcendNext.get()) {
            next->SetItemData(&row);
            next->SetStarCount(level + 1);
        }
        // An unowned item shows the next level and its materials as information, without the
        // button.
        Show(tab.transcendButton, item != nullptr);
        const VxItemTrancendData* step = dm ? dm->GetItemTrancendData(row.Name, level + 1) : nullptr;
        // A missing step row is replaced by an empty list, so the loop adds nothing. Inside the
        // loop the data manager is known to exist, because the step came from it.
        for (const VxMaterialCost& material : step ? step->Materials : std::vector<VxMaterialCost>{}) {
            engine::GameObject* cell = Clone(VxCellEnchantRecipe::TEMPLATE, tab.recipeGrid);
            if (auto* recipe = cell ? cell->GetComponent<VxCellEnchantRecipe>() : nullptr) {
                recipe->Init();
                recipe->SetData(dm->GetItemDataByString(material.itemName), material.amount);
            }
        }
    } else {
        Show(tab.transcendNextHolder, false);
        Show(tab.transcendButton, false);
    }
    Reposition(tab.recipeGrid);
}

bool VxMasterWindow::HasTranscendMaterials(int level) const {
    const VxDataManager* dm = Data();
    const VxCharacterInfo* character = Character();
    if (!m_selectedItemData || !dm || !character) return false;
    const VxItemTrancendData* step = dm->GetItemTrancendData(m_selectedItemData->Name, level);
    // A level without a row is refused, which also turns down an item that is already at its last
    // level.
    if (!step) return false;
    for (const VxMaterialCost& material : step->Materials) {
        const auto owned = character->GetItemByName(material.itemName);
        // A material the character does not have counts as 0. Each material must meet its own
        // amount, and the first that falls short ends the check.
        const double amount = owned ? owned->GetAmount() : 0.0;
        if (amount < static_cast<double>(material.amount)) return false;
    }
    return true;
}

void VxMasterWindow::OnClickTranscend() {
    if (!m_selectedItem) return;
    const VxItemInfo& item = *m_selectedItem;
    const std::int32_t required = item.GetRequiredGrowthCount();
    // Growth is tested before materials, so an item failing on both gets the notice naming the
    // required growth count. Reaching that count exactly is enough.
    if (item.m_growthCount.GetValue() < required) {
        VxShowSimpleText(VxWindowText(TEXT_TRANSCEND_NEEDS, required));
        return;
    }
    // The materials belong to the level to be reached, hence the + 1; the transcend page lists
    // them from the same row.
    if (!HasTranscendMaterials(item.m_growthLevel + 1)) {
        VxShowSimpleText(TEXT_TRANSCEND_SHORT);
        return;
    }
    // The request carries just the unique id, and nothing is changed locally at the click.
    if (VxNet* net = Net()) net->REQ_TRANCEND_ITEM(item.m_uniqueId);
}

void VxMasterWindow::OnClickItemPopupHeader() {
    const VxItemData* row = m_selectedItemData;
    if (!row) return;
    VxItemWindow* window = VxItemWindow::Open();
    if (!window) return;
    const VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    // An owned item opens the window with its own state, looked up at the click; otherwise the
    // window gets the plain row with an amount argument of 1.
    if (auto owned = character ? character->GetItemByCode(row->Code) : nullptr)
        window->SetItem(std::move(owned));
    else
        window->SetItemData(row, 1);
}
