#pragma once
// VxButton: the client's button on top of the toolkit's. Every click plays the click sound and is
// accepted at most once per frame; a disabled button is drawn at half brightness.
//
// OnClick, in order: a second click in the same frame is ignored entirely; the frame is noted; the
// click sound plays; the toolkit's click callbacks run (with the button's animation restarted) only
// when no other button is being dispatched, the button is enabled and the click is not the right or
// middle mouse button; DoClick runs for every accepted click, also on a disabled button.
//
// Decisions:
// - The frame compared is the application's frame counter; while there is no application object,
//   every click is accepted.
// - The first click of a button is always accepted (m_clickedOnce). The last click frame starts at 0,
//   the counter's value before the application's first tick, so comparing it alone would drop a
//   first click made at frame 0. This mend is deliberate and stays.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/controls.h"

namespace engine {
class Animation;
}

class VxButton : public engine::ui::Button {
    ENGINE_COMPONENT(VxButton, engine::ui::Button)
    ENGINE_FIELDS(VxButton, (m_index))

public:
    static constexpr const char* CLICK_SOUND = "ui_click_1";

    void Awake() override;
    void OnClick() override;

    // Hover and pressed as the default colour, disabled (0.5, 0.5, 0.5, 1), no colour transition.
    void RefreshButtonColor();
    // The toolkit's enabled state, then every recorded widget: its recorded colour when enabled, the
    // colour with red, green and blue halved when disabled.
    void SetEnableButton(bool enabled);

    std::int32_t Index() const { return m_index; }
    void SetIndex(std::int32_t index) { m_index = index; }

    std::function<void()> DoClick;
    std::int32_t m_index = 0;

private:
    engine::Ref<engine::Animation> m_animation;
    std::vector<std::pair<engine::Ref<engine::ui::Widget>, engine::Color>> m_widgetColors;
    std::uint64_t m_lastClickFrame = 0;
    bool m_clickedOnce = false;
};
