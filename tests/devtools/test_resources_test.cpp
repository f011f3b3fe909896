// The authored test resources under content/test, read by the test manager over the authored tables:
// every element's ids name rows, so each grant and option lands.
#include "devtools/test_manager.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../data/tables/tables_test_util.h"
#include "model/my.h"
#include "model/option_effect.h"

namespace fs = std::filesystem;

namespace {

// Holds one selected character with an empty equip preset, over the authored tables and a private
// copy of the test files.
class TestResourcesTest : public vxtest::TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        VxTestManager::ResetTestID();
        LoadAuthoredContent();
        // A fatal assertion inside LoadAuthoredContent returns from that function alone, so SetUp
        // has to look for it and stop by itself.
        if (HasFatalFailure()) return;
        fs::copy(fs::path(VX_SOURCE_DIR) / "content" / "test", root() / "test", fs::copy_options::recursive);
        VxMy* my = VxMy::Instance();
        my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        m_ch = my->m_myInfo.m_characterInfos.back().get();
        m_ch->m_characterId = 1;
        my->m_myInfo.m_selectedCharacterId = 1;
        m_ch->m_selectedEquipPreset = 1;
        VxPresetNetInfo preset;
        preset.m_value2 = 1;
        // Six default slots: no weapon is equipped at the start, so the one found after
        // LoadTestEquipment comes from the file.
        preset.m_slots.resize(6);
        m_ch->SetEquipPresetInfo(preset);
    }
    void TearDown() override {
        VxTestManager::ResetTestID();
        TablesFixture::TearDown();
    }
    // Points into the shared_ptr held by the player model's character list, which owns the
    // character.
    VxCharacterInfo* m_ch = nullptr;
};

TEST_F(TestResourcesTest, EveryAuthoredElementNamesARowAndLands) {
    VxTestManager& manager = *VxTestManager::Instance();
    std::string error;
    ASSERT_TRUE(manager.LoadTestInventory(error)) << error;
    const auto consumables = m_ch->GetItemsByKind(VxItemKind::CONSUMABLE);
    // A consumable whose id named no row would be missing here and bring the count below 3.
    ASSERT_EQ(consumables.size(), 3u);  // items without a row are left out of kind queries
    EXPECT_EQ(m_ch->GetItemByCode(7)->GetConfirmedAmount(), 5000);

    ASSERT_TRUE(manager.LoadTestEquipment(error)) << error;
    const auto weapon = m_ch->GetEquippedItem(VxEquipSlot::WEAPON);
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(weapon->m_data, nullptr);
    EXPECT_EQ(weapon->m_code, 1003);
    // The character started without weapons, so all three come from the file, and 1003 is the one
    // left in the slot.
    EXPECT_EQ(m_ch->GetItemsByKind(VxItemKind::WEAPON).size(), 3u);

    // Has to follow LoadTestEquipment, since the options are added to the equipped weapon.
    ASSERT_TRUE(manager.ApplyTestOption(error)) << error;
    ASSERT_EQ(weapon->m_options.size(), 3u);  // every option id has its row
    for (const auto& option : weapon->m_options) {
        ASSERT_NE(option, nullptr);
        EXPECT_NE(option->m_optionData, nullptr);
        EXPECT_EQ(option->m_values.size(), 3u);
    }
}

}  // namespace
#endif
