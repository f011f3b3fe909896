#include "ui/windows/item_use_window.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "core/util/whole_number.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/constants.h"
#include "data/tables/item_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/windows/window_clicks.h"

namespace {

bool IsUsable(VxItemUseKind kind) {
    return kind == VxItemUseKind::IDENTIFY || kind == VxItemUseKind::REPLACE_USE ||
           kind == VxItemUseKind::REPLACE_USE_MULTI || kind == VxItemUseKind::TIME_REWARD;
}

void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) l->text = std::move(text);
}

}  // namespace

bool VxItemUseWindow::Init() {
    VxWindow::Init();
    m_name = FindChildComponent<engine::ui::Label>("lab_item_name");
    m_info = FindChildComponent<engine::ui::Label>("labInfo");
    m_count = FindChildComponent<engine::ui::Label>("labUseCount");
    m_slider = FindChildComponent<engine::ui::Slider>("sld_use");
    m_useButton = FindChild("btn_use");
    m_cell = FindChildComponent<VxCellItemReward>("equiped_items");
    if (engine::ui::Slider* slider = m_slider.get()) {
        engine::Ref<VxItemUseWindow> self(this);
        slider->onChange.Add([self]() {
            if (VxItemUseWindow* w = self.get()) w->OnSliderChange();
        });
        slider->SetValue(1.0f);
    }
    VxBindClick(this, m_useButton.get(), &VxItemUseWindow::OnClickUse);
    if (VxCellItemReward* cell = m_cell.get()) cell->Init();
    return true;
}

void VxItemUseWindow::SetItemData(const VxItemData* row) {
    m_itemData = row;
    m_item = nullptr;
    if (!row) return;
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    m_item = character ? character->GetItemByCode(row->Code) : nullptr;
    const VxLangMgr* lang = VxLangMgr::IfExists();
    SetText(m_name, lang ? lang->GetItemText(row->Code) : std::string());
    SetText(m_info, lang ? lang->GetItemDescText(row->DescKey) : std::string());
    engine::GameObject* slider = m_slider ? &m_slider->gameObject() : nullptr;
    if (!m_item) {
        if (VxCellItemReward* cell = m_cell.get()) cell->SetData(row, 0, false);
        VxUtil::SetActive(slider, false);
        VxUtil::SetActive(m_useButton.get(), false);
        return;
    }
    const double amount = m_item->GetConfirmedAmount();
    if (VxCellItemReward* cell = m_cell.get())
        cell->SetData(m_item->m_data ? m_item->m_data : row, amount, false);
    const bool usable = IsUsable(row->UseKind) && amount > 0;
    VxUtil::SetActive(slider, usable);
    VxUtil::SetActive(m_useButton.get(), usable);
}

void VxItemUseWindow::UpdateWindow() {
    if (!m_itemData) return;
    SetItemData(m_itemData);
    OnSliderChange();
    if (engine::ui::Slider* slider = m_slider.get()) slider->SetValue(1.0f);
}

std::int64_t VxItemUseWindow::UseCount() const {
    if (!m_item) return 0;
    const float t = m_slider ? m_slider->value() : 1.0f;
    const double amount = m_item->GetConfirmedAmount();
    auto count = VxWholeNumber(VxUtil::Lerp(1.0, amount, t));
    if (m_itemData && m_itemData->IsUseCapped &&
        count > static_cast<std::int64_t>(VxTuningConstants::ITEM_USE_LIMIT))
        count = static_cast<std::int64_t>(VxTuningConstants::ITEM_USE_LIMIT);
    return count;
}

void VxItemUseWindow::OnSliderChange() {
    if (!m_item) return;
    SetText(m_count, VxStringFormat::Format("{0:n0} / {1:n0}", UseCount(),
                                            VxWholeNumber(m_item->GetConfirmedAmount())));
}

void VxItemUseWindow::OnClickUse() {
    const std::int64_t count = UseCount();
    if (!m_item || !m_itemData || count < 1) return;
    VxNet* net = VxNet::Instance();
    if (!net) return;
    if (m_itemData->UseKind == VxItemUseKind::IDENTIFY)
        net->REQ_ITEM_IDETIFY(m_item->m_uniqueId);
    else
        // The request carries a 32-bit count: a larger stack is used at most that many at once.
        net->REQ_USE_ITEM(m_item->m_uniqueId, static_cast<std::int32_t>(std::min<std::int64_t>(
                                                  count, std::numeric_limits<std::int32_t>::max())));
}
