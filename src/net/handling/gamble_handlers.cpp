// The draw answers and pushes of VxHostHandlers: the draw result window with the drawn items, the
// level rewards and the advertisement draw records.
//
// Decisions:
// - One draw answer expands to at most kMaxDraws single items (far above the 50 of the largest pack);
//   the excess of an oversized amount is dropped instead of exhausting memory.
// - The holy draws of the main window's holy slots open no result window; their level display comes
//   with the holy slot page.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/util/util.h"
#include "data/tables/gamble_tables.h"
#include "guide/order_popup_system.h"
#include "model/game_info.h"
#include "net/client/net.h"
#include "net/handling/handler_util.h"
#include "net/handling/host_handlers.h"
#include "net/messages/bodies.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/gamble_fifty_result_window.h"
#include "ui/windows/gamble_window.h"

namespace {

using vx_handlers::FailureBox;
using vx_handlers::MasterWindow;

constexpr int kTextNoCost = 32;
constexpr int kTextNoSlot = 341;
constexpr int kTextRewardNoCost = 342;
constexpr std::size_t kMaxDraws = 1000;

bool IsHolyDiamond(VxGambleKind kind) {
    return kind == VxGambleKind::GAMBLE_HOLY_DIAMOND || kind == VxGambleKind::GAMBLE_HOLY_DIAMOND_LV2 ||
           kind == VxGambleKind::GAMBLE_HOLY_DIAMOND_LV3;
}

// Each entry repeated as many times as its amount (amount 1 each), at most kMaxDraws in all.
std::vector<VxGainedItemInfo> ExpandDraws(const std::vector<VxGainedItemInfo>& entries) {
    std::vector<VxGainedItemInfo> out;
    for (const VxGainedItemInfo& entry : entries)
        for (std::int64_t i = 0; i < entry.m_amount && out.size() < kMaxDraws; ++i) {
            VxGainedItemInfo single;
            single.m_uniqueId = entry.m_uniqueId;
            single.m_itemCode = entry.m_itemCode;
            single.m_amount = 1;
            out.push_back(single);
        }
    return out;
}

}  // namespace

void VxHostHandlers::OnHS2C_GAMBLE_ITEM(const VxPkt_HS2C_GAMBLE_ITEM& body) {
    using R = VxPkt_HS2C_GAMBLE_ITEM::Result;
    VxGameInfo* game = VxGameInfo::Instance();
    if (game) game->ClearGambleGetItem();
    if (body.Is(R::FAIL_COST)) FailureBox(kTextNoCost);
    if (body.Is(R::FAIL_MAX_SLOT)) FailureBox(kTextNoSlot);
    if (body.Is(R::SUCCESS)) {
        if (VxNet* net = VxNet::Instance()) net->RECV_UPDATE_HUNTER_STAT();
        std::vector<VxGainedItemInfo> draws = ExpandDraws(body.m_getItems);
        const auto kind = static_cast<VxGambleKind>(body.m_gambleKind);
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
        if (VxGui* gui = VxGui::IfExists())
            if (VxGambleWindow* window = gui->GambleWindow()) window->UpdateWindow();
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
    if (VxOrderPopupSystem* popup = VxOrderPopupSystem::Instance())
        for (const VxGainedItemInfo& entry : body.m_getItems)
            popup->AddItemInfo(entry.m_itemCode, static_cast<double>(entry.m_amount));
    if (VxMasterWindow* master = MasterWindow()) master->UpdateWindow();
}

void VxHostHandlers::OnHS2C_GAMBLE_RECORD_AD_INFOS(const VxPkt_HS2C_GAMBLE_RECORD_AD_INFOS& body) {
    VxGameInfo* game = VxGameInfo::Instance();
    if (!game) return;
    for (const VxGambleRecordAdInfo& record : body.m_recordAdInfos) game->AddGambleRecordAD(record);
}
