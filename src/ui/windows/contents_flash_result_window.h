#pragma once
// VxContentsFlashResultWindow: a flash run's outcome ("root_flash_result"): the rank before and after,
// the score, the best-record mark and the items gained; its close enters the stage again.
#include <string>

#include "ui/framework/window.h"

class VxContentsFlashResultWindow : public VxWindow {
    ENGINE_COMPONENT(VxContentsFlashResultWindow, VxWindow)

public:
    static constexpr int TEXT_SCORE = 99;

    void UpdateWindow() override;
    void Close() override;

    static std::string PrevRankText(int before);
    static std::string CurrRankText(int before, int after);
};
