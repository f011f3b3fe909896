#pragma once
// VxMenuButtonState: how the main window shows its boss-call button; the stage mode picks it.
#include <cstdint>

#include "engine/enum_names.h"

#define VX_MENU_BUTTON_STATES(X) X(NONE, -1) X(ENABLE, 0) X(DISABLE, 1) X(APPEAR, 2)
ENGINE_ENUM(VxMenuButtonState, std::int32_t, VX_MENU_BUTTON_STATES)
