#pragma once
// VxModeWindowLinks: what the dungeon, world-boss, test and tool-action modes ask of the main window,
// the dungeon play window and the world boss windows. Each installed link skips its call while its
// window does not exist; a link that is not installed is reported once by name.
#include <cstdint>
#include <functional>
#include "data/kinds/menu_button_state.h"

class VxUnitStats;

struct VxModeWindowLinks {
    static VxModeWindowLinks& Installed() {
        static VxModeWindowLinks links;
        return links;
    }

    // The main window's play flag (its limit bar moves while set).
    std::function<void(bool on)> setPlaying;
    // The boss HP and limit bars, shown full.
    std::function<void(bool visible)> setVisibleBossHp;
    // The limit bar's fill, remaining over full time.
    std::function<void(float rate)> setClearLimitTime;
    // Per play frame: the main window's skill cool-down display, then the dungeon play window's slots.
    std::function<void()> tickPlaySkillCells;
    // Per play frame of the test and tool-action modes: the main window's four cool-down ticks.
    std::function<void()> tickMainSkillCells;
    // The boss bars for this stat block, full.
    std::function<void(const VxUnitStats& boss)> setBossHp;
    // The world boss window's score and remaining time.
    std::function<void(double score)> setWorldBossScore;
    std::function<void(float seconds)> setWorldBossLimitTime;
    // Opens the world boss result window.
    std::function<void()> showWorldBossResult;
    // The main window's top bar.
    std::function<void()> updateNavi;
    // The development panel: the target's maximum HP; the accumulated damage, hit count and damage
    // list back to nothing.
    std::function<void(double maxHp)> showDevMonsterHp;
    std::function<void()> resetDevDamage;
    // The main window's automatic boss toggle (not installed reads off) and its boss button state.
    std::function<bool()> isAutoBoss;
    std::function<void(VxMenuButtonState state)> setBossCallButtonState;
};
