// The host handlers of ability awakening: the character's entries and level records, and the answers
// to the awakening window's open, attempt and reset requests.
#include "app/handling/handler_util.h"
#include "app/handling/host_handlers.h"
#include "model/character_info.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/windows/awakening_window.h"
#include "wire/messages/bodies.h"

namespace {

using vx_handlers::CurrentCharacter;
using vx_handlers::MasterWindow;
using vx_handlers::RecomputeStats;

void UpdateAwakeningWindow() {
    if (VxGui* gui = VxGui::IfExists()) vx_handlers::RefreshIfOpen(gui->AwakeningWindow());
}

}  // namespace

void VxHostHandlers::OnHS2C_ABILITY_AWAKENING_INFOS(const VxPkt_HS2C_ABILITY_AWAKENING_INFOS& body) {
    if (VxCharacterInfo* character = CurrentCharacter()) character->SetAwakeningInfos(body.m_awakeningInfos);
}

void VxHostHandlers::OnHS2C_ABILITY_AWAKENING_LEVEL_INFOS(
    const VxPkt_HS2C_ABILITY_AWAKENING_LEVEL_INFOS& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    for (const VxAwakeningLevelInfo& record : body.m_awakeningLevelInfos)
        character->SetAwakeningLevelInfo(record);
}

void VxHostHandlers::OnHS2C_ABILITY_AWAKENING_OPEN(const VxPkt_HS2C_ABILITY_AWAKENING_OPEN& body) {
    if (body.m_result != 0) return;
    if (VxCharacterInfo* character = CurrentCharacter()) character->AddOpenedAwakening(body.m_group);
    UpdateAwakeningWindow();
}

void VxHostHandlers::OnHS2C_ABILITY_AWAKENING_EXCUTE(const VxPkt_HS2C_ABILITY_AWAKENING_EXCUTE& body) {
    if (body.m_result != 0) return;
    if (VxSoundManager* sound = VxSoundManager::Instance())
        sound->PlaySoundFx(VxAwakeningWindow::SOUND_ATTEMPT, 0.0f, true);
    RecomputeStats();
    UpdateAwakeningWindow();
}

void VxHostHandlers::OnHS2C_ABILITY_AWAKENING_RESET(const VxPkt_HS2C_ABILITY_AWAKENING_RESET& body) {
    if (body.m_result != 0) return;
    RecomputeStats();
    UpdateAwakeningWindow();
    if (VxMasterWindow* master = MasterWindow()) master->UpdateGoods();
}
