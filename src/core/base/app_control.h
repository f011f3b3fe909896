#pragma once
// VxAppControl: what every layer may ask of the application object (VxApp, main layer): the frame
// counter, the play speed and frame freeze, the forced update and quitting. VxApp installs itself as
// Current() while it exists; without it Current() is null and callers quit through the engine.
#include <cstdint>

#include "engine/application.h"

class VxAppControl {
public:
    virtual ~VxAppControl() = default;

    static VxAppControl* Current() { return s_current; }
    static void Install(VxAppControl* control) { s_current = control; }

    virtual std::uint64_t Tick() const = 0;
    virtual float PlaySpeed() const = 0;
    // Time scale 0; Play sets it back to the play speed.
    virtual void Pause() = 0;
    virtual void Play() = 0;
    virtual void SetFrameFreeze(float duration) = 0;
    virtual void AppUpdate() = 0;
    virtual void Quit() = 0;

    // Quits through the application object, or through the engine when there is none (tools, tests).
    static void QuitApplication() {
        if (VxAppControl* app = Current())
            app->Quit();
        else
            engine::Application::Quit();
    }

private:
    static inline VxAppControl* s_current = nullptr;
};
