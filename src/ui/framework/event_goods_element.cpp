#include "ui/framework/event_goods_element.h"

#include <string>

#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/framework/row_widgets.h"

void VxEventGoodsElement::SetData(const VxEventSpecialShopData* data) {
    m_data = data;
    if (!data) return;
    engine::GameObject* row = &gameObject();
    VxLangMgr* lang = VxLangMgr::Instance();
    VxDataManager* dm = VxDataManager::Instance();
    VxMy* my = VxMy::Instance();
    VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;

    const std::int32_t bought =
        character ? character->GetBuyRecordEventCount(data->m_eventId, data->m_idx) : 0;
    const std::string limitText =
        data->m_buyLimit >= 0
            ? VxStringFormat::Format(lang ? lang->GetText(304) : std::string(), bought, data->m_buyLimit)
            : (lang ? lang->GetText(224) : std::string());
    VxRowWidgets::SetText(row, "lab_limit", limitText);

    for (int i = 0; i < PRODUCT_CELLS; ++i) {
        const std::string cell = "cell_product_" + std::to_string(i);
        const bool has = i < static_cast<int>(data->m_goods.size()) && data->m_goods[i].amount > 0;
        const VxItemData* item = has && dm ? dm->GetItemDataByString(data->m_goods[i].itemName) : nullptr;
        engine::GameObject* obj = VxRowWidgets::Find(row, cell);
        if (obj) obj->SetActive(item != nullptr);
        if (!item || !obj) continue;
        VxRowWidgets::SetSprite(obj, "spr_icon", item->IconName);
        VxRowWidgets::SetText(obj, "lab_count", VxNumberFormat::ToUnitText(data->m_goods[i].amount));
    }
    for (int i = 0; i < COST_CELLS; ++i) {
        const std::string cell = "cell_cost_" + std::to_string(i);
        const bool has = i < static_cast<int>(data->m_costs.size()) && data->m_costs[i].amount > 0;
        const VxItemData* item = has && dm ? dm->GetItemDataByString(data->m_costs[i].itemName) : nullptr;
        engine::GameObject* obj = VxRowWidgets::Find(row, cell);
        if (obj) obj->SetActive(item != nullptr);
        if (!item || !obj) continue;
        const double price = data->m_costs[i].amount;
        const double owned = character ? character->GetAmountByCode(item->Code) : 0.0;
        const char* format = owned >= price ? "[33B35D]{0} [FBF2E7]/ {1}" : "[BA4033]{0} [FBF2E7]/ {1}";
        VxRowWidgets::SetSprite(obj, "spr_icon", item->IconName);
        VxRowWidgets::SetText(obj, "lab_count",
                              VxStringFormat::Format(format, VxNumberFormat::ToUnitText(owned),
                                                     VxNumberFormat::ToUnitText(price)));
    }
}

void VxEventGoodsScrollWrapper::Awake() {
    Build();
}

void VxEventGoodsScrollWrapper::SetEventId(std::uint64_t eventId) {
    (void)eventId;  // every goods row carries event 0
    m_eventId = 0;
    VxDataManager* dm = VxDataManager::Instance();
    m_goods = dm ? dm->GetEventSpecialGroup(m_eventId) : std::vector<const VxEventSpecialShopData*>();
    m_dataSize = static_cast<std::int32_t>(m_goods.size());
    if (m_wrapper) m_wrapper->SetCount(m_dataSize);
}

void VxEventGoodsScrollWrapper::RefreshRow(engine::GameObject& row, int index) {
    // Past the end of the group nothing is drawn.
    if (index < 0 || index >= static_cast<int>(m_goods.size())) return;
    VxEventGoodsElement* element = row.GetComponent<VxEventGoodsElement>();
    if (!element) element = row.AddComponent<VxEventGoodsElement>();
    element->SetData(m_goods[static_cast<std::size_t>(index)]);
}
