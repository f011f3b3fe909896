#pragma once
// VxItemInfo: one item the player's character owns (equipment, rune, skill book, consumable, currency
// or other goods): the server's figures, its table row and stat rows, and the texts the item windows
// show for its main stat and its options.
//
// Decisions:
// - An item whose code has no ITEM row keeps m_data null; the kind getters then answer NONE/NOTUSE,
//   GetMainStatText gives the empty text and ApplyToStats does nothing, so one item newer than the
//   client's tables cannot break a query over the list.
// - m_owner is a plain back pointer; the owning character clears it when it is destroyed.
// - GetOptionText reads the k-th value piece's range from the row's pair k (values 2k and 2k + 1), the
//   pair the option's own values were rolled from, so the range form can show.
// - The main stat line is filled from the stat rows when the item has one (first stat value, and the
//   next row's gain as the bonus); without a stat row it shows 1 and -1 (weapon) or 0 and 0 (defence).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/item_tables.h"
#include "model/tracked_amount.h"
#include "wire/messages/records.h"

class VxCharacterInfo;
class VxOptionEffect;
class VxUnitActor;
class VxUnitStats;
struct VxItemStatData;

class VxItemInfo {
public:
    static constexpr std::int32_t ROLL_DIVISOR = 100;  // divisor of the roll value
    static constexpr std::int32_t GROWTH_STEP = 50;    // growth count per growth level

    VxItemInfo() = default;

    // code, amount, enchant level (the key's level field) and kind byte of the record; server mark 1.
    static std::shared_ptr<VxItemInfo> CreateFromNet(const VxItemNetInfo& record);
    // A record with empty option and slot lists: unique id 0, the code, amount 1, the enchant level in
    // the key's level field and the kind byte; every other field 0.
    VxItemNetInfo ToNetItem() const;

    void SetOwner(VxCharacterInfo* owner) { m_owner = owner; }

    // The server's amount: both copies, or, while m_isTracked, the confirmed copy and the same change
    // on top of the working copy.
    void SetAmount(double n);
    double GetConfirmedAmount() const { return m_amount.GetConfirmed(); }
    double GetAmount() const { return m_amount.GetValue(); }
    void ResetAmount() { m_amount.ResetWorking(); }

    // (m_growthLevel + 1) x 50.
    std::int32_t GetRequiredGrowthCount() const;
    // The working growth count reaches GetRequiredGrowthCount.
    bool IsGrowthReady() const { return m_growthCount.GetValue() >= GetRequiredGrowthCount(); }
    std::int32_t GetEnchantLevel() const { return m_enchantLevel; }
    bool IsMaxEnchant() const;
    // m_rollValue % ROLL_DIVISOR, with the sign of the roll value.
    std::int32_t GetRollPercent() const { return m_rollValue % ROLL_DIVISOR; }
    // Null past the last option (and for a negative index).
    VxOptionEffect* GetOptionAt(int index) const;
    VxOptionEffect* GetOption(int index) const { return GetOptionAt(index); }
    // Options whose m_locked is set.
    int GetActiveOptionCount() const;

    // The row's kinds; NONE (NOTUSE for the slot) without a row.
    VxItemKind GetKind() const;
    VxItemSubKind GetSubKind() const;
    VxItemUseKind GetUseKind() const;
    VxEquipSlot GetEquipSlot() const;
    // The row's tier; 0 without a row.
    std::int32_t GetTier() const;

    // Row and stat rows of the current code and enchant level; the option sources' levels.
    void RefreshData();

    // The item's share of a stat block: a weapon adds 1 to the attack and sets the attack range pair
    // from its row; then every option is scaled (a rune by its rune level's percent, 100 without a
    // step row), applied to the block and its buff placed on the unit (which may be null).
    void ApplyToStats(VxUnitStats& stats, VxUnitActor* unit);
    // The weapon step of it alone: a weapon row's attack range into the block's range pair. False,
    // and the block untouched, for any other item and for an item without a row.
    bool ApplyWeaponRange(VxUnitStats& stats) const;

    // The main stat line with its roll colour ("{1}무기 공격력 {0}" ...); empty for other kinds.
    std::string GetMainStatText(bool withBonus) const;
    // The option line with the item's own values; the flag does not change the result.
    std::string GetOptionValueText(int index, bool flag) const;
    // The option line with the row's value ranges; the flag does not change the result.
    std::string GetOptionText(int index, bool flag) const;

    // Colour tag of an option roll percent: 100 "[FF5000]", above 84 "[FFFF00]", below 51 "[FFFFFF]",
    // else "[34A1FD]".
    static std::string GetOptionRollTag(double percent);
    // Colour tag of the main stat roll: 0 "[FF5000]", 51-85 "[34A1FD]", 86-99 "[FFFF00]", else "[FFFFFF]".
    static std::string GetMainStatRollTag(std::int32_t rollPercent);

    VxCharacterInfo* m_owner = nullptr;  // null for preview items
    bool m_isTracked = false;            // raised by a window while a local run spends this item
    std::uint64_t m_uniqueId = 0;        // 0 for items built from a row
    std::int32_t m_code = 0;             // item code, the id of the item row
    VxTrackedDouble m_amount;
    std::int32_t m_enchantLevel = 0;  // selects the stat rows
    std::uint8_t m_serverMark = 0;    // 1 on every item built from a server record or a reward
    std::uint8_t m_kindByte = 0;      // first byte of the server's item key, written back into records
    std::int32_t m_levelValue = 0;
    std::int32_t m_rollValue = 0;
    std::int32_t m_growthLevel = 0;                          // for runes the rune level
    VxTrackedInt m_growthCount;                              // growth count towards the next growth level
    std::uint16_t m_mark = 0;                                // 16-bit mark of the rune record
    std::vector<std::shared_ptr<VxOptionEffect>> m_options;  // in server order
    bool m_runeFlag = false;
    const VxItemData* m_data = nullptr;  // the item's row; null when the code has none
    const VxItemStatData* m_statData = nullptr;
    const VxItemStatData* m_nextStatData = nullptr;  // the current one at the maximum enchant level
};
