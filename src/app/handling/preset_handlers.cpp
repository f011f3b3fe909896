// The preset pushes of VxHostHandlers: the current character's equipment and skill presets follow
// the server. The hunter's stats are not rebuilt here; the actor factories and the modes calculate
// them from the presets when a hunter is made or a run starts.
//
// Decisions:
// - A record with fewer slots than its preset has entries leaves the remaining entries empty (the
//   character's own rule), so a short list from the server equips nothing rather than stale items.
// - A selected skill preset the current character does not hold changes nothing (the running skills
//   stay), and no sound plays.
#include "app/handling/handler_util.h"
#include "app/handling/host_handlers.h"
#include "model/character_info.h"
#include "model/character_util.h"
#include "model/game_info.h"
#include "presentation/sound_manager.h"
#include "ui/windows/slot_expansion_window.h"
#include "wire/messages/bodies.h"
#include "wire/messages/preset_kind.h"

using vx_handlers::CurrentCharacter;
using vx_handlers::FailureBox;
using vx_handlers::MasterWindow;

namespace {

constexpr int kTextExpansionCost = 32;
constexpr int kTextExpansionCondition = 358;
constexpr int kTextExpansionMaxSlot = 359;

}  // namespace

void VxHostHandlers::OnHS2C_PRESET_INFOS(const VxPkt_HS2C_PRESET_INFOS& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    for (const VxPresetNetInfo& record : body.m_presetInfos) character->SetEquipPresetInfo(record);
}

void VxHostHandlers::OnHS2C_PRESET_SKILL_INFOS(const VxPkt_HS2C_PRESET_SKILL_INFOS& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    for (const VxPresetNetInfo& record : body.m_presetInfos) character->SetSkillPresetInfo(record);
}

void VxHostHandlers::OnHS2C_PRESET_EXPANSION_SLOT(const VxPkt_HS2C_PRESET_EXPANSION_SLOT& body) {
    using R = VxPkt_HS2C_PRESET_EXPANSION_SLOT::Result;
    if (VxGui* gui = VxGui::IfExists()) gui->PopWindow(typeid(VxSlotExpansionWindow));
    if (body.Is(R::SUCCESS)) {
        if (VxMasterWindow* master = MasterWindow()) {
            master->UpdateMainSkillSlot();
            master->UpdateSkillSlot();
            master->UpdateGoods();
        }
    } else if (body.Is(R::FAIL_COST)) {
        FailureBox(kTextExpansionCost);
    } else if (body.Is(R::FAIL_CONDITION)) {
        FailureBox(kTextExpansionCondition);
    } else if (body.Is(R::FAIL_MAX_SLOT)) {
        FailureBox(kTextExpansionMaxSlot);
    }
}

void VxHostHandlers::OnHS2C_PRESET_SELECT(const VxPkt_HS2C_PRESET_SELECT& body) {
    if (!body.Is(VxPkt_HS2C_PRESET_SELECT::Result::SUCCESS)) return;
    if (body.m_presetKind != static_cast<std::uint16_t>(VxPresetKind::SKILL)) return;
    const VxCharacterInfo* character = CurrentCharacter();
    if (!character || body.m_presetIndex > 0xFF ||
        !character->GetSkillPreset(static_cast<std::uint8_t>(body.m_presetIndex)))
        return;
    if (VxGameInfo* game = VxGameInfo::Instance()) game->ChangeSkillPreset(body.m_presetIndex);
    if (VxSoundManager::Exists())
        VxSoundManager::Instance()->PlaySoundFx(VxCharacterUtil::EQUIP_SOUND, 0.0f, false);
}
