#pragma once
// VxWorldBossResultWindow: the outcome of a world-boss fight ("root_worldboss_result"): the rank before
// and after (coloured by the change), the accumulated score and the rewards gained. Its close enters
// the stage again, which ends the world-boss scene.
//
// Decisions:
// - A rank below 0 is "no rank": before it shows "-", and any rank after it reads as no improvement
//   (gold).
// - The character's world-boss record counts as absent while its id is 0 (none came from the host);
//   the score then shows "-".
#include <string>

#include "ui/framework/window.h"

class VxWorldBossResultWindow : public VxWindow {
    ENGINE_COMPONENT(VxWorldBossResultWindow, VxWindow)

public:
    static constexpr const char* BETTER = "[B92A2A]{0}";
    static constexpr const char* SAME = "[CABDA8]{0}";
    static constexpr const char* WORSE = "[F3C06C]{0}";

    void UpdateWindow() override;
    void Close() override;

    static std::string PrevRankText(int before);
    static std::string CurrRankText(int before, int after);
};
