// The shop messages of VxHostHandlers: the shop pushes fill the shop manager and the game state's
// purchase records; the answers to entering a shop page, buying, and asking for a rewarded
// advertisement switch the main window's shop page, show what was bought and run the advertisement.
//
// Decisions:
// - A push that needs the current character while there is none is dropped.
// - An advertisement skip for a product without a shop row buys one.
// - A shop-enter answer while the main window is not open does nothing to it; an open shop window
//   shows the entered page (its category toggles only ask the server to enter).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/handling/handler_util.h"
#include "app/handling/host_handlers.h"
#include "data/reader/data_manager.h"
#include "guide/ads_system.h"
#include "guide/order_popup_system.h"
#include "guide/tutorial_system.h"
#include "managers/shop_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/windows/event_shop_ex_window.h"
#include "ui/windows/event_shop_window.h"
#include "ui/windows/month_package_window.h"
#include "ui/windows/shop_window.h"
#include "wire/messages/bodies.h"

using vx_handlers::CurrentCharacter;
using vx_handlers::FailureBox;
using vx_handlers::MasterWindow;
using vx_handlers::RecomputeStats;
using vx_handlers::RefreshIfOpen;

namespace {

// Text id for a purchase delivered by mail and for a successful bulk advertisement purchase, the
// two successes announced with the same line.
constexpr int kTextBought = 339;
constexpr int kTextBuffBought = 363;
constexpr int kTextNoProduct = 365;
// Shown for each advertisement result that OnHS2C_SHOP_REQUEST_AD does not handle by name.
constexpr int kTextAdFallback = 374;
// GEM, PACKAGE, CONSUMABLE, ROTATION, MILEAGE and DEV: the pages a shop-enter answer opens.
constexpr std::uint32_t kEnterPageMask = 0x521C;

// Sends a purchase request and changes nothing locally; the outcome is handled when
// OnHS2C_SHOP_BUY runs. Without a net object the request is dropped silently.
void Buy(std::int32_t shopType, std::int32_t shopIndex, std::int32_t count) {
    if (VxNet* net = VxNet::IfExists()) net->REQ_BUY_ITEM(shopType, shopIndex, count);
}

// The text of a failed purchase answer; 0: nothing shown.
int BuyFailureText(std::uint16_t result) {
    using R = VxPkt_HS2C_SHOP_BUY::Result;
    // The raw wire value is cast unchecked, so a number outside the enum is possible; it lands in
    // default and gives 0, which the caller treats as a silent failure.
    switch (static_cast<R>(result)) {
        case R::FAIL_COST:
            return 32;
        case R::FAIL_SAME_BUFF:
            return 366;
        case R::FAIL_SAME_ITEM:
            return 367;
        case R::FAIL_CONDITION_ITEM:
            return 368;
        case R::FAIL_LIMITE_COUNT:
            return 369;
        case R::FAIL_WAIT_REFRESH:
            return 370;
        default:
            return 0;
    }
}

// A missing tutorial system counts as complete, so the advertisement is then shown as usual rather
// than skipped.
bool AdTutorialComplete() {
    VxTutorialSystem* tutorial = VxTutorialSystem::IfExists();
    return !tutorial || tutorial->IsCompleteTutorialByType(VxTutorialQuestType::T_BUY_AD_SHOP);
}

}  // namespace

void VxHostHandlers::OnHS2C_SHOP_SELLING_ITEM_INFOS(const VxPkt_HS2C_SHOP_SELLING_ITEM_INFOS& body) {
    VxShopManager* shop = VxShopManager::Instance();
    if (!shop) return;
    // Each push replaces the whole list, so it is cleared before the new indexes go in. A push
    // with no indexes leaves nothing on sale.
    shop->ClearSellingList();
    for (std::uint32_t index : body.m_shopIndexes)
        shop->AddSellingShopIndex(static_cast<std::int32_t>(index));
}

void VxHostHandlers::OnHS2C_SHOP_RECORD_INFOS(const VxPkt_HS2C_SHOP_RECORD_INFOS& body) {
    VxGameInfo* game = VxGameInfo::Instance();
    if (!game) return;
    const auto kind = static_cast<VxShopCategory>(body.m_shopType);
    // Records are added one by one under the pushed category, without clearing first. The AD_SKIP
    // branch of OnHS2C_SHOP_REQUEST_AD reads them back to work out how many purchases remain.
    for (const VxBuyRecordAdInfo& record : body.m_recordInfos) game->AddBuyRecordAD(kind, record);
    if (VxMasterWindow* master = MasterWindow()) master->UpdateWindow();
}

void VxHostHandlers::OnHS2C_SHOP_RECORD_ROTATION_INFOS(const VxPkt_HS2C_SHOP_RECORD_ROTATION_INFOS& body) {
    VxGameInfo* game = VxGameInfo::Instance();
    if (!game) return;
    // The body is only borrowed for the call, so each record is copied into its own shared object
    // before the list is handed over. An empty push hands over an empty list.
    std::vector<std::shared_ptr<VxBuyRecordRotationInfo>> list;
    for (const VxBuyRecordRotationInfo& record : body.m_recordInfos)
        list.push_back(std::make_shared<VxBuyRecordRotationInfo>(record));
    game->SetBuyRecordRotation(std::move(list));
}

void VxHostHandlers::OnHS2C_SHOP_RECORD_EVENT_INFOS(const VxPkt_HS2C_SHOP_RECORD_EVENT_INFOS& body) {
    VxCharacterInfo* character = CurrentCharacter();
    if (!character) return;
    // Stored before the two event shop windows are refreshed, so that a redraw reading the
    // character's records finds the new ones.
    character->SetBuyRecordEventInfos(body.m_recordInfos);
    if (VxGui* gui = VxGui::IfExists()) {
        RefreshIfOpen(gui->EventShopWindow());
        RefreshIfOpen(gui->EventShopExWindow());
    }
}

void VxHostHandlers::OnHS2C_SHOP_RECORD_BONUS_MONTH_INFOS(
    const VxPkt_HS2C_SHOP_RECORD_BONUS_MONTH_INFOS& body) {
    VxGameInfo* game = VxGameInfo::Instance();
    if (!game) return;
    std::vector<std::shared_ptr<VxFirstBonusInfo>> list;
    for (const VxFirstBonusInfo& record : body.m_firstBonusInfos)
        list.push_back(std::make_shared<VxFirstBonusInfo>(record));
    game->AddFistBonusRecvInfo(list);
    if (VxGui* gui = VxGui::IfExists()) RefreshIfOpen(gui->ShopWindow());
}

void VxHostHandlers::OnHS2C_SHOP_ENTER(const VxPkt_HS2C_SHOP_ENTER& body) {
    if (body.m_result != 0) return;
    const std::int32_t type = body.m_shopType;
    // The open shop window takes any type from 1 up to, but not including, MAX. This runs before
    // the mask test below, which limits only the main window.
    if (VxGui* gui = VxGui::IfExists();
        gui && type > 0 && type < static_cast<std::int32_t>(VxShopCategory::MAX))
        if (VxShopWindow* shop = gui->ShopWindow())
            shop->SetCategory(static_cast<VxShopCategory>(type), true);
    // Bit n of the mask stands for category n. Type 4 passes, since 0x521C >> 4 is 0x521 and its
    // lowest bit is set; type 5 gives 0x290 and returns. The range test must come first, because
    // shifting by a negative amount is undefined.
    if (type < 0 || type > 14 || ((kEnterPageMask >> type) & 1u) == 0) return;
    VxMasterWindow* master = MasterWindow();
    if (!master) return;
    // SetShopCategory is called only when ChangeShopCategory returns false.
    if (!master->ChangeShopCategory()) master->SetShopCategory(static_cast<VxShopCategory>(type), true);
}

void VxHostHandlers::OnHS2C_SHOP_BUY(const VxPkt_HS2C_SHOP_BUY& body) {
    if (body.m_result != 0) {
        // A result without a text of its own yields 0 and ends here with no box; no failure
        // reaches the sound or the refreshes below.
        if (const int text = BuyFailureText(body.m_result)) FailureBox(text);
        return;
    }
    const auto kind = static_cast<VxShopCategory>(body.m_shopType);
    VxDataManager* data = VxDataManager::Instance();
    const auto index = static_cast<std::int32_t>(body.m_shopIndex);
    // The row's delivery kind decides how the purchase is announced. A missing data manager is
    // treated like a missing row. Every branch below then continues to the shared sound and window
    // refresh.
    const VxShopData* row = data ? data->GetShopData(kind, index) : nullptr;
    if (!row) {
        FailureBox(kTextNoProduct);
        RecomputeStats();
    } else if (row->m_deliveryKind == VxShopDeliveryKind::MAIL) {
        VxNetNotice::ShowSimpleMessage(VxNetNotice::Text(kTextBought));
        // Sets the package page again after a mailed package; false means the scroll position is
        // not reset.
        if (kind == VxShopCategory::PACKAGE)
            if (VxMasterWindow* master = MasterWindow())
                master->SetShopCategory(VxShopCategory::PACKAGE, false);
    } else if (row->m_deliveryKind == VxShopDeliveryKind::INVENTORY) {
        // The granted items are listed from the answer itself, not from the product row, so the
        // popup shows what the server reports.
        if (VxOrderPopupSystem* popup = VxOrderPopupSystem::Instance())
            for (const VxGainedItemInfo& item : body.m_getItems)
                popup->AddItemInfo(static_cast<std::int32_t>(item.m_itemCode),
                                   static_cast<double>(item.m_amount));
    } else {
        // Reached by every delivery kind other than mail and inventory. Only a buff gets a
        // message, but the stats are recomputed for all of them.
        if (row->m_category == VxShopCategory::BUFF)
            VxNetNotice::ShowSimpleMessage(VxNetNotice::Text(kTextBuffBought));
        RecomputeStats();
    }
    if (VxSoundManager::Exists())
        VxSoundManager::Instance()->PlaySoundFx(VxShopWindow::SOUND_PAYMENT, 0.0f, false);
    if (VxMasterWindow* master = MasterWindow()) {
        master->UpdateNavi();
        master->UpdateWindow();
    }
    if (VxGui* gui = VxGui::IfExists()) RefreshIfOpen(gui->MonthPackageWindow());
}

void VxHostHandlers::OnHS2C_SHOP_REQUEST_AD(const VxPkt_HS2C_SHOP_REQUEST_AD& body) {
    using R = VxPkt_HS2C_SHOP_REQUEST_AD::Result;
    const auto type = static_cast<std::int32_t>(body.m_shopType);
    const auto index = static_cast<std::int32_t>(body.m_shopIndex);
    switch (static_cast<R>(body.m_result)) {
        case R::SUCCESS: {
            // While the advertisement shop tutorial step is unfinished, the product is bought at
            // once and no advertisement is shown.
            if (!AdTutorialComplete()) {
                Buy(type, index, 1);
                return;
            }
            // A callable that does nothing, unlike an empty std::function, which throws when
            // invoked.
            static const std::function<void()> kNoClose = [] {};
            // Type and index are captured by value because the callback may run after this handler
            // has returned and the message body is gone.
            VxAdCallback request{[type, index] { Buy(type, index, 1); }, kNoClose};
            if (VxAdsSystem* ads = VxAdsSystem::Instance()) ads->ShowAd(std::move(request));
            return;
        }
        case R::AD_SKIP: {
            VxDataManager* data = VxDataManager::Instance();
            const VxShopData* row =
                data ? data->GetShopData(static_cast<VxShopCategory>(type), index) : nullptr;
            std::int32_t count = 1;
            // Only a gem product with an advertisement limit of at least 1 is bought in bulk;
            // anything else keeps a count of 1. With a limit of 5 and a record showing 2 bought,
            // the request asks for 3; with no record it asks for all 5.
            if (row && row->m_adBuyLimit >= 1 && row->m_category == VxShopCategory::GEM) {
                count = row->m_adBuyLimit;
                VxGameInfo* game = VxGameInfo::Instance();
                if (const VxBuyRecordAd* record =
                        game ? game->GetBuyRecordAD(row->m_category, row->m_idx) : nullptr)
                    count = row->m_adBuyLimit - record->m_count;
            }
            Buy(type, index, count);
            return;
        }
        case R::FAIL_COST:
            VxNetNotice::ShowBox(VxMessageBoxType::OK, "광고 구매 티켓이 부족합니다.", {}, {});
            return;
        case R::FAIL_SAME_BUFF:
            FailureBox(372);
            return;
        case R::FAIL_ONE_DAY_LIMITE:
            VxNetNotice::ShowBox(VxMessageBoxType::OK, "금일 광고 시청을 모두 소비하였습니다.", {}, {});
            return;
        case R::FAIL_COOL_TIME:
            FailureBox(373);
            return;
        default:
            FailureBox(kTextAdFallback);
            return;
    }
}

void VxHostHandlers::OnHS2C_SHOP_BUY_AD_ALL(const VxPkt_HS2C_SHOP_BUY_AD_ALL& body) {
    // Runs before the result is checked, so the main window and goods are refreshed after a failed
    // answer too; a failure shows no message here.
    vx_handlers::UpdateMasterWindowAndGoods();
    if (body.m_result != 0) return;
    if (VxSoundManager::Exists())
        VxSoundManager::Instance()->PlaySoundFx(VxShopWindow::SOUND_PAYMENT, 0.0f, false);
    VxNetNotice::ShowSimpleMessage(VxNetNotice::Text(kTextBought));
}
