#include "ui/windows/event_shop_window.h"

#include <utility>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/my.h"
#include "presentation/sound_manager.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/event_goods_element.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

std::string EventText(int id) {
    const VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetEventText(id) : std::string();
}

}  // namespace

bool VxEventShopWindow::Init() {
    VxWindow::Init();
    m_gridCategory = FindChild("grid_category");
    m_goods = FindChildComponent<VxEventGoodsScrollWrapper>("goods_wrapper");
    BuildShopCategories();
    return true;
}

void VxEventShopWindow::UpdateWindow() {
    ShowShopEvent(m_eventId);
}

void VxEventShopWindow::BuildShopCategories() {
    engine::GameObject* grid = m_gridCategory.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    if (const VxCharacterInfo* character = Character()) {
        bool first = true;
        for (const auto& entry : character->m_eventSpecialInfos) {
            if (!entry || !entry->m_info) continue;
            const std::uint64_t id = entry->m_info->m_eventId;
            if (m_eventId == 0) m_eventId = id;
            engine::GameObject* button = VxRewardGrid::CloneUnder(grid, CATEGORY_TEMPLATE);
            if (!button) break;
            const auto labels = button->GetComponentsInChildren<engine::ui::Label>(true);
            if (!labels.empty()) labels.front()->text = EventText(EVENT_TEXT_CATEGORY);
            if (auto* toggle = button->GetComponent<engine::ui::Toggle>()) {
                toggle->group = CATEGORY_GROUP;
                toggle->startsActive = first;
            }
            button->SetName(std::to_string(id));
            VxBindClick(this, button, &VxEventShopWindow::OnClickShopCategory);
            first = false;
        }
    }
    VxRewardGrid::Relayout(grid);
}

void VxEventShopWindow::OnClickShopCategory(engine::Ref<engine::GameObject> button) {
    std::uint64_t id = 0;
    if (!VxParseName(button.get(), id) || id == m_eventId) return;
    ShowShopEvent(id);
    if (VxSoundManager::Exists()) VxSoundManager::Instance()->PlaySoundFx(std::string(SOUND_CATEGORY));
}

void VxEventShopWindow::ShowShopEvent(std::uint64_t id) {
    m_eventId = id;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_event_title", EventText(EVENT_TEXT_TITLE));
    VxRowWidgets::SetText(self, "lab_event_desc", EventText(EVENT_TEXT_DESC));
    UpdateRemainTimes();
    if (auto* image = FindChildComponent<engine::ui::Texture>("tex_event_image"))
        if (VxResourceManager* resources = VxResourceManager::Instance())
            image->mainTexture = resources->LoadTexture(VxStringFormat::Format(IMAGE_FORMAT, IMAGE_NUMBER));
    if (VxEventGoodsScrollWrapper* goods = m_goods.get()) {
        goods->SetEventId(id);
        goods->Refresh();
    }
}

void VxEventShopWindow::UpdateRemainTimes() {
    const VxCharacterInfo* character = Character();
    const auto entry = character ? character->GetEventSpecialInfo(m_eventId) : nullptr;
    if (!entry) return;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_schedule",
                          VxWindowText(TEXT_SCHEDULE, VxLangMgr::GetRemainTimeString(entry->m_remainTime)));
    VxRowWidgets::SetText(
        self, "lab_drop_schedule",
        VxWindowText(TEXT_DROP_SCHEDULE, VxLangMgr::GetRemainTimeString(entry->m_remainTime2)));
}
