#include "ui/windows/skill_slot_view.h"

#include <cstddef>

#include "combat/unit_stats.h"
#include "data/reader/data_manager.h"

void VxFillSkillSlots(const VxSkillSlotStrip& strip, const std::vector<std::int32_t>& codes,
                      std::int32_t limit, const VxUnitStats* stats) {
    const VxDataManager* data = VxDataManager::IfExists();
    for (const auto& [index, cell] : strip) {
        if (!cell) continue;
        const std::int32_t i = static_cast<std::int32_t>(index);
        if (i < limit) {
            const std::int32_t code =
                i >= 0 && static_cast<std::size_t>(i) < codes.size() ? codes[static_cast<std::size_t>(i)] : 0;
            cell->EquipSlot(code != 0 && data ? data->GetItemData(code) : nullptr);
            std::shared_ptr<VxSkillSlot> running;
            if (stats) {
                const auto found = stats->m_skillSlots.find(i);
                if (found != stats->m_skillSlots.end()) running = found->second;
            }
            cell->SetSkill(std::move(running));
        } else if (i == limit) {
            cell->OpenSlot();
        } else {
            cell->LockSlot();
            cell->SetSkill(nullptr);
        }
    }
}
