// Equipment and skill presets of the character, the preset record, and the character utilities that
// follow an equipment change, fill the skill bar and pick jackpot items.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/unit_stats.h"
#include "core/base/setting_manager.h"
#include "data/tables/skill_data.h"
#include "data/tables/skill_tables.h"
#include "data/tables/slot_tables.h"
#include "model/character_info.h"
#include "model/character_util.h"
#include "model/model_links.h"
#include "model/slot_preset.h"
#include "model_fixture.h"

namespace {

using vxtest::ModelFixture;
using vxtest::PresetRecord;

// Builds equipment and skill presets from preset records, checks how a character answers questions
// about them, and then runs the utilities that act on them. Each fixture test starts with its own
// fresh character, gives it item rows and owned items, and sends records that either create the
// preset of their index or refill it. Equipment queries follow an index held by the character,
// while skill queries follow the slot stored in the settings singleton, so that slot is set before
// the selected skill preset is read. The utilities report outward through the installed model
// links, which are shared state and have to be put back after a test replaces them.
class CharacterPresetsTest : public ModelFixture {
protected:
    VxCharacterInfo ch;

    // The selection is kept in the settings and not in the character. Reading the selected skill
    // preset copies the index into the character, so the character's own field is current only
    // after such a read.
    void SelectSkillSlot(int slot) { VxSettingManager::Instance()->SetSelectedSkillSlot(slot); }
};

TEST(SlotPreset, EntriesByPositionAndSlot) {
    VxSlotPreset preset;
    for (int i = 0; i < 10; ++i) {
        auto entry = std::make_shared<VxSlotEntry>();
        entry->m_slot = i;
        // Entry 3 has a unique id of 0 but keeps code 203. That IsEmptyAt(3) is still true shows
        // that emptiness is judged by the unique id and not by the code.
        entry->m_uid = i == 3 ? 0 : static_cast<std::uint64_t>(100 + i);
        entry->m_code = 200 + i;
        preset.m_entries.push_back(entry);
    }
    // The slot enum maps to a list position: WEAPON reads position 0 (100 + 0) and AVATAR_ICON
    // reads position 5 (100 + 5).
    EXPECT_EQ(preset.GetUidAt(VxEquipSlot::WEAPON), 100u);
    EXPECT_EQ(preset.GetUidAt(VxEquipSlot::AVATAR_ICON), 105u);
    EXPECT_EQ(preset.GetUidAt(VxEquipSlot::HUNTER_SLOT_MAX), 0u);  // 6 and above: 0 even with 10 entries
    EXPECT_EQ(preset.GetUidAt(VxEquipSlot::NOTUSE), 0u);
    // GetUid takes a plain position and is bounded by the number of entries, so position 9 answers
    // 109 although the enum lookup stops at 6.
    EXPECT_EQ(preset.GetUid(9), 109u);
    EXPECT_EQ(preset.GetUid(10), 0u);
    EXPECT_TRUE(preset.IsEmptyAt(3));
    EXPECT_FALSE(preset.IsEmptyAt(4));
    EXPECT_EQ(preset.GetIndexOfUid(104), 4);
    EXPECT_EQ(preset.GetIndexOfUid(100), 0);
    EXPECT_EQ(preset.GetIndexOfUid(555), 0);  // the same as a match at 0
    ASSERT_EQ(preset.GetItemCodes().size(), 10u);
    EXPECT_EQ(preset.GetItemCodes()[2], 202);

    // ARMOR is position 1. SetEntry writes unique id 7 and code 8 there, and ClearEntry, which
    // takes the position, sets both back to 0 without removing the entry.
    preset.SetEntry(VxEquipSlot::ARMOR, 7, 8);
    EXPECT_EQ(preset.GetUid(1), 7u);
    preset.ClearEntry(1);
    EXPECT_EQ(preset.GetUid(1), 0u);
    EXPECT_EQ(preset.GetItemCodes()[1], 0);
    preset.SetEntry(VxEquipSlot::NOTUSE, 1, 1);  // outside: no change, no fault
    preset.ClearEntry(42);

    VxSlotPreset copy;
    // The target starts with one entry of its own. Ten entries after the copy, not eleven, show
    // that CopyTo replaces the list and does not append to it.
    copy.m_entries.push_back(std::make_shared<VxSlotEntry>());
    preset.m_index = 4;
    preset.CopyTo(copy);
    EXPECT_EQ(copy.m_index, 4);
    ASSERT_EQ(copy.m_entries.size(), 10u);
    // Since both lists point to the same objects, a write through an entry of one preset is also
    // seen through the other.
    EXPECT_EQ(copy.m_entries[0], preset.m_entries[0]);  // shared entry objects
}

TEST_F(CharacterPresetsTest, PresetRecordsRefillThePresetOfTheirIndexInPlace) {
    ch.SetEquipPresetInfo(PresetRecord(1, {{11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {16, 6}}));
    const auto preset = ch.GetEquipPreset(1);
    ASSERT_NE(preset, nullptr);
    // The second record for index 1 must refill the object already handed out, because code that
    // keeps the pointer from before would otherwise go on reading the old slots.
    ch.SetEquipPresetInfo(PresetRecord(1, {{21, 1}, {22, 2}, {23, 3}, {24, 4}, {25, 5}, {26, 6}, {27, 7}}));
    ASSERT_EQ(ch.m_equipPresets.size(), 1u);
    EXPECT_EQ(ch.GetEquipPreset(1), preset);
    ASSERT_EQ(preset->m_entries.size(), 6u);  // further slots are ignored
    EXPECT_EQ(preset->GetUid(0), 21u);
    EXPECT_EQ(preset->m_entries[5]->m_slot, 5);
    EXPECT_EQ(preset->m_entries[5]->m_code, 6);
    EXPECT_EQ(ch.GetEquipPreset(2), nullptr);
    // Equipment and skill presets are kept apart, so an equipment preset of index 1 does not
    // answer for a skill preset of index 1.
    EXPECT_EQ(ch.GetSkillPreset(1), nullptr);
}

TEST_F(CharacterPresetsTest, ShortPresetRecordsGiveEmptySlots) {
    struct Case {
        bool skill;
        std::size_t sent, entries;
    };
    // The entry count depends on the kind, 6 for equipment and 10 for skills, and not on the
    // number of slots sent. With 2 equipment slots sent, positions 0 and 1 hold 100/200 and
    // 101/201 and positions 2 to 5 hold zeros; with 12 skill slots sent, the last two are dropped.
    for (const Case& c : {Case{false, 0, 6}, Case{false, 2, 6}, Case{true, 3, 10}, Case{true, 12, 10}}) {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> slots;
        for (std::size_t i = 0; i < c.sent; ++i)
            slots.emplace_back(100 + i, 200 + static_cast<std::uint32_t>(i));
        const auto record = PresetRecord(3, slots);
        c.skill ? ch.SetSkillPresetInfo(record) : ch.SetEquipPresetInfo(record);
        const auto preset = c.skill ? ch.GetSkillPreset(3) : ch.GetEquipPreset(3);
        ASSERT_NE(preset, nullptr);
        ASSERT_EQ(preset->m_entries.size(), c.entries) << c.sent;
        for (std::size_t i = 0; i < c.entries; ++i) {
            const bool sent = i < c.sent;
            EXPECT_EQ(preset->m_entries[i]->m_uid, sent ? 100 + i : 0u) << c.sent << " " << i;
            EXPECT_EQ(preset->m_entries[i]->m_code, sent ? 200 + static_cast<std::int32_t>(i) : 0);
        }
    }
}

TEST_F(CharacterPresetsTest, EquippedQueriesGoThroughTheCurrentPreset) {
    VxItemData& sword = ItemRow(100, "sword", VxItemKind::WEAPON);
    sword.EquipSlot = VxEquipSlot::WEAPON;
    VxItemData& ring = ItemRow(101, "ring", VxItemKind::ACCESSORY);
    ring.EquipSlot = VxEquipSlot::ACCESSORY;
    auto link = std::make_shared<VxItemOptionLinkData>();
    // Sword and ring share one set name, so the count of 1 further down can come only from the
    // equipped sword and not from the ring that is merely owned.
    link->SetName = "dragon";
    dm().ItemTables().m_itemOptionLinkTable.TryAdd(100, link);
    dm().ItemTables().m_itemOptionLinkTable.TryAdd(101, link);
    Own(ch, 1, 100, 1);
    Own(ch, 2, 101, 1);
    // Preset 2 is selected before it exists. The queries must then answer null, false or an empty
    // list, although preset 1 is there and holds the ring.
    ch.m_selectedEquipPreset = 2;
    ch.SetEquipPresetInfo(PresetRecord(1, {{2, 101}}));
    EXPECT_EQ(ch.GetCurrentEquipPreset(), nullptr);
    EXPECT_EQ(ch.GetEquippedItem(VxEquipSlot::WEAPON), nullptr);
    EXPECT_FALSE(ch.IsSlotEquipped(VxEquipSlot::WEAPON));
    std::vector<std::int32_t> codes;
    ch.GetEquippedCodes(codes);
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(ch.IsInAnyEquipPreset(2));  // any preset counts

    ch.SetEquipPresetInfo(PresetRecord(2, {{1, 100}, {0, 0}, {77, 5}}));  // 77 is not owned
    EXPECT_EQ(ch.GetEquippedItem(VxEquipSlot::WEAPON), ch.GetItemByUid(1));
    // Position 2 names unique id 77, but the lookup goes on to the owned items and finds none, so
    // the slot counts as not equipped.
    EXPECT_EQ(ch.GetEquippedItem(VxEquipSlot::ACCESSORY), nullptr);
    EXPECT_TRUE(ch.IsSlotEquipped(VxEquipSlot::WEAPON));
    EXPECT_FALSE(ch.IsSlotEquipped(VxEquipSlot::ACCESSORY));
    EXPECT_TRUE(ch.IsEquippedByName("sword"));
    EXPECT_FALSE(ch.IsEquippedByName("ring"));
    EXPECT_EQ(ch.CountEquippedOptionLink("dragon"), 1);
    EXPECT_EQ(ch.CountEquippedOptionLink("tiger"), 0);
    // The list starts with a 9 to show that codes are appended and not cleared first. Six codes
    // follow, one per slot, and the slot of unique id 77 gives 0 although its record carried code
    // 5, so codes come from owned items.
    codes = {9};
    ch.GetEquippedCodes(codes);
    EXPECT_EQ(codes, (std::vector<std::int32_t>{9, 100, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(ch.IsInAnyEquipPreset(3));
}

TEST_F(CharacterPresetsTest, SelectedSkillPresetFollowsTheSettings) {
    ch.SetSkillPresetInfo(PresetRecord(1, {{5, 1}}));
    ch.SetSkillPresetInfo(PresetRecord(2, {{6, 1}}));
    SelectSkillSlot(1);
    EXPECT_EQ(ch.GetSelectedSkillPreset(), ch.GetSkillPreset(1));
    EXPECT_TRUE(ch.IsInSelectedSkillPreset(5));
    SelectSkillSlot(2);
    EXPECT_EQ(ch.GetSelectedSkillPreset(), ch.GetSkillPreset(2));
    EXPECT_EQ(ch.m_selectedSkillPreset, 2);
    EXPECT_FALSE(ch.IsInSelectedSkillPreset(5));
    // No preset has index 3. The empty-slot search reports -1 in that case, the same answer as for
    // a preset without a usable empty slot.
    SelectSkillSlot(3);
    EXPECT_EQ(ch.GetSelectedSkillPreset(), nullptr);
    EXPECT_EQ(ch.GetFirstEmptySkillSlot(), -1);
}

TEST_F(CharacterPresetsTest, FirstEmptySkillSlotIsBoundByTheUnlockedSlots) {
    SelectSkillSlot(1);
    auto expansion = [&](std::int32_t level, std::int32_t count) {
        auto row = std::make_shared<VxSlotExpansionData>();
        row->SlotLevel = level;
        row->SlotCount = count;
        dm().SlotTables().m_slotExpansionList.push_back(row);
    };
    struct Case {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> slots;
        std::int64_t recordLevel;  // 0: no record (defaults to 1)
        bool expansionRow;
        std::int32_t expected;
    };
    // The search takes the first empty position and accepts it only below the limit. In the first
    // case position 1 is empty and below 3, so the answer is 1; in the fourth, five slots are
    // filled and position 5 is not below the limit of 5, so the answer is -1.
    const Case cases[] = {
        {{{1, 1}, {0, 0}}, 0, false, 1},
        {{{1, 1}, {2, 1}, {3, 1}}, 0, false, -1},  // first empty at slot 3, limit 3
        {{{1, 1}, {2, 1}, {3, 1}}, 2, true, 3},    // limit 5 from the expansion row of level 2
        {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, 2, true, -1},
        {{{0, 0}}, 7, false, 0},  // no row for level 7: limit 3
    };
    expansion(2, 5);
    for (const Case& c : cases) {
        // Without this the slot level of the case before would stay in force and raise the limit
        // for a case that expects the default.
        ch.m_recordInfos.clear();
        if (c.recordLevel > 0) {
            VxHunterRecordInfo record;
            record.m_kind = static_cast<std::int32_t>(VxHunterRecordKind::HUNTER_SLOT_SKILL_LEVEL);
            record.m_value = c.recordLevel;
            ch.SetRecordInfo(record);
        }
        ch.SetSkillPresetInfo(PresetRecord(1, c.slots));
        EXPECT_EQ(ch.GetFirstEmptySkillSlot(), c.expected) << c.slots.size() << " " << c.recordLevel;
    }
    // A full preset of ten slots has no empty slot at all.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> full;
    for (std::uint64_t i = 1; i <= 10; ++i) full.emplace_back(i, 1);
    ch.SetSkillPresetInfo(PresetRecord(1, full));
    EXPECT_EQ(ch.GetFirstEmptySkillSlot(), -1);
}

TEST_F(CharacterPresetsTest, JackpotsNeedATier6WeaponOrAccessory) {
    ItemRow(100, "w6", VxItemKind::WEAPON, 6);
    ItemRow(101, "w5", VxItemKind::WEAPON, 5);
    ItemRow(102, "wear7", VxItemKind::WEAR, 7);
    ItemRow(103, "r7", VxItemKind::ACCESSORY, 7);
    Own(ch, 1, 100, 1);
    Own(ch, 2, 101, 1);
    Own(ch, 3, 102, 1);
    Own(ch, 4, 103, 1);
    struct Case {
        std::int32_t code;
        std::uint64_t uid;
        bool announced;
    };
    // Both conditions must hold: code 102 has tier 7 but is a WEAR, and code 101 is a weapon of
    // tier 5. Tier 7 on code 103 shows that 6 is a minimum and not an exact match. The last two
    // cases fail on a unique id that is not owned and on a code without a row.
    for (const Case& c : {Case{100, 1, true}, Case{101, 2, false}, Case{102, 3, false}, Case{103, 4, true},
                          Case{100, 99, false}, Case{555, 1, false}})
        EXPECT_EQ(VxCharacterUtil::GetJackpotItem(ch, c.code, c.uid) != nullptr, c.announced) << c.code;
    // The mute flag overrides the kind and tier rules, so the pair that qualified above now gives
    // nothing.
    ch.m_jackpotMuted = true;
    EXPECT_EQ(VxCharacterUtil::GetJackpotItem(ch, 100, 1), nullptr);
}

TEST_F(CharacterPresetsTest, EquipChangesRefreshTheLookOnlyForWornLooks) {
    ItemRow(100, "w", VxItemKind::WEAPON);
    ItemRow(101, "a", VxItemKind::WEAR);
    ItemRow(102, "c", VxItemKind::COSTUME);
    ItemRow(103, "r", VxItemKind::ACCESSORY);
    // Unique ids 1 to 4 go with codes 100 to 103, so the id in a case also picks the item kind.
    for (std::uint64_t uid = 1; uid <= 4; ++uid) Own(ch, uid, static_cast<std::uint32_t>(99 + uid), 1);
    Own(ch, 5, 4242, 1);  // no row
    // The main window's steps: WEAPON and ACCESSORY close its item popup, COSTUME refreshes its short
    // user info; every change refreshes the windows.
    int popups = 0, userInfos = 0, refreshes = 0;
    VxModelLinks& links = VxModelLinks::Installed();
    // The installed links are a shared object and the lambdas below capture local counters by
    // reference. The saved copy must be put back before the test returns, or a later call would
    // reach counters that no longer exist.
    const VxModelLinks saved = links;
    links.closeWeaponItemPopup = [&] { ++popups; };
    links.updateSimpleUserInfo = [&] { ++userInfos; };
    links.updateAllWindows = [&] { ++refreshes; };
    struct Case {
        std::uint64_t uid;
        bool look;
        int popup;
        int userInfo;
    };
    // WEAR gives neither a new look nor a window step of its own. An owned item without a row (5)
    // and an unknown unique id (99) behave the same way, yet the general refresh still runs once
    // for each of them.
    const Case cases[] = {{1, true, 1, 0}, {2, false, 0, 0}, {3, true, 0, 1},
                          {4, true, 1, 0}, {5, false, 0, 0}, {99, false, 0, 0}};
    for (const Case& c : cases) {
        popups = userInfos = refreshes = 0;
        EXPECT_EQ(VxCharacterUtil::OnEquipChanged(ch, c.uid, 0), c.look) << c.uid;
        EXPECT_EQ(popups, c.popup) << c.uid;
        EXPECT_EQ(userInfos, c.userInfo) << c.uid;
        EXPECT_EQ(refreshes, 1) << c.uid;
    }
    links = saved;
}

TEST_F(CharacterPresetsTest, SkillPresetFillsTheSkillSlotsOfOwnedSkillItems) {
    // The skill is found through the book's SkillKey. Only the fire key gets a skill row, so the
    // ice book is owned but teaches nothing.
    ItemRow(300, "fire ball book", VxItemKind::SKILL).SkillKey = "SK_FIRE_BALL";
    ItemRow(301, "ice ball book", VxItemKind::SKILL).SkillKey = "SK_ICE_BALL";
    auto skill = std::make_shared<VxSkillData>();
    dm().SkillTables().m_hunterSkillStringIdxTable.TryAdd("SK_FIRE_BALL", skill);
    Own(ch, 1, 300, 1);
    Own(ch, 2, 301, 1);  // no skill row
    SelectSkillSlot(1);
    // Position 3 repeats code 300 under a unique id that is not owned. If the code from the record
    // were used, slot 3 would be filled as well.
    ch.SetSkillPresetInfo(PresetRecord(1, {{0, 0}, {1, 300}, {2, 301}, {9, 300}}));
    VxUnitStats stats;
    VxCharacterUtil::ApplySkillPreset(ch, stats);
    EXPECT_EQ(stats.GetSkillSlot(0), nullptr);
    EXPECT_NE(stats.GetSkillSlot(1), nullptr);
    EXPECT_EQ(stats.GetSkillSlot(2), nullptr);
    EXPECT_EQ(stats.GetSkillSlot(3), nullptr);  // unique id 9 is not owned
    // Applying the same preset again to stats that already hold it must leave slot 1 filled.
    VxCharacterUtil::ApplySkillPreset(ch, stats);
    EXPECT_NE(stats.GetSkillSlot(1), nullptr);
}

}  // namespace
