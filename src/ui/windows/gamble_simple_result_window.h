#pragma once
// VxGambleSimpleResultWindow: a window opened from the template "root_gamble_simple_result"; its content
// is the template's, so the draw it is told of changes nothing.
#include <cstdint>

#include "data/tables/gamble_tables.h"
#include "ui/framework/window.h"

class VxGambleSimpleResultWindow : public VxWindow {
    ENGINE_COMPONENT(VxGambleSimpleResultWindow, VxWindow)

public:
    void SetGambleInfo(VxGambleKind kind, std::int32_t count) {
        (void)kind;
        (void)count;
    }
};
