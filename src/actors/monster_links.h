#pragma once
// VxMonsterLinks: what the monsters' damage intake tells the windows above the actors (the main
// window's and the guarded-bridge play window's damage read-outs). Each link does nothing while its
// window is not open; an unset link is skipped.
#include <functional>

struct VxMonsterLinks {
    // The main window: the damage and hit count since the last reset, and the last damage dealt.
    std::function<void(double accumDamage)> setSkillAccumDamage;
    std::function<void(int hitCount)> setDevAccumHitCount;
    std::function<void(double damage)> setLastDamage;
    // The guarded-bridge play window: the read-out of side 1 (a unit of team 1 was hit) or side 2.
    std::function<void(double damage)> setBridgeLastDamage1;
    std::function<void(double damage)> setBridgeLastDamage2;

    static VxMonsterLinks& Installed() {
        static VxMonsterLinks links;
        return links;
    }
};
