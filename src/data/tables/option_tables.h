#pragma once
// Options: OPTION (every option once: id, name, effect kind, display text keys and three value
// ranges) and OPTION_GROUP (the weighted options of each random-option group), with the display-text
// formatters of an option row and the roll interpolation of a value range.
//
// Decisions:
// - An option text without a "{" has no value part: GetValueText, GetScaledValueText and
//   GetValueFormat then give the empty text (an empty option text included).
// - FormatRuneBonus of an item without an option effect, or whose first effect has no value, takes the
//   value 0 (such a record comes from the server and must not be read past its end).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"

class VxItemInfo;

// One OPTION row.
class VxOptionData {
public:
    static constexpr int VALUE_COUNT = 6;

    std::int32_t Code = 0;  // the option id by which the server names an item's options
    std::string Name;       // unique; item links, sets and groups name the option by it
    std::string KindName;   // member name of VxOptionEffectKind
    std::string TextKey;    // key of the display text in 06_LANG_OPTION (its first-language text)
    std::string SubTextKey;
    std::int32_t Mode = 0;       // option class read by the hunter's stat block
    std::vector<double> Values;  // six entries: three (minimum, maximum) ranges

    // The option text in the current language; empty when the key has no text.
    std::string GetOptionText() const;
    std::string GetSubOptionText() const;
    // The option text without its value marks ("+", " +", "{0}", "% ", "%").
    std::string GetPlainName() const;
    std::string GetPlainSubName() const;
    // The value part of the text (from the first "+{", else the first "{") formatted with Values[index];
    // empty when index is not below the number of values.
    std::string GetValueText(int index) const;
    // The value part formatted with the first value x factor.
    std::string GetScaledValueText(float factor) const;
    // "[E3D3B4]{plain name} [fb191a]{value text 0}".
    std::string GetColoredText() const;
    // The text from the first "+" at position 1 or later, else the first "-", else the first "{" (each
    // at position 1 or later); else the whole text.
    std::string GetValueSuffix() const;
    // The placeholder part: from the first "+{" (else "{") up to and including the first "}%" (else "}").
    std::string GetValueFormat() const;
    // The first value (0 without values); the argument is not used.
    double GetFirstValue(int index) const;

    // "+{0:f2}%" of an owned rune's first option value scaled by its rune-level percent; "MAX" past the
    // rune's last level.
    // The item is an owned rune of the model (VxItemInfo: m_options of effects with m_values, m_data
    // its row).
    template <class OwnedItem>
    static std::string FormatRuneBonus(const OwnedItem& item, int level) {
        double value = 0.0;
        if (!item.m_options.empty() && item.m_options.front() && !item.m_options.front()->m_values.empty())
            value = item.m_options.front()->m_values.front();
        return FormatRuneBonus(value, item.m_data ? &item.m_data->Name : nullptr, level);
    }
    // The same for the first option value and the rune's item name (null: the item has no row).
    static std::string FormatRuneBonus(double firstValue, const std::string* runeName, int level);
    // "+{0:f2}%".
    static std::string FormatPercent(float value);

    static const VxLayout<VxOptionData>& Layout();
};

// One OPTION_GROUP row: an option a random-option group can give, with its weight.
class VxItemOptionGroupData {
public:
    std::int32_t Code = 0;
    std::string GroupName;
    std::string OptionName;   // Name of an OPTION row
    std::int32_t Weight = 0;  // relative chance within the group

    static const VxLayout<VxItemOptionGroupData>& Layout();
};

// A minimum and a maximum of an option value, with the roll interpolation runes use.
class VxOptionRollRange {
public:
    double Min = 0.0;
    double Max = 0.0;

    bool IsFixed() const { return Min == Max; }
    // Fixed: the whole-number part of Max. Else Min + (Max - Min) x t with t = percent x 0.01 in single
    // precision, not clamped, rounded up to two decimals.
    double GetValueByRoll(float percent) const;
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (OptionTables()); its readers and queries of the same names forward
// here.
class VxOptionTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadOptionRow(VxDataManager& dm);
    void ReadOptionGroupRow(VxDataManager& dm);

    // Queries.
    const VxOptionData* GetOptionData(std::int32_t id) const;
    const VxOptionData* GetOptionDataByName(const std::string& name) const;
    const VxOptionData* GetOptionDataByType(const std::string& kindName) const;
    const std::vector<std::shared_ptr<VxItemOptionGroupData>>* GetItemRandomOptionData(
        const std::string& groupName) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::int32_t, std::shared_ptr<VxOptionData>> m_optionDataTable;
    VxOrderedMap<std::string, std::shared_ptr<VxOptionData>> m_optionDataTypeTable;
    VxOrderedMap<std::string, std::shared_ptr<VxOptionData>> m_optionDataNameTable;
    VxOrderedMap<std::string, std::vector<std::shared_ptr<VxItemOptionGroupData>>> m_itemOptionGroupTable;
};
