#pragma once
// VxSceneManager: the twelve scenes (components on its own object, made once by Init) and the scene
// change: block the interface input, run the old scene's exit routine and the new scene's enter
// routine, unblock, push the new type on the history. The curtain is each scene's business.
//
// The scene classes themselves belong to the main layer, which installs the list of them
// (SetSceneList) with the game's component list; Init without a list, or with a scene type missing
// from it, logs an error naming what is missing and answers false.
//
// Decision: a change requested while another runs is not started beside it; only the latest such
// request (target and test flag) is kept and starts when the running change ends.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/base/scene.h"
#include "core/base/singleton.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

class VxSceneManager : public VxMonoSingletonGeneratable<VxSceneManager> {
    ENGINE_COMPONENT(VxSceneManager, engine::MonoBehaviour)

public:
    static constexpr int SCENE_COUNT = static_cast<int>(VxSceneType::MAX);

    // One scene of the list: its type and how to add its component to the manager's object.
    struct SceneEntry {
        VxSceneType type;
        std::function<engine::Ref<VxScene>(engine::GameObject&)> add;
    };
    // The scenes Init adds, in this order (the component order of the manager's object).
    static void SetSceneList(std::vector<SceneEntry> list);
    template <class T>
    static SceneEntry Entry(VxSceneType type) {
        return {type, [](engine::GameObject& go) -> engine::Ref<VxScene> { return go.AddComponent<T>(); }};
    }

    // Builds the scene table from the installed list and changes to TITLE; false (with an error) when
    // the list lacks a scene type.
    bool Init();
    void ChangeScene(VxSceneType target, bool isTest = false);
    // The current scene's tick, unless a change runs or there is none.
    void Tick();

    VxScene* GetCurrentScene() const { return m_currentScene.get(); }
    VxSceneType GetCurrentSceneType() const;
    VxSceneType GetPrevSceneType() const { return m_prevSceneType; }
    VxScene* GetScene(VxSceneType type) const;
    template <class T>
    T* GetCurrentSceneAs() const {
        return dynamic_cast<T*>(GetCurrentScene());
    }

    void PushScene(VxSceneType type) { m_history.push_back(type); }
    // Back to the previous scene of the history; nothing with one entry or none.
    void PopScene();
    const std::vector<VxSceneType>& History() const { return m_history; }

    void SetLeaveType(VxLeaveType type);
    void SetActiveScene(bool active);
    bool IsTransitionScene() const { return m_isTransition; }
    bool IsTest() const { return m_isTest; }
    bool IsTestAutoSet() const { return m_isTestAutoSet; }
    void SetIsTestAutoSet(bool value) { m_isTestAutoSet = value; }

private:
    struct Request {
        VxSceneType target;
        bool isTest;
    };

    void StartChange(VxSceneType target, bool isTest);
    engine::Routine CoChangeScene(VxSceneType target);

    std::array<engine::Ref<VxScene>, SCENE_COUNT> m_scenes{};
    engine::Ref<VxScene> m_currentScene;
    engine::Ref<VxScene> m_nextScene;
    VxSceneType m_prevSceneType = VxSceneType::MAX;
    bool m_isTransition = false;
    bool m_isTest = false;
    bool m_isTestAutoSet = false;
    std::vector<VxSceneType> m_history;
    std::optional<Request> m_pending;
};
