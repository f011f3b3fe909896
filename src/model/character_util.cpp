/*
 * Carries changes in a character's equipment and skill presets over to the running game: the
 * hunter's look and stats, the windows and the sound. Data flows from VxCharacterInfo into the
 * hunter's actor and stats, with the data tables turning item codes into skills, while windows are
 * reached through the callbacks in VxModelLinks. Actor, views, sound and callbacks are tested
 * before use, so a call does the steps that are possible and skips the others. The overloads that
 * take a character do the work; their counterparts without one look up the current character
 * first.
 */
#include "model/character_util.h"

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/hunter_stats.h"
#include "combat/unit_stats.h"
#include "data/reader/data_manager.h"
#include "model/character_info.h"
#include "model/model_links.h"
#include "model/my.h"
#include "presentation/hud_mgr.h"
#include "presentation/model.h"
#include "presentation/rtt_view_system.h"
#include "presentation/sound_manager.h"

namespace {

VxCharacterInfo* Current() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

// The own hunter of a running actor manager; never creates the manager.
VxHunterActor* MyHunter() {
    return VxActorManager::Exists() ? VxActorManager::Instance()->MyActor() : nullptr;
}

}  // namespace

// False means either that there is no current character or that the item's kind called for no new
// look.
bool VxCharacterUtil::OnEquipChanged(std::uint64_t itemUid, std::uint8_t presetIndex) {
    VxCharacterInfo* character = Current();
    return character && OnEquipChanged(*character, itemUid, presetIndex);
}

bool VxCharacterUtil::OnEquipChanged(VxCharacterInfo& character, std::uint64_t itemUid,
                                     std::uint8_t presetIndex) {
    const auto preset = character.GetEquipPreset(presetIndex);
    const auto item = character.GetItemByUid(itemUid);
    bool refreshLook = false;
    bool closePopup = false;
    // An item that is not held (or has no row) skips the kind branch; the refresh below still runs.
    if (item && item->m_data) {
        // Weapons and accessories refresh the look and close the popup; a costume refreshes the
        // look and updates the simple user info instead. Other kinds, such as WEAR, do neither,
        // but the stats, window and sound steps still follow.
        const VxItemKind kind = item->m_data->Kind;
        closePopup = kind == VxItemKind::WEAPON || kind == VxItemKind::ACCESSORY;
        refreshLook = closePopup || kind == VxItemKind::COSTUME;
    }
    // Only managers that are running: the offline tools call this without windows or sound.
    const VxModelLinks& links = VxModelLinks::Installed();
    if (refreshLook) {
        VxHunterActor* hunter = MyHunter();
        if (hunter && preset) hunter->ChangeCostume(preset->GetItemCodes());
        // The character and avatar model views wear the new look too.
        if (VxRttViewSystem* views = VxRttViewSystem::IfExists()) views->UpdateParts();
        if (links.refreshCostumePreviews) links.refreshCostumePreviews();
    }
    if (closePopup && links.closeWeaponItemPopup) links.closeWeaponItemPopup();
    if (refreshLook && !closePopup && links.updateSimpleUserInfo) links.updateSimpleUserInfo();
    // Stats come before the window update, so that windows reading them show the figures for the
    // new equipment.
    RecalculateHunterStats(character);
    if (links.updateAllWindows) links.updateAllWindows();
    if (VxSoundManager::Exists()) VxSoundManager::Instance()->PlaySoundFx(EQUIP_SOUND);
    return refreshLook;
}

void VxCharacterUtil::ApplySkillPreset(VxCharacterInfo& character, VxUnitStats& stats) {
    // The temporary shared pointer lives until the call returns, so the raw pointer stays valid
    // throughout.
    ApplySkillPreset(character, stats, character.GetSelectedSkillPreset().get());
}

void VxCharacterUtil::ApplySkillPreset(const VxCharacterInfo& character, VxUnitStats& stats,
                                       const VxSlotPreset* preset) {
    // Cleared before the early return, so a null preset leaves the unit without skills rather than
    // with the old ones.
    stats.ClearSkills();
    const VxDataManager* dm = VxDataManager::Instance();
    if (!preset || !dm) return;
    for (const auto& entry : preset->m_entries) {
        if (!entry) continue;
        const VxItemData* row = dm->GetItemData(entry->m_code);
        const auto item = character.GetItemByUid(entry->m_uid);
        // A skill needs both the table row, found by code, and the held item, found by uid; an
        // entry lacking either leaves its slot cleared.
        if (!row || !item) continue;
        const VxSkillData* skill = dm->GetHunterSkillDataByStringIdx(row->SkillKey);
        if (!skill) continue;
        stats.SetSkillSlot(entry->m_slot, skill, item, false);
    }
}

void VxCharacterUtil::RecalculateHunterStats(const VxCharacterInfo& character) {
    VxHunterActor* hunter = MyHunter();
    // The dynamic_cast gives null for stats of another type, and those are left unchanged.
    if (auto* stats = hunter ? dynamic_cast<VxHunterStats*>(hunter->Stats()) : nullptr)
        stats->CalculateStats(character, hunter);
}

void VxCharacterUtil::RefillHunterHp() {
    VxHunterActor* hunter = MyHunter();
    if (VxUnitStats* stats = hunter ? hunter->Stats() : nullptr) stats->FillHp();
    if (VxModel* model = hunter ? hunter->Model() : nullptr) model->SetHpRate(VxHUDMgr::FULL_RATE);
    if (const auto& updateMyHp = VxModelLinks::Installed().updateMyHp) updateMyHp();
}

void VxCharacterUtil::ApplySkillPreset() {
    VxCharacterInfo* character = Current();
    VxHunterActor* hunter = MyHunter();
    VxUnitStats* stats = hunter ? hunter->Stats() : nullptr;
    if (character && stats) ApplySkillPreset(*character, *stats);
}

// The tier and kind checks use the table row of itemCode, while the returned item is found by
// itemUid; the result is also null when that id is not held.
std::shared_ptr<VxItemInfo> VxCharacterUtil::GetJackpotItem(const VxCharacterInfo& character,
                                                            std::int32_t itemCode, std::uint64_t itemUid) {
    if (character.m_jackpotMuted) return nullptr;
    const VxDataManager* dm = VxDataManager::Instance();
    const VxItemData* row = dm ? dm->GetItemData(itemCode) : nullptr;
    if (!row || row->Tier < JACKPOT_MIN_TIER) return nullptr;
    if (row->Kind != VxItemKind::WEAPON && row->Kind != VxItemKind::ACCESSORY) return nullptr;
    return character.GetItemByUid(itemUid);
}

std::shared_ptr<VxItemInfo> VxCharacterUtil::AnnounceJackpot(std::int32_t itemCode, std::uint64_t itemUid) {
    const VxCharacterInfo* character = Current();
    auto item = character ? GetJackpotItem(*character, itemCode, itemUid) : nullptr;
    const VxModelLinks& links = VxModelLinks::Installed();
    // The item is returned even when no callback is installed, so the caller can still tell that
    // it qualified.
    if (item && links.announceJackpot) links.announceJackpot(*item);
    return item;
}
