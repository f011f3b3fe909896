#pragma once
// The costume tab's own state in VxMasterWindow: the try-on state it shares with the avatar window and
// the controls found under "menu_costume".
#include <array>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/windows/costume_preview.h"

struct VxMasterCostumeTab {
    static constexpr std::array<int, 3> CATEGORY_TEXTS = {29, 28, 27};  // COSTUME, AVATAR_RING, AVATAR_ICON
    static constexpr int TEXT_CAPTION = 6;
    static constexpr int TEXT_COST_SHORT = 32;
    static constexpr int TEXT_BUY_ASK = 77;

    VxCostumePreview preview;
    engine::Ref<engine::GameObject> panel, categoryGrid, optionPos, requirePos, grid, buyButton, wearButton,
        userIcon;
};
