/*
 * Loads option rows and the weighted rows of random-option groups into lookup maps, and builds
 * display strings from an option's language text and its numbers. While loading, the manager's
 * readers call in here; one row is read at the manager's position and filed as a shared record.
 * Afterwards the queries hand out plain pointers to those records, or null. An option record holds
 * text keys, not texts: the wording is fetched from the language manager on each call and then cut
 * at its value placeholder. The roll arithmetic stands apart and uses none of the maps.
 */
#include "data/tables/option_tables.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/row_columns.h"

using W = VxTypeWord;

namespace {

// Deletes in place and searches on from the spot of the deletion, so text already passed is not
// looked at again. The mark must not be empty: an empty one is found at once, erases nothing, and
// the loop would not end.
void RemoveAll(std::string& text, std::string_view what) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

std::string PlainOf(std::string text) {
    // The order matters: "% " has to go before "%", so that the space after the sign goes with it.
    // "{0}% chance" becomes "% chance" and then "chance"; with "%" taken first, " chance" would
    // keep a leading space.
    for (std::string_view mark : {"+", " +", "{0}", "% ", "%"}) RemoveAll(text, mark);
    return text;
}

// From the first "+{", else the first "{", to the end; npos when the text has no "{".
std::size_t ValueStart(const std::string& text) {
    const auto plus = text.find("+{");
    return plus != std::string::npos ? plus : text.find('{');
}

// A table text used as a format: a text the formatter refuses shows as nothing rather than failing the
// window that asked for it.
std::string FormatValue(std::string_view format, double value) {
    // Table texts are data, so a malformed placeholder is expected here. Only the formatter's own
    // error is absorbed; other exceptions still reach the caller.
    try {
        return VxStringFormat::Format(format, value);
    } catch (const engine::text::FormatError&) {
        return {};
    }
}

}  // namespace

// ---- layouts ------------------------------------------------------------------------------------

const VxLayout<VxOptionData>& VxOptionData::Layout() {
    using R = VxOptionData;
    // Built once, on the first call. The value columns append to Values in the order listed: min_1
    // lands at index 0, max_1 at 1, and so on to max_3 at 5. Moving one of them changes what
    // Values[0] means to the text methods below.
    static const VxLayout<VxOptionData> layout{
        vxcol::I32<&R::Code>("id"),
        vxcol::Str<&R::Name>("name"),
        vxcol::Str<&R::KindName>("effect_kind"),
        vxcol::Str<&R::TextKey>("text_key"),
        vxcol::Str<&R::SubTextKey>("sub_text_key"),
        vxcol::I32<&R::Mode>("mode"),
        vxrow::AppendValue<W::I64, &R::Values>("min_1"),
        vxrow::AppendValue<W::I64, &R::Values>("max_1"),
        vxrow::AppendValue<W::I64, &R::Values>("min_2"),
        vxrow::AppendValue<W::I64, &R::Values>("max_2"),
        vxrow::AppendValue<W::I64, &R::Values>("min_3"),
        vxrow::AppendValue<W::I64, &R::Values>("max_3"),
        vxcol::Skip<R, W::I16>("trailing"),
    };
    return layout;
}

const VxLayout<VxItemOptionGroupData>& VxItemOptionGroupData::Layout() {
    using R = VxItemOptionGroupData;
    static const VxLayout<VxItemOptionGroupData> layout{
        vxcol::I32<&R::Code>("id"),
        vxcol::Str<&R::GroupName>("group"),
        vxcol::Str<&R::OptionName>("option"),
        vxcol::I32<&R::Weight>("weight"),
    };
    return layout;
}

// ---- row readers --------------------------------------------------------------------------------

void VxOptionTables::ReadOptionRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxOptionData>(dm);
    VxOptionData::Layout().Read(dm, *row);
    // One record is shared by three maps, so the pointer is copied into each and not moved.
    vxrow::AddUnique(m_optionDataTable, row->Code, row, "option id");
    vxrow::AddUnique(m_optionDataNameTable, row->Name, row, "option name");
    // Only the first row of an effect kind answers by kind.
    m_optionDataTypeTable.TryAdd(row->KindName, row);
}

void VxOptionTables::ReadOptionGroupRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxItemOptionGroupData>(dm);
    VxItemOptionGroupData::Layout().Read(dm, *row);
    const std::string group = row->GroupName;
    // Rows of one group collect in a single vector in the order they are read; the first row of a
    // group creates it.
    m_itemOptionGroupTable.GetOrAdd(group).push_back(std::move(row));
}

// ---- queries ------------------------------------------------------------------------------------

const VxOptionData* VxOptionTables::GetOptionData(std::int32_t id) const {
    // Find gives the address of the stored shared pointer, or null for an unknown id. The caller
    // gets a plain pointer without ownership, good for as long as the table keeps the row.
    const auto* row = m_optionDataTable.Find(id);
    return row ? row->get() : nullptr;
}

const VxOptionData* VxOptionTables::GetOptionDataByName(const std::string& name) const {
    const auto* row = m_optionDataNameTable.Find(name);
    return row ? row->get() : nullptr;
}

// Several options may share an effect kind; this gives the one read first, because ReadOptionRow
// files by kind with TryAdd.
const VxOptionData* VxOptionTables::GetOptionDataByType(const std::string& kindName) const {
    const auto* row = m_optionDataTypeTable.Find(kindName);
    return row ? row->get() : nullptr;
}

const std::vector<std::shared_ptr<VxItemOptionGroupData>>* VxOptionTables::GetItemRandomOptionData(
    const std::string& groupName) const {
    // An unknown group gives null, not an empty list, so test the result before looping over it.
    return m_itemOptionGroupTable.Find(groupName);
}

// ---- option texts -------------------------------------------------------------------------------

std::string VxOptionData::GetOptionText() const {
    // Without a language manager the text is empty, which the value methods below treat like a
    // text that has no placeholder.
    const VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetOptionText(TextKey) : std::string();
}

std::string VxOptionData::GetSubOptionText() const {
    const VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetOptionText(SubTextKey) : std::string();
}

std::string VxOptionData::GetPlainName() const {
    return PlainOf(GetOptionText());
}

std::string VxOptionData::GetPlainSubName() const {
    return PlainOf(GetSubOptionText());
}

std::string VxOptionData::GetValueText(int index) const {
    // The size is cast to int so that the comparison stays signed.
    if (index < 0 || index >= static_cast<int>(Values.size())) return {};
    // The text needs a named local: the string_view passed to the formatter points into it. With
    // "Attack +{0}%" the value part starts at 7, so "+{0}%" is formatted. Whatever follows the
    // placeholder comes along too: "Gain {0} gold" formats "{0} gold".
    const std::string text = GetOptionText();
    const auto start = ValueStart(text);
    if (start == std::string::npos) return {};
    return FormatValue(std::string_view(text).substr(start), Values[static_cast<std::size_t>(index)]);
}

std::string VxOptionData::GetScaledValueText(float factor) const {
    if (Values.empty()) return {};
    const std::string text = GetOptionText();
    const auto start = ValueStart(text);
    if (start == std::string::npos) return {};
    // Values[0] is the minimum of the first range. The factor is widened first, so the product is
    // taken in double: 40 with factor 1.5 formats 60.
    return FormatValue(std::string_view(text).substr(start), Values[0] * static_cast<double>(factor));
}

std::string VxOptionData::GetColoredText() const {
    // When the option has no value text, the second colour mark still ends the string, with
    // nothing after it.
    return VxStringFormat::Format("[E3D3B4]{0} [fb191a]{1}", GetPlainName(), GetValueText(0));
}

std::string VxOptionData::GetValueSuffix() const {
    const std::string text = GetOptionText();
    // Marks are tried in this order, whichever comes first in the text, and only the first
    // occurrence of each is tested. "A-B +{0}" gives "+{0}". In "+{0} attack" the plus sits at 0
    // and is passed over, there is no minus, and the brace at 1 gives "{0} attack".
    for (char mark : {'+', '-', '{'}) {
        const auto at = text.find(mark);
        if (at != std::string::npos && at >= 1) return text.substr(at);
    }
    return text;
}

std::string VxOptionData::GetValueFormat() const {
    const std::string text = GetOptionText();
    const auto start = ValueStart(text);
    if (start == std::string::npos) return {};
    // A closing brace followed by a percent sign wins over an earlier plain one, so "{0} to {1}%"
    // is returned whole. For "Attack +{0}% up" the start is 7 and "}%" is at 10; the length 10 + 2
    // - 7 = 5 gives "+{0}%".
    const auto percentEnd = text.find("}%", start);
    if (percentEnd != std::string::npos) return text.substr(start, percentEnd + 2 - start);
    const auto end = text.find('}', start);
    // A placeholder that is never closed gives the empty text.
    if (end == std::string::npos) return {};
    return text.substr(start, end + 1 - start);
}

double VxOptionData::GetFirstValue(int) const {
    return Values.empty() ? 0.0 : Values[0];
}

std::string VxOptionData::FormatRuneBonus(double value, const std::string* runeName, int level) {
    double percent = 100.0;
    const VxDataManager* dm = VxDataManager::Instance();
    // The name is dereferenced only after both null tests. A missing manager, a missing name and a
    // level without a row all leave step null. What happens then depends on the level: above 0 the
    // answer is "MAX", while at 0 or below the value is shown at 100 percent.
    const VxRuneEnchantData* step = dm && runeName ? dm->GetRuneEnchantData(*runeName, level) : nullptr;
    if (step)
        percent = step->Percent;
    else if (level > 0)
        return "MAX";
    return VxStringFormat::Format("+{0:f2}%", VxUtil::ApplyPercentF(value, percent));
}

std::string VxOptionData::FormatPercent(float value) {
    return VxStringFormat::Format("+{0:f2}%", value);
}

// ---- roll ranges --------------------------------------------------------------------------------

double VxOptionRollRange::GetValueByRoll(float percent) const {
    // A fixed range ignores the roll. Truncation goes toward zero: 12.9 gives 12 and -3.7 gives
    // -3.
    if (IsFixed()) {
        // Through a 32-bit integer, as the stored values are; out-of-range values saturate.
        const double whole = std::trunc(Max);
        if (std::isnan(whole)) return 0.0;
        constexpr double lo = std::numeric_limits<std::int32_t>::min();
        constexpr double hi = std::numeric_limits<std::int32_t>::max();
        // Both limits are exact in a double, so the clamp is exact as well: 3000000000 gives
        // 2147483647.
        return whole < lo ? lo : whole > hi ? hi : whole;
    }
    // For a range of 10 to 20, a roll of 50 gives t = 0.5 and the value 15, and a roll of 150
    // gives 25, beyond Max. Keep t a float: the result is rounded up, so a tiny change in t can
    // move it by a whole hundredth.
    const float t = percent * 0.01f;
    return VxUtil::CeilTo2Decimals(VxUtil::LerpUnclamped(Min, Max, static_cast<double>(t)));
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadOptionRow(int, int) {
    // The two arguments are ignored; the row comes from the manager's own read position. The
    // forwarders here do not test m_optionTables, so it must exist before the first of these
    // calls.
    m_optionTables->ReadOptionRow(*this);
}

void VxDataManager::ReadOptionGroupRow(int, int) {
    m_optionTables->ReadOptionGroupRow(*this);
}

const VxOptionData* VxDataManager::GetOptionData(std::int32_t id) const {
    return m_optionTables->GetOptionData(id);
}

const VxOptionData* VxDataManager::GetOptionDataByName(const std::string& name) const {
    return m_optionTables->GetOptionDataByName(name);
}

const VxOptionData* VxDataManager::GetOptionDataByType(const std::string& kindName) const {
    return m_optionTables->GetOptionDataByType(kindName);
}

const std::vector<std::shared_ptr<VxItemOptionGroupData>>* VxDataManager::GetItemRandomOptionData(
    const std::string& groupName) const {
    return m_optionTables->GetItemRandomOptionData(groupName);
}
