/*
 * Shows a buff shop row and turns a tap on its button into a purchase request. SetData follows the
 * shop row to its first product and that product's first buff, and keeps pointers to all three, so
 * those table rows must outlive the cell's use of them. The tap either buys at once, when the
 * first one is still free, or plays an advertisement and buys on its reward; both ways end in
 * BuyBuff.
 */
#include "ui/cells/cell_buff_product.h"

#include <algorithm>

#include "core/util/string_format.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/buff_tables.h"
#include "data/tables/shop_tables.h"
#include "guide/ads_system.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

// Takes the index of the shop row, not that of the buff or the product, and asks for a quantity of
// 1.
void BuyBuff(std::int32_t id) {
    if (VxNet* net = VxNet::Instance())
        net->REQ_BUY_ITEM(static_cast<std::int32_t>(VxShopCategory::BUFF), id, 1);
}

}  // namespace

void VxCellBuffProduct::Awake() {
    VxBindClick(this, VxRowWidgets::Find(&gameObject(), "btn_watch_ad"), &VxCellBuffProduct::OnClickWatchAd);
}

int VxCellBuffProduct::ShownValue(const VxBuffData& buff, int promotionLevel) {
    // Promotion level 5 and a buff of 50 percent give 300 + 50 = 350; level 10 gives 800 + 50, cut
    // to 700. Levels 0 to 2 add nothing, and a STONE_ENCHANT buff of 50 stays at 50 at each level.
    const int bonus = buff.m_kind == VxBuffKind::STONE_ENCHANT ? 0 : std::max(0, promotionLevel - 2) * 100;
    return std::min(BONUS_CAP, bonus + buff.m_percent);
}

void VxCellBuffProduct::SetData(const VxShopData& row) {
    engine::GameObject* self = &gameObject();
    m_shopData = &row;
    VxDataManager* data = VxDataManager::Instance();
    // The product is looked up by the item name of the row's first goods entry. An empty list at
    // either step leaves null, and the steps below that need it are skipped.
    m_productData =
        data && !row.m_goods.empty() ? data->GetBuffProductData(row.m_goods.front().m_itemName) : nullptr;
    m_buffData = data && m_productData && !m_productData->m_buffIds.empty()
                     ? data->GetAssistBuffData(m_productData->m_buffIds.front())
                     : nullptr;
    VxRowWidgets::SetSprite(self, "spr_icon", row.m_iconName);
    const VxCharacterInfo* character = Character();
    if (m_buffData) {
        VxLangMgr* lang = VxLangMgr::Instance();
        const std::string name = lang ? lang->GetEtcText(m_buffData->m_nameKey) : std::string();
        // With no character the level counts as 0, so just the buff's own percent is shown.
        const int value = ShownValue(*m_buffData, character ? character->m_promotionLevel : 0);
        VxRowWidgets::SetText(self, "lab_buff_value",
                              VxStringFormat::Format("[BBB7AB]{0} [D5B36F]+{1}%", name, value));
    }
    if (m_productData)
        VxRowWidgets::SetText(self, "lab_buff_time",
                              VxWindowText(TEXT_MINUTES, m_productData->m_displayValue));
    // Lock and button are opposites taken from a single reading, so exactly one of them is
    // requested visible. When a buff starts or ends, SetData has to run again to swap them.
    const bool active = IsBuffActive();
    VxRowWidgets::SetActive(self, "spr_lock", active);
    VxRowWidgets::SetActive(self, "btn_watch_ad", !active);
    if (!active)
        VxRowWidgets::SetText(self, "lab_watch_ad", VxWindowText(IsFirstFree() ? TEXT_FREE : TEXT_WATCH));
}

bool VxCellBuffProduct::IsBuffActive() const {
    const VxCharacterInfo* character = Character();
    // A buff that could not be resolved counts as not active, which leaves the button shown.
    return m_buffData && character &&
           character->GetBuffInfoByBuffId(static_cast<std::uint64_t>(m_buffData->m_idx));
}

bool VxCellBuffProduct::IsFirstFree() const {
    const VxCharacterInfo* character = Character();
    if (!m_shopData || !character) return false;
    // Shop rows 1, 2 and 3 each have their own record on the character, and a value of 0 means the
    // free one is still open. A new buff row is never free until it gets a case here.
    switch (m_shopData->m_idx) {
        case 1:
            return character->GetRecordValue(VxHunterRecordKind::FIRST_AD_SHOP_BUFF_EXP) == 0;
        case 2:
            return character->GetRecordValue(VxHunterRecordKind::FIRST_AD_SHOP_BUFF_GOLD) == 0;
        case 3:
            return character->GetRecordValue(VxHunterRecordKind::FIRST_AD_SHOP_BUFF_ENCHANT_STONE) == 0;
        default:
            return false;
    }
}

void VxCellBuffProduct::OnClickWatchAd(engine::Ref<engine::GameObject> clicked) {
    (void)clicked;
    VxMy* my = VxMy::Instance();
    // The active state is tested again because the buff may have started after SetData drew the
    // button.
    if (!m_shopData || IsBuffActive() || (my && my->IsAdSkip())) return;
    if (IsFirstFree()) return BuyBuff(m_shopData->m_idx);
    VxAdsSystem* ads = VxAdsSystem::Instance();
    if (!ads) return;
    engine::Ref<VxCellBuffProduct> self(this);
    // Copied by value so the reward callback can still buy after the cell is gone, when self
    // resolves to null.
    const std::int32_t id = m_shopData->m_idx;
    // The cell may be rebuilt while the advertisement plays; the reward buys the product it was for.
    ads->ShowAd({[self, id] {
                     if (VxCellBuffProduct* cell = self.get())
                         cell->OnAdRewarded();
                     else
                         BuyBuff(id);
                 },
                 [] {}});
}

void VxCellBuffProduct::OnAdRewarded() {
    if (m_shopData) BuyBuff(m_shopData->m_idx);
}
