/*
 * Drives the ability awakening screen from two selections, a group and a slot. SelectGroup
 * resolves the group's table rows and price and then calls SelectSlot, which rebuilds the option
 * cells, picks the visible buttons and redraws level, experience and chances. UpdateWindow repeats
 * that path for the current group, so changed character data shows without a new selection. The
 * open, attempt and reset handlers check stage or goods locally, then send a request and leave the
 * shown state alone. Init has to find the child widgets before the first SelectGroup, because both
 * selection methods write to them.
 */
#include "ui/windows/awakening_window.h"

#include <string>

#include "core/base/resource_manager.h"
#include "core/util/number_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/awakening_tables.h"
#include "data/tables/forge_tables.h"
#include "data/tables/item_tables.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_awakening.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/framework/slider_widgets.h"
#include "ui/windows/awakening_chance_window.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"
#include "wire/messages/awakening_group.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    VxUtil::SetActive(obj.get(), shown);
}

void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) l->text = std::move(text);
}

// A null row leaves the sprite as it is.
void SetIcon(const engine::Ref<engine::ui::Sprite>& sprite, const VxItemData* row) {
    if (engine::ui::Sprite* s = sprite.get(); s && row) s->spriteName = row->IconName;
}

void Reposition(engine::GameObject* grid) {
    if (grid)
        if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

const VxItemData* ItemRow(const std::string& name) {
    const VxDataManager* dm = VxDataManager::IfExists();
    return dm ? dm->GetItemDataByString(name) : nullptr;
}

}  // namespace

bool VxAwakeningWindow::Init() {
    VxWindow::Init();
    const VxDataManager* dm = VxDataManager::IfExists();
    // The reset price and its item don't depend on the group, so they are read once here and not
    // in SelectGroup.
    const VxContentsSpecialCostData* reset = dm ? dm->GetConstenstsSpecialCostData(RESET_COST_NAME) : nullptr;
    if (reset) {
        m_resetCost = reset->m_costAmount;
        m_resetRow = ItemRow(reset->m_costItemName);
    }
    m_gridCategory = TryFindChild("grid_awake_category");
    m_gridSlot = TryFindChild("grid_slot_category");
    m_gridAwake = TryFindChild("grid_awake");
    m_btnOpen = TryFindChild("btn_open");
    m_btnAwake = TryFindChild("btn_awake");
    m_btnReset = TryFindChild("btn_reset_awake");
    m_posHave = TryFindChild("pos_have");
    m_posAwakeCost = TryFindChild("pos_awake_cost");
    m_tryMarks = TryFindChildComponent<VxSliderMark>("grid_try_count");
    m_labLevel = TryFindChildComponent<engine::ui::Label>("lab_awake_level");
    m_sldExp = TryFindChildComponent<engine::ui::Slider>("sld_awake_exp");
    m_labExp = TryFindChildComponent<engine::ui::Label>("lab_awake_exp");
    // The lookups from here on search under a button or panel found above, so those parents have
    // to be resolved first.
    m_labCostCount = VxUtil::FindChildComponent<engine::ui::Label>(m_btnAwake.get(), "lab_awake_cost_count");
    m_texCost = VxUtil::FindChildComponent<engine::ui::Sprite>(m_btnAwake.get(), "tex_awake_cost_icon");
    m_labAwakeHave =
        VxUtil::FindChildComponent<engine::ui::Label>(m_posAwakeCost.get(), "lab_awake_have_count");
    m_texAwakeHave =
        VxUtil::FindChildComponent<engine::ui::Sprite>(m_posAwakeCost.get(), "tex_awake_have_icon");
    m_labResetCost = VxUtil::FindChildComponent<engine::ui::Label>(m_btnReset.get(), "lab_cost_count");
    m_texResetIcon = VxUtil::FindChildComponent<engine::ui::Sprite>(m_btnReset.get(), "tex_icon");
    m_labHave = VxUtil::FindChildComponent<engine::ui::Label>(m_posHave.get(), "lab_have_count");
    m_texHave = VxUtil::FindChildComponent<engine::ui::Sprite>(m_posHave.get(), "tex_have_icon");
    if (engine::GameObject* grid = m_gridSlot.get()) {
        engine::Transform& t = grid->transform();
        // Slots are numbered from 1 by child order: child 0 is renamed "1", which OnClickSlot
        // parses back into the slot number. Reordering the children in the layout therefore
        // renumbers the slots.
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            engine::GameObject& child = t.GetChild(i)->gameObject();
            if (auto* toggle = child.GetComponent<engine::ui::Toggle>()) {
                toggle->group = SLOT_TOGGLE_GROUP;
                toggle->SetValue(m_slot == static_cast<int>(i) + 1);
            }
            child.SetName(std::to_string(i + 1));
            VxBindClick(this, &child, &VxAwakeningWindow::OnClickSlot);
        }
    }
    SetIcon(m_texResetIcon, m_resetRow);
    SetIcon(m_texHave, m_resetRow);
    SetText(m_labResetCost, VxFormatOrAsIs("{0:n0}", m_resetCost));
    VxBindClick(this, m_btnOpen.get(), &VxAwakeningWindow::OnClickOpen);
    VxBindClick(this, m_btnAwake.get(), &VxAwakeningWindow::OnClickAwake);
    VxBindClick(this, m_btnReset.get(), &VxAwakeningWindow::OnClickReset);
    VxBindClick(this, TryFindChild("btn_chance_info"), &VxAwakeningWindow::OnClickChanceInfo);
    // BuildGroupButtons lights the button that matches m_group, which starts at 1 like the group
    // selected right after it.
    BuildGroupButtons();
    SelectGroup(1);
    if (VxSoundManager* sound = VxSoundManager::Instance()) {
        // Init and Close are a pair: the mute set here is lifted in Close, so both have to run for
        // effects to be heard again.
        sound->SetMuteFx(true);
        sound->StopBGM(0.0f);
        sound->PlayBGM(BGM, 0.0f);
    }
    return true;
}

void VxAwakeningWindow::Close() {
    if (VxSoundManager* sound = VxSoundManager::Instance()) {
        sound->SetMuteFx(false);
        sound->StopBGM(0.0f);
        sound->PlayBGM(BGM_AFTER, 0.0f);
    }
    VxWindow::Close();
}

// Answers 0 when there is no character or no item row, so callers can compare or print the amount
// without checks of their own.
double VxAwakeningWindow::Owned(const VxItemData* row) const {
    VxCharacterInfo* character = Character();
    return character && row ? character->GetGoodsAmount(row->Name) : 0.0;
}

void VxAwakeningWindow::UpdateWindow() {
    SetText(m_labAwakeHave, VxNumberFormat::ToUnitText(Owned(m_costRow)));
    SetText(m_labHave, VxNumberFormat::ToUnitText(Owned(m_resetRow)));
    // Selecting the current group again re-reads whether it is opened, its attempts and its level
    // from the character.
    SelectGroup(m_group);
}

void VxAwakeningWindow::BuildGroupButtons() {
    engine::GameObject* grid = m_gridCategory.get();
    if (!grid) return;
    // Clearing first keeps a repeated call from doubling the buttons; if the tables or resources
    // are missing, the grid stays empty.
    VxUtil::DestroyChildren(grid);
    const VxDataManager* dm = VxDataManager::IfExists();
    VxResourceManager* resources = VxResourceManager::Instance();
    VxLangMgr* lang = VxLangMgr::Instance();
    if (!dm || !resources) return;
    for (const auto& [id, row] : dm->AwakeningTables().m_abilityAwakeningGroupTable) {
        engine::GameObject* button = resources->GetClone(CATEGORY_TEMPLATE);
        if (!button || !row) continue;
        VxUtil::AttachChild(grid, button);
        VxRowWidgets::SetText(button, "lab_name", lang ? lang->GetEtcText(row->Name) : row->Name);
        if (auto* toggle = button->GetComponent<engine::ui::Toggle>()) {
            toggle->group = GROUP_TOGGLE_GROUP;
            toggle->SetValue(row->GroupId == m_group);
        }
        // The group id travels in the object's name, which OnClickGroup parses; any other name
        // would make the click do nothing.
        button->SetName(std::to_string(row->GroupId));
        VxBindClick(this, button, &VxAwakeningWindow::OnClickGroup);
    }
    Reposition(grid);
}

void VxAwakeningWindow::OnClickGroup(engine::Ref<engine::GameObject> sender) {
    int group = 0;
    // A name that doesn't parse is ignored, and so is the group already shown, which saves
    // rebuilding its cells.
    if (!VxParseName(sender.get(), group) || group == m_group) return;
    SelectGroup(group);
}

void VxAwakeningWindow::OnClickSlot(engine::Ref<engine::GameObject> sender) {
    int slot = 0;
    if (!VxParseName(sender.get(), slot) || slot == m_slot) return;
    SelectSlot(slot);
}

// The slot number is kept across groups, so moving from group 1, slot 3 to group 2 shows slot 3
// there. A group without a table row gets null rows and a price of 0, and the open and attempt
// handlers then return at once.
void VxAwakeningWindow::SelectGroup(int group) {
    m_group = group;
    const VxDataManager* dm = VxDataManager::IfExists();
    m_groupRow = dm ? dm->GetAbilityAwakeningGroupData(group) : nullptr;
    m_costRow = m_groupRow ? ItemRow(m_groupRow->CostItemName) : nullptr;
    SetIcon(m_texCost, m_costRow);
    SetIcon(m_texAwakeHave, m_costRow);
    SetText(m_labCostCount, VxFormatOrAsIs("{0:n0}", m_groupRow ? m_groupRow->CostAmount : 0));
    VxCharacterInfo* character = Character();
    const bool opened = character && character->HasAwakening(group);
    if (!opened) {
        Show(m_btnOpen, true);
        Show(m_btnAwake, false);
        Show(m_btnReset, false);
        Show(m_posHave, false);
    } else {
        // For an opened group only the open button is settled here. The choice between attempt and
        // reset depends on the slot's attempts, so SelectSlot makes it below.
        Show(m_btnOpen, false);
    }
    SelectSlot(m_slot);
}

void VxAwakeningWindow::SelectSlot(int slot) {
    m_slot = slot;
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxAbilityAwakeningTypeData* type = dm ? dm->GetAbilityAwakeningTypeData(m_group, slot) : nullptr;
    // The references are dropped before their objects are destroyed, so m_cells ends up with only
    // the cells built below.
    m_cells.clear();
    engine::GameObject* grid = m_gridAwake.get();
    VxUtil::DestroyChildren(grid);
    VxResourceManager* resources = VxResourceManager::Instance();
    if (type && grid && resources) {
        for (const auto& row : type->Rows) {
            engine::GameObject* obj = resources->GetClone(CELL_TEMPLATE);
            auto* cell = obj ? obj->GetComponent<VxCellAwakening>() : nullptr;
            if (!cell) continue;
            VxUtil::AttachChild(grid, obj);
            cell->Init();
            // The cell gets a raw pointer; the row stays owned by the table.
            cell->SetAwakeningData(row.get());
            m_cells.emplace_back(cell);
        }
    }
    Reposition(grid);
    // The cells are updated in a second pass, once they are all attached and the grid is laid out.
    for (auto& cell : m_cells)
        if (cell) cell->UpdateInfo();

    VxCharacterInfo* character = Character();
    // Both values are rebuilt from zero, so a slot without entries counts as unused and not as the
    // slot shown before.
    m_exhausted = false;
    m_tryCount = 0;
    if (type && character) {
        for (const auto& row : type->Rows) {
            const VxAwakeningInfo* entry = row ? character->GetAwakeningInfo(row->UniqueIndex) : nullptr;
            if (!entry) continue;
            m_tryCount = entry->m_value3;
            // Exactly 4 attempts still leave the slot open, while 5 exhaust it. With entries of 3
            // and then 5 attempts the count goes from 3 to 5 and the loop stops, so a later entry
            // can't overwrite the exhausted one's count.
            if (entry->m_value3 > EXHAUSTED_ATTEMPTS) {
                m_exhausted = true;
                break;
            }
        }
    }
    // An opened group offers either the paid reset with the owned reset goods or the attempt with
    // its cost, depending on m_exhausted.
    if (character && character->HasAwakening(m_group)) {
        Show(m_btnReset, m_exhausted);
        Show(m_posHave, m_exhausted);
        Show(m_btnAwake, !m_exhausted);
        Show(m_posAwakeCost, !m_exhausted);
    } else {
        m_tryCount = 0;
    }
    if (VxSliderMark* marks = m_tryMarks.get()) marks->SetActiveCount(m_tryCount);

    const auto record = character ? character->GetAwakeningLevelInfo(m_group) : nullptr;
    // A group without a level record is shown as level 0 with 0 experience.
    const int level = record ? record->m_value4 : 0;
    const int exp = record ? record->m_value3 : 0;
    m_levelRow = dm ? dm->GetAwakeningDetailData(m_group, level) : nullptr;
    const int needed = m_levelRow ? m_levelRow->RequiredCount : 0;
    SetText(m_labLevel, VxWindowText(TEXT_LEVEL, level));
    SetText(m_labExp, VxFormatOrAsIs("{0} / {1}", exp, needed));
    // The check on needed avoids a division by zero when the level row is missing or requires
    // nothing. With 30 of 120 the slider stands at 0.25.
    if (engine::ui::Slider* slider = m_sldExp.get())
        slider->SetValue(needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) : 0.0f);
    VxShowAwakeningChances(&gameObject(), m_levelRow);
}

void VxAwakeningWindow::OnClickOpen() {
    if (!m_groupRow) return;
    VxCharacterInfo* character = Character();
    const std::uint64_t top = character ? character->GetTopStage() : 0;
    // A negative required stage is raised to 0 before the cast, since -1 as an unsigned number
    // would be larger than any stage. A missing character counts as stage 0.
    if (top >= static_cast<std::uint64_t>(std::max(0, m_groupRow->RequiredStage))) {
        if (VxNet* net = VxNet::Instance())
            net->REQ_ABILITY_AWAKENING_OPEN(static_cast<VxAwakeningGroup>(m_group));
        return;
    }
    if (VxGui* gui = VxGui::IfExists())
        gui->ShowMessageBox(VxMessageBoxType::OK, VxWindowText(kVxBoxCaptionText),
                            VxWindowText(TEXT_STAGE_NEEDED, m_groupRow->RequiredStage));
}

void VxAwakeningWindow::OnClickAwake() {
    if (!m_groupRow) return;
    // Owning exactly the cost is enough: with a cost of 100, an amount of 100 passes and 99 shows
    // the message box.
    if (Owned(m_costRow) < m_groupRow->CostAmount) {
        VxShowTextBox(VxMessageBoxType::OK, TEXT_NO_MONEY);
        return;
    }
    if (VxNet* net = VxNet::Instance())
        net->REQ_ABILITY_AWAKENING_EXCUTE(static_cast<VxAwakeningGroup>(m_group),
                                          static_cast<VxAwakeningType>(m_slot));
}

void VxAwakeningWindow::OnClickReset() {
    if (m_resetCost > Owned(m_resetRow)) {
        VxShowTextBox(VxMessageBoxType::OK, TEXT_NO_MONEY);
        return;
    }
    // Group and slot are copied for the callback, so the request names the slot the player was
    // asked about even if the selection changes while the box is open. The callback also doesn't
    // depend on this window.
    const int group = m_group;
    const int slot = m_slot;
    VxShowTextBox(VxMessageBoxType::OK_CANCEL, TEXT_RESET_ASK,
                  [group, slot](engine::Ref<engine::GameObject>) {
                      if (VxNet* net = VxNet::Instance())
                          net->REQ_ABILITY_AWAKENING_RESET(static_cast<VxAwakeningGroup>(group),
                                                           static_cast<VxAwakeningType>(slot));
                  });
}

void VxAwakeningWindow::OnClickChanceInfo() {
    VxGui* gui = VxGui::IfExists();
    if (!gui) return;
    gui->CreateAwakeningChanceWindow();
    // The chance window starts at the level row SelectSlot stored last; a null row is passed on
    // and shown as level 0.
    if (VxAwakeningChanceWindow* chance = gui->AwakeningChanceWindow())
        chance->SetAwakeningData(m_group, m_levelRow);
}
