// The preset pushes of VxHostHandlers: the current character's equipment and skill presets follow
// the server. The hunter's stats are not rebuilt here; the actor factories and the modes calculate
// them from the presets when a hunter is made or a run starts.
//
// Decisions:
// - A record with fewer slots than its preset has entries leaves the remaining entries empty (the
//   character's own rule), so a short list from the server equips nothing rather than stale items.
#include "model/character_info.h"
#include "net/handling/handler_util.h"
#include "net/handling/host_handlers.h"
#include "net/messages/bodies.h"

using vx_handlers::CurrentCharacter;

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
