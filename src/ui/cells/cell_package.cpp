/*
 * Shows one package product and sends the buy request when its button is clicked. SetData keeps
 * the row and writes one of two price layouts; OnClickBuy later reads the kind, price and index
 * from that same row. Init binds the button.
 */
#include "ui/cells/cell_package.h"

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/shop_tables.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

bool VxCellPackage::Init() {
    VxBindClick(this, VxUtil::FindChild(&gameObject(), "btn_buy", true), &VxCellPackage::OnClickBuy);
    return true;
}

void VxCellPackage::SetData(const VxShopData& row) {
    engine::GameObject* self = &gameObject();
    // The row is kept by address and read again at the click, so it must stay alive as long as the
    // cell can be clicked.
    m_shopData = &row;
    VxRowWidgets::SetText(self, "lab_name", row.m_title);
    VxRowWidgets::SetText(self, "lab_desc", row.m_desc);
    const std::string amount = VxStringFormat::Format("{0:n0}", row.m_costAmount);
    // Both branches set the visibility of "lab_cash" and "tex_price", so a reused cell can change
    // from one price layout to the other.
    if (row.m_costKind == VxMy::GOODS_CP) {
        VxRowWidgets::SetActive(self, "lab_cash", true);
        VxRowWidgets::SetText(self, "lab_cash", VxStringFormat::Format("CP {0}", amount));
        VxRowWidgets::SetActive(self, "tex_price", false);
        return;
    }
    VxRowWidgets::SetActive(self, "lab_cash", false);
    VxRowWidgets::SetActive(self, "tex_price", true);
    VxDataManager* data = VxDataManager::Instance();
    if (const VxItemData* cost = data ? data->GetItemDataByString(row.m_costKind) : nullptr)
        VxRowWidgets::SetSprite(self, "tex_price",
                                VxStringFormat::Format("texture/icon/{0}", cost->IconName));
    VxRowWidgets::SetText(self, "lab_price", amount);
}

void VxCellPackage::OnClickBuy(engine::Ref<engine::GameObject> clicked) {
    (void)clicked;
    VxMy* my = VxMy::Instance();
    // Nothing is sent before SetData has run or when the price is not covered.
    if (!m_shopData || !my || !my->IsEnoughPrice(m_shopData->m_costKind, m_shopData->m_costAmount)) return;
    if (VxNet* net = VxNet::Instance())
        net->REQ_BUY_ITEM(static_cast<std::int32_t>(VxShopCategory::PACKAGE), m_shopData->m_idx, 1);
}
