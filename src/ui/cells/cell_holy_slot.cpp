/*
 * Shows one holy item whose level is the amount the current character owns of it. SetData stores
 * the row and writes the fixed texts, UpdateInfo writes the level, and Owned reads the live amount
 * for both the level and the gain. For the level-up effect, SaveLevel has to run before the amount
 * changes and UpdateLevelUpCount after it, because the gain is the difference between the two
 * readings. Init collects the tweens that the effect restarts, so it comes first.
 */
#include "ui/cells/cell_holy_slot.h"

#include "core/util/string_format.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/item_tables.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/framework/row_widgets.h"
#include "ui/framework/ui_sound.h"
#include "ui/windows/window_texts.h"

namespace {

// The text after the marker when it stands at position 1 or later.
void AfterMarker(std::string& text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    if (at != std::string::npos && at >= 1) text = text.substr(at + marker.size());
}

void BeforeMarker(std::string& text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    if (at != std::string::npos) text = text.substr(0, at);
}

}  // namespace

// The cuts run in order, prefixes first: "Relic - Sun: Ember Lv 3" becomes "Sun: Ember Lv 3", then
// "Ember Lv 3", then "Ember". A name without a marker passes through whole.
std::string VxCellHolySlot::ShortName(std::string name) {
    AfterMarker(name, "- ");
    AfterMarker(name, ": ");
    BeforeMarker(name, " Lv");
    BeforeMarker(name, " Nv");
    BeforeMarker(name, " C\xe1\xba\xa5p");
    return name;
}

void VxCellHolySlot::Init() {
    engine::GameObject* fx = VxRowWidgets::Find(&gameObject(), "vfx_levelup");
    m_tweens.Collect(fx);
    if (fx) fx->SetActive(false);
}

void VxCellHolySlot::SetData(const VxItemData* row) {
    m_row = row;
    if (!row) return;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetSprite(self, "tex_icon", row->IconName);
    VxRowWidgets::SetText(self, "lab_max_level", VxFormatOrAsIs("MAX {0}", row->MaxCount));
    VxLangMgr* lang = VxLangMgr::Instance();
    VxRowWidgets::SetText(self, "lab_name", ShortName(lang ? lang->GetItemText(row->Code) : row->Name));
}

double VxCellHolySlot::Owned() const {
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    return character && m_row ? character->GetAmountByCode(m_row->Code) : 0.0;
}

void VxCellHolySlot::UpdateInfo() {
    VxRowWidgets::SetText(&gameObject(), "lab_level", VxFormatOrAsIs("Lv. {0}", Owned()));
}

void VxCellHolySlot::SaveLevel() {
    m_savedLevel = Owned();
}

void VxCellHolySlot::UpdateLevelUpCount() {
    // Saved 4 and now 7 gives "+ Lv.3". The saved level is not moved here, so another call without
    // SaveLevel counts the same gain again.
    const double gained = Owned() - m_savedLevel;
    if (gained <= 0) return;
    SetLevelUpVFx(gained);
    VxPlayUiSound(SOUND_LEVEL_UP, 0.0f);
}

void VxCellHolySlot::SetLevelUpVFx(double count) {
    VxRowWidgets::SetActive(&gameObject(), "vfx_levelup", true);
    VxRowWidgets::SetText(&gameObject(), "vfx_levelup", VxFormatOrAsIs("+ Lv.{0}", count));
    m_tweens.Restart();
}

double VxCellHolySlot::GetRemainLevelCount() const {
    return m_row ? static_cast<double>(m_row->MaxCount) - Owned() : 0.0;
}
