/*
 * Forwards frame time to the engine and stops a component's routines on disable and destroy.
 */
#include "core/util/behaviour.h"

#include "engine/time.h"

float VxTime::deltaTime() {
    return engine::Time::deltaTime();
}

void VxBehaviour::Awake() {
    m_cachedTransform = &transform();
}

void VxBehaviour::OnDisable() {
    StopAllRoutines();
}

void VxBehaviour::OnDestroy() {
    StopAllRoutines();
}

namespace {
// Held in memory only, so each run starts with it false.
bool g_consoleVisible = false;
}

bool VxLogStub::developerConsoleVisible() {
    return g_consoleVisible;
}

void VxLogStub::SetDeveloperConsoleVisible(bool visible) {
    g_consoleVisible = visible;
}
