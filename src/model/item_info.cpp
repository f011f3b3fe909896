#include "model/item_info.h"

#include <cmath>
#include <span>

#include "combat/unit_stats.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/option_tables.h"
#include "data/tables/stat_tables.h"
#include "engine/log.h"
#include "model/option_effect.h"

namespace {

// "Fractional" as the texts mean it: different from the value truncated to a 32-bit integer.
bool IsFractional(double v) {
    return v != static_cast<double>(VxUtil::ToIntSaturated(std::trunc(v)));
}

// Inserts text right after the first occurrence of marker; nothing when the marker is absent.
void InsertAfter(std::string& piece, std::string_view marker, std::string_view text) {
    const auto at = piece.find(marker);
    if (at != std::string::npos) piece.insert(at + marker.size(), text);
}

// A piece of an option text formatted; a malformed piece (a table text, not a format of ours) is
// left out with a warning instead of failing the whole line.
std::string FormatPiece(const std::string& piece, std::span<const VxFormatArg> args) {
    try {
        return VxStringFormat::Format(std::string_view(piece), args);
    } catch (const engine::text::FormatError& e) {
        engine::Log::Warning(std::string("option text piece \"") + piece + "\" not formatted: " + e.what());
        return {};
    }
}

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return pieces;
}

// An option text is comma-separated pieces; a piece naming {0} shows the option's k-th value (k counts
// such pieces only) and the others stand as they are.
template <class ValuePiece>
std::string ComposeOptionLine(const std::string& text, ValuePiece&& valuePiece) {
    std::string line;
    std::size_t k = 0;
    for (std::string piece : SplitAtCommas(text)) {
        if (piece.find("{0}") == std::string::npos) {
            line += FormatPiece(piece, {});
        } else {
            line += valuePiece(std::move(piece), k++);
        }
    }
    return line;
}

const VxOptionData* RowOfOption(const VxOptionEffect& option) {
    const VxDataManager* dm = VxDataManager::Instance();
    return dm ? dm->GetOptionData(option.m_optionId) : nullptr;
}

// The roll percent of value k; 100 (not rolled) past the list.
double RollAt(const VxOptionEffect& option, std::size_t k) {
    return k < option.m_rollPercents.size() ? option.m_rollPercents[k] : 100.0;
}

double ValueAt(const std::vector<double>& values, std::size_t k) {
    return k < values.size() ? values[k] : 0.0;
}

}  // namespace

std::shared_ptr<VxItemInfo> VxItemInfo::CreateFromNet(const VxItemNetInfo& record) {
    auto item = std::make_shared<VxItemInfo>();
    item->m_code = static_cast<std::int32_t>(record.m_key.m_itemCode);
    item->SetAmount(static_cast<double>(record.m_key.m_amount));
    item->m_enchantLevel = record.m_key.m_level;
    item->m_kindByte = record.m_key.m_flag;
    item->m_serverMark = 1;
    item->RefreshData();
    return item;
}

VxItemNetInfo VxItemInfo::ToNetItem() const {
    VxItemNetInfo record;
    record.m_key.m_uniqueId = 0;
    record.m_key.m_itemCode = static_cast<std::uint32_t>(m_code);
    record.m_key.m_amount = 1;
    record.m_key.m_level = m_enchantLevel;
    record.m_key.m_flag = m_kindByte;
    return record;
}

void VxItemInfo::SetAmount(double n) {
    if (!m_isTracked) {
        m_amount.SetValue(n);
        return;
    }
    const double old = m_amount.GetConfirmed();
    const double working = m_amount.GetValue();
    m_amount.SetValue(n);
    m_amount.SetWorking(working + (n - old));
}

std::int32_t VxItemInfo::GetRequiredGrowthCount() const {
    // In 64 bits, saturated: a growth level from the server must not overflow.
    const std::int64_t required = (static_cast<std::int64_t>(m_growthLevel) + 1) * GROWTH_STEP;
    return VxUtil::ToIntSaturated(static_cast<double>(required));
}

bool VxItemInfo::IsMaxEnchant() const {
    return m_data && m_data->MaxEnchantLevel == m_enchantLevel;
}

VxOptionEffect* VxItemInfo::GetOptionAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_options.size()) return nullptr;
    return m_options[static_cast<std::size_t>(index)].get();
}

int VxItemInfo::GetActiveOptionCount() const {
    int count = 0;
    for (const auto& option : m_options)
        if (option && option->m_locked) ++count;
    return count;
}

VxItemKind VxItemInfo::GetKind() const {
    return m_data ? m_data->Kind : VxItemKind::NONE;
}

VxItemSubKind VxItemInfo::GetSubKind() const {
    return m_data ? m_data->SubKind : VxItemSubKind::NONE;
}

VxItemUseKind VxItemInfo::GetUseKind() const {
    return m_data ? m_data->UseKind : VxItemUseKind::NONE;
}

VxEquipSlot VxItemInfo::GetEquipSlot() const {
    return m_data ? m_data->EquipSlot : VxEquipSlot::NOTUSE;
}

std::int32_t VxItemInfo::GetTier() const {
    return m_data ? m_data->Tier : 0;
}

void VxItemInfo::RefreshData() {
    const VxDataManager* dm = VxDataManager::Instance();
    const VxItemData* row = dm ? dm->GetItemData(m_code) : nullptr;
    m_data = row;
    if (!row) return;
    const std::int64_t base = static_cast<std::int64_t>(m_enchantLevel) + row->StatBaseId;
    const std::int64_t next = m_enchantLevel < row->MaxEnchantLevel ? base + 1 : base;
    auto statRow = [dm](std::int64_t id) -> const VxItemStatData* {
        if (id < INT32_MIN || id > INT32_MAX) return nullptr;
        return dm->GetItemStatData(static_cast<int>(id));
    };
    m_statData = statRow(base);
    m_nextStatData = statRow(next);
    for (const auto& option : m_options) {
        if (!option) continue;
        if (option->m_source == VxOptionSource::MASTERY)
            option->m_sourceLevel = m_enchantLevel;
        else if (option->m_source == VxOptionSource::PASSIVE)
            option->m_sourceLevel = 0;
    }
}

void VxItemInfo::ApplyToStats(VxUnitStats& stats, VxUnitActor* unit) {
    if (!m_data) return;
    if (ApplyWeaponRange(stats)) stats.m_baseAttack += 1.0;
    const VxDataManager* dm = VxDataManager::Instance();
    for (const auto& option : m_options) {
        if (!option) continue;
        if (m_data->Kind == VxItemKind::RUNE) {
            const VxRuneEnchantData* step =
                dm ? dm->GetRuneEnchantData(m_data->Name, m_growthLevel) : nullptr;
            option->SetPercent(step ? static_cast<float>(step->Percent) : 100.0f);
        }
        option->SetIdAndValue(m_growthLevel, 1.0);
        option->Apply(stats);
        option->ApplyToUnit(unit);
    }
}

bool VxItemInfo::ApplyWeaponRange(VxUnitStats& stats) const {
    if (!m_data || m_data->Kind != VxItemKind::WEAPON) return false;
    stats.m_attackRange = m_data->AttackRange;
    stats.m_baseAttackRange = m_data->AttackRange;
    return true;
}

std::string VxItemInfo::GetOptionRollTag(double percent) {
    if (percent == 100.0) return "[FF5000]";
    if (percent > 84.0) return "[FFFF00]";
    if (percent < 51.0) return "[FFFFFF]";
    return "[34A1FD]";
}

std::string VxItemInfo::GetMainStatRollTag(std::int32_t rollPercent) {
    if (rollPercent == 0) return "[FF5000]";
    if (rollPercent >= 51 && rollPercent <= 85) return "[34A1FD]";
    if (rollPercent >= 86 && rollPercent <= 99) return "[FFFF00]";
    return "[FFFFFF]";
}

std::string VxItemInfo::GetMainStatText(bool withBonus) const {
    if (!m_data) return {};
    const char* plain = nullptr;
    const char* bonus = nullptr;
    double mainValue = 0.0;
    double bonusValue = 0.0;
    switch (m_data->Kind) {
        case VxItemKind::WEAPON:
            plain = "{1}무기 공격력 {0}";
            bonus = "{2}무기 공격력 {0}[00FF00](+{1})";
            mainValue = 1.0;
            bonusValue = -1.0;
            break;
        case VxItemKind::WEAR:
            plain = "{1}물리 방어력 {0}";
            bonus = "{2}물리 방어력 {0}[00FF00](+{1})";
            break;
        case VxItemKind::ACCESSORY:
            plain = "{1}마법 방어력 {0}";
            bonus = "{2}마법 방어력 {0}[00FF00](+{1})";
            break;
        default:
            return {};
    }
    if (m_statData) {
        mainValue = static_cast<double>(m_statData->Get(VxItemStatKind::ATK_DAMAGE));
        const double next =
            m_nextStatData ? static_cast<double>(m_nextStatData->Get(VxItemStatKind::ATK_DAMAGE)) : mainValue;
        bonusValue = next - mainValue;
    }
    const std::string tag = GetMainStatRollTag(GetRollPercent());
    return withBonus ? VxStringFormat::Format(bonus, mainValue, bonusValue, tag)
                     : VxStringFormat::Format(plain, mainValue, tag);
}

std::string VxItemInfo::GetOptionValueText(int index, bool flag) const {
    (void)flag;
    const VxOptionEffect* option = GetOptionAt(index);
    if (!option) return {};
    const VxOptionData* row = RowOfOption(*option);
    if (!row) return {};
    return ComposeOptionLine(row->GetOptionText(), [&](std::string piece, std::size_t k) {
        const double v = ValueAt(option->m_values, k);
        if (IsFractional(v)) InsertAfter(piece, "{0", ":F2");
        std::string out = GetOptionRollTag(RollAt(*option, k));
        const VxFormatArg args[] = {VxFormatArg(v)};
        out += FormatPiece(piece, args);
        if (option->m_source != VxOptionSource::NONE)
            out += VxStringFormat::Format(" ({0:F2})", option->GetValue());
        return out;
    });
}

std::string VxItemInfo::GetOptionText(int index, bool flag) const {
    (void)flag;
    const VxOptionEffect* option = GetOptionAt(index);
    if (!option) return {};
    const VxOptionData* row = RowOfOption(*option);
    if (!row) return {};
    return ComposeOptionLine(row->GetOptionText(), [&](std::string piece, std::size_t k) {
        // The range the k-th value was rolled from: the row's pair k.
        const double v = ValueAt(row->Values, 2 * k);
        const double w = ValueAt(row->Values, 2 * k + 1);
        if (v != w) {
            InsertAfter(piece, "{0}", "-{1}");
            if (IsFractional(v)) InsertAfter(piece, "{0", ":F2");
            if (IsFractional(w)) InsertAfter(piece, "{1", ":F2");
        } else if (IsFractional(v)) {
            InsertAfter(piece, "{0", ":F2");
        }
        std::string out = GetOptionRollTag(RollAt(*option, k));
        const VxFormatArg args[] = {VxFormatArg(v), VxFormatArg(w)};
        out += FormatPiece(piece, args);
        return out;
    });
}
