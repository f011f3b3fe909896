// The draw answers and pushes of VxHostHandlers: the draw result window with the drawn items, the
// level rewards and the advertisement draw records.
//
// Decisions:
// - One draw answer expands to at most VxGambleDraws::MAX_DRAWS single items; the excess of an
//   oversized amount is dropped.
// - The holy draws of the main window's holy slots open no result window; their level display comes
//   with the holy slot page.
#include <cstdint>
#include <vector>

#include "app/handling/gamble_draws.h"
#include "app/handling/handler_util.h"
#include "app/handling/host_handlers.h"
#include "core/util/util.h"
#include "data/tables/gamble_tables.h"
#include "guide/order_popup_system.h"
#include "model/game_info.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/gamble_fifty_result_window.h"
#include "ui/windows/gamble_window.h"
#include "wire/messages/bodies.h"

namespace {

using vx_handlers::FailureBox;
using vx_handlers::MasterWindow;

constexpr int kTextNoCost = 32;
constexpr int kTextNoSlot = 341;
constexpr int kTextRewardNoCost = 342;

bool IsHolyDiamond(VxGambleKind kind) {
    return kind == VxGambleKind::GAMBLE_HOLY_DIAMOND || kind == VxGambleKind::GAMBLE_HOLY_DIAMOND_LV2 ||
           kind == VxGambleKind::GAMBLE_HOLY_DIAMOND_LV3;
}

}  // namespace

void VxHostHandlers::OnHS2C_GAMBLE_ITEM(const VxPkt_HS2C_GAMBLE_ITEM& body) {
    using R = VxPkt_HS2C_GAMBLE_ITEM::Result;
    VxGameInfo* game = VxGameInfo::Instance();
    if (game) game->ClearGambleGetItem();
    if (body.Is(R::FAIL_COST)) FailureBox(kTextNoCost);
    if (body.Is(R::FAIL_MAX_SLOT)) FailureBox(kTextNoSlot);
    if (body.Is(R::SUCCESS)) {
        vx_handlers::RecomputeStats();
        std::vector<VxGainedItemInfo> draws = VxGambleDraws::Expand(body.m_getItems);
        const auto kind = static_cast<VxGambleKind>(body.m_gambleKind);
        // The holy page's draws show their level gains on the holy slot cells instead of a result window.
        if (vx_handlers::InMasterScene() && IsHolyDiamond(kind))
            if (VxMasterWindow* master = MasterWindow()) master->UpdateHolyLevelup();
        if (vx_handlers::InMasterScene() && !IsHolyDiamond(kind) && game) {
            VxUtil::Shuffle(draws);
            for (const VxGainedItemInfo& draw : draws) game->AddGambleGetItem(draw);
            if (VxGui* gui = VxGui::IfExists(); gui && gui->CreateGambleFiftyResultWindow())
                if (VxGambleFiftyResultWindow* window = gui->GambleFiftyResultWindow()) {
                    window->SetGambleInfo(kind);
                    window->UpdateFiftyGamble();
                }
        }
        if (VxMasterWindow* master = MasterWindow()) {
            master->UpdateGoods();
            master->UpdateWindow();
        }
        if (VxGui* gui = VxGui::IfExists()) vx_handlers::RefreshIfOpen(gui->GambleWindow());
    }
    if (VxMasterWindow* master = MasterWindow()) master->SetVisibleGambleAllButton(true);
}

void VxHostHandlers::OnHS2C_GAMBLE_REWARD(const VxPkt_HS2C_GAMBLE_REWARD& body) {
    using R = VxPkt_HS2C_GAMBLE_REWARD::Result;
    if (body.Is(R::FAIL_COST)) {
        FailureBox(kTextRewardNoCost);
        return;
    }
    if (!body.Is(R::SUCCESS)) return;
    vx_handlers::ShowRewards(body.m_getItems);
    if (VxMasterWindow* master = MasterWindow()) master->UpdateWindow();
}

void VxHostHandlers::OnHS2C_GAMBLE_RECORD_AD_INFOS(const VxPkt_HS2C_GAMBLE_RECORD_AD_INFOS& body) {
    VxGameInfo* game = VxGameInfo::Instance();
    if (!game) return;
    for (const VxGambleRecordAdInfo& record : body.m_recordAdInfos) game->AddGambleRecordAD(record);
}
