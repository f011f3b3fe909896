#include "ui/windows/event_starter_window.h"

#include <utility>

#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/package_tables.h"
#include "engine/text/datetime.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/recycle.h"
#include "engine/ui/scroll.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_event_present.h"
#include "ui/cells/package_achieve_cell.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

std::string GeneralDateTime(const std::string& text) {
    const auto parsed = engine::text::DateTime::TryParse(text);
    return parsed ? parsed->ToString() : text;
}

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (engine::GameObject* o = obj.get()) o->SetActive(shown);
}

}  // namespace

bool VxEventStarterWindow::Init() {
    VxWindow::Init();
    m_svItems = FindChildComponent<engine::ui::ScrollView>("sv_items");
    m_gridItems = FindChild("grid_items");
    m_svType = FindChildComponent<engine::ui::ScrollView>("sv_type");
    m_gridType = FindChild("grid_type");
    m_posStarter = FindChild("pos_starter");
    m_posCoupon = FindChild("pos_coupon");
    m_posPackageDaily = FindChild("pos_package_daliy");
    m_posPackageAchieve = FindChild("pos_package_achieve");
    m_receiveAll = FindChild(m_posPackageDaily.get(), "btn_receive_all");
    m_svAchieve = FindChildComponent<engine::ui::ScrollView>(m_posPackageAchieve.get(), "sv_reward");
    m_achieveList = FindChildComponent<engine::ui::RecycleGrid>(m_posPackageAchieve.get(), "grid_reward");
    VxBindClick(this, m_receiveAll.get(), &VxEventStarterWindow::OnClickReceiveAll);
    VxBindClick(this, FindChild("btn_coupon_reward"), &VxEventStarterWindow::OnClickCoupon);
    return true;
}

void VxEventStarterWindow::AddCategory(VxStarterCategoryKind kind, const std::string& title, Handler handler,
                                       bool startsActive, std::uint64_t id) {
    engine::GameObject* button = VxRewardGrid::CloneUnder(m_gridType.get(), CATEGORY_TEMPLATE);
    if (!button) return;
    m_categories.push_back({m_nextIndex, kind, id, engine::Ref<engine::GameObject>(button)});
    if (auto* drag = button->GetComponent<engine::ui::DragScroll>()) drag->scrollView = m_svType;
    button->SetName(std::to_string(m_nextIndex));
    for (auto* label : button->GetComponentsInChildren<engine::ui::Label>(true)) label->text = title;
    if (auto* toggle = button->GetComponent<engine::ui::Toggle>()) {
        toggle->group = CATEGORY_GROUP;
        toggle->startsActive = startsActive;
    }
    if (handler) VxBindClick(this, button, handler);
    ++m_nextIndex;
    VxRewardGrid::Relayout(m_gridType.get());
}

const VxStarterCategory* VxEventStarterWindow::FindCategory(std::int32_t index) const {
    for (const VxStarterCategory& entry : m_categories)
        if (entry.m_index == index) return &entry;
    return nullptr;
}

void VxEventStarterWindow::OnClickCategoryEntry(engine::Ref<engine::GameObject> button) {
    std::int32_t index = 0;
    if (!VxParseName(button.get(), index) || index == m_selected) return;
    SelectCategory(index, true);
    if (VxSoundManager::Exists()) VxSoundManager::Instance()->PlaySoundFx(std::string(SOUND_CATEGORY));
}

void VxEventStarterWindow::ShowPages(bool starter, bool coupon) {
    Show(m_posStarter, starter);
    Show(m_posCoupon, coupon);
    Show(m_posPackageDaily, false);
    Show(m_posPackageAchieve, false);
}

void VxEventStarterWindow::SelectCategory(std::int32_t index, bool reset) {
    m_selected = index;
    const VxStarterCategory* entry = FindCategory(index);
    if (!entry) return;
    switch (entry->m_kind) {
        case VxStarterCategoryKind::NEWVI:
            ShowPages(true, false);
            ShowStarterPage();
            break;
        case VxStarterCategoryKind::COUPON:
            ShowPages(false, true);
            break;
        case VxStarterCategoryKind::PACKAGE:
            Show(m_posStarter, false);
            Show(m_posCoupon, false);
            ShowPackagePage(entry->m_id);
            break;
        case VxStarterCategoryKind::EVENT:
            ShowPages(true, false);
            ShowEventPresents();
            break;
    }
    if (reset)
        if (engine::ui::ScrollView* scroll = m_svItems.get()) scroll->ResetPosition();
}

void VxEventStarterWindow::SetTitle(std::string text) {
    VxRowWidgets::SetText(&gameObject(), "lab_title", std::move(text));
}

void VxEventStarterWindow::ShowStarterPage() {
    SetTitle(VxWindowText(TEXT_STARTER_TITLE));
    if (engine::GameObject* grid = m_gridItems.get()) VxUtil::DestroyChildren(grid);
}

void VxEventStarterWindow::ShowPackagePage(std::uint64_t id) {
    const VxCharacterInfo* character = Character();
    if (!character) return;
    if (const auto daily = character->GetPackagePresentInfo(id)) {
        Show(m_posPackageDaily, true);
        Show(m_posPackageAchieve, false);
        Show(m_receiveAll, daily->m_value5 > 0);  // m_value5: the presents that can be claimed now
    } else if (const auto achieve = character->GetPackageAchieveInfo(id)) {
        Show(m_posPackageDaily, false);
        Show(m_posPackageAchieve, true);
        ShowAchievePackage(*achieve, true);
    }
}

void VxEventStarterWindow::ShowAchievePackage(const VxPackageAchieveInfo& record, bool reset) {
    engine::ui::RecycleGrid* list = m_achieveList.get();
    if (!list) return;
    list->ClearItem();
    const VxDataManager* data = VxDataManager::Instance();
    const VxItemData* item = data ? data->GetItemData(record.m_value2) : nullptr;
    VxRowWidgets::SetText(m_posPackageAchieve.get(), "lab_pak_name", item ? item->Name : std::string());
    const VxCharacterInfo* character = Character();
    const std::int32_t level = character ? character->GetLevel() : 0;
    if (const VxPackageAchievementGroup* group =
            data ? data->GetPackageAchivementGroupData(record.m_value2) : nullptr) {
        for (const auto& row : group->m_rows) {
            if (!row) continue;
            const bool hasLevel = row->m_needLevel >= 1;
            auto cell = std::make_shared<VxPackageAchieveCellData>();
            cell->Set(record.m_packageId, row.get(),
                      hasLevel ? VxWindowText(TEXT_PACKAGE_LEVEL, row->m_needLevel) : "",
                      record.m_value3 >= row->m_idx, hasLevel && level >= row->m_needLevel);
            list->AddItem(std::move(cell));
        }
    }
    if (reset)
        if (engine::ui::ScrollView* scroll = m_svAchieve.get()) scroll->ResetPosition();
    list->UpdateAllCellData();
}

void VxEventStarterWindow::ShowEventPresents() {
    const VxStarterCategory* entry = FindCategory(m_selected);
    const VxCharacterInfo* character = Character();
    const auto event = entry && character ? character->GetEventInfo(entry->m_id) : nullptr;
    if (event && event->m_info)
        SetTitle(GeneralDateTime(event->m_info->m_text2) + " ~ " + GeneralDateTime(event->m_info->m_text3));
    else
        SetTitle({});
    engine::GameObject* grid = m_gridItems.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    if (event && event->m_info) {
        const auto presents = character->m_eventPresentInfos;
        for (const auto& present : presents) {
            if (!present || present->m_eventId != event->m_info->m_eventId) continue;
            engine::GameObject* obj = VxRewardGrid::CloneUnder(grid, PRESENT_TEMPLATE);
            if (!obj) continue;
            if (auto* drag = obj->GetComponent<engine::ui::DragScroll>()) drag->scrollView = m_svItems;
            if (auto* cell = obj->GetComponent<VxCellEventPresent>()) {
                cell->Init();
                cell->SetData(*present);
            }
        }
    }
    VxRewardGrid::Relayout(grid);
}

void VxEventStarterWindow::OnClickReceiveAll() {
    const VxStarterCategory* entry = FindCategory(m_selected);
    const VxCharacterInfo* character = Character();
    const auto daily = entry && character ? character->GetPackagePresentInfo(entry->m_id) : nullptr;
    if (!daily) return;
    if (daily->m_value5 < 1) {
        VxShowTextBox(VxMessageBoxType::OK, TEXT_NOTHING_TO_CLAIM);
        return;
    }
    // m_value2: the package's number.
    if (VxNet* net = VxNet::Instance())
        net->REQ_PACKAGE_REWARD(daily->m_id, static_cast<std::uint32_t>(daily->m_value2));
}

void VxEventStarterWindow::OnClickCoupon() {
    engine::GameObject* input = FindChild(m_posCoupon.get(), "input");
    auto* text = input ? input->GetComponent<engine::ui::TextInput>() : nullptr;
    const engine::ui::Label* label = text && text->label ? text->label.get() : nullptr;
    if (!label && input) label = input->GetComponent<engine::ui::Label>();
    if (VxNet* net = VxNet::Instance()) net->REQ_COUPON(label ? label->text : std::string());
}
