#include "ui/windows/multi_buy_event_window.h"

#include "data/tables/event_tables.h"
#include "data/tables/shop_tables.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"

namespace {

const VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

}  // namespace

void VxMultiBuyEventWindow::SetShopData(const VxEventSpecialShopData& row) {
    m_row = &row;
    ShowGoodsTexts(row.m_goods.empty() ? std::string() : row.m_goods.front().itemName);
    if (PurchasesLeft() < 1) {
        m_row = nullptr;
        Close();
        ShowLimitBox();
        return;
    }
    ShowGoods(row.m_costs.empty() ? std::string() : row.m_costs.front().itemName,
              row.m_goods.empty() ? 0.0 : row.m_goods.front().amount);
}

std::int32_t VxMultiBuyEventWindow::PurchasesLeft() const {
    if (!m_row) return 0;
    const VxCharacterInfo* character = Character();
    const std::int32_t made =
        character ? character->GetBuyRecordEventCount(m_row->m_eventId, m_row->m_idx) : 0;
    return m_row->m_buyLimit - made;
}

double VxMultiBuyEventWindow::UnitPrice() const {
    return m_row && !m_row->m_costs.empty() ? m_row->m_costs.front().amount : 0.0;
}

double VxMultiBuyEventWindow::GoodsHeld() const {
    const VxCharacterInfo* character = Character();
    return character && m_row && !m_row->m_costs.empty()
               ? character->GetGoodsAmount(m_row->m_costs.front().itemName)
               : 0.0;
}

void VxMultiBuyEventWindow::SendPurchase(std::int32_t count) {
    if (VxNet* net = VxNet::Instance())
        net->REQ_BUY_ITEM(static_cast<std::int32_t>(VxShopCategory::EVENT_REPEAT), m_row->m_idx, count);
}
