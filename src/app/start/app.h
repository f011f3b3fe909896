#pragma once
// VxApp: the root of the client, placed on the boot scene's first object. At creation it fixes the
// display and frame rate; at start it brings up the services and launches CoStart, which initialises
// the managers in a fixed order and so enters the title scene. Each frame it ticks the network, the
// network-wait indicator, the window manager, the scene manager and the sound manager, in that order.
// It owns the play speed, pause and the frame freeze, and the two ways the client ends itself.
//
// Decisions:
// - AppUpdate opens the store page once (a second open would stack a second store page), then stops
//   its routines and quits.
// - A screen width of 0 (no screen yet) leaves the resolution alone rather than dividing by it.
// - The frame freeze keeps its remaining time in double precision, so a freeze ends on the frame its
//   duration over the play speed gives also at 60 frames a second (in single precision the drift ran
//   one frame more).
// - The resources the start cannot do without are loaded first; one that is missing or broken, a
//   configuration that does not load or holds a value out of its range, or a window manager that
//   cannot start ends the run (Application::Fail) with the file, line and setting named, rather
//   than leaving a client up that can do nothing.
// - The engine has no developer console component to find on the application's object: creation
//   switches the console off through VxLogStub's console switch instead.
#include <array>
#include <cstdint>
#include <functional>

#include "core/base/app_control.h"
#include "core/base/singleton.h"
#include "engine/object.h"
#include "engine/routine.h"

class VxApp : public VxMonoSingleton<VxApp>, public VxAppControl {
    ENGINE_COMPONENT(VxApp, engine::MonoBehaviour)

public:
    static constexpr int RESOLUTION_WIDTH = 720;
    // Loaded before anything else: the configuration, the title's map, and the cameras and templates
    // the window manager and its first windows are made of.
    static constexpr std::array<const char*, 9> REQUIRED_RESOURCES = {
        "config",
        "config_data",
        "scenes/TITLE",
        "camera/gui_camera",
        "camera/hidden_gui_camera",
        "camera/power_saving_camera",
        "gui/root_depth",
        "gui/root_title_new",
        "gui/root_msg",
    };

    // The resolution the client asks for on a screen of that size: 720 wide, height scaled (integer
    // division); the size unchanged for a width of 0 or less.
    static void ResolutionFor(int screenWidth, int screenHeight, int& width, int& height);

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    std::uint64_t Tick() const override { return m_tick; }
    float PlaySpeed() const override { return m_playSpeed; }
    void SetPlaySpeed(float speed);
    void Play() override;
    void Pause() override;
    void SetFrameFreeze(float duration) override;
    void AppUpdate() override;
    void Quit() override;

    // The start-up routine finished (every manager initialised, the title scene entered).
    bool IsStarted() const { return m_started; }

    // Called with each step name of the frame tick just before the step runs (tests observe the
    // order); none by default.
    static inline std::function<void(const char* step, std::uint64_t tick)> OnTickStep;

private:
    engine::Routine CoStart();
    engine::Routine CoFrameFreeze(float duration);
    void TickStep(const char* step) const {
        if (OnTickStep) OnTickStep(step, m_tick);
    }

    std::uint64_t m_tick = 0;
    float m_playSpeed = 1.0f;
    engine::RoutineHandle m_freezeRoutine;
    bool m_started = false;
};
