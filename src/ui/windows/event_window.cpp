#include "ui/windows/event_window.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "core/util/util.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll.h"
#include "guide/required_system.h"
#include "model/character_info.h"
#include "model/my.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_event_day_present.h"
#include "ui/cells/cell_event_present.h"
#include "ui/cells/reward_grid.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

}  // namespace

bool VxEventWindow::Init() {
    VxWindow::Init();
    m_svType = FindChildComponent<engine::ui::ScrollView>("sv_type");
    m_gridType = FindChild("grid_type");
    m_svReward = FindChildComponent<engine::ui::ScrollView>("sv_reward");
    m_gridReward = FindChild("grid_reward");
    m_limitedTime = FindChildComponent<engine::ui::Label>("lab_limited_time");
    BuildCategories();
    return true;
}

void VxEventWindow::UpdateWindow() {
    ShowRewards();
    if (engine::ui::ScrollView* scroll = m_svReward.get()) scroll->ResetPosition();
    UpdateMarks();
}

void VxEventWindow::SelectEvent(VxEventType type, std::uint64_t id, bool reset) {
    m_eventType = type;
    m_eventId = id;
    ShowRewards();
    if (reset)
        if (engine::ui::ScrollView* scroll = m_svReward.get()) scroll->ResetPosition();
}

std::string VxEventWindow::LimitedTimeText(double seconds) {
    int days = 0, hours = 0, minutes = 0, secs = 0;
    VxUtil::SplitSeconds(seconds, days, hours, minutes, secs);
    return VxWindowText(TEXT_LIMITED_TIME, VxWindowText(TEXT_DAYS_HOURS_MINUTES, days, hours, minutes));
}

void VxEventWindow::BuildCategories() {
    m_categoryButtons.clear();
    engine::GameObject* grid = m_gridType.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    if (const VxCharacterInfo* character = Character()) {
        for (const auto& day : character->m_eventDayInfos) {
            if (!day || !day->m_info) continue;
            const bool first = m_eventType == VxEventType::NONE;
            if (first) {
                m_eventType = VxEventType::EVERYDAY;
                m_eventId = day->m_info->m_eventId;
            }
            AddCategory(first, day->m_info, nullptr);
        }
        for (const auto& event : character->m_eventInfos) {
            if (!event || !event->m_info) continue;
            const bool first = m_eventType == VxEventType::NONE;
            if (first) {
                m_eventType = VxEventType::STANDARD;
                m_eventId = event->m_info->m_eventId;
            }
            AddCategory(first, nullptr, event->m_info);
        }
    }
    VxRewardGrid::Relayout(grid);
}

void VxEventWindow::AddCategory(bool active, const std::shared_ptr<VxEventDayInfo>& day,
                                const std::shared_ptr<VxEventNetInfo>& event) {
    engine::GameObject* button = VxRewardGrid::CloneUnder(m_gridType.get(), CATEGORY_TEMPLATE);
    if (!button) return;
    if (auto* cell = VxUtil::GetOrAddComponent<VxCellEventCategory>(button)) {
        cell->Init();
        if (day) cell->SetEventDayInfo(day);
        if (event) cell->SetEventInfo(event);
    }
    if (auto* toggle = button->GetComponent<engine::ui::Toggle>()) {
        toggle->group = CATEGORY_GROUP;
        toggle->startsActive = active;
    }
    if (auto* drag = button->GetComponent<engine::ui::DragScroll>()) drag->scrollView = m_svType;
    VxBindClick(this, button, &VxEventWindow::OnClickCategory);
    m_categoryButtons.emplace_back(button);
}

void VxEventWindow::SetLimitedTime(std::string text) {
    if (engine::ui::Label* label = m_limitedTime.get()) label->text = std::move(text);
}

void VxEventWindow::ShowRewards() {
    engine::GameObject* grid = m_gridReward.get();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    const VxCharacterInfo* character = Character();
    if (character && m_eventType == VxEventType::STANDARD) {
        const auto event = character->GetEventInfo(m_eventId);
        if (!event) {
            SetLimitedTime({});
        } else {
            SetLimitedTime(LimitedTimeText(event->m_remainTime));
            // A copy: a cell's SetData may not change the list, but the list is the character's.
            const auto presents = character->m_eventPresentInfos;
            for (const auto& present : presents) {
                if (!present || present->m_eventId != m_eventId) continue;
                engine::GameObject* obj = VxRewardGrid::CloneUnder(grid, REWARD_TEMPLATE);
                if (auto* cell = obj ? obj->GetComponent<VxCellEventPresent>() : nullptr) {
                    cell->Init();
                    cell->SetData(*present);
                }
            }
        }
    } else if (character && m_eventType == VxEventType::EVERYDAY) {
        const auto day = character->GetEventDayInfo(m_eventId);
        if (!day || !day->m_info) {
            SetLimitedTime({});
        } else {
            SetLimitedTime(LimitedTimeText(day->m_remainTime));
            engine::GameObject* obj = VxRewardGrid::CloneUnder(grid, REWARD_TEMPLATE);
            if (auto* cell = obj ? obj->GetComponent<VxCellEventDayPresent>() : nullptr) {
                cell->Init();
                cell->SetData(day->m_info);
            }
        }
    }
    VxRewardGrid::Relayout(grid);
}

void VxEventWindow::UpdateMarks() {
    const VxCharacterInfo* character = Character();
    for (const auto& ref : m_categoryButtons) {
        engine::GameObject* button = ref.get();
        const auto* cell = button ? button->GetComponent<VxCellEventCategory>() : nullptr;
        if (!cell) continue;
        const std::uint64_t id = cell->GetEventId();
        bool mark = false;
        if (character && cell->EventType() == VxEventType::EVERYDAY) {
            mark = !character->GetEventDayRecvInfo(id);
        } else if (character && cell->EventType() == VxEventType::STANDARD) {
            // m_value3: the last day received; m_value4: the days that can be claimed now.
            const auto received = character->GetEventRecvInfo(id);
            mark = !received ||
                   (received->m_value4 > 0 && received->m_value3 < std::numeric_limits<std::int32_t>::max() &&
                    character->GetEventPresentInfo(id, received->m_value3 + 1));
        }
        VxRequiredSystem::SetRequiredNew(button, mark);
    }
}

void VxEventWindow::OnClickCategory(engine::Ref<engine::GameObject> button) {
    const auto* cell = button ? button->GetComponent<VxCellEventCategory>() : nullptr;
    if (!cell) return;
    if (cell->EventType() == m_eventType && cell->GetEventId() == m_eventId) return;
    m_eventType = cell->EventType();
    m_eventId = cell->GetEventId();
    ShowRewards();
    if (engine::ui::ScrollView* scroll = m_svReward.get()) scroll->ResetPosition();
    if (VxSoundManager::Exists()) VxSoundManager::Instance()->PlaySoundFx(std::string(SOUND_CATEGORY));
}
