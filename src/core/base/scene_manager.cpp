/*
 * Builds the table of scenes from the installed list and moves the game from one scene to the
 * next. SetSceneList must come before Init, which fills the table and asks for TITLE. A request
 * goes through ChangeScene to StartChange and the CoChangeScene routine, or waits in m_pending
 * while m_isTransition is set. The same flag holds back Tick, so a scene is not ticked during its
 * enter or exit routine.
 */
#include "core/base/scene_manager.h"

#include "core/base/app_links.h"
#include "core/base/app_trace.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/ui/event_system.h"

namespace {

std::vector<VxSceneManager::SceneEntry>& SceneList() {
    static std::vector<VxSceneManager::SceneEntry> list;
    return list;
}

}  // namespace

void VxSceneManager::SetSceneList(std::vector<SceneEntry> list) {
    SceneList() = std::move(list);
}

bool VxSceneManager::Init() {
    engine::GameObject& go = gameObject();
    for (const SceneEntry& entry : SceneList()) {
        const auto index = static_cast<std::size_t>(entry.type);
        // Skips an entry whose type lies outside the table, MAX included, or that has no add
        // function. With two entries of one type, the later one takes the place in the table.
        if (index >= m_scenes.size() || !entry.add) continue;
        m_scenes[index] = entry.add(go);
    }
    for (int i = 0; i < SCENE_COUNT; ++i) {
        VxScene* scene = m_scenes[static_cast<std::size_t>(i)].get();
        if (!scene) {
            engine::Log::Error("VxSceneManager.Init: no scene of type " +
                               ToString(static_cast<VxSceneType>(i)) +
                               " in the scene list (VxRegisterGameComponents installs it)");
            return false;
        }
        scene->SceneType(static_cast<VxSceneType>(i));
    }
    // No scene is current yet, so this first change runs no exit routine and leaves the previous
    // type at MAX.
    ChangeScene(VxSceneType::TITLE, false);
    return true;
}

VxScene* VxSceneManager::GetScene(VxSceneType type) const {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= SCENE_COUNT) return nullptr;
    return m_scenes[static_cast<std::size_t>(i)].get();
}

VxSceneType VxSceneManager::GetCurrentSceneType() const {
    VxScene* current = m_currentScene.get();
    return current ? current->GetSceneType() : VxSceneType::MAX;
}

void VxSceneManager::ChangeScene(VxSceneType target, bool isTest) {
    if (!GetScene(target)) return;  // MAX or a scene table not built yet
    // Set even when the request is only queued, so a SetLeaveType that follows reaches the
    // requested scene and not the one now entering.
    m_nextScene = GetScene(target);
    if (m_isTransition) {
        // Only the latest request waits for the running change.
        m_pending = Request{target, isTest};
        VxAppTrace("VxSceneManager.ChangeScene queued " + ToString(target));
        return;
    }
    StartChange(target, isTest);
}

void VxSceneManager::StartChange(VxSceneType target, bool isTest) {
    m_nextScene = GetScene(target);
    VxAppLinks::Current().ClosePauseWindow();
    m_isTest = isTest;
    StartRoutine(CoChangeScene(target), "CoChangeScene");
}

engine::Routine VxSceneManager::CoChangeScene(VxSceneType target) {
    engine::ui::EventSystem::SetInputEnabled(false);
    m_isTransition = true;
    VxAppTrace("VxSceneManager.ChangeScene " + ToString(target));
    if (VxScene* old = m_currentScene.get()) {
        const VxSceneType oldType = old->GetSceneType();
        VxAppTrace(ToString(oldType) + ".OnExit");
        // The routine runs on the scene itself and the manager waits for its handle.
        // m_currentScene still names the old scene until the exit has ended.
        engine::RoutineHandle exit = old->StartRoutine(old->OnExit());
        co_await exit;
        m_prevSceneType = oldType;
    }
    m_currentScene = GetScene(target);
    engine::Log::Info("scene " + ToString(target));
    if (VxScene* scene = m_currentScene.get()) {
        VxAppTrace(ToString(target) + ".OnEnter");
        engine::RoutineHandle enter = scene->StartRoutine(scene->OnEnter());
        co_await enter;
    }
    m_isTransition = false;
    engine::ui::EventSystem::SetInputEnabled(true);
    m_history.push_back(target);
    VxAppTrace("VxSceneManager.ChangeScene done " + ToString(target));
    // Checked last, after the flag is cleared and the history written, so the scene just entered
    // is recorded before the queued change leaves it again.
    if (m_pending) {
        const Request next = *m_pending;
        m_pending.reset();
        StartChange(next.target, next.isTest);
    }
}

void VxSceneManager::Tick() {
    if (m_isTransition) return;
    if (VxScene* scene = m_currentScene.get()) scene->Tick();
}

void VxSceneManager::PopScene() {
    if (m_history.size() <= 1) return;
    // Two entries go because the change pushes its target again when done. With TITLE, SELECT,
    // STANDBY, both STANDBY and SELECT are removed, and entering SELECT leaves TITLE, SELECT.
    m_history.pop_back();
    const VxSceneType previous = m_history.back();
    m_history.pop_back();
    ChangeScene(previous, false);
}

// Addresses the scene last requested, so call it after ChangeScene; before any request it does
// nothing.
void VxSceneManager::SetLeaveType(VxLeaveType type) {
    if (VxScene* next = m_nextScene.get()) next->SetLeaveType(type);
}

void VxSceneManager::SetActiveScene(bool active) {
    if (VxScene* current = m_currentScene.get()) current->SetActiveScene(active);
}
