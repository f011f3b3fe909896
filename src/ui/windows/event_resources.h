#pragma once
// Every resource the event, weekly present, starter, event shop and season reward windows and their
// cells name (templates, sound effects, textures), in one list that a content test loads, and the
// general texts they format with the number of arguments of each.
#include <array>
#include <string_view>

#include "ui/cells/cell_event_present.h"
#include "ui/cells/cell_event_starter.h"
#include "ui/cells/cell_event_week.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/cells/cell_reward_item.h"
#include "ui/cells/cell_season_reward.h"
#include "ui/cells/cell_small_item.h"
#include "ui/windows/event_season_reward_info_window.h"
#include "ui/windows/event_shop_window.h"
#include "ui/windows/event_starter_window.h"
#include "ui/windows/event_week_window.h"
#include "ui/windows/event_window.h"
#include "ui/windows/window_texts.h"

struct VxEventResource {
    enum class Kind { TEMPLATE, SOUND_FX, TEXTURE };
    Kind kind;
    std::string_view name;  // a resource path; a sound effect by its name under "sound/fx/"
};

inline constexpr std::string_view VX_EVENT_SHOP_IMAGE = "texture/event/img_eventshop_5";

inline constexpr std::array<VxEventResource, 13> VX_EVENT_RESOURCES = {{
    {VxEventResource::Kind::TEMPLATE, VxEventWindow::CATEGORY_TEMPLATE},
    {VxEventResource::Kind::TEMPLATE, VxEventWindow::REWARD_TEMPLATE},
    {VxEventResource::Kind::TEMPLATE, VxCellItemReward::TEMPLATE},
    {VxEventResource::Kind::TEMPLATE, VxEventWeekWindow::DAY_TEMPLATE},
    {VxEventResource::Kind::TEMPLATE, VxEventStarterWindow::CATEGORY_TEMPLATE},
    {VxEventResource::Kind::TEMPLATE, VxEventStarterWindow::PRESENT_TEMPLATE},
    {VxEventResource::Kind::TEMPLATE, VxCellSmallItem::TEMPLATE_2},
    {VxEventResource::Kind::TEMPLATE, VxEventShopWindow::CATEGORY_TEMPLATE},
    {VxEventResource::Kind::TEMPLATE, VxEventSeasonRewardInfoWindow::LINE_TEMPLATE},
    {VxEventResource::Kind::TEMPLATE, VxCellRewardItem::TEMPLATE},
    {VxEventResource::Kind::SOUND_FX, VxEventWindow::SOUND_CATEGORY},
    {VxEventResource::Kind::SOUND_FX, VxEventWeekWindow::SOUND_PAGE},
    {VxEventResource::Kind::TEXTURE, VX_EVENT_SHOP_IMAGE},
}};

struct VxEventText {
    int id;
    int arguments;
};
inline constexpr std::array<VxEventText, 18> VX_EVENT_TEXTS = {{
    {kVxBoxCaptionText, 0},
    {VxCellEventPresent::TEXT_DAY, 1},
    {VxCellEventPresent::TEXT_NOTHING_TO_CLAIM, 0},
    {VxEventWindow::TEXT_LIMITED_TIME, 1},
    {VxEventWindow::TEXT_DAYS_HOURS_MINUTES, 3},
    {VxEventStarterWindow::TEXT_STARTER_TITLE, 0},
    {VxEventShopWindow::TEXT_SCHEDULE, 1},
    {VxEventShopWindow::TEXT_DROP_SCHEDULE, 1},
    {340, 0},  // the event reward answer: the event has ended
    {VxCellSeasonReward::TEXT_FIRST_KIND + 0, 0},
    {VxCellSeasonReward::TEXT_FIRST_KIND + 1, 0},
    {VxCellSeasonReward::TEXT_FIRST_KIND + 2, 0},
    {VxCellSeasonReward::TEXT_FIRST_KIND + 3, 0},
    {VxCellSeasonReward::TEXT_FIRST_KIND + 4, 0},
    {VxCellSeasonReward::TEXT_FIRST_KIND + 5, 0},
    {VxCellSeasonReward::TEXT_FIRST_KIND + 6, 0},
    {VxCellEventWeek::TEXT_DAY, 1},
    {VxEventStarterWindow::TEXT_PACKAGE_LEVEL, 1},
}};
// The event texts of the event shop.
inline constexpr std::array<int, 3> VX_EVENT_SHOP_TEXTS = {VxEventShopWindow::EVENT_TEXT_CATEGORY,
                                                           VxEventShopWindow::EVENT_TEXT_TITLE,
                                                           VxEventShopWindow::EVENT_TEXT_DESC};
