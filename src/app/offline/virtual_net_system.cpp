/*
 * Plays the server's part on the client: AddVirtualPacket queues a packet, Tick counts its delay
 * down by the frame time and calls its Run, and Run changes the player's data, the windows and the
 * scene directly. The packets share the client's singletons and the current character, looked up
 * when they run; a missing window, actor or sound manager just skips that part. Data is changed
 * first, then what is derived from it or shown. The packets that end with Save put the result in
 * the preference store, where the load packet finds it.
 */
#include "app/offline/virtual_net_system.h"
#if VX_DEVELOPMENT_TOOLS
#include <algorithm>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "app/handling/handler_util.h"
#include "app/scenes/master_scene.h"
#include "combat/hunter_stats.h"
#include "core/base/scene_manager.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/forge_tables.h"
#include "data/tables/hunter_tables.h"
#include "devtools/local_system.h"
#include "devtools/test_manager.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/time.h"
#include "guide/io_system.h"
#include "guide/order_popup_system.h"
#include "guide/tutorial_system.h"
#include "managers/contents_element_manager.h"
#include "managers/level_manager.h"
#include "model/character_util.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "modes/stage_mode.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/avatar_window.h"
#include "ui/windows/contents_result_window.h"
#include "ui/windows/world_boss_window.h"

namespace {

using vx_handlers::CurrentCharacter;
using vx_handlers::MasterWindow;

constexpr const char* kLevelUpSound = "sfx_levelup_1";
constexpr const char* kEquipSound = "sfx_equip_1";
constexpr const char* kPaymentSound = "sfx_ui_payment";
constexpr int kSlotCount = 10;  // equipment slot numbers 0 to 9

void PlaySound(const char* name) {
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->PlaySoundFx(name);
}

VxHunterActor* Hunter() {
    VxActorManager* actors = VxActorManager::IfExists();
    return actors ? actors->MyActor() : nullptr;
}

// The main window's content and navigation bar, when it is open.
void RefreshMaster() {
    if (VxMasterWindow* master = MasterWindow()) {
        master->UpdateWindow();
        master->UpdateNavi();
    }
}

void RebuildHunterStats(const VxCharacterInfo& character) {
    VxHunterActor* hunter = Hunter();
    if (VxHunterStats* stats = hunter ? hunter->HunterStats() : nullptr)
        stats->CalculateStats(character, hunter);
}

VxDailyActiveInfo DailyActive(std::int32_t first, std::int32_t third, std::int32_t fifth) {
    VxDailyActiveInfo record;
    record.m_rewardKind = first;
    record.m_value = third;
    record.m_activeValue2 = fifth;
    return record;
}

VxPresetNetInfo EmptyPreset(std::uint8_t index, int entries) {
    VxPresetNetInfo record;
    record.m_value2 = index;
    record.m_slots.resize(static_cast<std::size_t>(entries));
    return record;
}

void ChangeScene(VxSceneType type) {
    if (VxSceneManager* scenes = VxSceneManager::IfExists()) scenes->ChangeScene(type);
}

// Written to the preference file at once: a client that ends without quitting keeps the result.
void Save() {
    // First the player goes into the preference store, then the store is written out; the other
    // way round the file would lack this change.
    if (VxIOSystem* io = VxIOSystem::Instance()) io->Save();
    engine::Prefs::Save();
}

}  // namespace

// A null packet is left out here because Tick uses its entries without a check.
void VxVirtualNetSystem::AddVirtualPacket(std::shared_ptr<VxVirtualPacket> packet) {
    if (packet) m_pending.push_back(std::move(packet));
}

void VxVirtualNetSystem::Tick() {
    const float dt = engine::Time::deltaTime();
    // By index: a Run may queue more packets, which this pass then looks at too.
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        // A copy of the pointer, not a reference: Run may queue a packet, which can move the
        // vector's storage while this one is still in use.
        const std::shared_ptr<VxVirtualPacket> packet = m_pending[i];
        packet->m_delay -= dt;
        // A packet with a delay of 1.0 at steps of 0.5 has 0.5 left after the first tick and runs
        // on the second, when it reaches 0. A delay of 0 runs on the first tick that sees it, even
        // if it was queued during that tick.
        if (packet->m_delay > 0) continue;
        packet->Run();
        m_ran.push_back(packet);
    }
    // Removal waits until the pass is over, since erasing inside the loop would shift the indexes.
    // Packets are matched by pointer, and those still waiting keep their order.
    std::erase_if(m_pending,
                  [this](const auto& p) { return std::find(m_ran.begin(), m_ran.end(), p) != m_ran.end(); });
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

// Serves both directions: equipping writes the item's id and code into the slot its table row
// names, and unequipping writes zeros into that same slot. Without the item, its table row or the
// preset, nothing is changed or saved.
void VxVirtualEquipPacket::Apply(bool equip) const {
    VxCharacterInfo* character = CurrentCharacter();
    const auto item = character ? character->GetItemByUid(m_itemUid) : nullptr;
    const auto preset = character ? character->GetEquipPreset(m_preset) : nullptr;
    if (!item || !item->m_data || !preset) return;  // nothing to put in a slot
    preset->SetEntry(item->m_data->EquipSlot, equip ? item->m_uniqueId : 0, equip ? item->m_code : 0);
    VxCharacterUtil::OnEquipChanged(*character, m_itemUid, m_preset);
    Save();
}

// Draws m_count weapons, repeats allowed, from a pool of the first weapons met in the item table,
// adds each to the character and lists it in the game info, then hands the draw to the main scene.
// A missing character, table or game info, or an empty pool, ends it before anything is granted.
void VxVirtualGamblePacket::Run() {
    VxCharacterInfo* character = CurrentCharacter();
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
            // A weapon already owned only grows in amount: 4 becomes 5. The lookup is made again
            // for each draw, so a code added earlier in the same request is found as owned the
            // second time.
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
// Builds a level 1 player with id 1 for both account and character, adds it to the player's list
// and saves it. Without VxMy or the data tables nothing is made or saved, and the load queued
// behind it finds no new save.
void VxVirtualCreatePlayerPacket::Run() {
    VxMy* my = VxMy::Instance();
    const VxDataManager* data = VxDataManager::Instance();
    if (!my || !data) return;
    my->m_myInfo.m_accountId = 1;
    my->m_myInfo.m_selectedCharacterId = 1;
    auto character = std::make_shared<VxCharacterInfo>();
    character->m_characterId = 1;
    character->m_nickname = m_nickname;
    character->m_hunterDataId = m_hunterKind;
    character->SetLevel(1);
    for (int slot = 0; slot < kSlotCount; ++slot)
        character->GetOrAddPassiveLevel(slot)->SetValue(std::int64_t{1});
    character->GetOrAddPassiveLevel(0)->SetValue(VxVirtualCreatePlayerPacket::START_ATTACK_TRAINING);
    character->GetOrAddPassiveLevel(1)->SetValue(VxVirtualCreatePlayerPacket::START_HP_TRAINING);

    // Hunter row 1's three starting items, worn in entries 0, 4 and 5 of equipment preset 1.
    VxPresetNetInfo equip = EmptyPreset(1, VxSlotPreset::EQUIP_SLOT_COUNT);
    // Names and entries go together by position: the default weapon fills entry 0, the second item
    // entry 4, the third entry 5. A name without a table row leaves its own entry empty and the
    // others unaffected.
    if (const VxHunterData* hunter = data->GetHunterData(1)) {
        const std::string* names[] = {&hunter->defaultWeapon, &hunter->defaultItem2, &hunter->defaultItem3};
        constexpr std::size_t kEntries[] = {0, 4, 5};
        for (std::size_t k = 0; k < 3; ++k) {
            const VxItemData* row = data->GetItemDataByString(*names[k]);
            if (!row) continue;  // a starting item the tables do not hold
            const VxItemNetInfo record =
                VxTestManager::GenerateTestItem(static_cast<std::uint32_t>(row->Code), 0, 0, false, 1.0);
            character->AddItemInfo(record);
            equip.m_slots[kEntries[k]].m_firstId = record.m_key.m_uniqueId;
            equip.m_slots[kEntries[k]].m_value2 = record.m_key.m_itemCode;
        }
    }
    character->SetEquipPresetInfo(equip);
    character->m_selectedEquipPreset = 1;
    character->m_recordPresetIndex = 1;
    for (std::uint8_t index = 1; index <= 3; ++index)
        character->SetSkillPresetInfo(EmptyPreset(index, VxSlotPreset::SKILL_SLOT_COUNT));
    for (const std::int32_t first : {2, 3, 5}) my->m_myInfo.SetDailyActiveInfo(DailyActive(first, 0, 0));
    my->m_myInfo.m_characterInfos.push_back(character);
    for (const char* goods : {VxMy::GOODS_CP, VxMy::GOODS_DIAMOND, VxMy::GOODS_GOLD, "경험치"}) {
        std::string error;
        if (const auto record = VxTestManager::GenerateTestItem(goods, 1, 0, false, 0.0, error))
            character->AddItemInfo(*record);
        else
            engine::Log::Warning("offline player: " + error);
    }
    my->m_myInfo.SetDailyActiveInfo(DailyActive(2, 0, 1));
    if (VxTutorialSystem* tutorial = VxTutorialSystem::Instance()) tutorial->SetTutorialInfo(1, 0);
    // Comes last so that the save holds the whole player, which the load packet queued behind this
    // one reads back.
    Save();
}

// Grants the presents of one day's row and updates the daily record. A day without a row grants
// nothing, but the record, the tutorial, the windows and the save are still brought up to date.
void VxVirtualEventWeekRewardPacket::Run() {
    const VxDataManager* data = VxDataManager::Instance();
    const VxEventDayRewardData* row = data ? data->GetEventWeekData(m_day) : nullptr;
    if (row) {
        VxLocalSystem::UpdateItems(std::span<const VxPresentItem>(row->m_presents));
        if (VxOrderPopupSystem* popups = VxOrderPopupSystem::Instance())
            for (const VxGainedItemInfo& gained :
                 VxLocalSystem::GenerateL2GetItems(std::span<const VxPresentItem>(row->m_presents)))
                popups->AddItemInfo(gained.m_itemCode, static_cast<double>(gained.m_amount));
    }
    if (VxMy* my = VxMy::Instance()) my->m_myInfo.SetDailyActiveInfo(DailyActive(2, 1, 0));
    if (VxTutorialSystem* tutorial = VxTutorialSystem::Instance()) tutorial->SetTutorialInfo(0, 0);
    if (VxMasterWindow* master = MasterWindow()) master->UpdateTutorial();
    if (VxGui* gui = VxGui::IfExists()) gui->UpdateAllWindow();
    Save();
}

// Settles a stage run. On a win the drops collected in the game info go to the character and the
// level follows from the new experience; win or lose, the stage mode is then moved on, the drops
// are cleared and the player is saved.
void VxVirtualStageRewardPacket::Run() {
    VxGameModeManager* modes = VxGameModeManager::IfExists();
    VxStageMode* stage = modes ? modes->StageMode() : nullptr;
    VxGameInfo* game = VxGameInfo::Instance();
    VxCharacterInfo* character = CurrentCharacter();
    // Both results grant the drops, but only VICTORY raises the highest stage and leads to
    // TRANSITION. With a top stage of 7, winning stage 8 makes it 8, while winning stage 5 leaves
    // it at 7.
    const bool granted = m_result == VxBattleResult::VICTORY || m_result == VxBattleResult::CLEAR;
    if (granted && character && game) {
        game->ClearAdventureRewardItem();
        for (int i = 0; i < game->DropInfoCount(); ++i) {
            const VxDropInfo* drop = game->GetDropItemInfoByOrder(i);
            if (!drop || !drop->m_data) continue;
            const auto owned = character->GetItemByCode(drop->m_data->Code);
            // Experience goes to the character's total and needs no owned item. It is tested first
            // so that an owned experience item does not take the amount instead.
            if (VxItemData::IsExpCode(drop->m_data->Code)) {
                character->m_exp += drop->m_amount;
            } else if (owned) {
                owned->SetAmount(owned->GetConfirmedAmount() + drop->m_amount);
            } else {
                continue;  // a drop of an item not owned has no item to add to
            }
            // The run's reward list, as the server's leave answer lists what it granted.
            VxGainedItemInfo gained;
            gained.m_uniqueId = owned ? owned->m_uniqueId : 0;
            gained.m_itemCode = drop->m_data->Code;
            gained.m_amount = static_cast<std::int64_t>(drop->m_amount);
            game->AddAdventureRewardItem(gained);
        }
        // A boss won: its stage is the highest reached, so the next boss call goes one further.
        if (m_result == VxBattleResult::VICTORY)
            character->m_dungeonInfo.m_topStage =
                std::max(character->m_dungeonInfo.m_topStage, character->m_dungeonInfo.m_stage);
        const std::int32_t oldLevel = character->GetLevel();
        // Worked out after all drops are added, so a run worth several levels raises them in one
        // step and shows one message.
        const std::int32_t level = VxLevelManager::GetLevelByTotalExp(oldLevel, character->m_exp);
        if (level > oldLevel) {
            character->SetLevel(level);
            PlaySound(kLevelUpSound);
            if (VxGui* gui = VxGui::IfExists()) gui->ShowLevelupMsg(level);
        }
        RefreshMaster();
    }
    if (stage)
        stage->SetNextState(m_result == VxBattleResult::VICTORY ? VxGameModeState::TRANSITION
                                                                : VxGameModeState::TRANSITION_FAIL);
    // Has to follow the loop above, which reads these drops. Clearing them after a loss as well
    // keeps them from being granted by the next win.
    if (game) game->ClearDropInfo();
    Save();
}

void VxVirtualItemLevelPacket::Run() {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    // Sets the level rather than adding to it, and makes the slot if the character lacks it. The
    // stats are rebuilt afterwards because they are worked out from the character's data.
    character->GetOrAddPassiveLevel(m_slot)->SetValue(m_level);
    RebuildHunterStats(*character);
    RefreshMaster();
    Save();
}

// The common ending of the skill clear and skill slot packets, called once the preset is changed.
// Neither gets here when its input is refused, so a refused request plays no sound and saves
// nothing.
void VxVirtualSkillClearPacket::Finish() {
    if (VxNet* net = VxNet::IfExists()) net->RECV_UPDATE_HUNTER_STAT();
    PlaySound(kEquipSound);
    if (VxMasterWindow* master = MasterWindow()) {
        master->UpdateMainSkillSlot();
        master->UpdateSkillSlot();
    }
    Save();
}

void VxVirtualSkillClearPacket::Run() {
    VxCharacterInfo* character = CurrentCharacter();
    const auto preset = character ? character->GetSkillPreset(m_preset) : nullptr;
    if (!preset) return;
    const int position = preset->GetIndexOfUid(m_itemUid);
    // The index is 0 also for an item the preset does not hold: that item leaves nothing to clear.
    const auto& entries = preset->m_entries;
    const std::size_t at = static_cast<std::size_t>(position);
    // Suppose entry 0 holds uid 55 and the request names 70, which the preset lacks. The index
    // comes back as 0, the ids differ, and entry 0 keeps its skill.
    if (position < 0 || at >= entries.size() || !entries[at] || entries[at]->m_uid != m_itemUid) return;
    preset->ClearEntry(position);
    VxHunterActor* hunter = Hunter();
    if (VxUnitStats* stats = hunter ? hunter->Stats() : nullptr) stats->RemoveSkillSlot(position);
    Finish();
}

void VxVirtualSkillSlotPacket::Run() {
    VxCharacterInfo* character = CurrentCharacter();
    const auto item = character ? character->GetItemByUid(m_itemUid) : nullptr;
    const auto preset = character ? character->GetSelectedSkillPreset() : nullptr;
    // Slots run from 0 to one below the number of entries. With 6 entries, both -1 and 6 are
    // refused before they can index the vector.
    if (!item || !preset || m_slot < 0 || m_slot >= static_cast<std::int16_t>(preset->m_entries.size()))
        return;
    if (const auto& entry = preset->m_entries[static_cast<std::size_t>(m_slot)]) {
        entry->m_uid = item->m_uniqueId;
        entry->m_code = item->m_code;
    }
    VxHunterActor* hunter = Hunter();
    VxUnitStats* stats = hunter ? hunter->Stats() : nullptr;
    const VxDataManager* data = VxDataManager::Instance();
    if (stats && data && item->m_data)
        if (const VxSkillData* skill = data->GetHunterSkillDataByStringIdx(item->m_data->SkillKey))
            stats->SetSkillSlot(m_slot, skill, item, false);
    Finish();
}
void VxVirtualWorldBossInfoPacket::Run() {
    VxGui* gui = VxGui::IfExists();
    if (m_kind != VxDungeonType::WORLD_BOSS || !gui) return;
    if (VxWorldBossWindow* open = gui->WorldBossWindow())
        open->UpdateWindow();
    else
        gui->CreateWorldBossWindow();
}

void VxVirtualEnterWorldBossPacket::Run() {
    VxCharacterInfo* character = CurrentCharacter();
    switch (m_kind) {
        case VxDungeonType::STAGE:
            // The entry id is stored before the scene changes, so that the new scene can read
            // which stage to run.
            if (character) character->m_dungeonInfo.m_stage = m_entryId;
            ChangeScene(VxSceneType::MASTER);
            break;
        case VxDungeonType::GATEWAY:
            if (character) character->m_dungeonInfo.m_gatewayStage = m_entryId;
            ChangeScene(VxSceneType::GATEWAY);
            break;
        case VxDungeonType::WORLD_BOSS:
            ChangeScene(VxSceneType::WOLRD_BOSS);
            break;
        default:
            break;
    }
}

// A world boss shows only win or lose. A won gateway also raises the promotion level and grants
// that level's rewards before the result window opens.
void VxVirtualDungeonResultPacket::Run() {
    VxGui* gui = VxGui::IfExists();
    const auto showResult = [gui](bool success) {
        if (!gui) return;
        gui->CreateContentsResultWindow();
        if (VxContentsResultWindow* result = gui->ContentsResultWindow()) result->SetResultText(success);
    };
    const bool victory = m_result == VxBattleResult::VICTORY;
    if (m_kind == VxDungeonType::WORLD_BOSS) {
        showResult(victory);
    } else if (m_kind == VxDungeonType::GATEWAY && !victory) {
        showResult(false);
    } else if (m_kind == VxDungeonType::GATEWAY) {
        VxCharacterInfo* character = CurrentCharacter();
        const VxDataManager* data = VxDataManager::Instance();
        if (character && data) {
            // Raised first, so the rewards are those of the level just reached: from 2 it goes to
            // 3, and row 3 is granted. Without such a row the level still rises and success is
            // shown.
            ++character->m_promotionLevel;
            const VxDungeonGatewayData* row =
                data->GetDungeonGatewayData(static_cast<std::uint32_t>(character->m_promotionLevel));
            if (row) {
                VxLocalSystem::UpdateItems(std::span<const VxRewardItem>(row->rewards));
                if (VxContentsElementManager* contents = VxContentsElementManager::Instance())
                    contents->SetGetItems(
                        VxLocalSystem::GenerateL2GetItems(std::span<const VxRewardItem>(row->rewards)));
            }
        }
        showResult(true);
    }
    if (gui) gui->UpdateAllWindow();
}

void VxVirtualShopBuyPacket::Run() {
    // Only these two kinds deliver an item. A purchase of another kind, an unknown product or an
    // item that could not be made still ends with the payment sound and the save.
    if (m_shopKind == COSTUME_SHOP || m_shopKind == AVATAR_SHOP) {
        VxCharacterInfo* character = CurrentCharacter();
        const VxDataManager* data = VxDataManager::Instance();
        const VxShopCostumeData* row =
            data ? data->GetShopCostumeDataByIdx(static_cast<std::int32_t>(m_productIdx)) : nullptr;
        std::string error;
        if (character && row) {
            if (const auto record =
                    VxTestManager::GenerateTestItem(row->m_itemName, 0, 0, false, 1.0, error)) {
                character->AddItemInfo(*record);
                RebuildHunterStats(*character);
                if (VxMasterWindow* master = MasterWindow()) master->UpdateWindow();
                if (m_shopKind == AVATAR_SHOP)
                    if (VxGui* gui = VxGui::IfExists())
                        if (VxAvatarWindow* avatar = gui->AvatarWindow()) avatar->UpdateWindow();
            } else {
                engine::Log::Warning("offline shop: " + error);
            }
        }
    }
    PlaySound(kPaymentSound);
    Save();
}
#endif
