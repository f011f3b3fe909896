/*
 * Shows one option slot in one of three states: locked, released with an option, or released and
 * empty. SetData stores the effect and the item's unique id, switches the root objects and binds
 * the tap; OnClick later builds the lock request from those stored values.
 */
#include "ui/cells/cell_random_option.h"

#include "core/util/string_format.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/option_tables.h"
#include "engine/log.h"
#include "model/option_effect.h"
#include "net/client/net.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

void VxCellRandomOption::SetData(bool locked, const VxItemTrancendData* transcendRow,
                                 std::shared_ptr<VxOptionEffect> effect, std::uint64_t uniqueId) {
    engine::GameObject* self = &gameObject();
    m_effect = std::move(effect);
    m_uniqueId = uniqueId;
    // The empty handler goes in first because the two early returns below bind nothing; a reused
    // slot would otherwise still react with its old tap.
    VxCellLook::SetClick(self, [] {});
    if (locked) {
        VxRowWidgets::SetActive(self, "root_release", false);
        VxRowWidgets::SetActive(self, "root_lock", true);
        VxRowWidgets::SetActive(self, "root_fixed", false);
        VxRowWidgets::SetActive(self, "root_unfixed", false);
        VxLangMgr* lang = VxLangMgr::Instance();
        VxRowWidgets::SetText(self, "lab_require_desc",
                              VxStringFormat::Format(lang ? lang->GetText(REQUIRE_LEVEL_TEXT) : std::string(),
                                                     transcendRow ? transcendRow->Level : 0));
        return;
    }
    VxRowWidgets::SetActive(self, "root_lock", false);
    VxRowWidgets::SetActive(self, "root_release", true);
    // A released slot without an effect counts as unfixed and goes on to the empty texts.
    const bool fixed = m_effect && m_effect->m_locked;
    VxRowWidgets::SetActive(self, "root_fixed", fixed);
    VxRowWidgets::SetActive(self, "root_unfixed", !fixed);
    VxDataManager* data = VxDataManager::Instance();
    const VxOptionData* option = m_effect && data ? data->GetOptionData(m_effect->m_optionId) : nullptr;
    if (!option) {
        if (m_effect)
            engine::Log::Warning("VxCellRandomOption: option " + std::to_string(m_effect->m_optionId) +
                                 " has no OPTION row; the slot shows no option");
        VxRowWidgets::SetText(self, "lab_stat_desc", "");
        VxRowWidgets::SetText(self, "lab_stat_value", "");
        return;
    }
    VxRowWidgets::SetText(self, "lab_stat_desc", option->GetPlainName());
    // Formatting takes two steps: the number becomes text with two decimals, 12.5 giving "12.50",
    // and that text is then placed into the option's own format. A non-null option implies a
    // non-null m_effect here.
    const std::string value = VxStringFormat::Format("{0:f2}", m_effect->FirstValue());
    const float roll =
        m_effect->m_rollPercents.empty() ? 0.0f : static_cast<float>(m_effect->m_rollPercents.front());
    // The colour code goes in front of the value text and comes from the first roll percent alone.
    VxRowWidgets::SetText(
        self, "lab_stat_value",
        VxOptionEffect::GetRollColor(roll) + VxStringFormat::Format(option->GetValueFormat(), value));
    engine::Ref<VxCellRandomOption> cell(this);
    VxCellLook::SetClick(self, [cell] {
        if (VxCellRandomOption* c = cell.get()) c->OnClick();
    });
}

void VxCellRandomOption::OnClick() {
    if (!m_effect) return;
    // Sends the opposite of the current state and leaves m_locked alone, so the slot looks the
    // same until SetData is called again.
    VxNet::Instance()->REQ_ITEM_OPTION_LOCK(m_uniqueId, m_effect->m_slot, !m_effect->m_locked);
}
