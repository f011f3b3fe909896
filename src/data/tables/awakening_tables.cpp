#include "data/tables/awakening_tables.h"

#include <utility>

#include "data/reader/data_manager.h"
#include "data/tables/row_columns.h"

using W = VxTypeWord;

// ---- layouts ------------------------------------------------------------------------------------

const VxLayout<VxAbilityAwakeningGroupData>& VxAbilityAwakeningGroupData::Layout() {
    using R = VxAbilityAwakeningGroupData;
    static const VxLayout<VxAbilityAwakeningGroupData> layout{
        vxcol::Skip<R, W::I32>("id"),
        vxcol::I32<&R::GroupId>("group_id"),
        vxcol::Str<&R::Name>("name"),
        vxcol::I32<&R::RequiredStage>("required_stage"),
        vxcol::I32<&R::Number5>("number_5"),
        vxcol::Str<&R::CostItemName>("cost_item"),
        vxcol::I32<&R::CostAmount>("cost_amount"),
        vxcol::I32<&R::Number8>("number_8"),
    };
    return layout;
}

namespace {
void ReadAwakeningOptionNumber(VxRowCursor& c, VxAbilityAwakeningRow& r) {
    r.data.Options.emplace_back();
    r.data.Options.back().Number = VxRowReads::I32(c);
}
void ReadAwakeningOptionName(VxRowCursor& c, VxAbilityAwakeningRow& r) {
    if (r.data.Options.empty()) throw VxTableParseError("an option name without its number");
    VxRowReads::AssignStr(r.data.Options.back().OptionName, c);
}
}  // namespace

const VxLayout<VxAbilityAwakeningRow>& VxAbilityAwakeningRow::Layout() {
    using R = VxAbilityAwakeningRow;
    using D = VxAbilityAwakeningData;
    static const VxLayout<VxAbilityAwakeningRow> layout{
        vxcol::Skip<R, W::I32>("id"),
        vxrow::InNumber<W::I32, &R::data, &D::UniqueIndex>("unique_index"),
        vxrow::InNumber<W::I32, &R::data, &D::GroupId>("group_id"),
        vxcol::Skip<R, W::STR>("text_4"),
        vxcol::I32<&R::typeId>("type_id"),
        vxcol::Skip<R, W::I32>("number_6"),
        vxrow::In<&R::data, &D::Text7>("text_7"),
        vxrow::In<&R::data, &D::OptionName>("main_option"),
        vxcol::Custom<R, &ReadAwakeningOptionNumber>("option_1_number", W::I32),
        vxcol::Custom<R, &ReadAwakeningOptionName>("option_1", W::STR),
        vxcol::Custom<R, &ReadAwakeningOptionNumber>("option_2_number", W::I32),
        vxcol::Custom<R, &ReadAwakeningOptionName>("option_2", W::STR),
        vxcol::Custom<R, &ReadAwakeningOptionNumber>("option_3_number", W::I32),
        vxcol::Custom<R, &ReadAwakeningOptionName>("option_3", W::STR),
    };
    return layout;
}

const VxLayout<VxAwakeningDetailData>& VxAwakeningDetailData::Layout() {
    using R = VxAwakeningDetailData;
    static const VxLayout<VxAwakeningDetailData> layout{
        vxcol::Skip<R, W::I32>("id"),
        vxcol::I32<&R::GroupId>("group_id"),
        vxcol::I32<&R::Number3>("number_3"),
        vxcol::I32<&R::Level>("level"),
        vxcol::I32<&R::RequiredCount>("required_count"),
        vxrow::AppendValue<W::F32, &R::Chances>("chance_1"),
        vxrow::AppendValue<W::F32, &R::Chances>("chance_2"),
        vxrow::AppendValue<W::F32, &R::Chances>("chance_3"),
        vxcol::Str<&R::Text9>("text_9"),
        vxcol::I32<&R::Number10>("number_10"),
        vxcol::Flag<&R::Flag11>("flag_11"),
    };
    return layout;
}

// ---- row readers --------------------------------------------------------------------------------

void VxAwakeningTables::ReadAbilityAwakeningGroupRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxAbilityAwakeningGroupData>(dm);
    VxAbilityAwakeningGroupData::Layout().Read(dm, *row);
    const std::int32_t id = row->GroupId;
    vxrow::AddUnique(m_abilityAwakeningGroupTable, id, std::move(row), "awakening group id");
}

void VxAwakeningTables::ReadAbilityAwakeningRow(VxDataManager& dm) {
    VxAbilityAwakeningRow row;
    VxAbilityAwakeningRow::Layout().Read(dm, row);
    auto* group = m_abilityAwakeningGroupTable.Find(row.data.GroupId);
    if (!group)
        throw VxTableParseError("awakening group " + std::to_string(row.data.GroupId) +
                                " has no ABILITY_AWAKENING_GROUP row");
    auto entry = VxNewRecord<VxAbilityAwakeningData>(dm, std::move(row.data));
    auto& type = (*group)->Types.GetOrAdd(row.typeId);
    if (!type) {
        type = VxNewRecord<VxAbilityAwakeningTypeData>(dm);
        type->TypeId = row.typeId;
    }
    type->Rows.push_back(entry);
    vxrow::AddUnique(m_abilityAwakeningTable, entry->UniqueIndex, entry, "awakening unique index");
}

void VxAwakeningTables::ReadAbilityAwakeningLevelRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxAwakeningDetailData>(dm);
    VxAwakeningDetailData::Layout().Read(dm, *row);
    auto& group = m_awakeningDetailTable.GetOrAdd(row->GroupId);
    const std::int32_t level = row->Level;
    vxrow::AddUnique(group.Levels, level, std::move(row), "awakening level");
}

// ---- queries ------------------------------------------------------------------------------------

const VxAbilityAwakeningGroupData* VxAwakeningTables::GetAbilityAwakeningGroupData(
    std::int32_t groupId) const {
    const auto* row = m_abilityAwakeningGroupTable.Find(groupId);
    return row ? row->get() : nullptr;
}

const VxAbilityAwakeningData* VxAwakeningTables::GetAbilityAwakeningDataByUniqueIdx(
    std::int32_t uniqueIndex) const {
    const auto* row = m_abilityAwakeningTable.Find(uniqueIndex);
    return row ? row->get() : nullptr;
}

const VxAbilityAwakeningTypeData* VxAwakeningTables::GetAbilityAwakeningTypeData(std::int32_t groupId,
                                                                                 std::int32_t typeId) const {
    const auto* group = GetAbilityAwakeningGroupData(groupId);
    if (!group) return nullptr;
    const auto* type = group->Types.Find(typeId);
    return type ? type->get() : nullptr;
}

const VxAwakeningDetailGroup* VxAwakeningTables::GetAwakeningDetailGroup(std::int32_t groupId) const {
    return m_awakeningDetailTable.Find(groupId);
}

const VxAwakeningDetailData* VxAwakeningTables::GetAwakeningDetailData(std::int32_t groupId,
                                                                       std::int32_t level) const {
    const auto* group = GetAwakeningDetailGroup(groupId);
    if (!group) return nullptr;
    const auto* row = group->Levels.Find(level);
    return row ? row->get() : nullptr;
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadAbilityAwakeningLevelRow(int, int) {
    m_awakeningTables->ReadAbilityAwakeningLevelRow(*this);
}

void VxDataManager::ReadAbilityAwakeningGroupRow(int, int) {
    m_awakeningTables->ReadAbilityAwakeningGroupRow(*this);
}

void VxDataManager::ReadAbilityAwakeningRow(int, int) {
    m_awakeningTables->ReadAbilityAwakeningRow(*this);
}

const VxAbilityAwakeningGroupData* VxDataManager::GetAbilityAwakeningGroupData(std::int32_t groupId) const {
    return m_awakeningTables->GetAbilityAwakeningGroupData(groupId);
}

const VxAbilityAwakeningData* VxDataManager::GetAbilityAwakeningDataByUniqueIdx(
    std::int32_t uniqueIndex) const {
    return m_awakeningTables->GetAbilityAwakeningDataByUniqueIdx(uniqueIndex);
}

const VxAbilityAwakeningTypeData* VxDataManager::GetAbilityAwakeningTypeData(std::int32_t groupId,
                                                                             std::int32_t typeId) const {
    return m_awakeningTables->GetAbilityAwakeningTypeData(groupId, typeId);
}

const VxAwakeningDetailGroup* VxDataManager::GetAwakeningDetailGroup(std::int32_t groupId) const {
    return m_awakeningTables->GetAwakeningDetailGroup(groupId);
}

const VxAwakeningDetailData* VxDataManager::GetAwakeningDetailData(std::int32_t groupId,
                                                                   std::int32_t level) const {
    return m_awakeningTables->GetAwakeningDetailData(groupId, level);
}
