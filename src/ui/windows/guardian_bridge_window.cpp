#include "ui/windows/guardian_bridge_window.h"

#include "data/tables/item_tables.h"
#include "guide/required_system.h"
#include "managers/guardian_bridge_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"
#include "wire/messages/rank_type.h"

namespace {

const VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

bool RewardHeld() {
    const VxGuardianBridgeManager* bridge = VxGuardianBridgeManager::Instance();
    return bridge && bridge->IsHaveGuardianBridgeReward();
}

VxRankType RankTypeOf(VxRankKind page) {
    return page == VxRankKind::PREV_RANK ? VxRankType::GUARDIAN_BRIDGE_PREV
                                         : VxRankType::GUARDIAN_BRIDGE_CURR;
}

}  // namespace

bool VxGuardianBridgeWindow::Init() {
    VxWindow::Init();
    InitLobby(PAGE_TOGGLE_GROUP, TICKET_ITEM);
    VxBindClick(this, TryFindChild("btn_reward_list"), &VxGuardianBridgeWindow::OnClickRewardList);
    VxBindClick(this, TryFindChild("btn_start"), &VxGuardianBridgeWindow::OnClickStart);
    VxRowWidgets::SetActive(&gameObject(), "btn_help", false);
    return true;
}

void VxGuardianBridgeWindow::Update() {
    if (const VxGuardianBridgeManager* bridge = VxGuardianBridgeManager::IfExists())
        ShowSeasonTime(bridge->SeasonRemainTime());
}

void VxGuardianBridgeWindow::UpdateWindow() {
    if (engine::GameObject* prev = PrevToggle()) VxRequiredSystem::SetRequiredNew(prev, RewardHeld());
    ShowTickets(TICKET_ITEM);
    SetGuardianBridgeCategory(Category());
}

void VxGuardianBridgeWindow::RequestPage(VxRankKind page) {
    if (VxNet* net = VxNet::Instance()) net->REQ_SHOW_RANK(RankTypeOf(page));
}

void VxGuardianBridgeWindow::SetGuardianBridgeCategory(VxRankKind page) {
    ShowRanking(page, static_cast<std::uint8_t>(RankTypeOf(page)));
    if (page == VxRankKind::PREV_RANK && RewardHeld())
        if (VxNet* net = VxNet::Instance()) net->REQ_DUNGEON_REWARD(VxDungeonType::GURDIAN_BRIDGE, 0);
}

void VxGuardianBridgeWindow::OnClickStart() {
    const VxCharacterInfo* character = Character();
    if (!character || character->CountItemsOfKind(VxItemKind::SKILL) < MIN_SKILLS) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(TEXT_FEW_SKILLS), {}, {});
        return;
    }
    if (character->GetGoodsAmount(TICKET_ITEM) < 1) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(TEXT_NO_TICKET), {}, {});
        return;
    }
    if (VxGui* gui = VxGui::Instance()) gui->CreateGuardianBridgeInfoWindow();
}

void VxGuardianBridgeWindow::OnClickRewardList() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateGuardianBridgeRankRewardInfoWindow();
}

void VxGuardianBridgeWindow::Close() {
    if (VxRequiredSystem* required = VxRequiredSystem::Instance()) required->ConfirmContents();
    VxWindow::Close();
}
