/*
 * Shows one rune kind and turns the player's choices about it into server requests.
 * SetRuneItemName picks the kind and finds its table rows, then UpdateWindow redraws everything
 * from the character's data. The click handlers look the runes up again at the press, and either
 * show a message box, send a request or do nothing. They neither change a rune nor redraw, so a
 * new state shows at the next UpdateWindow call.
 */
#include "ui/windows/rune_window.h"

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/option_effect.h"
#include "net/client/net.h"
#include "presentation/layout_helpers.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

// Null while there is no player object; callers test the result and fall back to zero, empty text
// or no rune.
VxCharacterInfo* Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

const VxDataManager* Data() {
    return VxDataManager::IfExists();
}

std::uint8_t PresetIndex() {
    const VxCharacterInfo* character = Character();
    return character ? character->m_selectedEquipPreset : 0;
}

// The roll only picks the colour of a value text; an option without rolls is coloured as a roll of
// 0.
float FirstRoll(const VxOptionEffect& option) {
    return option.m_rollPercents.empty() ? 0.0f : static_cast<float>(option.m_rollPercents.front());
}

// A rune at level 0 gets an empty text like a missing rune, so "Lv. 0" is never shown.
std::string LevelText(const VxItemInfo* rune) {
    return rune && rune->m_growthLevel != 0 ? VxStringFormat::Format("Lv. {0}", rune->m_growthLevel)
                                            : std::string();
}

double OwnedByName(const std::string& name) {
    const VxCharacterInfo* character = Character();
    const auto item = character ? character->GetItemByName(name) : nullptr;
    return item ? item->GetConfirmedAmount() : 0.0;
}

void Reposition(engine::GameObject* grid) {
    if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
}

}  // namespace

bool VxRuneWindow::Init() {
    VxWindow::Init();
    // Cleared so that a second Init does not list each align twice.
    m_aligns.clear();
    for (VxGuiAlign* align : gameObject().GetComponentsInChildren<VxGuiAlign>(true))
        m_aligns.emplace_back(align);
    m_equipPart = TryFindChild("pos_equip_info");
    m_identifyPart = TryFindChild("pos_identify_info");
    m_identifyButton = TryFindChild("btn_identify");
    VxBindClick(this, m_identifyButton, &VxRuneWindow::OnClickIdentify);
    VxBindClick(this, VxUtil::FindChild(m_equipPart, "btn_enchant", true), &VxRuneWindow::OnClickEnchant);
    VxBindClick(this, VxUtil::FindChild(m_identifyPart, "btn_extract", true), &VxRuneWindow::OnClickExtract);
    VxBindClick(this, VxUtil::FindChild(m_identifyPart, "btn_change", true), &VxRuneWindow::OnClickChange);
    VxBindClick(this, VxUtil::FindChild(m_identifyPart, "btn_equip", true), &VxRuneWindow::OnClickEquip);
    return true;
}

// The unidentified item is a separate table row, found by a name built from text 84 with the key
// filled in. Both rows are set before UpdateWindow, which reads the unidentified one; without the
// data manager both are null.
void VxRuneWindow::SetRuneItemName(const std::string& runeKey) {
    m_runeKey = runeKey;
    VxRowWidgets::SetText(&gameObject(), "lab_rune_name", runeKey);
    const VxDataManager* dm = Data();
    m_runeRow = dm ? dm->GetItemDataByString(runeKey) : nullptr;
    m_unidentifiedRow = dm ? dm->GetItemDataByString(VxWindowText(TEXT_UNIDENTIFIED_NAME, runeKey)) : nullptr;
    UpdateWindow();
}

void VxRuneWindow::UpdateWindow() {
    UpdateRuneInfo();
    // Aligned after UpdateRuneInfo, so the aligns work on the texts and visible parts it has just
    // set.
    for (const auto& align : m_aligns)
        if (align) align->UpdateAlign();
    if (m_unidentifiedRow) {
        const VxCharacterInfo* character = Character();
        const double owned = character ? character->GetAmountByCode(m_unidentifiedRow->Code) : 0.0;
        VxRowWidgets::SetActive(m_identifyButton, "spr_new", owned > 0);
    }
}

// The flag separates the two runes a kind can have: true asks for the worn one, false for the
// identified one still waiting. With an empty key both lookups give null, so a press before
// SetRuneItemName counts as having no rune.
std::shared_ptr<VxItemInfo> VxRuneWindow::Equipped() const {
    const VxCharacterInfo* character = Character();
    return character && !m_runeKey.empty() ? character->GetRuneByName(m_runeKey, true) : nullptr;
}

std::shared_ptr<VxItemInfo> VxRuneWindow::Identified() const {
    const VxCharacterInfo* character = Character();
    return character && !m_runeKey.empty() ? character->GetRuneByName(m_runeKey, false) : nullptr;
}

std::string VxRuneWindow::GrowthValueText(const VxItemInfo& rune, int level) {
    const VxDataManager* dm = Data();
    const VxRuneEnchantData* step =
        dm && rune.m_data ? dm->GetRuneEnchantData(rune.m_data->Name, level) : nullptr;
    // No row above level 0 means the enchant table has ended: with rows up to level 10, a level 10
    // rune shows its value now and "MAX" for level 11. At level 0 a missing row is normal and the
    // percent stays at 100.
    if (!step && level > 0) return "MAX";
    const double percent = step ? static_cast<double>(step->Percent) : 100.0;
    const VxOptionEffect* growth = rune.GetOptionAt(0);
    const double first = growth ? growth->FirstValue() : 0.0;
    // The colour code is argument 1 but is printed first, so a value of 12.5 reads as the code
    // followed by "+12.50%".
    return VxStringFormat::Format("{1}+{0:f2}%", VxUtil::ApplyPercentF(first, percent),
                                  VxOptionEffect::GetRollColor(growth ? FirstRoll(*growth) : 0.0f));
}

// Unlike the growth option, a sub option is not scaled by the rune's level: its first value is
// shown as it stands.
std::string VxRuneWindow::SubValueText(const VxOptionEffect& option) {
    return VxStringFormat::Format("{1}+{0:f2}%", option.FirstValue(),
                                  VxOptionEffect::GetRollColor(FirstRoll(option)));
}

void VxRuneWindow::AddHeader(engine::GameObject* grid, const std::string& text) {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* row = grid && resources ? resources->GetClone(STAT_TYPE_TEMPLATE) : nullptr;
    if (!row) return;
    VxUtil::AttachChild(grid, row);
    VxRowWidgets::SetText(row, "lab_type", text);
}

// A null option gives a row with an empty name, which FillRuneStats uses for its blank growth
// line.
void VxRuneWindow::AddStat(engine::GameObject* grid, const VxOptionEffect* option, const std::string& value) {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* row = grid && resources ? resources->GetClone(STAT_TEMPLATE) : nullptr;
    if (!row) return;
    VxUtil::AttachChild(grid, row);
    VxRowWidgets::SetText(
        row, "lab_stat",
        option && option->m_optionData ? option->m_optionData->GetPlainName() : std::string());
    VxRowWidgets::SetText(row, "lab_value", VxStringFormat::Format("{0}", value));
    if (engine::ui::Label* label = VxRowWidgets::Label(row, "lab_value")) {
        label->effectStyle = engine::ui::Effect::Outline;
        label->effectColor = engine::Color::white;
    }
}

// Rows are appended, so the order of the calls is the order on screen. Option 0 is the growth
// option, options 1 and 2 are the sub options. Without a rune the growth header gets one blank row
// and the sub header stands alone.
void VxRuneWindow::FillRuneStats(engine::GameObject* grid, const VxItemInfo* rune, bool withNextLevel) {
    VxUtil::DestroyChildren(grid);
    AddHeader(grid, TEXT_GROWTH);
    if (!rune) {
        AddStat(grid, nullptr, "");
    } else if (const VxOptionEffect* growth = rune->GetOptionAt(0)) {
        AddStat(grid, growth, GrowthValueText(*rune, rune->m_growthLevel));
        if (withNextLevel) {
            AddHeader(grid, TEXT_NEXT_GROWTH);
            // The same option one level up; past the last level this row reads "MAX".
            AddStat(grid, growth, GrowthValueText(*rune, rune->m_growthLevel + 1));
        }
    }
    AddHeader(grid, TEXT_SUB);
    for (int i = 1; rune && i <= 2; ++i)
        if (const VxOptionEffect* sub = rune->GetOptionAt(i)) AddStat(grid, sub, SubValueText(*sub));
    // Laid out once, after the last row is attached, so that each row gets its place.
    Reposition(grid);
}

void VxRuneWindow::UpdateRuneInfo() {
    // Before a kind is chosen nothing is touched, and the widgets stay as they were.
    if (m_runeKey.empty()) return;
    const VxCharacterInfo* character = Character();
    const VxDataManager* dm = Data();
    engine::GameObject* have = TryFindChild("pos_identify_have");
    if (m_unidentifiedRow) {
        VxCellLook::SetIconTexture(have, "tex_have_icon", *m_unidentifiedRow);
        VxRowWidgets::SetText(
            have, "lab_have_count",
            VxStringFormat::Format("{0:n0}",
                                   character ? character->GetAmountByCode(m_unidentifiedRow->Code) : 0.0));
    }

    // The equipped part, and the cost of its next level.
    const auto equipped = Equipped();
    engine::GameObject* piece = VxUtil::FindChild(m_equipPart, "pos_piece", true);
    engine::GameObject* enchantButton = VxUtil::FindChild(m_equipPart, "btn_enchant", true);
    VxRowWidgets::SetActive(m_equipPart, "tex_icon", equipped != nullptr);
    VxRowWidgets::SetActive(m_equipPart, "lab_rune_level", equipped != nullptr);
    VxUtil::SetActive(piece, equipped != nullptr);
    VxUtil::SetActive(enchantButton, equipped != nullptr);
    if (equipped && equipped->m_data) VxCellLook::SetIconTexture(m_equipPart, "tex_icon", *equipped->m_data);
    VxRowWidgets::SetText(m_equipPart, "lab_rune_level", LevelText(equipped.get()));
    FillRuneStats(VxUtil::FindChild(m_equipPart, "grid_rune_stat", true), equipped.get(), true);
    // A worn rune at level 3 asks for the cost of level 4; with none worn, the cost of level 1 is
    // looked up.
    const int next = equipped ? equipped->m_growthLevel + 1 : 1;
    const VxRuneEnchantData* step = dm ? dm->GetRuneEnchantData(m_runeKey, next) : nullptr;
    const VxMaterialCost* cost = step ? step->GetFirstMaterial() : nullptr;
    // The cost has the last word on the piece and the button. Both are hidden past the last level
    // or when the step has no material. With no rune worn they show if level 1 has a cost, and a
    // press is then answered with TEXT_NO_EQUIPPED.
    VxUtil::SetActive(piece, cost != nullptr);
    VxUtil::SetActive(enchantButton, cost != nullptr);
    if (cost) {
        // The data manager needs no test here, because a cost can only have come from it.
        if (const VxItemData* material = dm->GetItemDataByString(cost->itemName)) {
            VxCellLook::SetIconTexture(m_equipPart, "tex_recipe_icon", *material);
            VxCellLook::SetIconTexture(piece, "tex_have_icon", *material);
        }
        const double owned = OwnedByName(cost->itemName);
        VxRowWidgets::SetText(piece, "lab_have_count", VxStringFormat::Format("{0:n0}", owned));
        VxRowWidgets::SetText(m_equipPart, "lab_recipe_count",
                              VxStringFormat::Format("x {0:n0}", cost->amount));
        // White means affordable, by the same comparison as in OnClickEnchant: owning 10 for a
        // cost of 10 is enough, 9 turns the count red.
        VxCellLook::SetColor(
            m_equipPart, "lab_recipe_count",
            owned >= static_cast<double>(cost->amount) ? engine::Color::white : engine::Color(1, 0, 0, 1));
    }

    // The identified part.
    const auto identified = Identified();
    VxUtil::SetActive(m_identifyPart, identified != nullptr);
    // The part is hidden by now, so its old icon and stats can stay until a rune waits again.
    if (!identified) return;
    if (identified->m_data) VxCellLook::SetIconTexture(m_identifyPart, "tex_icon", *identified->m_data);
    VxRowWidgets::SetText(m_identifyPart, "lab_rune_level", LevelText(identified.get()));
    FillRuneStats(VxUtil::FindChild(m_identifyPart, "grid_rune_stat", true), identified.get(), false);
    // With a rune worn the choice is extract or change; with none worn only equip is offered.
    VxRowWidgets::SetActive(m_identifyPart, "btn_extract", equipped != nullptr);
    VxRowWidgets::SetActive(m_identifyPart, "btn_change", equipped != nullptr);
    VxRowWidgets::SetActive(m_identifyPart, "btn_equip", equipped == nullptr);
}

void VxRuneWindow::ShowBox(const std::string& text) {
    if (VxGui* gui = VxGui::IfExists())
        gui->ShowMessageBox(VxMessageBoxType::OK, VxWindowText(kVxBoxCaptionText), text, {});
}

// The uid names the rune to be worn afterwards: the equipped one for extract, the identified one
// for change and equip. That choice alone tells the server which rune to keep.
void VxRuneWindow::SendEquip(std::uint64_t uid, std::uint8_t presetIndex) {
    if (VxNet* net = VxNet::Instance()) net->REQ_EQUIP_ITEM(uid, presetIndex);
}

void VxRuneWindow::OnClickIdentify() {
    const VxCharacterInfo* character = Character();
    const auto owned =
        m_unidentifiedRow && character ? character->GetItemByCode(m_unidentifiedRow->Code) : nullptr;
    // A missing item and an amount below 1 are refused alike. The message names the unidentified
    // item, or the rune key when that item has no row.
    if (!owned || owned->GetConfirmedAmount() < 1.0) {
        ShowBox(VxFormatOrAsIs(TEXT_NOTHING_TO_IDENTIFY,
                               m_unidentifiedRow ? m_unidentifiedRow->Name : m_runeKey));
        return;
    }
    // Only one identified rune of a kind may wait, so the earlier one must be kept or decomposed
    // first.
    if (Identified()) {
        ShowBox(TEXT_IDENTIFIED_WAITING);
        return;
    }
    if (VxNet* net = VxNet::Instance()) net->REQ_IDENTIFY_RUNE(owned->m_uniqueId);
}

void VxRuneWindow::OnClickEnchant() {
    const auto equipped = Equipped();
    if (!equipped) {
        ShowBox(TEXT_NO_EQUIPPED);
        return;
    }
    if (Identified()) {
        ShowBox(TEXT_ENCHANT_WAITING);
        return;
    }
    const VxDataManager* dm = Data();
    // The cost is worked out afresh from the level at the press, not taken from what the window
    // last drew.
    const VxRuneEnchantData* step =
        dm ? dm->GetRuneEnchantData(m_runeKey, equipped->m_growthLevel + 1) : nullptr;
    const VxMaterialCost* cost = step ? step->GetFirstMaterial() : nullptr;
    // Past the last level there is no cost and the press ends without a message; UpdateRuneInfo
    // hides the button in that case.
    if (!cost) return;
    if (OwnedByName(cost->itemName) < static_cast<double>(cost->amount)) {
        ShowBox(VxWindowText(TEXT_NO_COST));
        return;
    }
    if (VxNet* net = VxNet::Instance()) net->REQ_TRANCEND_ITEM(equipped->m_uniqueId);
}

void VxRuneWindow::OnClickExtract() {
    const auto equipped = Equipped();
    // Both runes are needed: one to keep and one to decompose.
    if (!Identified() || !equipped) return;
    // The uid and the preset are copied into the handler because OK comes later, when another kind
    // or preset may be selected. The handler does not hold the window, so it does not depend on it
    // staying open.
    const std::uint64_t uid = equipped->m_uniqueId;
    const std::uint8_t preset = PresetIndex();
    if (VxGui* gui = VxGui::IfExists())
        gui->ShowMessageBox(VxMessageBoxType::OK_CANCEL, VxWindowText(kVxBoxCaptionText), TEXT_DECOMPOSE_ASK,
                            [uid, preset](engine::Ref<engine::GameObject>) { SendEquip(uid, preset); });
}

void VxRuneWindow::OnClickChange() {
    const auto identified = Identified();
    if (!identified) return;
    // The identified rune's uid is sent here, where OnClickExtract sends the equipped one; the box
    // therefore puts the warning about the worn rune before the question.
    const std::uint64_t uid = identified->m_uniqueId;
    const std::uint8_t preset = PresetIndex();
    if (VxGui* gui = VxGui::IfExists())
        gui->ShowMessageBox(VxMessageBoxType::OK_CANCEL, VxWindowText(kVxBoxCaptionText),
                            std::string(TEXT_CHANGE_WARNING) + "\n" + TEXT_DECOMPOSE_ASK,
                            [uid, preset](engine::Ref<engine::GameObject>) { SendEquip(uid, preset); });
}

// Sent without a question: the button is offered only while no rune is worn, so none is lost.
void VxRuneWindow::OnClickEquip() {
    if (const auto identified = Identified()) SendEquip(identified->m_uniqueId, PresetIndex());
}
