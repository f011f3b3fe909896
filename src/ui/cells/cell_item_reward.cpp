/*
 * Draws an item with a count from one of several sources: a table row, a reward entry found by
 * name, or an automatic-hunting entry found by code. Each of these paths stores the row in
 * m_itemData, which the tap handler from Init reads, and falls back to ShowEmpty when there is no
 * row. They differ in how they write the count, and since a cell can be reused, they set the count
 * label's visibility again for a found row.
 */
#include "ui/cells/cell_item_reward.h"

#include "core/util/number_format.h"
#include "core/util/parse.h"
#include "core/util/string_format.h"
#include "data/reader/data_manager.h"
#include "data/reader/entries.h"
#include "data/tables/item_tables.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"
#include "wire/messages/records.h"

void VxCellItemReward::Init() {
    engine::Ref<VxCellItemReward> self(this);
    VxCellLook::SetClick(&gameObject(), [self] {
        if (VxCellItemReward* cell = self.get()) cell->OnClick();
    });
}

void VxCellItemReward::OnClick() {
    if (m_itemData) VxCellLook::OpenItemInfo(*m_itemData);
}

// Clearing m_itemData is what makes a tap do nothing. The count label is emptied, not hidden.
void VxCellItemReward::ShowEmpty() {
    engine::GameObject* self = &gameObject();
    m_itemData = nullptr;
    VxRowWidgets::SetSprite(self, "spr_tier_bg", VxItemData::GetTierGradationSprite(0));
    VxRowWidgets::SetSprite(self, "tex_icon", "empty");
    VxRowWidgets::SetText(self, "lab_count", "");
    VxRowWidgets::SetText(self, "lab_name", "");
}

void VxCellItemReward::SetData(const VxItemData* row, double count, bool showName) {
    if (!row) return ShowEmpty();
    engine::GameObject* self = &gameObject();
    m_itemData = row;
    VxCellLook::SetTierSprites(self, *row, "spr_tier_bg", "", "tex_icon");
    // DrawHuntingGround may have hidden the label in an earlier use of the cell.
    VxRowWidgets::SetActive(self, "lab_count", true);
    VxRowWidgets::SetText(self, "lab_count", count > 0 ? VxNumberFormat::ToUnitText(count) : std::string());
    VxRowWidgets::SetText(self, "lab_name", showName ? row->Name : std::string());
    // The tier colour sprite decides for the whole tier group: a template without it gets no tier
    // name or grade from here either.
    if (!VxRowWidgets::Find(self, "spr_tier_color")) return;
    VxCellLook::SetTierInfo(self, *row, "spr_tier_color", "lab_tier_name", "lab_grade");
}

void VxCellItemReward::SetRewardItemData(const VxRewardItem& entry) {
    const VxItemData* row = VxCellLook::RowByName(entry.itemName, "VxCellItemReward");
    if (!row) return ShowEmpty();
    engine::GameObject* self = &gameObject();
    m_itemData = row;
    VxCellLook::SetTierSprites(self, *row, "spr_tier_bg", "", "tex_icon");
    VxRowWidgets::SetActive(self, "lab_count", true);
    VxRowWidgets::SetText(self, "lab_count", VxStringFormat::Format("{0:n0}", entry.amount));
    VxRowWidgets::SetText(self, "lab_name", "");
}

// Replaces the text alone: a label hidden by DrawHuntingGround stays hidden, and 0 is written as a
// number where SetData would leave the text empty.
void VxCellItemReward::SetItemCount(std::int64_t count) {
    VxRowWidgets::SetText(&gameObject(), "lab_count", VxStringFormat::Format("{0:n0}", count));
}

// Both hunting overloads end here. An amount of 0 or less hides the label and leaves its old text
// in place, so a path that shows the label again has to rewrite the text too.
void VxCellItemReward::DrawHuntingGround(std::int32_t code, double amount) {
    const VxItemData* row = VxCellLook::RowByCode(code, "VxCellItemReward");
    if (!row) return ShowEmpty();
    engine::GameObject* self = &gameObject();
    m_itemData = row;
    VxRowWidgets::SetActive(self, "lab_count", amount > 0);
    if (amount > 0) VxRowWidgets::SetText(self, "lab_count", VxNumberFormat::ToUnitText(amount));
    VxCellLook::SetTierSprites(self, *row, "spr_tier_bg", "", "tex_icon");
    VxRowWidgets::SetText(self, "lab_name", "");
}

void VxCellItemReward::SetHuntingGroundItem(const VxAutoHuntCurrencyInfo& entry) {
    // The currency amount arrives as text; the 0.0 for unreadable text leads to the hidden count.
    DrawHuntingGround(static_cast<std::int32_t>(entry.m_currency.m_key.m_itemCode),
                      VxParse::TryDoubleParse(entry.m_amountText).value_or(0.0));
}

void VxCellItemReward::SetHuntingGroundItem(const VxAutoHuntItemInfo& entry) {
    DrawHuntingGround(static_cast<std::int32_t>(entry.m_key.m_itemCode), static_cast<double>(entry.m_amount));
}
