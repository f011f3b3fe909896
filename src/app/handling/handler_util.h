#pragma once
// Small look-ups and refreshes the host message handlers share (host_handlers.cpp and
// dungeon_handlers.cpp implement the one VxHostHandlers).
#include <span>
#include <string>
#include <vector>

#include "core/base/scene_manager.h"
#include "core/util/string_format.h"
#include "guide/order_popup_system.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/mail_result_window.h"

namespace vx_handlers {

inline void FailureBox(int text) {
    VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(text), {}, {});
}

// An OK box of a text that goes through the formatter with no arguments first (shown as it is when it
// does not format).
inline void FormattedBox(const std::string& text) {
    std::string shown = text;
    try {
        shown = VxStringFormat::Format(text, std::span<const VxFormatArg>{});
    } catch (const engine::text::FormatError&) {
    }
    VxNetNotice::ShowBox(VxMessageBoxType::OK, shown, {}, {});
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

// The hunter's stats worked out again from the model an answer changed.
inline void RecomputeStats() {
    if (VxNet* net = VxNet::Instance()) net->RECV_UPDATE_HUNTER_STAT();
}

// A window's content refreshed when it is open.
template <class W>
void RefreshIfOpen(W* window) {
    if (window) window->UpdateWindow();
}

inline void UpdateMasterNavi() {
    if (VxMasterWindow* master = MasterWindow()) master->UpdateNavi();
}

// Each gained entry, in list order, into the order popup (which opens when it is not open).
template <class Items>
void ShowRewards(const Items& items) {
    VxOrderPopupSystem* popup = VxOrderPopupSystem::Instance();
    if (!popup) return;
    for (const VxGainedItemInfo& item : items)
        popup->AddItemInfo(item.m_itemCode, static_cast<double>(item.m_amount));
}

// The mail result window, opened when it is not open; none without a window manager.
inline VxMailResultWindow* OpenMailResultWindow() {
    VxGui* gui = VxGui::IfExists();
    if (!gui) return nullptr;
    gui->CreateMailResultWindow();
    return gui->MailResultWindow();
}

// The gained entries summed by item code in the mail result window, opened when it is not open.
template <class Items>
void ShowRewardsInMailResult(const Items& items) {
    VxMailResultWindow* result = OpenMailResultWindow();
    if (!result) return;
    result->AddGetRewardItem(std::vector<VxGainedItemInfo>(items.begin(), items.end()));
    result->UpdateGetAllItem();
}

inline bool InMasterScene() {
    return VxSceneManager::Exists() &&
           VxSceneManager::Instance()->GetCurrentSceneType() == VxSceneType::MASTER;
}

}  // namespace vx_handlers
