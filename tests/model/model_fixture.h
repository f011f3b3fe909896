#pragma once
// Shared by the player-model tests: an engine with a data manager whose item, option, experience and
// other rows the test puts in directly, and builders of the server's item records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../data/reader/table_test_util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "model/character_info.h"
#include "model/my.h"
#include "wire/messages/records.h"

namespace vxtest {

// A preset record of that index with one slot per (unique id, item code) pair, in order.
inline VxPresetNetInfo PresetRecord(std::uint8_t index,
                                    std::vector<std::pair<std::uint64_t, std::uint32_t>> slots) {
    VxPresetNetInfo record;
    record.m_value2 = index;
    for (const auto& [uid, code] : slots) {
        VxPresetSlotInfo slot;
        slot.m_firstId = uid;
        slot.m_value2 = code;
        record.m_slots.push_back(slot);
    }
    return record;
}

class ModelFixture : public TableFixture {
protected:
    VxItemData& ItemRow(std::int32_t code, const std::string& name, VxItemKind kind = VxItemKind::CONSUMABLE,
                        std::int32_t tier = 1) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = name;
        row->Kind = kind;
        row->Tier = tier;
        row->EquipSlot = VxEquipSlot::NOTUSE;
        dm().ItemTables().m_itemDataTable.TryAdd(code, row);
        dm().ItemTables().m_itemDataNameTable.TryAdd(name, row);
        return *row;
    }

    // An OPTION row whose text key is its own text in the current language (Korean).
    VxOptionData& OptionRow(std::int32_t id, const std::string& kindName, std::vector<double> values,
                            const std::string& text = "") {
        auto row = std::make_shared<VxOptionData>();
        row->Code = id;
        row->Name = "option " + std::to_string(id);
        row->KindName = kindName;
        row->TextKey = text;
        row->Values = std::move(values);
        dm().OptionTables().m_optionDataTable.TryAdd(id, row);
        if (!text.empty()) {
            dm().m_langOptionTable.GetOrAdd(0).TryAdd(text, text);
            VxLangMgr::Instance()->SetLanguage(0);
        }
        return *row;
    }

    void ExpRow(std::int64_t level, std::int64_t required) {
        auto row = std::make_shared<VxExpData>();
        row->level = level;
        row->requiredExp = required;
        dm().HunterTables().m_expTable.TryAdd(level, row);
    }

    static VxItemNetKey Key(std::uint64_t uid, std::uint32_t code, std::int64_t amount,
                            std::int32_t growthCount = 0, std::int32_t level = 0, std::uint8_t flag = 0) {
        VxItemNetKey key;
        key.m_flag = flag;
        key.m_uniqueId = uid;
        key.m_itemCode = code;
        key.m_amount = amount;
        key.m_growthCount = growthCount;
        key.m_level = level;
        return key;
    }

    static VxItemOptionNetInfo OptionRecord(std::uint32_t optionId, std::uint16_t roll,
                                            std::uint16_t slot = 0, std::uint16_t lockMark = 0) {
        VxItemOptionNetInfo option;
        option.m_optionIndex = slot;
        option.m_optionId = optionId;
        option.m_rollPercent = roll;
        option.m_fixed = lockMark;
        return option;
    }

    static VxItemNetInfo ItemRecord(const VxItemNetKey& key, std::vector<VxItemOptionNetInfo> options = {}) {
        VxItemNetInfo record;
        record.m_key = key;
        record.m_options = std::move(options);
        return record;
    }

    static VxRuneNetInfo RuneRecord(const VxItemNetKey& key, std::int32_t flag, std::uint16_t mark,
                                    std::vector<VxItemOptionNetInfo> options = {}) {
        VxRuneNetInfo record;
        record.m_key = key;
        record.m_mark = flag;
        record.m_value = mark;
        record.m_options = std::move(options);
        return record;
    }

    // An owned item of that code and unique id with the amount, added through the amount-only record.
    std::shared_ptr<VxItemInfo> Own(VxCharacterInfo& character, std::uint64_t uid, std::uint32_t code,
                                    std::int64_t amount) {
        character.SetItemAmount(Key(uid, code, amount), 0.0);
        return character.GetItemByUid(uid);
    }

    // A new character of the player, made the selected (current) one.
    static VxCharacterInfo& SelectNewCharacter(std::uint64_t id = 1) {
        VxMy* my = VxMy::Instance();
        my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        VxCharacterInfo& c = *my->m_myInfo.m_characterInfos.back();
        c.m_characterId = id;
        my->m_myInfo.m_selectedCharacterId = id;
        return c;
    }
};

}  // namespace vxtest
