#include "model/item_option_builder.h"

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/option_tables.h"
#include "model/option_effect.h"

namespace {

constexpr std::size_t kEquipmentValueCount = 6;

// The effect of the record's option row with the fields both record kinds fill; null without one.
std::shared_ptr<VxOptionEffect> MakeFromRow(const VxItemOptionNetInfo& record, const VxOptionData*& row,
                                            std::size_t minValues) {
    const VxDataManager* dm = VxDataManager::Instance();
    row = dm ? dm->GetOptionData(static_cast<std::int32_t>(record.m_optionId)) : nullptr;
    if (!row || row->Values.size() < minValues) return nullptr;
    VxOptionEffectKind kind{};
    if (!TryParse(row->KindName, kind)) return nullptr;
    std::shared_ptr<VxOptionEffect> effect = VxOptionEffect::MakeOptionEffect(kind);
    if (!effect) return nullptr;
    effect->m_optionId = static_cast<std::int32_t>(record.m_optionId);
    effect->m_optionLevel = record.m_rollPercent;
    effect->m_optionData = row;
    const auto rollByte = static_cast<std::uint8_t>(record.m_rollPercent);
    effect->m_rollPercents.assign(3, rollByte);
    return effect;
}

}  // namespace

std::shared_ptr<VxOptionEffect> VxItemOptionBuilder::BuildEquipmentOption(const VxItemOptionNetInfo& record) {
    const VxOptionData* row = nullptr;
    auto effect = MakeFromRow(record, row, kEquipmentValueCount);
    if (!effect) return nullptr;
    const float t = static_cast<float>(record.m_rollPercent) * 0.01f;  // VxUtil::Lerp clamps it to 0..1
    for (std::size_t k = 0; k < 3; ++k)
        effect->m_values.push_back(
            VxUtil::CeilTo2Decimals(VxUtil::Lerp(row->Values[2 * k], row->Values[2 * k + 1], t)));
    effect->m_locked = record.m_fixed == 1;
    effect->m_slot = record.m_optionIndex;
    return effect;
}

std::shared_ptr<VxOptionEffect> VxItemOptionBuilder::BuildRuneOption(const VxItemOptionNetInfo& record) {
    const VxOptionData* row = nullptr;
    auto effect = MakeFromRow(record, row, 0);
    if (!effect) return nullptr;
    const float percent = static_cast<float>(record.m_rollPercent);
    for (std::size_t k = 0; k + 1 < row->Values.size(); k += 2)
        effect->m_values.push_back(
            VxOptionRollRange{row->Values[k], row->Values[k + 1]}.GetValueByRoll(percent));
    return effect;
}
