#pragma once
// The main window's tests: the window manager on the game's content with a current character that
// holds gold, and the main window opened from its real template.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "../windows/window_test_support.h"
#include "data/reader/constants.h"
#include "data/tables/item_tables.h"
#include "data/tables/shop_tables.h"
#include "guide/order_popup_system.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "presentation/sound_manager.h"
#include "ui/main/master_window.h"

namespace vx_test {

class MasterWindowTest : public WindowTest {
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
        gold = Own(Row(VxGameConstants::GOLD_CODE, "골드"), 100);
        m_savedSimpleMessage = VxOrderPopupSystem::Links().addSimpleMessage;
        VxOrderPopupSystem::Links().addSimpleMessage = [this](const std::string& caption,
                                                              const std::string& text, bool) {
            simpleMessages.push_back(caption + "|" + text);
        };
        gui->CreateMasterWindow();
        master = gui->MasterWindow();
        ASSERT_NE(master, nullptr);
    }
    void TearDown() override {
        VxOrderPopupSystem::Links().addSimpleMessage = m_savedSimpleMessage;
        WindowTest::TearDown();
    }
    const VxItemData* Row(std::int32_t code, const std::string& name, const std::string& icon = "") {
        VxItemData* row = vx_test::AddItemRow(*dm, code, name);
        row->IconName = icon;
        return row;
    }
    // A product of the shop's costume page: one of the named item for `cost` of the item `costKind`.
    void AddCostumeProduct(std::int32_t idx, const std::string& item, const std::string& costKind,
                           std::int32_t cost) {
        auto product = std::make_shared<VxShopData>();
        product->m_idx = idx;
        product->m_category = VxShopCategory::COSTUME;
        product->m_costKind = costKind;
        product->m_costAmount = cost;
        VxShopPrice goods;
        goods.m_itemName = item;
        goods.m_amount = 1;
        product->m_goods = {goods};
        dm->ShopTables().m_shopDataTable_New.GetOrAdd(VxShopCategory::COSTUME).push_back(product);
    }
    std::shared_ptr<VxItemInfo> Own(const VxItemData* row, double amount, std::uint64_t uid = 0) {
        return vx_test::OwnItem(*character, row, amount, uid);
    }
    engine::GameObject* Find(const char* name) const {
        engine::GameObject* obj = VxUtil::FindChild(&master->gameObject(), name, true);
        EXPECT_NE(obj, nullptr) << name;
        return obj;
    }
    bool Shown(const char* name) const {
        const engine::GameObject* obj = Find(name);
        return obj && obj->activeSelf();
    }
    std::string Text(const char* name) const { return Label(&master->gameObject(), name); }
    // Two ticks of the game's clock for the sounds, after which a sound played before may play again.
    static void TickSounds() {
        if (VxSoundManager* manager = VxSoundManager::Instance())
            for (int tick = 0; tick < 2; ++tick) manager->Tick();
    }
    // The effect sounds of that name started in the current tick of the sounds.
    static std::size_t SoundsStarted(const char* name) {
        const VxSoundManager* manager = VxSoundManager::IfExists();
        std::size_t started = 0;
        for (const VxSound* sound : engine::FindObjectsOfType<VxSound>())
            if (manager && sound->m_name == name && sound->m_tick == manager->TickCount() &&
                sound->m_source && sound->m_source->isPlaying())
                ++started;
        return started;
    }
    // A touch on the named control as the player makes it, after a frame that takes away the windows
    // closed before it; fails when the control cannot be hit there.
    void TouchNamed(const char* name) {
        Step();
        const engine::test::UiResult touched = Click(name);
        EXPECT_TRUE(touched.ok()) << touched;
    }

    VxDataManager* dm = nullptr;
    VxCharacterInfo* character = nullptr;
    std::shared_ptr<VxItemInfo> gold;
    VxMasterWindow* master = nullptr;
    // The order popup's simple messages, as "caption|text".
    std::vector<std::string> simpleMessages;

private:
    std::function<void(const std::string&, const std::string&, bool)> m_savedSimpleMessage;
};

}  // namespace vx_test
