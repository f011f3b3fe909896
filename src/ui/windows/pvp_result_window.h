#pragma once
// VxPvpResultWindow: the outcome of a duel ("root_pvp_result"): win or lose, the rank before and after
// (green when better, white when equal, red when worse), the points with their change and the items
// gained, all from the duel manager.
#include <string>

#include "ui/framework/window.h"

class VxPvpResultWindow : public VxWindow {
    ENGINE_COMPONENT(VxPvpResultWindow, VxWindow)

public:
    void UpdateWindow() override;

    static std::string CurrRankText(int before, int after);
    static std::string PointText(int current, int change);
};
