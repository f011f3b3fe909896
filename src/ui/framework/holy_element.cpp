#include "ui/framework/holy_element.h"

#include <cmath>

#include "core/util/string_format.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/framework/row_widgets.h"

void VxHolyElement::SetData(const VxItemData* data) {
    engine::GameObject* row = &gameObject();
    m_data = data;
    row->SetActive(data != nullptr);
    if (!data) return;
    VxLangMgr* lang = VxLangMgr::Instance();
    const std::string name = lang ? lang->GetItemText(data->Code) : std::string();
    VxRowWidgets::SetText(row, "lab_name", name.empty() ? data->Name : name);
    VxRowWidgets::SetText(row, "lab_max_level", VxStringFormat::Format("Max Lv. {0}", data->MaxEnchantLevel));
    VxRowWidgets::SetSprite(row, "spr_icon", data->IconName);

    VxMy* my = VxMy::Instance();
    VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const auto owned = character ? character->GetItemByCode(data->Code) : nullptr;
    const std::int32_t level = owned ? owned->m_growthCount.GetValue() : 0;
    VxRowWidgets::SetText(row, "lab_level", VxStringFormat::Format("Lv. {0}", level));

    VxDataManager* dm = VxDataManager::Instance();
    // The stat line: each option of the row's option link as "{0} {1}%", one a line.
    std::string stat;
    if (const VxItemOptionLinkData* link = dm ? dm->GetItemOptionLinkData(data->Code) : nullptr) {
        for (const std::string& optionName : link->OptionNames) {
            const VxOptionData* option = dm->GetOptionDataByName(optionName);
            if (!option) continue;
            if (!stat.empty()) stat += "\n";
            stat += VxStringFormat::Format("{0} {1}%", option->GetPlainName(), option->GetFirstValue(0));
        }
    }
    VxRowWidgets::SetText(row, "lab_stat", stat);

    // The next level's cost: the first material of the item's enchant row.
    const VxItemEnchantData* enchant = dm ? dm->GetItemEnchantData(data->Name) : nullptr;
    double cost = 0;
    double have = 0;
    if (enchant && !enchant->Costs.empty()) {
        const VxEnchantStatValue& material = enchant->Costs.front();
        cost = std::trunc(material.GetCost(level, 1));
        const auto item = character ? character->GetItemByName(material.ItemName) : nullptr;
        have = item ? std::trunc(item->GetConfirmedAmount()) : 0;
    }
    const char* format = have >= cost ? "[ffffff]{0} / {1}" : "[ff0000]{0} / {1}";
    VxRowWidgets::SetText(
        row, "lab_count",
        VxStringFormat::Format(format, static_cast<std::int64_t>(have), static_cast<std::int64_t>(cost)));

    const bool atMax = level >= data->MaxEnchantLevel;
    const double ownAmount = owned ? owned->GetConfirmedAmount() : 0;
    VxRowWidgets::SetActive(row, "btn_enchant", !atMax);
    VxRowWidgets::SetActive(row, "btn_exchange", atMax && ownAmount > 0);
}

void VxHolyScrollWrapper::RefreshRow(engine::GameObject& row, int index) {
    VxHolyElement* element = row.GetComponent<VxHolyElement>();
    if (!element) element = row.AddComponent<VxHolyElement>();
    VxDataManager* dm = VxDataManager::Instance();
    element->SetData(dm ? dm->GetHolyItemData(index) : nullptr);
}
