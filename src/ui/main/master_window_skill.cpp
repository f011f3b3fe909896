// The skill tab of VxMasterWindow: the skill list, the presets, the skill popup (equip, level up,
// learn), the unequip tap on the HUD strip and the skill book mix button.
//
// Decisions:
// - The learn page's material cells are the recipe cells of the item cells (VxCellItemRecipe, its own
//   template).
// - The slot expansion window is opened and refreshed with UpdateWindow; its pages come with it.
// - The TRANSCEND page shows nothing: choosing it only stores the mode.
// - A cost entry whose material has no ITEM row counts as not owned.
#include <cmath>
#include <string>

#include "core/base/resource_manager.h"
#include "core/base/setting_manager.h"
#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "core/util/whole_number.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "data/tables/recipe_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/slot_tables.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycle.h"
#include "guide/order_popup_system.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/slot_preset.h"
#include "modes/game_mode_manager.h"
#include "net/client/net.h"
#include "ui/cells/cell_item_recipe.h"
#include "ui/framework/gui.h"
#include "ui/framework/item_element.h"
#include "ui/framework/row_widgets.h"
#include "ui/framework/ui_sound.h"
#include "ui/main/master_window.h"
#include "ui/windows/skill_book_mix_window.h"
#include "ui/windows/slot_expansion_window.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

using Tab = VxMasterSkillTab;

// Null when there is no VxMy, so callers test the result before using it.
VxCharacterInfo* Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    VxUtil::SetActive(obj.get(), shown);
}

// Without a mode manager the answer is false, so the boss restrictions on switching presets,
// equipping and unequipping do not apply then.
bool BossCreated() {
    const VxGameModeManager* modes = VxGameModeManager::IfExists();
    return modes && modes->IsStageBossCreated();
}

// The owned amount of the material an ITEM_ENCHANT cost entry names.
double OwnedAmount(const VxCharacterInfo& character, const std::string& itemName) {
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxItemData* row = dm ? dm->GetItemDataByString(itemName) : nullptr;
    // The 0.0 for a missing row makes any positive cost unaffordable, while a cost of 0 still
    // passes because OnClickEnchantSkill compares with a strict greater-than.
    return row ? character.GetAmountByCode(row->Code) : 0.0;
}

// A container may carry a Grid or a Table, so both are looked up and whichever is present is
// repositioned. Call it once the children have been added.
void LayOut(engine::GameObject* grid) {
    if (!grid) return;
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
    if (auto* table = grid->GetComponent<engine::ui::Table>()) table->Reposition();
}

}  // namespace

// Wires the tab in two stages. The first needs the skill panel and the method ends at once without
// it; the second needs m_skillPopup and also binds the HUD slots. The preset and mode handlers
// learn what was chosen from the object names given here, so renaming those children elsewhere
// would break their clicks.
void VxMasterWindow::InitSkillTab() {
    Tab& t = m_skillTab;
    t.panel = m_panels[static_cast<std::size_t>(VxMenuCategory::MENU_SKILL)];
    engine::GameObject* panel = t.panel.get();
    if (!panel) return;
    t.presetGrid = FindChild(panel, "grid_skill_preset");
    if (engine::GameObject* grid = t.presetGrid.get()) {
        // Presets are numbered from 1, hence the fallback of 1 when there is no setting manager.
        const int selected =
            VxSettingManager::Instance() ? VxSettingManager::Instance()->SelectedSkillSlot() : 1;
        engine::Transform& tr = grid->transform();
        for (std::size_t i = 0; i < tr.childCount(); ++i) {
            engine::GameObject& child = tr.GetChild(i)->gameObject();
            // OnClickSkillPreset parses this name back into the preset number: child 0 becomes "1"
            // and child 2 becomes "3".
            child.SetName(std::to_string(i + 1));
            if (auto* toggle = child.GetComponent<engine::ui::Toggle>()) {
                toggle->group = Tab::PRESET_GROUP;
                // With preset 2 saved, the child at i = 1 starts active and the others do not.
                toggle->startsActive = static_cast<int>(i + 1) == selected;
            }
            VxBindClick(this, &child, &VxMasterWindow::OnClickSkillPreset);
        }
    }
    t.modeGrid = FindChild(panel, "grid_skill_category");
    if (engine::GameObject* grid = t.modeGrid.get()) {
        engine::Transform& tr = grid->transform();
        // The index is cast straight to VxUpgradeMode, so the loop stops after two children;
        // further ones get no name, group or click handler here.
        for (std::size_t i = 0; i < tr.childCount() && i < 2; ++i) {
            engine::GameObject& child = tr.GetChild(i)->gameObject();
            const auto mode = static_cast<VxUpgradeMode>(i);
            // OnClickUpgradeMode turns this name back into the mode with TryParse, so the two
            // conversions have to stay matched.
            child.SetName(ToString(mode));
            if (auto* toggle = child.GetComponent<engine::ui::Toggle>()) {
                toggle->group = Tab::MODE_GROUP;
                toggle->startsActive = mode == t.mode;
            }
            VxBindClick(this, &child, &VxMasterWindow::OnClickUpgradeMode);
        }
    }
    t.blockPreset = FindChild(panel, "block_preset");
    // Stays hidden until SetBlockSkillPreset(true) shows it; its own click only explains why
    // presets are blocked.
    Show(t.blockPreset, false);
    VxBindClick(this, t.blockPreset.get(), &VxMasterWindow::OnClickBlockPreset);
    VxBindClick(this, FindChild(panel, "btn_skill_mix"), &VxMasterWindow::OnClickSkillMix);
    if (engine::GameObject* wrapper = FindChild(panel, "skill_wrapper")) {
        VxSkillScrollWrapper* list = wrapper->GetComponent<VxSkillScrollWrapper>();
        if (!list) list = wrapper->AddComponent<VxSkillScrollWrapper>();
        t.list = list;
        // The list clones its rows from one hidden skill book cell kept beside it.
        VxResourceManager* resources = VxResourceManager::Instance();
        if (engine::GameObject* row = resources ? resources->GetClone(Tab::LIST_ROW) : nullptr) {
            VxUtil::AttachChild(panel, row);
            row->SetActive(false);
            list->m_rowTemplate = row;
        } else {
            engine::Log::Error("VxMasterWindow: no skill list row");
        }
        if (auto* recycle = wrapper->GetComponent<engine::ui::RecycleList>()) {
            // The click handler holds an engine::Ref and tests it on each click instead of keeping
            // a raw this. The row's VxSkillElement carries the ITEM row that the popup opens for.
            engine::Ref<VxMasterWindow> self(this);
            recycle->onClick.Add([self](engine::Ref<engine::GameObject> row, int) {
                VxMasterWindow* master = self.get();
                const VxSkillElement* element = row ? row->GetComponent<VxSkillElement>() : nullptr;
                if (master && element) master->SetVisibleSkillPopup(element->m_data);
            });
        }
    }

    engine::GameObject* popup = m_skillPopup.get();
    // Returning here leaves the presets, modes and list above already bound, but the popup fields
    // stay unset and the HUD slot cells get no click handler.
    if (!popup) {
        engine::Log::Error("VxMasterWindow: the template has no pos_skill_popup");
        return;
    }
    VxBindClick(this, FindChild(popup, "btn_close_popup"), &VxMasterWindow::CloseSkillPopup);
    t.info = FindChild(popup, "pos_skill_info");
    engine::GameObject* info = t.info.get();
    t.equipButton = FindChild(info, "btn_equip_skil");
    t.enchantButton = FindChild(info, "btn_enchant_skill");
    t.buttons = FindChild(info, "pos_btns");
    t.enchantMark = FindChild(info, "spr_enchant");
    t.learnPage = FindChild(info, "pos_learn_skill");
    t.learnGrid = FindChild(info, "grid_learn_recipe");
    t.statGrid = FindChild(info, "grid_skill_stat");
    t.smallCell = FindChild(info, "cell_skill_info_small");
    VxBindClick(this, t.equipButton.get(), &VxMasterWindow::OnClickEquipSkill);
    VxBindClick(this, t.enchantButton.get(), &VxMasterWindow::OnClickEnchantSkill);
    VxBindClick(this, FindChild(info, "btn_learn_skill"), &VxMasterWindow::OnClickLearnSkill);
    // These cells sit on the HUD strip and can be tapped while another tab is open, which is why
    // OnClickSkillSlot checks m_menuCategory itself.
    for (auto& [index, cell] : m_mainSlots)
        if (cell) VxBindClick(this, &cell->gameObject(), &VxMasterWindow::OnClickSkillSlot);
}

void VxMasterWindow::RefreshSkillList() {
    if (VxSkillScrollWrapper* list = m_skillTab.list.get()) list->Refresh();
}

// Makes the row the current selection, which the equip, enchant and learn buttons later act on. A
// null row is ignored and the previous selection stays. Both selected fields are set before
// RefreshSkillPopup because it reads its input from them and takes no arguments.
void VxMasterWindow::SetVisibleSkillPopup(const VxItemData* row) {
    if (!row) return;
    Show(m_skillPopup, true);
    m_skillTab.selectedItem = row;
    const VxDataManager* dm = VxDataManager::IfExists();
    // This may end up null; the popup then shows an empty name and leaves out the cooldown and
    // description rows.
    m_skillTab.selectedSkill = dm ? dm->GetHunterSkillDataByStringIdx(row->SkillKey) : nullptr;
    if (m_skillTab.mode == VxUpgradeMode::ENCHANT) {
        Show(m_skillTab.info, true);
        RefreshSkillPopup();
    }
}

// Redraws the details for the row already selected, for use after its data has changed. Only the
// info part is switched on, not m_skillPopup, so this does not open a closed popup.
void VxMasterWindow::UpdateVisibleSkillPopup() {
    if (m_skillTab.mode != VxUpgradeMode::ENCHANT) return;
    Show(m_skillTab.info, true);
    RefreshSkillPopup();
}

void VxMasterWindow::SetBlockSkillPreset(bool blocked) {
    m_isBlockSkillPreset = blocked;
    Show(m_skillTab.blockPreset, blocked);
}

void VxMasterWindow::UpdateSkillSlot() {
    UpdatePlaySkillSlot();
}

// Switching to ENCHANT redraws from the stored selection. With nothing selected yet,
// RefreshSkillPopup returns without touching the widgets.
void VxMasterWindow::SetUpgradeMode(VxUpgradeMode mode) {
    m_skillTab.mode = mode;
    if (mode == VxUpgradeMode::ENCHANT) {
        Show(m_skillTab.info, true);
        RefreshSkillPopup();
    }
}

void VxMasterWindow::OnClickSkillPreset(engine::Ref<engine::GameObject> sender) {
    const engine::ui::Toggle* active = engine::ui::Toggle::GetActiveToggle(Tab::PRESET_GROUP);
    // The group's active toggle decides which preset was chosen; the clicked object only serves
    // when no toggle is active.
    const engine::GameObject* chosen = active ? &active->gameObject() : sender.get();
    int n = 0;
    if (!VxParseName(chosen, n)) return;
    VxSettingManager* settings = VxSettingManager::Instance();
    // Tested before the boss check, so tapping the preset already in use does nothing at all, not
    // even show the boss message.
    if (!settings || n == settings->SelectedSkillSlot()) return;
    if (BossCreated()) {
        VxShowSimpleText(Tab::TEXT_PRESET_BOSS);
        return;
    }
    // The number is stored and the game switched before the popup is redrawn, because the equip
    // button depends on whether the skill is in the selected preset.
    settings->SetSelectedSkillSlot(n);
    if (VxGameInfo* game = VxGameInfo::Instance()) game->ChangeSkillPreset(n);
    VxPlayUiSound(Tab::SOUND_EQUIP, 0.0f);
    if (m_skillTab.mode == VxUpgradeMode::ENCHANT) {
        Show(m_skillTab.info, true);
        RefreshSkillPopup();
    }
}

void VxMasterWindow::OnClickBlockPreset() {
    VxShowSimpleText(Tab::TEXT_PRESET_BOSS);
}

void VxMasterWindow::OnClickUpgradeMode(engine::Ref<engine::GameObject> sender) {
    const engine::ui::Toggle* active = engine::ui::Toggle::GetActiveToggle(Tab::MODE_GROUP);
    const engine::GameObject* chosen = active ? &active->gameObject() : sender.get();
    VxUpgradeMode mode{};
    // An unreadable name or the mode already in use ends here, so the tab sound plays only on a
    // real change.
    if (!chosen || !TryParse(chosen->name(), mode) || mode == m_skillTab.mode) return;
    SetUpgradeMode(mode);
    VxPlayUiSound(SOUND_TAB, 0.0f);
}

// Sends an equip request for the selected skill, aimed at the first empty slot of the selected
// preset. Nothing is changed locally here; the method ends with the request.
void VxMasterWindow::OnClickEquipSkill() {
    if (BossCreated()) {
        VxShowSimpleText(Tab::TEXT_EQUIP_BOSS);
        return;
    }
    VxCharacterInfo* character = Character();
    const VxItemData* row = m_skillTab.selectedItem;
    if (!character || !row) return;
    const std::int32_t slot = character->GetFirstEmptySkillSlot();
    // A negative result means that no slot is empty. Leaving here also guarantees that the cast to
    // uint16_t below gets a non-negative number.
    if (slot < 0) {
        VxShowSimpleText(Tab::TEXT_NO_EMPTY_SLOT);
        return;
    }
    const auto owned = character->GetItemByCode(row->Code);
    const auto preset = character->GetSelectedSkillPreset();
    // An unowned skill has no unique id to send, so the tap ends without a message.
    if (!owned || !preset) return;
    if (VxNet* net = VxNet::Instance())
        net->REQ_EQUIP_SKILL(owned->m_uniqueId, preset->m_index, static_cast<std::uint16_t>(slot));
}

// A tap on a filled slot asks to unequip it, and a tap on an empty one may open the slot expansion
// window. Both are refused while a boss is out or another tab is open.
void VxMasterWindow::OnClickSkillSlot(engine::Ref<engine::GameObject> sender) {
    if (BossCreated()) {
        VxShowSimpleText(Tab::TEXT_UNEQUIP_BOSS);
        return;
    }
    if (m_menuCategory != VxMenuCategory::MENU_SKILL) {
        VxShowSimpleText(Tab::TEXT_OTHER_TAB);
        return;
    }
    VxSkillSlotIndex slot{};
    const engine::GameObject* cell = sender.get();
    VxCharacterInfo* character = Character();
    // The slot comes from the cell's object name, so the HUD cells must keep names that TryParse
    // accepts for VxSkillSlotIndex.
    if (!cell || !character || !TryParse(cell->name(), slot)) return;
    const auto preset = character->GetSelectedSkillPreset();
    if (!preset) return;
    const int position = static_cast<int>(slot);
    // A uid of 0 marks an empty slot; any other value is the skill to remove from this preset.
    if (const std::uint64_t uid = preset->GetUid(position); uid != 0) {
        if (VxNet* net = VxNet::Instance()) net->REQ_UNEQUIP_SKILL(uid, preset->m_index);
        return;
    }
    // Only the slot shown open, right after the usable ones, offers the expansion.
    const VxDataManager* dm = VxDataManager::IfExists();
    const std::int64_t level = character->GetRecordValue(VxHunterRecordKind::HUNTER_SLOT_SKILL_LEVEL);
    // The record is 64-bit and the table key 32-bit. The range test keeps a value such as
    // 4294967297 from being narrowed to 1 and picking an unrelated row.
    const VxSlotExpansionData* row = dm && level >= INT32_MIN && level <= INT32_MAX
                                         ? dm->GetSlotExpansionData(static_cast<std::int32_t>(level))
                                         : nullptr;
    // With a SlotCount of 4 only position 4 goes on; empty positions 3 and 5 both stop here.
    if (!row || position != row->SlotCount) return;
    if (VxGui* gui = VxGui::IfExists()) {
        gui->CreateSlotExpansionWindow();
        if (VxSlotExpansionWindow* window = gui->SlotExpansionWindow()) window->UpdateWindow();
    }
}

// Asks for one enchant step on the selected skill. A skill that is ready for growth gets a message
// instead, and so does one whose costs are not covered.
void VxMasterWindow::OnClickEnchantSkill() {
    VxCharacterInfo* character = Character();
    const VxItemData* row = m_skillTab.selectedItem;
    const VxDataManager* dm = VxDataManager::IfExists();
    if (!character || !row || !dm) return;
    const auto owned = character->GetItemByCode(row->Code);
    if (!owned) return;
    if (owned->IsGrowthReady()) {
        // The limit is looked up by the owned item's own name, with the selected row as fallback.
        // Below the limit the text says growth is ready, otherwise that the maximum is reached;
        // neither case sends a request.
        const std::int32_t maximum = dm->GetTrancendMaxLevel(owned->m_data ? owned->m_data->Name : row->Name);
        VxShowSimpleText(owned->m_growthLevel < maximum ? Tab::TEXT_GROWTH_READY : Tab::TEXT_GROWTH_MAX);
        return;
    }
    const std::int64_t level = owned->m_growthCount.GetValue();
    if (const VxItemEnchantData* costs = dm->GetItemEnchantData(row->Name)) {
        // Every cost entry is checked, although the popup displays only the second one, so a
        // shortage can come from a material whose amount is not shown there.
        for (const VxEnchantStatValue& entry : costs->Costs) {
            // Owning exactly the cost is enough: a cost of 50 passes with 50 owned and stops with
            // 49. The popup's cost label calls GetCost with the same kind of arguments, so the two
            // agree.
            if (entry.GetCost(level, 1) > OwnedAmount(*character, entry.ItemName)) {
                VxShowSimpleText(Tab::TEXT_ENCHANT_SHORT);
                return;
            }
        }
    }
    if (VxNet* net = VxNet::Instance()) net->REQ_ITEM_ENCHANT(owned->m_uniqueId, 1);
}

void VxMasterWindow::OnClickLearnSkill() {
    VxCharacterInfo* character = Character();
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxItemData* row = m_skillTab.selectedItem;
    const VxItemRecipeData* recipe = dm && row ? dm->GetItemRecipeData(row->Code) : nullptr;
    // A missing character, selection or recipe ends in the same text box as a lack of materials.
    if (character && recipe && character->IsRecipeCraftable(recipe)) {
        if (VxNet* net = VxNet::Instance()) net->REQ_CRAFT_ITEM(static_cast<std::uint32_t>(recipe->Code));
        return;
    }
    VxShowTextBox(VxMessageBoxType::OK, Tab::TEXT_LEARN_SHORT);
}

void VxMasterWindow::OnClickSkillMix() {
    OpenWindow<&VxGui::CreateSkillBookMixWindow>();
}

// Rebuilds the whole popup from the selected row and the character's current state. Ownership
// picks the layout: an owned skill shows its buttons and enchant mark, an unowned one the learn
// page with its recipe. Without a row of kind SKILL, a character or the data tables it returns
// early and leaves the widgets as they were.
void VxMasterWindow::RefreshSkillPopup() {
    Tab& t = m_skillTab;
    const VxItemData* row = t.selectedItem;
    VxCharacterInfo* character = Character();
    const VxDataManager* dm = VxDataManager::IfExists();
    if (!row || row->Kind != VxItemKind::SKILL || !character || !dm) return;
    engine::GameObject* popup = m_skillPopup.get();

    const auto owned = character->GetItemByCode(row->Code);
    // An unowned skill counts as level 0, so its cost and damage are worked out for that level.
    const std::int64_t level = owned ? owned->m_growthCount.GetValue() : 0;
    // Offered only for an owned skill that the selected preset does not already hold.
    Show(t.equipButton, owned && !character->IsInSelectedSkillPreset(owned->m_uniqueId));
    const bool learn = !owned;
    Show(t.buttons, !learn);
    Show(t.enchantMark, !learn);
    Show(t.learnPage, learn);
    if (learn) {
        engine::GameObject* grid = t.learnGrid.get();
        // Old cells go first, otherwise each refresh would add the materials again.
        VxUtil::DestroyChildren(grid);
        const VxItemRecipeData* recipe = dm->GetItemRecipeData(row->Code);
        VxResourceManager* resources = VxResourceManager::Instance();
        for (std::size_t i = 0; grid && recipe && resources && i < recipe->Materials.size(); ++i) {
            const VxMaterialCost& material = recipe->Materials[i];
            // An empty name ends the material list; entries after it are not looked at.
            if (material.itemName.empty()) break;
            engine::GameObject* cell = resources->GetClone(VxCellItemRecipe::TEMPLATE);
            auto* recipeCell = cell ? cell->GetComponent<VxCellItemRecipe>() : nullptr;
            if (!recipeCell) break;
            VxUtil::AttachChild(grid, cell);
            const VxItemData* materialRow = dm->GetItemDataByString(material.itemName);
            recipeCell->Init();
            // A material without an ITEM row still gets its cell, with a null row and an owned
            // amount of 0.
            recipeCell->SetRequireInfo(
                materialRow, VxWholeNumber(materialRow ? character->GetAmountByCode(materialRow->Code) : 0),
                material.amount);
        }
        LayOut(grid);
    }

    const VxLangMgr* lang = VxLangMgr::IfExists();
    // Without skill data or a language manager the label is set to an empty text, so the name of
    // the previous skill does not linger.
    VxRowWidgets::SetText(
        popup, "lab_skill_name",
        t.selectedSkill && lang ? lang->GetSkillText(t.selectedSkill->m_id) : std::string());

    const VxItemEnchantData* costs = dm->GetItemEnchantData(row->Name);
    // The popup shows the entry at index 1, so at least two entries are needed before it may be
    // read.
    if (costs && costs->Costs.size() > 1) {
        const VxEnchantStatValue& entry = costs->Costs[1];
        const VxItemData* material = dm->GetItemDataByString(entry.ItemName);
        const std::string icon = material ? material->IconName : std::string();
        VxRowWidgets::SetSprite(popup, "tex_enchantPayIcon", icon);
        VxRowWidgets::SetSprite(popup, "tex_enchantNeedIcon", icon);
        VxRowWidgets::SetText(popup, "lab_enchantPayHave",
                              VxNumberFormat::ToUnitText(OwnedAmount(*character, entry.ItemName)));
        VxRowWidgets::SetText(popup, "lab_enchantNeedCnt",
                              VxNumberFormat::ToUnitText(entry.GetCost(level, 1)));
    }

    Show(t.smallCell, true);
    if (engine::GameObject* cell = t.smallCell.get()) {
        VxSkillElement* element = cell->GetComponent<VxSkillElement>();
        // The component is added on the first refresh if the template lacks it, and found again on
        // later ones.
        if (!element) element = cell->AddComponent<VxSkillElement>();
        element->SetData(row);
    }

    engine::GameObject* grid = t.statGrid.get();
    // The rows are rebuilt on each refresh in a fixed order: type heading, option values, info
    // heading, cooldown, description.
    VxUtil::DestroyChildren(grid);
    if (!grid) return;
    if (engine::GameObject* type = VxRowWidgets::AddClone(grid, Tab::STAT_TYPE_ROW, "VxMasterWindow"))
        VxRowWidgets::SetText(type, "lab_type", VxWindowText(Tab::TEXT_STAT_TYPE));
    if (const VxItemOptionLinkData* link = dm->GetItemOptionLinkData(row->Code)) {
        for (const std::string& name : link->OptionNames) {
            // An empty name ends the list, while an unknown option or one with Mode 1 skips only
            // itself and the loop goes on.
            if (name.empty()) break;
            const VxOptionData* option = dm->GetOptionDataByName(name);
            if (!option || option->Mode == 1) continue;
            if (engine::GameObject* value =
                    VxRowWidgets::AddClone(grid, Tab::STAT_VALUE_ROW, "VxMasterWindow")) {
                VxRowWidgets::SetText(value, "lab_stat", option->GetPlainName());
                // The value is read with a fixed 0 and not with the skill's level, so this row
                // does not change as the skill is enchanted.
                VxRowWidgets::SetText(value, "lab_value",
                                      VxFormatOrAsIs("[C8BBA7]{0}%", option->GetFirstValue(0)));
            }
        }
    }
    if (engine::GameObject* type = VxRowWidgets::AddClone(grid, Tab::STAT_TYPE_ROW, "VxMasterWindow"))
        VxRowWidgets::SetText(type, "lab_type", VxWindowText(Tab::TEXT_SKILL_INFO));
    if (const VxSkillData* skill = t.selectedSkill) {
        // A cooldown of zero or less gets no row.
        if (skill->m_coolTime > 0)
            if (engine::GameObject* desc = VxRowWidgets::AddClone(grid, Tab::STAT_DESC_ROW, "VxMasterWindow"))
                VxRowWidgets::SetText(desc, "lab_stat", VxWindowText(Tab::TEXT_COOL_TIME, skill->m_coolTime));
        if (engine::GameObject* desc = VxRowWidgets::AddClone(grid, Tab::STAT_DESC_ROW, "VxMasterWindow")) {
            // With a base of 150 and 5 per level, a skill at level 10 shows 150 + 5 * 10 = 200,
            // and an unowned one shows 150.
            const double damage =
                skill->m_damagePercent + skill->m_damagePercentPerLevel * static_cast<double>(level);
            VxRowWidgets::SetText(desc, "lab_stat", VxFormatOrAsIs(skill->GetDescText(), damage));
        }
    }
    // Has to come last, once all rows have been added.
    LayOut(grid);
}
