// The equipment tab against the test peer in the running stage: the hunter equips a katana from its
// item popup, enchants it by the popup's steps, mixes five copies into the next katana and equips
// that; the equip puts the katana in the hunter's hand, and the enchant and the mix raise its attack.
#include <gtest/gtest.h>

#include <memory>

#include "../../support/equipment_peer.h"
#include "../../support/item_peer.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "client_flow_fixture.h"
#include "combat/unit_stats.h"
#include "data/reader/data_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "net/client/transaction_queue.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"

namespace vxflow {
namespace {

class EquipmentFlowTest : public StandbyToMasterTest {
protected:
    static constexpr std::uint64_t kKatanaUid = 70001;
    static constexpr std::uint64_t kStoneUid = 70002;
    static constexpr std::uint64_t kMixedUid = 50001;     // the peer's first new item
    static constexpr std::uint32_t kKatana = 1001;        // the common katana
    static constexpr std::uint32_t kBetterKatana = 1002;  // its recipe: five common katanas
    static constexpr std::uint32_t kStone = 7;            // the enchant stone

    EquipmentFlowTest() {
        VxEquipmentScriptOptions equipment;
        equipment.hunterId = kHeldHunter;
        equipment.items = {{kKatanaUid, {kKatana, 0}}, {kMixedUid, {kBetterKatana, 0}}};
        m_hostPart = [equipment](VxTestPeer::Script next) {
            return VxEquipmentScript(equipment, std::move(next));
        };
    }
    static VxItemScriptOptions Items() {
        VxItemScriptOptions items;
        items.items = {VxTestItem(kKatanaUid, kKatana, 6), VxTestItem(kStoneUid, kStone, 1000)};
        items.enchantMaterialCode = kStone;
        items.enchantCost = 1;
        items.nextUniqueId = kMixedUid;
        return items;
    }
    static VxMasterWindow* Master() {
        return VxGui::Instance() ? VxGui::Instance()->MasterWindow() : nullptr;
    }
    static double Attack() {
        VxActorManager* actors = VxActorManager::IfExists();
        VxHunterActor* hunter = actors ? actors->MyActor() : nullptr;
        return hunter && hunter->Stats() ? hunter->Stats()->GetAttackDamage() : -1.0;
    }
    static const VxItemData* Row(std::uint32_t code) {
        return VxDataManager::Instance()->GetItemData(static_cast<std::int32_t>(code));
    }
    static float Range() {
        VxActorManager* actors = VxActorManager::IfExists();
        VxHunterActor* hunter = actors ? actors->MyActor() : nullptr;
        return hunter && hunter->Stats() ? hunter->Stats()->GetAttackRange() : -1.0f;
    }
    // The server pushes the preset before it answers the mount, whose answer applies the weapon: the
    // equip is done once both are in.
    static bool EquipAnswered(std::uint64_t uid) {
        return Equipped(uid) && VxTransactionQueue::Instance().Count() == 0;
    }
    static bool Equipped(std::uint64_t uid) {
        VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
        const auto item = character ? character->GetEquippedItem(VxEquipSlot::WEAPON) : nullptr;
        return item && item->m_uniqueId == uid;
    }
};

TEST_F(EquipmentFlowTest, AnItemEnchantedMixedAndEquippedChangesTheHuntersAttackInTheStage) {
    ASSERT_NO_FATAL_FAILURE(LogInToStandby({}, Items()));
    ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER); }));
    ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_READY); }));
    ASSERT_TRUE(Pump([] { return Master() != nullptr && Attack() > 0; }));
    VxMasterWindow* master = Master();
    master->OpenMenu(VxMenuCategory::MENU_EQUIPMENT, false);
    const double bare = Attack();

    // Equip from the popup.
    master->SetVisibleItempPopup(Row(kKatana));
    master->OnClickEquipItem();
    ASSERT_TRUE(Pump([] { return EquipAnswered(kKatanaUid); })) << "the equip answer never came";
    const double armed = Attack();
    EXPECT_GE(armed, bare);
    EXPECT_FLOAT_EQ(Range(), Row(kKatana)->AttackRange) << "the katana in the hand";

    // Three enchant steps, one request, confirmed by the server's push.
    master->SetVisibleItempPopup(Row(kKatana));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(master->StepEnchant());
    master->SendEnchant();
    const auto katana = VxMy::Instance()->CharacterInfo()->GetItemByUid(kKatanaUid);
    ASSERT_NE(katana, nullptr);
    ASSERT_TRUE(Pump([] { return !VxGameInfo::Instance()->m_pendingEnchant.IsPending(); }));
    const auto sent = HostBody<VxPkt_C2HS_ITEM_ENCHANT>(VxHostMsgId::C2HS_ITEM_ENCHANT);
    EXPECT_EQ(sent.m_count, 3);
    EXPECT_EQ(katana->m_growthCount.GetConfirmed(), 3);
    const double enchanted = Attack();
    EXPECT_GT(enchanted, armed);

    // Five copies make one better katana, which is then equipped.
    master->SetItemPopupMode(VxItemPopupMode::MIX);
    master->SetVisibleItempPopup(Row(kKatana));
    ASSERT_EQ(master->MixCount(), 1) << "six copies over five";
    master->OnClickMix();
    VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
    ASSERT_TRUE(Pump([character] { return character->GetItemByUid(kMixedUid) != nullptr; }))
        << "no mix answer";
    EXPECT_EQ(HostBody<VxPkt_C2HS_ITEM_COMBINATION>(VxHostMsgId::C2HS_ITEM_COMBINATION).m_itemCode,
              kBetterKatana);
    master->SetItemPopupMode(VxItemPopupMode::ENCHANT);
    master->SetVisibleItempPopup(Row(kBetterKatana));
    master->OnClickEquipItem();
    ASSERT_TRUE(Pump([] { return EquipAnswered(kMixedUid); }));
    EXPECT_GT(Attack(), enchanted) << "the better katana and its possession options";
    EXPECT_FALSE(master->IsVisibleItemPopup()) << "an equip closes the popup";
}

}  // namespace
}  // namespace vxflow
