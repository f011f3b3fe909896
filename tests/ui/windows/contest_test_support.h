#pragma once
// What the competition window tests share: a new character selected as the current one, and an
// equipment preset that gives the player's icon its ring and face.
#include <cstdint>
#include <memory>
#include <string>

#include "core/util/util.h"
#include "engine/object.h"
#include "engine/ui/sprite.h"
#include "guide/required_system.h"
#include "model/character_info.h"
#include "model/my.h"
#include "model/slot_preset.h"
#include "ui/windows/user_icon.h"

namespace vx_test {

inline VxCharacterInfo* SelectNewCharacter(std::uint64_t id) {
    VxMy* my = VxMy::Instance();
    my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
    VxCharacterInfo* character = my->m_myInfo.m_characterInfos.back().get();
    character->m_characterId = id;
    my->m_myInfo.m_selectedCharacterId = id;
    return character;
}

// True when the new-mark under that object (at any depth, shown or not found) is shown.
inline bool NewMarkShown(engine::GameObject* under) {
    engine::GameObject* mark = under ? VxUtil::FindChild(under, VxRequiredSystem::MARK_NAME, true) : nullptr;
    return mark && mark->activeSelf();
}

// The sprites of the user icon inside a line as "ring face"; "no icon" without one.
inline std::string IconLooks(const engine::GameObject* line) {
    const auto* icon = line ? line->GetComponentInChildren<VxUserSpriteIcon>(true) : nullptr;
    if (!icon || !icon->m_sprIconRing.get() || !icon->m_sprIcon.get()) return "no icon";
    return icon->m_sprIconRing->spriteName + " " + icon->m_sprIcon->spriteName;
}

// The character's current equipment preset with the ring and face item codes at their icon entries.
inline void WearIconPreset(VxCharacterInfo& character, std::int32_t ring, std::int32_t face) {
    auto preset = std::make_shared<VxSlotPreset>();
    preset->m_index = character.m_selectedEquipPreset;
    for (std::int32_t code : {0, 0, 0, 0, ring, face}) {
        auto entry = std::make_shared<VxSlotEntry>();
        entry->m_slot = static_cast<std::int32_t>(preset->m_entries.size());
        entry->m_code = code;
        preset->m_entries.push_back(entry);
    }
    character.m_equipPresets.push_back(preset);
}

}  // namespace vx_test
