/*
 * Draws a table row, an owned item, a material need or a hunting reward in the same cell. Each
 * form stores the row, sets its own labels and marks, and leaves frame and icon to DrawLook; a
 * missing row goes to ShowEmpty instead. A form does not reset what it does not name, so a reused
 * cell can keep marks from the form before. The click reads the stored row at tap time and so
 * follows later set calls.
 */
#include "ui/cells/cell_small_item.h"

#include "core/util/number_format.h"
#include "core/util/parse.h"
#include "core/util/string_format.h"
#include "core/util/whole_number.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/item_use_window.h"
#include "wire/messages/records.h"

bool VxCellSmallItem::Init() {
    engine::GameObject* self = &gameObject();
    // Some forms leave certain marks alone, such as the equipped mark without checkEquipped, so
    // they need a hidden start state.
    for (const char* name : {"lab_info", "spr_new", "spr_lock", "spr_equiped", "spr_set"})
        VxRowWidgets::SetActive(self, name, false);
    return true;
}

// Does not touch the level, count or name labels, so callers may set those before or after it.
void VxCellSmallItem::DrawLook(const VxItemData& row) {
    engine::GameObject* self = &gameObject();
    VxCellLook::SetTierSprites(self, row, "spr_class", "", "tex_icon");
    VxRowWidgets::SetActive(self, "lab_enchant", false);
    VxRowWidgets::SetActive(self, "lab_info", false);
}

void VxCellSmallItem::SetSetMark(std::int32_t code) {
    VxDataManager* data = VxDataManager::Instance();
    // The mark needs both a link row and a set name in it; a missing table or row hides it.
    const VxItemOptionLinkData* link = data ? data->GetItemOptionLinkData(code) : nullptr;
    VxRowWidgets::SetActive(&gameObject(), "spr_set", link && !link->SetName.empty());
}

void VxCellSmallItem::ShowEmpty() {
    engine::GameObject* self = &gameObject();
    // Only the row is cleared. m_itemID and m_itemIdx keep their last values, so ItemData() being
    // null is what tells an empty cell.
    m_itemData = nullptr;
    VxRowWidgets::SetSprite(self, "spr_class", VxItemData::GetTierGradationSprite(0));
    VxRowWidgets::SetSprite(self, "tex_icon", "empty");
    for (const char* name : {"lab_name", "lab_level", "lab_enchant", "lab_count", "lab_info", "spr_lock",
                             "spr_new", "spr_equiped", "spr_set"})
        VxRowWidgets::SetActive(self, name, false);
    // The empty handler replaces one bound by an earlier row, so a tap on an empty cell opens no
    // window.
    VxCellLook::SetClick(self, [] {});
}

void VxCellSmallItem::SetItem(int level, const VxItemData* row, std::int64_t count) {
    if (!row) return ShowEmpty();
    engine::GameObject* self = &gameObject();
    m_itemData = row;
    // A value below 1 hides its label: level 0 with count 20 shows only the count.
    VxRowWidgets::SetActive(self, "lab_level", level >= 1);
    if (level >= 1) VxRowWidgets::SetText(self, "lab_level", VxStringFormat::Format("Lv.{0}", level));
    VxRowWidgets::SetActive(self, "lab_count", count >= 1);
    if (count >= 1) VxRowWidgets::SetText(self, "lab_count", VxStringFormat::Format("{0:n0}", count));
    DrawLook(*row);
    VxRowWidgets::SetActive(self, "lab_name", true);
    VxRowWidgets::SetText(self, "lab_name", row->Name);
    for (const char* name : {"spr_lock", "spr_new", "spr_equiped"})
        VxRowWidgets::SetActive(self, name, false);
    SetSetMark(row->Code);
    // The handler holds a reference it can test, not a bare this, because the cell may be gone by
    // the time of the tap. It also takes the row from the cell then, so the window shows the row
    // last set.
    engine::Ref<VxCellSmallItem> cell(this);
    VxCellLook::SetClick(self, [cell] {
        VxCellSmallItem* c = cell.get();
        VxGui* gui = VxGui::Instance();
        if (!c || !c->m_itemData || !gui) return;
        engine::Ref<engine::GameObject> obj = gui->CreateItemUseWindow();
        if (auto* window = obj ? obj->GetComponent<VxItemUseWindow>() : nullptr)
            window->SetItemData(c->m_itemData);
    });
}

void VxCellSmallItem::SetItem(const std::shared_ptr<VxItemInfo>& item, bool checkEquipped) {
    if (!item || !item->m_data) {
        // Called only so that the look-up logs the code; its result is dropped. A null item has no
        // code to log.
        if (item) VxCellLook::RowByCode(item->m_code, "VxCellSmallItem");
        m_item = item;
        return ShowEmpty();
    }
    engine::GameObject* self = &gameObject();
    const VxItemData& row = *item->m_data;
    m_item = item;
    m_itemID = item->m_uniqueId;
    m_itemIdx = item->m_code;
    m_itemData = &row;
    const double amount = item->GetConfirmedAmount();
    const VxItemUseKind use = row.UseKind;
    // These use kinds count as usable; the new mark also needs a positive amount, so a used-up
    // item loses it.
    const bool usable = use == VxItemUseKind::REPLACE || use == VxItemUseKind::REPLACE_USE ||
                        use == VxItemUseKind::REPLACE_USE_MULTI || use == VxItemUseKind::TIME_REWARD;
    VxRowWidgets::SetActive(self, "spr_new", usable && amount > 0);
    const bool stackable = VxCellLook::IsStackable(row);
    VxRowWidgets::SetActive(self, "lab_count", stackable);
    // The amount is a double, and std::to_string on it directly would print 3 as "3.000000", hence
    // the whole number first.
    if (stackable) VxRowWidgets::SetText(self, "lab_count", std::to_string(VxWholeNumber(amount)));
    DrawLook(row);
    VxRowWidgets::SetActive(self, "lab_level", false);
    VxRowWidgets::SetActive(self, "spr_lock", item->m_mark == 1);
    // With the flag set but no character loaded, the test gives false and the mark is hidden.
    if (checkEquipped) {
        VxMy* my = VxMy::Instance();
        VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
        VxRowWidgets::SetActive(self, "spr_equiped",
                                character && character->IsInAnyEquipPreset(item->m_uniqueId));
    }
    SetSetMark(row.Code);
}

// A material is a table row and not an owned item, so m_itemID and m_itemIdx are left as they
// were. The set mark is hidden without a look-up.
void VxCellSmallItem::SetRequireInfo(const VxItemData* row, std::int64_t have, std::int64_t need) {
    if (!row) return ShowEmpty();
    engine::GameObject* self = &gameObject();
    m_itemData = row;
    VxRowWidgets::SetActive(self, "lab_level", false);
    VxRowWidgets::SetActive(self, "lab_count", true);
    VxRowWidgets::SetText(self, "lab_count", VxCellLook::HaveNeedText(have, need));
    DrawLook(*row);
    for (const char* name : {"spr_lock", "spr_new", "spr_equiped", "spr_set"})
        VxRowWidgets::SetActive(self, name, false);
}

// The other methods here do not name this mark, so a selection outlasts a new item until the
// caller turns it off.
void VxCellSmallItem::SetSeleted(bool on) {
    VxRowWidgets::SetActive(&gameObject(), "spr_selected", on);
}

// Common end of both hunting reward forms. The row is looked up first, so an unknown code empties
// the cell before any id is stored.
void VxCellSmallItem::DrawHuntingGround(std::uint64_t uid, std::int32_t code, double amount) {
    const VxItemData* row = VxCellLook::RowByCode(code, "VxCellSmallItem");
    if (!row) return ShowEmpty();
    engine::GameObject* self = &gameObject();
    m_itemData = row;
    m_itemID = uid;
    m_itemIdx = code;
    // An amount of 0 or less hides the label and does not show a zero.
    VxRowWidgets::SetActive(self, "lab_count", amount > 0);
    if (amount > 0) VxRowWidgets::SetText(self, "lab_count", VxNumberFormat::ToUnitText(amount));
    VxRowWidgets::SetActive(self, "lab_level", false);
    DrawLook(*row);
    VxRowWidgets::SetActive(self, "spr_lock", false);
}

void VxCellSmallItem::SetHuntingGroundItem(const VxAutoHuntCurrencyInfo& entry) {
    const VxItemNetKey& key = entry.m_currency.m_key;
    // A text that fails to parse becomes 0.0, which DrawHuntingGround shows as no count; the icon
    // is still drawn.
    DrawHuntingGround(key.m_uniqueId, static_cast<std::int32_t>(key.m_itemCode),
                      VxParse::TryDoubleParse(entry.m_amountText).value_or(0.0));
}

void VxCellSmallItem::SetHuntingGroundItem(const VxAutoHuntItemInfo& entry) {
    // This entry carries its amount as a number, so it is only converted to the double that the
    // shared method takes.
    DrawHuntingGround(entry.m_key.m_uniqueId, static_cast<std::int32_t>(entry.m_key.m_itemCode),
                      static_cast<double>(entry.m_amount));
}
