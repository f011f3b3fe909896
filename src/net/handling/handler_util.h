#pragma once
// Small look-ups and refreshes the host message handlers share (host_handlers.cpp and
// dungeon_handlers.cpp implement the one VxHostHandlers).
#include "app/core/scene_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net_notice.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"

namespace vx_handlers {

inline void FailureBox(int text) {
    VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(text), {}, {});
}

inline VxCharacterInfo* CurrentCharacter() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

inline VxMasterWindow* MasterWindow() {
    VxGui* gui = VxGui::IfExists();
    return gui ? gui->MasterWindow() : nullptr;
}

// The main window's content, then its goods.
inline void UpdateMasterWindowAndGoods() {
    if (VxMasterWindow* master = MasterWindow()) {
        master->UpdateWindow();
        master->UpdateGoods();
    }
}

inline void UpdateMasterNavi() {
    if (VxMasterWindow* master = MasterWindow()) master->UpdateNavi();
}

inline bool InMasterScene() {
    return VxSceneManager::Exists() &&
           VxSceneManager::Instance()->GetCurrentSceneType() == VxSceneType::MASTER;
}

}  // namespace vx_handlers
