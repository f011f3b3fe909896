#pragma once
// The window tests that read the player model: the window manager's fixture with a current character
// (id 1, selected) and the data manager at hand.
#include <gtest/gtest.h>

#include <memory>

#include "../../model/item_rows.h"
#include "model/character_info.h"
#include "model/my.h"
#include "window_test_support.h"

namespace vx_test {

class CharacterWindowTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        dm = VxDataManager::Instance();
        VxMy* my = VxMy::Instance();
        ASSERT_TRUE(dm && my);
        my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        character = my->m_myInfo.m_characterInfos.back().get();
        character->m_characterId = 1;
        my->m_myInfo.m_selectedCharacterId = 1;
    }

    VxDataManager* dm = nullptr;
    VxCharacterInfo* character = nullptr;
};

}  // namespace vx_test
