#pragma once
// VxBridgeHunterLinks: what the guarded-bridge champions tell the battle window above the actors: a
// champion's death and revival and its revive count-down. Each link does nothing while the window is
// not open; an unset link is skipped.
#include <functional>

struct VxBridgeHunterLinks {
    // The side's champion cell shows (true) or hides its dead mark.
    std::function<void(int team, bool dead)> setPlayerDie;
    // The side's champion cell shows the seconds left before the revive.
    std::function<void(int team, float seconds)> setPlayerReviveCooltime;

    static VxBridgeHunterLinks& Installed() {
        static VxBridgeHunterLinks links;
        return links;
    }
};
