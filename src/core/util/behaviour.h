#pragma once
// The game clock's frame time, the common base of the client's own components and the general
// debug-log facade.
#include <exception>
#include <string_view>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/transform.h"

// The duration of the current frame in game seconds: the engine's frame time scaled by the time
// scale, so 0 while the game is paused or frozen.
class VxTime : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTime, engine::MonoBehaviour)

public:
    static float deltaTime();
};

// Base of the client's own components: caches its transform at creation and stops its routines when
// it is disabled or destroyed (enabling it again does not restart them). Subclasses that extend Awake,
// OnDisable or OnDestroy call the base first.
class VxBehaviour : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxBehaviour, engine::MonoBehaviour)

public:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Empty until Awake has run: a constructor must not use it.
    engine::Transform* m_cachedTransform = nullptr;
};

// The general debug-log facade. Its log, warning, error, exception and line-drawing calls do nothing;
// developer messages that must be seen go to the on-screen log. Only the console switch and the logger
// access do anything.
class VxLogStub {
public:
    // Decision: the engine has no developer console, so the switch is kept here.
    static bool developerConsoleVisible();
    static void SetDeveloperConsoleVisible(bool visible);
    // The engine's logger.
    static engine::Log logger() { return engine::Log{}; }

    static void Break() {}
    static void DrawLine(engine::Vector3 start, engine::Vector3 end,
                         engine::Color color = engine::Color::white, float duration = 0.0f,
                         bool depthTest = true) {
        (void)start, (void)end, (void)color, (void)duration, (void)depthTest;
    }
    static void Log(std::string_view message, const engine::Object* context = nullptr) {
        (void)message, (void)context;
    }
    static void LogWarning(std::string_view message, const engine::Object* context = nullptr) {
        (void)message, (void)context;
    }
    static void LogError(std::string_view message, const engine::Object* context = nullptr) {
        (void)message, (void)context;
    }
    static void LogException(const std::exception& exception, const engine::Object* context = nullptr) {
        (void)exception, (void)context;
    }
    // The format is never expanded, so nothing is formatted in the shipped build.
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        (void)format;
        ((void)args, ...);
    }
};
