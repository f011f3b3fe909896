#include "ui/windows/stamina_use_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/item_tables.h"
#include "engine/present/physics.h"
#include "engine/ui/layout.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/windows/window_clicks.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

std::shared_ptr<VxItemInfo> ItemByUid(std::uint64_t uid) {
    const VxCharacterInfo* character = Character();
    return character && uid != 0 ? character->GetItemByUid(uid) : nullptr;
}

}  // namespace

bool VxStaminaUseWindow::Init() {
    VxWindow::Init();
    m_labItemName = FindChildComponent<engine::ui::Label>("lab_item_name");
    m_labInfo = FindChildComponent<engine::ui::Label>("labInfo");
    m_labUseCount = FindChildComponent<engine::ui::Label>("labUseCount");
    m_gridItems = FindChild("grid_items");
    m_sldUse = FindChildComponent<engine::ui::Slider>("sld_use");
    m_btnUse = FindChild("btn_use");
    engine::Ref<VxStaminaUseWindow> self(this);
    if (engine::ui::Slider* slider = m_sldUse.get())
        slider->onChange.Add([self] {
            if (VxStaminaUseWindow* w = self.get()) w->OnSliderChange();
        });
    VxBindClick(this, m_btnUse.get(), &VxStaminaUseWindow::OnClickUse);
    CollectPotions();
    BuildCells(m_potions.empty() ? 0 : m_potions.front());
    if (engine::ui::Slider* slider = m_sldUse.get()) slider->SetValue(0);
    return true;
}

void VxStaminaUseWindow::UpdateWindow() {
    if (m_selected != 0) BuildCells(m_selected);
}

void VxStaminaUseWindow::CollectPotions() {
    m_potions.clear();
    if (const VxCharacterInfo* character = Character()) {
        for (std::string_view name : POTION_NAMES) {
            const auto item = character->GetItemByName(name);
            if (item && item->GetConfirmedAmount() > 0) m_potions.push_back(item->m_uniqueId);
        }
    }
    m_cells.clear();
}

void VxStaminaUseWindow::BuildCells(std::uint64_t uniqueId) {
    engine::GameObject* grid = m_gridItems.get();
    VxUtil::DestroyChildren(grid);
    m_cells.clear();
    if (!grid) return;
    for (std::uint64_t uid : m_potions) {
        const auto item = ItemByUid(uid);
        if (!item) continue;
        engine::GameObject* obj = VxResourceManager::Instance()->GetClone(VxCellSmallItem::TEMPLATE_2);
        if (!obj) break;
        VxUtil::AttachChild(grid, obj);
        VxCellSmallItem* cell = VxUtil::GetOrAddComponent<VxCellSmallItem>(obj);
        cell->Init();
        cell->SetItem(item, false);
        obj->SetName(std::to_string(uid));
        if (auto* collider = obj->GetComponent<engine::BoxCollider>()) collider->SetEnabled(true);
        VxBindClick(this, obj, &VxStaminaUseWindow::OnClickCell);
        m_cells.emplace_back(cell);
    }
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
    SelectItem(uniqueId);
}

void VxStaminaUseWindow::SelectItem(std::uint64_t uniqueId) {
    m_selected = 0;
    for (const auto& ref : m_cells) {
        VxCellSmallItem* cell = ref.get();
        if (!cell) continue;
        std::uint64_t uid = 0;
        const bool chosen = VxParseName(&cell->gameObject(), uid) && uid == uniqueId && ItemByUid(uid);
        cell->SetSeleted(chosen);
        if (chosen) m_selected = uid;
    }
    const auto item = Selected();
    if (!item || !item->m_data) return;
    if (engine::ui::Label* label = m_labItemName.get()) label->text = item->m_data->Name;
    if (engine::ui::Label* label = m_labInfo.get()) {
        const VxLangMgr* lang = VxLangMgr::Instance();
        label->text = lang ? lang->GetItemDescText(item->m_data->DescKey) : std::string();
    }
    if (engine::ui::Label* label = m_labUseCount.get())
        label->text = VxStringFormat::Format(COUNT_FORMAT, 1, item->GetConfirmedAmount());
}

std::shared_ptr<VxItemInfo> VxStaminaUseWindow::Selected() const {
    return ItemByUid(m_selected);
}

std::int32_t VxStaminaUseWindow::UseCount() const {
    const auto item = Selected();
    if (!item) return 0;
    const float raw = m_sldUse ? m_sldUse->value() : 0.0f;
    const double v = std::isfinite(raw) ? std::clamp(static_cast<double>(raw), 0.0, 1.0) : 0.0;
    const double amount = item->GetConfirmedAmount();
    const double count = 1.0 + (amount - 1.0) * v;
    if (!std::isfinite(count) || count < 0) return 0;
    return count >= 2147483647.0 ? 2147483647 : static_cast<std::int32_t>(count);
}

void VxStaminaUseWindow::OnClickCell(engine::Ref<engine::GameObject> cell) {
    std::uint64_t uid = 0;
    if (!VxParseName(cell.get(), uid)) return;
    SelectItem(uid);
    if (engine::ui::Slider* slider = m_sldUse.get()) slider->SetValue(0);
}

void VxStaminaUseWindow::OnSliderChange() {
    const auto item = Selected();
    if (!item) return;
    if (engine::ui::Label* label = m_labUseCount.get())
        label->text = VxStringFormat::Format(COUNT_FORMAT, UseCount(), item->GetConfirmedAmount());
}

void VxStaminaUseWindow::OnClickUse() {
    const auto item = Selected();
    const std::int32_t count = UseCount();
    if (!item || count < 1) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_USE_ITEM(item->m_uniqueId, count);
}
