#pragma once
// VxScene: the base of the twelve scenes. A scene is a component on the scene manager's object, made
// once and kept for the run; a scene change runs the old scene's exit routine and the new scene's
// enter routine, and the manager ticks the current scene every frame in between.
#include "core/util/behaviour.h"
#include "engine/enum_names.h"
#include "engine/object.h"
#include "engine/routine.h"

// clang-format off
#define VX_SCENE_TYPES(X)                                                                             \
    X(TITLE, 0)                                                                                       \
    X(CREATE, 1)                                                                                      \
    X(SCENARIO, 2) X(SELECT, 3) X(STANDBY, 4) X(MASTER, 5) X(GATEWAY, 6) X(TREASURE, 7) X(ELEMENT, 8) \
        X(WOLRD_BOSS, 9) X(CHICKEN_WORLD, 10) X(GUARDIAN_BRIDGE, 11) X(MAX, 12)
// clang-format on
ENGINE_ENUM(VxSceneType, int, VX_SCENE_TYPES)

#define VX_LEAVE_TYPES(X) X(VICTORY, 0) X(DEFEAT, 1) X(CLEAR, 2) X(MAX, 3)
ENGINE_ENUM(VxLeaveType, int, VX_LEAVE_TYPES)

class VxScene : public VxBehaviour {
    ENGINE_COMPONENT(VxScene, VxBehaviour)

public:
    VxSceneType GetSceneType() const { return m_sceneType; }
    void SceneType(VxSceneType type) { m_sceneType = type; }
    void SetLeaveType(VxLeaveType type) { m_leaveType = type; }
    VxLeaveType GetLeaveType() const { return m_leaveType; }
    void SetActiveScene(bool active) { m_isActive = active; }
    bool IsActiveScene() const { return m_isActive; }

    // The scene's enter routine, tick and exit routine.
    virtual engine::Routine OnEnter() = 0;
    virtual void Tick() = 0;
    virtual engine::Routine OnExit() = 0;

    // Waits the given number of frames, then ends; 0 or less ends at once.
    engine::Routine CoFrameSkip(int frames);

    void OnDestroy() override;

protected:
    // Unloads what nothing references, waits for it, then a frame.
    engine::Routine CoUnloadUnused();
    // A full memory reclaim, then a frame.
    engine::Routine CoReclaimMemory();
    // The common start of an exit: the screen captured, the music faded out over the given seconds,
    // then every sound cleared.
    engine::Routine CoCaptureAndSilence(float fadeSeconds);

    VxSceneType m_sceneType = VxSceneType::TITLE;
    bool m_isActive = true;
    VxLeaveType m_leaveType = VxLeaveType::VICTORY;
};
