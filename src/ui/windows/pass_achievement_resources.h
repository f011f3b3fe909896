#pragma once
// Every resource the season pass and achievement windows name (cell templates and the tab sound), in
// one list that a content test loads, and the general texts they show.
#include <array>
#include <string_view>

#include "ui/windows/achievement_window.h"
#include "ui/windows/battle_pass_window.h"
#include "ui/windows/window_texts.h"

struct VxPassAchievementResource {
    enum class Kind { TEMPLATE, SOUND_FX };
    Kind kind;
    std::string_view name;  // a resource path; a sound effect by its name under "sound/fx/"
};

inline constexpr std::array<VxPassAchievementResource, 4> VX_PASS_ACHIEVEMENT_RESOURCES = {{
    {VxPassAchievementResource::Kind::TEMPLATE, VxBattlePassWindow::CATEGORY_TEMPLATE},
    {VxPassAchievementResource::Kind::TEMPLATE, VxBattlePassWindow::SUBCATEGORY_TEMPLATE},
    {VxPassAchievementResource::Kind::SOUND_FX, VxBattlePassWindow::CATEGORY_SOUND},
    {VxPassAchievementResource::Kind::SOUND_FX, VxAchievementWindow::TAB_SOUND},
}};

// The general texts these windows show; the number says how many arguments each is formatted with.
struct VxPassAchievementText {
    int id;
    int arguments;
};
inline constexpr int VX_REMAIN_TIME_TEXT = 129;
inline constexpr int VX_REMAIN_DAYS_TEXT = 403;
inline constexpr std::array<VxPassAchievementText, 7> VX_PASS_ACHIEVEMENT_TEXTS = {{
    {VxBattlePassWindow::TEXT_STAGE_CATEGORY, 0},
    {VxBattlePassWindow::TEXT_PASS_OPEN, 0},
    {VxBattlePassWindow::TEXT_PASS_DAYS, 1},
    {VxBattlePassWindow::TEXT_BUY_CONFIRM, 0},
    {VX_REMAIN_TIME_TEXT, 1},
    {VX_REMAIN_DAYS_TEXT, 3},
    {kVxBoxCaptionText, 0},
}};
