#pragma once
// VxCharacterUtil: operations on the current character (VxMy's CharacterInfo) that refresh the game
// after an equipment change, fill the skill bar and announce jackpot draws. The forms that take the
// character and the stat block are the steps themselves; the others find both in the running game.
//
// Decision: a skill item's hunter skill row is found by the item row's skill key (the key of the SKILL
// row the book teaches), not by the item's display name, which differs from it.
#include <cstdint>
#include <memory>

class VxCharacterInfo;
class VxItemInfo;
class VxSlotPreset;
class VxUnitStats;

class VxCharacterUtil {
public:
    static constexpr const char* EQUIP_SOUND = "sfx_equip_1";
    static constexpr std::int32_t JACKPOT_MIN_TIER = 6;

    // After an item was mounted or unmounted in the equipment preset of that index. Returns whether the
    // hunter's look is refreshed (WEAPON, ACCESSORY and COSTUME items held by the character): the own
    // hunter, when there is one, is dressed in the preset's codes, and for WEAPON and ACCESSORY the
    // main window's item popup closes, for COSTUME its short user info refreshes. Either way, also for an
    // item not held, the own hunter's stats are rebuilt from the character, the windows refreshed and the
    // equip sound played.
    static bool OnEquipChanged(std::uint64_t itemUid, std::uint8_t presetIndex);
    static bool OnEquipChanged(VxCharacterInfo& character, std::uint64_t itemUid, std::uint8_t presetIndex);

    // Rebuilds the own hunter's stat block from the character (nothing without a hunter).
    static void RecalculateHunterStats(const VxCharacterInfo& character);
    // The own hunter's HP filled to the maximum and its model's bar shown full, then the main
    // window's own HP display refreshed.
    static void RefillHunterHp();

    // Clears the block's skills, then sets one slot per entry of the selected skill preset whose code
    // has an item row and whose unique id is owned, from the hunter skill row the item row teaches.
    static void ApplySkillPreset(VxCharacterInfo& character, VxUnitStats& stats);
    // The same with a given preset (none: the skills are only cleared).
    static void ApplySkillPreset(const VxCharacterInfo& character, VxUnitStats& stats,
                                 const VxSlotPreset* preset);
    // The same on the current character and the own hunter's stat block; nothing without either.
    static void ApplySkillPreset();

    // The owned item a drawn item's jackpot announces: a WEAPON or ACCESSORY row of tier above 5,
    // unless the character mutes jackpots; null when nothing is announced.
    static std::shared_ptr<VxItemInfo> GetJackpotItem(const VxCharacterInfo& character, std::int32_t itemCode,
                                                      std::uint64_t itemUid);
    // GetJackpotItem on the current character, sent as a chat jackpot message on channel 0; the item
    // sent, or null.
    static std::shared_ptr<VxItemInfo> AnnounceJackpot(std::int32_t itemCode, std::uint64_t itemUid);
};
