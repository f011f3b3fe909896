#include "app/offline/virtual_net_system.h"
#if VX_DEVELOPMENT_TOOLS
#include <algorithm>

#include "app/core/scene_manager.h"
#include "app/scenes/master_scene.h"
#include "data/reader/data_manager.h"
#include "engine/random.h"
#include "engine/time.h"
#include "guide/io_system.h"
#include "model/character_util.h"
#include "model/game_info.h"
#include "model/my.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->GetCurrentCharacter() : nullptr;
}

void ChangeScene(VxSceneType type) {
    if (VxSceneManager* scenes = VxSceneManager::Instance()) scenes->ChangeScene(type);
}

void Save() {
    if (VxIOSystem* io = VxIOSystem::Instance()) io->Save();
}

}  // namespace

void VxVirtualNetSystem::AddVirtualPacket(std::shared_ptr<VxVirtualPacket> packet) {
    if (packet) m_pending.push_back(std::move(packet));
}

void VxVirtualNetSystem::Tick() {
    const float dt = engine::Time::deltaTime();
    // By index: a Run may queue more packets, which this pass then looks at too.
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        const std::shared_ptr<VxVirtualPacket> packet = m_pending[i];
        packet->m_delay -= dt;
        if (packet->m_delay > 0) continue;
        packet->Run();
        m_ran.push_back(packet);
    }
    std::erase_if(m_pending, [this](const auto& p) { return std::find(m_ran.begin(), m_ran.end(), p) != m_ran.end(); });
    m_ran.clear();
}

void VxVirtualLoadPacket::Run() {
    VxIOSystem* io = VxIOSystem::Instance();
    ChangeScene(io && io->Load() ? VxSceneType::STANDBY : VxSceneType::CREATE);
}

void VxVirtualSelectCharacterPacket::Run() {
    if (VxMy* my = VxMy::Instance()) my->m_myInfo.m_selectedCharacterId = m_characterId;
    ChangeScene(VxSceneType::STANDBY);
}

void VxVirtualEquipPacket::Run() {
    Apply(true);
}

void VxVirtualEquipPacket::Apply(bool equip) const {
    VxCharacterInfo* character = Character();
    const auto item = character ? character->GetItemByUid(m_itemUid) : nullptr;
    const auto preset = character ? character->GetEquipPreset(m_preset) : nullptr;
    if (!item || !item->m_data || !preset) return;  // nothing to put in a slot
    preset->SetEntry(item->m_data->EquipSlot, equip ? item->m_uniqueId : 0, equip ? item->m_code : 0);
    VxCharacterUtil::OnEquipChanged(*character, m_itemUid, m_preset);
    Save();
}

void VxVirtualGamblePacket::Run() {
    VxCharacterInfo* character = Character();
    const VxDataManager* data = VxDataManager::Instance();
    VxGameInfo* game = VxGameInfo::Instance();
    if (!character || !data || !game) return;
    std::vector<std::int32_t> pool;
    for (const auto& [code, row] : data->ItemTables().m_itemDataTable) {
        if (pool.size() == WEAPON_POOL) break;
        if (row && row->Kind == VxItemKind::WEAPON) pool.push_back(row->Code);
    }
    if (pool.empty()) return;  // nothing to draw from
    engine::Random& random = s_random ? *s_random : engine::Random::Shared();
    for (std::int32_t i = 0; i < m_count; ++i) {
        const std::int32_t code = pool[static_cast<std::size_t>(random.Next(static_cast<int>(pool.size())))];
        std::uint64_t uid = static_cast<std::uint64_t>(code);
        if (const auto owned = character->GetItemByCode(code)) {
            owned->SetAmount(owned->GetConfirmedAmount() + 1);
            uid = owned->m_uniqueId;
        } else {
            VxItemNetInfo record;
            const VxItemData* row = data->GetItemData(code);
            record.m_baseFlag = row ? static_cast<std::uint8_t>(row->Kind) : 0;
            record.m_key.m_flag = 0;
            record.m_key.m_uniqueId = uid;
            record.m_key.m_itemCode = static_cast<std::uint32_t>(code);
            record.m_key.m_amount = 1;
            record.m_key.m_level = 1;
            character->AddItemInfo(record);
        }
        VxGainedItemInfo gained;
        gained.m_uniqueId = uid;
        gained.m_itemCode = code;
        gained.m_amount = 1;
        game->AddGambleGetItem(gained);
    }
    VxSceneManager* scenes = VxSceneManager::IfExists();
    if (!scenes || scenes->GetCurrentSceneType() != VxSceneType::MASTER) return;
    if (auto* master = scenes->GetCurrentSceneAs<VxMasterScene>();
        master && m_kind < static_cast<std::uint32_t>(VxGambleKind::MAX))
        master->SetGambleInfo(static_cast<VxGambleKind>(m_kind), m_count);
}
#endif
