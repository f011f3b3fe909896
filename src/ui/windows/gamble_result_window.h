#pragma once
// VxGambleResultWindow: the window the weapon draw cinematic opens at its end ("root_gamble_result"); its
// content is the template's, so the draw it is told of changes nothing.
#include <cstdint>

#include "data/tables/gamble_tables.h"
#include "ui/framework/window.h"

class VxGambleResultWindow : public VxWindow {
    ENGINE_COMPONENT(VxGambleResultWindow, VxWindow)

public:
    void SetGambleInfo(VxGambleKind kind, std::int32_t count) {
        m_kind = kind;
        m_count = count;
    }
    VxGambleKind Kind() const { return m_kind; }
    std::int32_t Count() const { return m_count; }

private:
    VxGambleKind m_kind = VxGambleKind::UNKNOWN;
    std::int32_t m_count = 0;
};
