#pragma once
// What the competition window tests share: a new character selected as the current one.
#include <cstdint>
#include <memory>

#include "model/character_info.h"
#include "model/my.h"

namespace vx_test {

inline VxCharacterInfo* SelectNewCharacter(std::uint64_t id) {
    VxMy* my = VxMy::Instance();
    my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
    VxCharacterInfo* character = my->m_myInfo.m_characterInfos.back().get();
    character->m_characterId = id;
    my->m_myInfo.m_selectedCharacterId = id;
    return character;
}

}  // namespace vx_test
