/*
 * Times the reveal of a list of draw cells and calls back to the window at two points. Co starts
 * the cells through StartFx, calls shown, waits, then calls done; either callback may be empty.
 */
#include "ui/cells/gamble_reveal.h"

#include "engine/ui/controls.h"

void VxGambleReveal::SetToggle(const engine::Ref<engine::ui::Toggle>& toggle, bool on) {
    if (engine::ui::Toggle* t = toggle.get()) t->SetValue(on);
}

bool VxGambleReveal::IsOn(const engine::Ref<engine::ui::Toggle>& toggle) {
    const engine::ui::Toggle* t = toggle.get();
    return t && t->value();
}

// The cells and callbacks are taken by value, so they stay valid across the waits.
engine::Routine VxGambleReveal::Co(std::vector<engine::Ref<VxGambleItemFx>> cells, bool allAtOnce,
                                   float firstWait, std::function<void()> shown, std::function<void()> done) {
    if (allAtOnce) {
        if (firstWait > 0)
            co_await engine::WaitSeconds{firstWait};
        else
            co_await engine::NextFrame{};
        for (auto& cell : cells)
            if (VxGambleItemFx* fx = cell.get()) fx->StartFx();
    } else {
        co_await engine::WaitSeconds{ONE_BY_ONE_WAIT};
        for (auto& cell : cells) {
            if (VxGambleItemFx* fx = cell.get()) fx->StartFx();
            // The step is waited after every cell, even a destroyed one. With 10 cells the last
            // starts at about 0.8 s, shown runs at about 0.83 s and done at about 1.83 s.
            co_await engine::WaitSeconds{CELL_STEP};
        }
    }
    if (shown) shown();
    co_await engine::WaitSeconds{END_WAIT};
    if (done) done();
}
