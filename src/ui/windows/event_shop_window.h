#pragma once
// VxEventShopWindow ("root_event_shop"): the running special events as category buttons and, for the
// selected one, its title, description, the event's and the drop period's remaining times, its picture
// and the goods list (VxEventGoodsScrollWrapper) bought with in-game goods.
//
// Decisions:
// - Every special event shows the same title, description and picture texts: the goods list, not the
//   page, tells the events apart.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

class VxEventGoodsScrollWrapper;

class VxEventShopWindow : public VxWindow {
    ENGINE_COMPONENT(VxEventShopWindow, VxWindow)

public:
    static constexpr std::string_view CATEGORY_TEMPLATE = "gui/cell_category_h";
    static constexpr std::string_view IMAGE_FORMAT = "texture/event/img_eventshop_{0}";
    static constexpr int IMAGE_NUMBER = 5;
    static constexpr std::string_view SOUND_CATEGORY = "ui_popup_1";
    static constexpr int CATEGORY_GROUP = 100017;
    static constexpr int EVENT_TEXT_CATEGORY = 51;
    static constexpr int EVENT_TEXT_TITLE = 52;
    static constexpr int EVENT_TEXT_DESC = 53;
    static constexpr int TEXT_SCHEDULE = 118;
    static constexpr int TEXT_DROP_SCHEDULE = 119;

    bool Init() override;
    void UpdateWindow() override;
    void ShowShopEvent(std::uint64_t id);
    // Once per frame while open: the two remaining times of the selected event; an event that ended
    // leaves both as they were.
    void UpdateRemainTimes();

    std::uint64_t EventId() const { return m_eventId; }
    engine::GameObject* CategoryGrid() const { return m_gridCategory.get(); }

private:
    void BuildShopCategories();
    void OnClickShopCategory(engine::Ref<engine::GameObject> button);

    std::uint64_t m_eventId = 0;
    engine::Ref<engine::GameObject> m_gridCategory;
    engine::Ref<VxEventGoodsScrollWrapper> m_goods;
};
