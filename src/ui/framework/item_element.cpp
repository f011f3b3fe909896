#include "ui/framework/item_element.h"

#include <cmath>

#include "core/util/string_format.h"
#include "core/util/whole_number.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/recipe_tables.h"
#include "data/tables/skill_data.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/main/master_window.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

std::string LangText(int id) {
    VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetText(id) : std::string();
}

// The tier's background and glow sprites, the name line in the tier's colour, and the icon.
void DrawTierAndIcon(engine::GameObject* row, const VxItemData& data) {
    VxRowWidgets::SetSprite(row, "spr_tier_bg", VxItemData::GetTierGradationSprite(data.Tier));
    VxRowWidgets::SetSprite(row, "spr_tier_glow", VxItemData::GetTierGlowSprite(data.Tier));
    if (engine::ui::Label* name = VxRowWidgets::Label(row, "lab_name"))
        name->color = VxItemData::GetTierColor(data.Tier);
    VxRowWidgets::SetSprite(row, "spr_icon", data.IconName);
}

template <class T>
T* ElementOf(engine::GameObject& row) {
    T* element = row.GetComponent<T>();
    return element ? element : row.AddComponent<T>();
}

}  // namespace

std::int64_t VxItemElement::RequiredCount(const VxItemData& row) {
    VxDataManager* data = VxDataManager::Instance();
    if (!data) return 0;
    const VxItemRecipeData* recipe = data->GetItemRecipeDataByMaterial(row.Name);
    if (!recipe) recipe = data->GetLastItemRecipeData();
    if (!recipe || recipe->Materials.empty()) return 0;
    return recipe->Materials.front().amount;
}

void VxItemElement::SetData(const VxItemData* data) {
    engine::GameObject* row = &gameObject();
    m_data = data;
    row->SetActive(data != nullptr);
    if (!data) return;
    DrawTierAndIcon(row, *data);
    VxDataManager* dm = VxDataManager::Instance();
    VxRowWidgets::SetText(row, "lab_name", dm ? dm->GetTierName(data->Tier) : std::string());
    VxRowWidgets::SetText(row, "lab_grade", VxStringFormat::Format(LangText(54), data->Grade));
    const std::int64_t required = RequiredCount(*data);
    VxCharacterInfo* character = Character();
    const auto owned = character ? character->GetItemByCode(data->Code) : nullptr;
    if (owned) {
        const auto count = VxWholeNumber(owned->GetConfirmedAmount());
        VxRowWidgets::SetText(row, "lab_level",
                              VxStringFormat::Format("Lv. {0}", owned->m_growthCount.GetValue()));
        VxRowWidgets::SetText(row, "lab_count", VxStringFormat::Format("{0} / {1}", count, required));
        VxRowWidgets::SetFill(row, "spr_bar", static_cast<double>(count), static_cast<double>(required));
        VxRowWidgets::SetStars(row, owned->GetEnchantLevel());
        VxRowWidgets::SetActive(row, "spr_lock", false);
        VxRowWidgets::SetActive(row, "spr_equip", character->GetEquippedItem(owned->GetEquipSlot()) == owned);
    } else {
        VxRowWidgets::SetText(row, "lab_level", "Lv. 0");
        VxRowWidgets::SetText(row, "lab_count", VxStringFormat::Format("0 / {0}", required));
        VxRowWidgets::SetFill(row, "spr_bar", 0, 1);
        VxRowWidgets::SetStars(row, 0);
        VxRowWidgets::SetActive(row, "spr_lock", true);
        VxRowWidgets::SetActive(row, "spr_equip", false);
    }
    VxGui* gui = VxGui::IfExists();
    const VxMasterWindow* master = gui ? gui->MasterWindow() : nullptr;
    VxRowWidgets::SetActive(row, "spr_select", master && master->IsEqualSelectedItem(data->Code));
}

void VxSkillElement::SetData(const VxItemData* data) {
    engine::GameObject* row = &gameObject();
    m_data = data;
    row->SetActive(data != nullptr);
    if (!data) return;
    DrawTierAndIcon(row, *data);
    VxRowWidgets::SetText(row, "lab_grade", "");
    VxDataManager* dm = VxDataManager::Instance();
    VxLangMgr* lang = VxLangMgr::Instance();
    const VxSkillData* skill = dm ? dm->GetHunterSkillDataByStringIdx(data->SkillKey) : nullptr;
    VxRowWidgets::SetText(row, "lab_name", skill && lang ? lang->GetSkillText(skill->m_id) : std::string());
    VxCharacterInfo* character = Character();
    const auto owned = character ? character->GetItemByCode(data->Code) : nullptr;
    if (owned) {
        const VxItemEnchantData* enchant = dm ? dm->GetItemEnchantData(data->Name) : nullptr;
        const double copies = enchant && !enchant->Costs.empty()
                                  ? character->GetGoodsAmount(enchant->Costs.front().ItemName)
                                  : 0.0;
        VxRowWidgets::SetText(row, "lab_level",
                              VxStringFormat::Format("Lv. {0}", owned->m_growthCount.GetValue()));
        VxRowWidgets::SetText(row, "lab_count",
                              VxStringFormat::Format("{0} / {1}", VxWholeNumber(copies), REQUIRED_COPIES));
        VxRowWidgets::SetFill(row, "spr_bar", copies, REQUIRED_COPIES);
        VxRowWidgets::SetStars(row, owned->GetEnchantLevel());
        VxRowWidgets::SetActive(row, "spr_lock", false);
        VxRowWidgets::SetActive(row, "spr_new", false);
    } else {
        VxRowWidgets::SetText(row, "lab_level", "Lv. 0");
        VxRowWidgets::SetText(row, "lab_count", VxStringFormat::Format("0 / {0}", REQUIRED_COPIES));
        VxRowWidgets::SetFill(row, "spr_bar", 0, 1);
        VxRowWidgets::SetStars(row, 0);
        VxRowWidgets::SetActive(row, "spr_lock", true);
        const VxItemRecipeData* recipe = dm ? dm->GetItemRecipeData(data->Code) : nullptr;
        VxRowWidgets::SetActive(row, "spr_new", character && recipe && character->IsRecipeCraftable(recipe));
    }
}

void VxItemScrollWrapper::RefreshRow(engine::GameObject& row, int index) {
    VxDataManager* dm = VxDataManager::Instance();
    // Row i is mount row i, its weapon or accessory column by the category; reading position i of the
    // category's row would list at most two items, one of them of the other kind.
    const std::int32_t itemIndex = dm ? dm->GetMountItemIndex(index, m_categoryIdx) : 0;
    ElementOf<VxItemElement>(row)->SetData(dm && itemIndex != 0 ? dm->GetItemData(itemIndex) : nullptr);
}

const VxItemData* VxSkillScrollWrapper::RowAt(int index) {
    const VxDataManager* dm = VxDataManager::Instance();
    const std::string* name = dm ? dm->GetSkillArrangement(index) : nullptr;
    if (!name) return nullptr;
    if (const VxItemData* row = dm->GetItemDataByString(*name)) return row;
    const VxSkillData* skill = dm->GetHunterSkillDataByName(*name);
    if (!skill) return nullptr;
    for (const auto& item : dm->ItemTables().m_skillItemTable)
        if (item && item->SkillKey == skill->m_stringIdx) return item.get();
    return nullptr;
}

void VxSkillScrollWrapper::RefreshRow(engine::GameObject& row, int index) {
    ElementOf<VxSkillElement>(row)->SetData(RowAt(index));
}
