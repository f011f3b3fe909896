/*
 * Offers one product through two buttons that end in the same buy request: the advert button hands
 * the request to VxAdsSystem as a callback, the skip button sends it at once. Init alone decides
 * which of the two is visible.
 */
#include "ui/windows/buff_ad_window.h"

#include "data/tables/shop_tables.h"
#include "guide/ads_system.h"
#include "guide/tutorial_system.h"
#include "net/client/net.h"
#include "ui/windows/window_clicks.h"

namespace {

// Uses no window state, so the advert callback does not depend on the window that OnClickAd
// closes.
void BuyPromptBuff() {
    if (VxNet* net = VxNet::Instance())
        net->REQ_BUY_ITEM(static_cast<std::int32_t>(VxShopCategory::BUFF), VxBuffAdWindow::PRODUCT, 1);
}

}  // namespace

bool VxBuffAdWindow::Init() {
    VxWindow::Init();
    m_adPart = FindChild("pos_ad");
    m_skipButton = FindChild("btn_ad_skip");
    VxBindClick(this, FindChild(m_adPart.get(), "btn_ad"), &VxBuffAdWindow::OnClickAd);
    VxBindClick(this, m_skipButton.get(), &VxBuffAdWindow::OnClickAdSkip);
    VxTutorialSystem* tutorial = VxTutorialSystem::IfExists();
    // Without a tutorial system the tutorial counts as done and the advert part is shown.
    const bool done = !tutorial || tutorial->IsCompleteTutorialByType(VxTutorialQuestType::T_BUFF_COUNT);
    VxUtil::SetActive(m_adPart, done);
    VxUtil::SetActive(m_skipButton, !done);
    return true;
}

void VxBuffAdWindow::OnClickAd(engine::Ref<engine::GameObject> clicked) {
    (void)clicked;
    if (VxAdsSystem* ads = VxAdsSystem::Instance()) ads->ShowAd({&BuyPromptBuff, [] {}});
    Close();
}

void VxBuffAdWindow::OnClickAdSkip(engine::Ref<engine::GameObject> clicked) {
    (void)clicked;
    BuyPromptBuff();
    Close();
}
