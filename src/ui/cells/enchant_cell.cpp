/*
 * Draws one passive from its table row combined with the level the character holds, and requests
 * the next level on a click. Both UpdateData and OnClickEnchant get the level from LevelOf, so it
 * is never stored in the cell.
 */
#include "ui/cells/enchant_cell.h"

#include <string>

#include "core/base/resource_manager.h"
#include "core/util/number_format.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/passive_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "managers/level_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

// Without a player or character the level is 0, so the row still draws, as "Lv.0".
std::int64_t LevelOf(const VxPassiveData& row) {
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    return character ? character->GetPassiveLevel(static_cast<std::int32_t>(row.passiveType)) : 0;
}

void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) l->text = std::move(text);
}

}  // namespace

void VxEnchantCell::Start() {
    VxBindClick(this, m_goEnchantButton.get(), &VxEnchantCell::OnClickEnchant);
}

void VxEnchantCell::UpdateData(engine::ui::RowData& data) {
    auto* row = dynamic_cast<VxEnchantCellData*>(&data);
    // Tested before m_row is replaced: a row without a passive leaves the earlier row in place,
    // and the button keeps acting on that one.
    if (!row || !row->passive) return;
    m_row = row;
    const VxPassiveData& passive = *row->passive;
    const std::int64_t level = LevelOf(passive);
    if (engine::ui::Texture* icon = m_texIcon.get())
        if (VxResourceManager* resources = VxResourceManager::Instance())
            icon->mainTexture =
                resources->LoadTexture(VxFormatOrAsIs(std::string(ICON_FORMAT), passive.textB));
    SetText(m_labName, passive.name);
    SetText(m_labLevel, VxFormatOrAsIs("Lv.{0}", level));
    VxLangMgr* lang = VxLangMgr::Instance();
    const std::string format = lang ? lang->GetPassiveDescText(passive.id) : std::string();
    // The effect grows linearly from zero: 2.5 per level at level 4 passes 10 to the format, and
    // level 0 passes 0.
    SetText(m_labDesc, VxFormatOrAsIs(format, VxNumberFormat::ToUnitText(passive.valuePerLevel *
                                                                         static_cast<double>(level))));
    // The price covers a single level counted from the current one, with the row's intB and valueA
    // as cost inputs.
    SetText(m_labPrice, VxNumberFormat::ToUnitText(
                            VxLevelManager::GetCostPassiveLevelup(level, 1, passive.intB, passive.valueA)));
}

void VxEnchantCell::OnClickEnchant() {
    if (!m_row || !m_row->passive) return;
    // The level is read again here, so the request follows the character even if it has changed
    // since the row was drawn: at level 7 it carries 8.
    if (VxNet* net = VxNet::Instance())
        net->REQ_HUNTER_GROW(static_cast<std::uint8_t>(m_row->passive->passiveType),
                             LevelOf(*m_row->passive) + 1);
}
