// The package pushes and the package reward answer of VxHostHandlers: the daily-present, achievement,
// owned and season-pass package records follow the server, and the windows that show them are
// refreshed when open. The reward answer leaves the records to the pushes.
//
// Decisions:
// - The daily-present and achievement pushes need the current character: without one they are
//   dropped, as the preset pushes are.
#include "app/handling/handler_util.h"
#include "app/handling/host_handlers.h"
#include "guide/order_popup_system.h"
#include "guide/required_system.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/framework/gui.h"
#include "ui/windows/battle_pass_window.h"
#include "ui/windows/event_starter_window.h"
#include "ui/windows/month_package_window.h"
#include "wire/messages/bodies.h"

using vx_handlers::CurrentCharacter;
using vx_handlers::FailureBox;
using vx_handlers::MasterWindow;

namespace {

constexpr int kTextRewardToday = 360;

VxGui* Gui() {
    return VxGui::IfExists();
}

}  // namespace

void VxHostHandlers::OnHS2C_PACKAGE_DAILY_PRESENT_INFOS(const VxPkt_HS2C_PACKAGE_DAILY_PRESENT_INFOS& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    for (const VxPackagePresentInfo& record : body.m_presentInfos) character->SetPackagePresentInfo(record);
    if (VxGui* gui = Gui())
        if (VxMonthPackageWindow* window = gui->MonthPackageWindow()) window->UpdateWindow();
}

void VxHostHandlers::OnHS2C_PACKAGE_ACHIEVEMENT_INFOS(const VxPkt_HS2C_PACKAGE_ACHIEVEMENT_INFOS& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    for (const VxPackageAchieveInfo& record : body.m_achieveInfos) character->SetPackageAchieveInfo(record);
}

void VxHostHandlers::OnHS2C_PACKAGE_UNIQUE_INFOS(const VxPkt_HS2C_PACKAGE_UNIQUE_INFOS& body) {
    VxMy* my = VxMy::Instance();
    if (!my) return;
    for (const VxPackageNetInfo& record : body.m_packageInfos) my->AddPurchasedPackageInfos(record);
    if (VxMasterWindow* master = MasterWindow()) {
        master->UpdateMainSkillSlot();
        master->UpdateSkillSlot();
    }
}

void VxHostHandlers::OnHS2C_PACKAGE_BATTLE_PASS_INFOS(const VxPkt_HS2C_PACKAGE_BATTLE_PASS_INFOS& body) {
    VxMy* my = VxMy::Instance();
    if (!my) return;
    my->ClearBattlePassPackageInfo();
    for (const VxBattlePassPackageInfo& record : body.m_battlePassPackageInfos)
        my->AddBattlePassPackageInfos(record);
    if (VxGui* gui = Gui())
        if (VxBattlePassWindow* window = gui->BattlePassWindow()) window->UpdateWindow();
}

void VxHostHandlers::OnHS2C_PACKAGE_REWARD(const VxPkt_HS2C_PACKAGE_REWARD& body) {
    using R = VxPkt_HS2C_PACKAGE_REWARD::Result;
    if (body.Is(R::FAIL_DUPULICATE_RECV_TODAY)) {
        FailureBox(kTextRewardToday);
        return;
    }
    if (!body.Is(R::SUCCESS)) return;
    if (VxGui* gui = Gui())
        if (VxEventStarterWindow* starter = gui->EventStarterWindow()) starter->UpdateWindow();
    if (VxMasterWindow* master = MasterWindow()) master->UpdateNavi();
    if (VxOrderPopupSystem* popup = VxOrderPopupSystem::Instance())
        for (const VxGainedItemInfo& gain : body.m_getItems)
            popup->AddItemInfo(gain.m_itemCode, static_cast<double>(gain.m_amount));
    if (VxRequiredSystem* marks = VxRequiredSystem::Instance()) marks->ConfirmMonthPackage();
}
