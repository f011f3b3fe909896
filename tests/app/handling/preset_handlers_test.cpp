// The preset pushes: the current character's equipment and skill presets follow the server's records
// (found by preset index or appended, entries rebuilt by position), a short record leaves the rest
// empty, a push without a current character is dropped, and the equipment preset is what arms the
// hunter's stat block.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "../../support/net_fixture.h"
#include "combat/hunter_stats.h"
#include "data/tables/item_tables.h"
#include "host_handler_fixture.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/slot_preset.h"
#include "net/client/host_net.h"
#include "net/client/net.h"
#include "wire/messages/bodies.h"

namespace {

struct Slot {
    std::uint64_t uid;
    std::uint32_t code;
};

VxPresetNetInfo Record(std::uint8_t index, const std::vector<Slot>& slots) {
    VxPresetNetInfo record;
    record.m_firstId = 7;
    record.m_value2 = index;
    for (const Slot& s : slots) {
        VxPresetSlotInfo slot;
        slot.m_firstId = s.uid;
        slot.m_value2 = s.code;
        record.m_slots.push_back(slot);
    }
    return record;
}

class PresetHandlersTest : public vx_test::HostHandlerTest {
protected:
    // The preset's entries as (slot, uid, code), in order.
    static void ExpectEntries(const VxSlotPreset& preset, const std::vector<Slot>& expected) {
        ASSERT_EQ(preset.m_entries.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(preset.m_entries[i], nullptr);
            EXPECT_EQ(preset.m_entries[i]->m_slot, static_cast<int>(i));
            EXPECT_EQ(preset.m_entries[i]->m_uid, expected[i].uid);
            EXPECT_EQ(preset.m_entries[i]->m_code, static_cast<std::int32_t>(expected[i].code));
        }
    }
};

TEST_F(PresetHandlersTest, EquipmentPresetsAreFoundByIndexOrAppendedAndRebuiltByPosition) {
    // Seven slots for a six-entry preset: the seventh is not read.
    host->OnHS2C_PRESET_INFOS(VxPkt_HS2C_PRESET_INFOS(
        {Record(0, {{750, 1001}, {0, 0}, {751, 2001}, {0, 0}, {0, 0}, {752, 3001}, {753, 4001}}),
         Record(2, {{760, 1002}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}})}));
    ASSERT_EQ(character->m_equipPresets.size(), 2u);
    ASSERT_NE(character->GetEquipPreset(0), nullptr);
    ExpectEntries(*character->GetEquipPreset(0),
                  {{750, 1001}, {0, 0}, {751, 2001}, {0, 0}, {0, 0}, {752, 3001}});
    ASSERT_NE(character->GetEquipPreset(2), nullptr);
    EXPECT_EQ(character->GetEquipPreset(2)->m_index, 2);
    EXPECT_EQ(character->GetEquipPreset(2)->GetUidAt(VxEquipSlot::WEAPON), 760u);
    EXPECT_TRUE(character->m_skillPresets.empty()) << "equipment records are not skill presets";

    // A later record of index 0 replaces its entries; a short one leaves the rest empty.
    host->OnHS2C_PRESET_INFOS(VxPkt_HS2C_PRESET_INFOS({Record(0, {{770, 1003}, {771, 2003}})}));
    ASSERT_EQ(character->m_equipPresets.size(), 2u);
    ExpectEntries(*character->GetEquipPreset(0), {{770, 1003}, {771, 2003}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    EXPECT_EQ(character->GetEquipPreset(2)->GetUidAt(VxEquipSlot::WEAPON), 760u) << "other presets kept";
}

TEST_F(PresetHandlersTest, SkillPresetsOfTheSameIndexInOnePushLeaveOnePresetWithTheSecondsEntries) {
    std::vector<Slot> first(10, Slot{0, 0});
    first[0] = {900, 5001};
    first[9] = {909, 5009};
    std::vector<Slot> second(10, Slot{0, 0});
    second[3] = {933, 5033};
    host->OnHS2C_PRESET_SKILL_INFOS(VxPkt_HS2C_PRESET_SKILL_INFOS({Record(1, first), Record(1, second)}));
    ASSERT_EQ(character->m_skillPresets.size(), 1u);
    ASSERT_NE(character->GetSkillPreset(1), nullptr);
    ExpectEntries(*character->GetSkillPreset(1), second);
    EXPECT_TRUE(character->m_equipPresets.empty()) << "skill records are not equipment presets";
}

TEST_F(PresetHandlersTest, PushesWithoutACurrentCharacterAreDropped) {
    VxMy* my = VxMy::Instance();
    ASSERT_NE(my, nullptr);
    auto held = my->m_myInfo.m_characterInfos;
    my->m_myInfo.m_characterInfos.clear();
    ASSERT_EQ(my->CharacterInfo(), nullptr);
    host->OnHS2C_PRESET_INFOS(VxPkt_HS2C_PRESET_INFOS({Record(0, {{750, 1001}})}));
    host->OnHS2C_PRESET_SKILL_INFOS(VxPkt_HS2C_PRESET_SKILL_INFOS({Record(0, {{900, 5001}})}));
    EXPECT_TRUE(character->m_equipPresets.empty());
    EXPECT_TRUE(character->m_skillPresets.empty());
    my->m_myInfo.m_characterInfos = held;
}

// The pushed preset is what puts an owned weapon in the weapon slot the stat block reads its reach from.
TEST_F(PresetHandlersTest, ThePushedEquipmentPresetArmsTheHuntersStatBlock) {
    VxItemData row;
    row.Code = 1001;
    row.Name = "katana";
    row.Kind = VxItemKind::WEAPON;
    row.EquipSlot = VxEquipSlot::WEAPON;
    row.AttackRange = 2.5f;
    auto sword = std::make_shared<VxItemInfo>();
    sword->m_uniqueId = 750;
    sword->m_code = 1001;
    sword->m_data = &row;
    sword->SetAmount(1);
    character->AddItem(sword);

    VxHunterStats before;
    before.CalculateStats(*character);
    EXPECT_EQ(before.GetAttackRange(), VxHunterStats::DEFAULT_ATTACK_RANGE);

    host->OnHS2C_PRESET_INFOS(
        VxPkt_HS2C_PRESET_INFOS({Record(0, {{750, 1001}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}})}));
    VxHunterStats armed;
    armed.CalculateStats(*character);
    EXPECT_EQ(armed.GetAttackRange(), 2.5f);
    character->RemoveItem(750);  // the row is this test's
}

}  // namespace
