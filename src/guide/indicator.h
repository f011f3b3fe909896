#pragma once
// VxIndicator: the network-wait indicator. While the serial transaction queue holds a transaction (the
// one under way included) the window manager's busy indicator is shown and blocks UI input; it follows
// the queue with no delay and no minimum display time. Ticked right after the network facade.
#include <functional>

#include "core/base/singleton.h"
#include "engine/object.h"

// What the indicator asks of the window manager; the game's component list installs it.
struct VxIndicatorLinks {
    // Shows or hides the busy indicator (the window manager touches it only on a change).
    std::function<void(bool show)> setActiveIndicator;
};

class VxIndicator : public VxMonoSingletonGeneratable<VxIndicator> {
    ENGINE_COMPONENT(VxIndicator, engine::MonoBehaviour)

public:
    static VxIndicatorLinks& Links() {
        static VxIndicatorLinks links;
        return links;
    }

    // Starts driving the indicator; returns true.
    bool Init() {
        m_enabled = true;
        return true;
    }
    // Once a frame: one count query, one visibility call; nothing unless active.
    void Tick();
    // Stops driving the indicator for the rest of the run and hides it.
    void ForcedDeactive();
    bool IsEnabled() const { return m_enabled; }

private:
    void Show(bool show);

    bool m_enabled = false;
};
