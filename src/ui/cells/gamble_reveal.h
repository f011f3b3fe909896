#pragma once
// The reveal of a list of draw cells that the draw result and gained items windows share: every cell
// at once, or one after another; then the end controls, a second, and the window's automatic step.
#include <functional>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"
#include "ui/cells/gamble_item_fx.h"

namespace engine::ui {
class Toggle;
}

struct VxGambleReveal {
    static constexpr float ONE_BY_ONE_WAIT = 0.5f;
    static constexpr float CELL_STEP = 0.033333f;
    static constexpr float END_WAIT = 1.0f;

    // allAtOnce: after firstWait seconds (0: one frame) every cell starts; otherwise after 0.5 s each
    // cell starts 0.033333 s after the one before. Then shown(), 1 s, and done().
    // The automatic and skip toggles of the two windows.
    static void SetToggle(const engine::Ref<engine::ui::Toggle>& toggle, bool on);
    static bool IsOn(const engine::Ref<engine::ui::Toggle>& toggle);

    static engine::Routine Co(std::vector<engine::Ref<VxGambleItemFx>> cells, bool allAtOnce, float firstWait,
                              std::function<void()> shown, std::function<void()> done);
};
