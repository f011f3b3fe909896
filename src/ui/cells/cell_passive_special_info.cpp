/*
 * Draws one passive with its level, effect and price, and sends the request to raise it. SetData
 * stores the row, looks up the item that pays for it and hands over to UpdateInfo, which works out
 * the step and the price and sets the widgets. The click handler reuses the step from the last
 * UpdateInfo, so a change of level, count or owned goods shows up here after another UpdateInfo.
 */
#include "ui/cells/cell_passive_special_info.h"

#include <string>

#include "core/util/number_format.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/passive_tables.h"
#include "managers/level_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/cells/cell_passive.h"
#include "ui/cells/cell_passive_info.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

std::int64_t LevelOf(const VxPassiveData& row) {
    VxCharacterInfo* character = Character();
    return character ? character->GetPassiveLevel(static_cast<std::int32_t>(row.passiveType)) : 0;
}

}  // namespace

void VxCellPassiveSpecialInfo::Init() {
    // The icon is hidden on every call, while the flag below keeps a repeated Init from binding
    // the button twice.
    VxRowWidgets::SetActive(&gameObject(), "tex_icon", false);
    if (m_bound) return;
    m_bound = true;
    VxBindClick(this, VxRowWidgets::Find(&gameObject(), "btn_enchant"),
                &VxCellPassiveSpecialInfo::OnClickEnchant);
}

void VxCellPassiveSpecialInfo::SetData(const VxPassiveData* row, std::int64_t count) {
    m_row = row;
    if (!row) return;
    VxDataManager* dm = VxDataManager::Instance();
    m_costRow = dm ? dm->GetItemDataByString(VxCellPassiveInfo::CostGoodsName(*row)) : nullptr;
    UpdateInfo(count);
}

void VxCellPassiveSpecialInfo::UpdateInfo(std::int64_t count) {
    if (!m_row) return;
    engine::GameObject* self = &gameObject();
    const std::int64_t level = LevelOf(*m_row);
    m_step = count;
    // A maxLevel of -1 means no cap, so both tests against the cap leave it out.
    if (m_row->maxLevel != -1 && level >= m_row->maxLevel) {
        VxRowWidgets::SetActive(self, "btn_enchant", false);
    } else {
        VxRowWidgets::SetActive(self, "btn_enchant", true);
        // The step is cut to the levels left: at level 95 of 100 with a count of 10 it becomes 5,
        // and the price below is for 5.
        if (m_row->maxLevel != -1 && level + count > m_row->maxLevel) m_step = m_row->maxLevel - level;
    }
    VxSetChildTexture(self, "tex_icon", VxFormatOrAsIs(std::string(ICON_FORMAT), m_row->textB));
    VxRowWidgets::SetText(self, "lab_passive_name", m_row->name);
    VxRowWidgets::SetText(
        self, "lab_passive_level",
        level > 0 ? VxFormatOrAsIs("Lv.{0}", level) : VxWindowText(VxCellPassiveInfo::TEXT_NO_LEVEL));
    const double value = VxLevelManager::GetPassiveValueByLevel(m_row->passiveType, level);
    const auto kind = static_cast<int>(m_row->effectType);
    // These effect kinds show the value as a unit amount; the others show it as a percentage with
    // two decimals.
    const bool plain = kind == 1 || kind == 61 || kind == 62 || kind == 66;
    VxRowWidgets::SetText(
        self, "lab_passive_desc",
        plain ? VxFormatOrAsIs("[EFE2D2]{0} [F5C467]+{1}", m_row->textA, VxNumberFormat::ToUnitText(value))
              : VxFormatOrAsIs("[EFE2D2]{0} [F5C467]+{1:F2}%", m_row->textA, value));
    if (m_costRow)
        VxSetChildTexture(self, "tex_price_icon",
                          VxFormatOrAsIs(std::string(ICON_FORMAT), m_costRow->IconName));
    m_price = static_cast<double>(m_step) * m_row->intB;
    VxRowWidgets::SetText(self, "lab_price", VxNumberFormat::ToUnitText(m_price));
    VxCharacterInfo* character = Character();
    // owned is true only when both character and m_costRow are set, so the || below never reaches
    // GetAmountByCode with either pointer null. A missing character or cost item shows the block.
    const bool owned = character && m_costRow && character->HasItemCode(m_costRow->Code);
    VxRowWidgets::SetActive(self, "spr_block",
                            !owned || character->GetAmountByCode(m_costRow->Code) < m_price);
}

void VxCellPassiveSpecialInfo::OnClickEnchant() {
    if (!m_row) return;
    if (VxNet* net = VxNet::Instance())
        net->REQ_HUNTER_GROW(static_cast<std::uint8_t>(m_row->passiveType), LevelOf(*m_row) + m_step);
    VxCellPassiveInfo::PlayHitEffect(VxRowWidgets::Find(&gameObject(), "btn_enchant"));
}
