#pragma once
// VxTitleScene: the first scene of every run. Over the title map and the title window it loads the
// game-data tables, connects to the agent server, signs the player in with the stored or chosen
// log-in method, and waits while the player picks a server and presses start. Its flow is a named
// state machine; network answers, the title window's buttons and the sign-in glue move it with
// SetNextSate.
//
// Decisions:
// - The back key in WAITING opens the quit box only on a press the window manager did not use to
//   close a window.
// - The development log-in (PidLogin) exists only in development builds.
// - The ad unit id handed to the rewarded-video provider on exit is the setting "AD_UNIT_ID".
#include <functional>
#include <string>

#include "core/base/scene.h"
#include "core/base/title_control.h"
#include "core/base/vxtl.h"
#include "engine/enum_names.h"
#include "engine/named_ops.h"
#include "engine/routine.h"

class VxTitleScene : public VxScene, public VxTitleControl {
    ENGINE_COMPONENT(VxTitleScene, VxScene)
    ENGINE_NAMED_OPS(VxTitleScene, VxScene, void(),
                     (CI_ENTER)(CI_UPDATE)(CI_EXIT)(LOAD_DATA_ENTER)(LOAD_DATA_UPDATE)(LOAD_DATA_EXIT),
                     (CONNECT_AGENT_ENTER)(CONNECT_AGENT_UPDATE)(CONNECT_AGENT_EXIT)(LOGIN_METHOD_ENTER),
                     (LOGIN_METHOD_UPDATE)(LOGIN_METHOD_EXIT)(AUTHBYGUEST_ENTER)(AUTHBYGUEST_UPDATE),
                     (AUTHBYGUEST_EXIT)(WAITING_ENTER)(WAITING_UPDATE)(WAITING_EXIT))

public:
    static constexpr const char* TITLE_MAP = "TITLE";
    static constexpr const char* SETTING_AD_UNIT_ID = "AD_UNIT_ID";

    engine::Routine OnEnter() override;
    void Tick() override;
    engine::Routine OnExit() override;

    // A wanted state other than the current one becomes the next state.
    void SetNextSate(VxTitleState state) override { Vxtl::SetNextState(m_currentState, m_nextState, state); }
    VxTitleState CurrentState() const { return m_currentState; }
    VxTitleState NextState() const { return m_nextState; }

    void GooglePlayLogin() override;
    void AppleLogin();
    void GoogleLogin();
    void GuetLogin() override;
    // Development builds only; does nothing in a release build.
    void PidLogin(const std::string& playerId) override;
    void OnSignInSucceeded();

protected:
    // Marks a platform sign-in and gives the success callback that continues it.
    std::function<void()> PrepareSignIn();

    virtual void CI_ENTER();
    virtual void CI_UPDATE() {}
    virtual void CI_EXIT() {}
    virtual void LOAD_DATA_ENTER();
    virtual void LOAD_DATA_UPDATE() {}
    virtual void LOAD_DATA_EXIT() {}
    virtual void CONNECT_AGENT_ENTER();
    virtual void CONNECT_AGENT_UPDATE() {}
    virtual void CONNECT_AGENT_EXIT() {}
    virtual void LOGIN_METHOD_ENTER();
    virtual void LOGIN_METHOD_UPDATE() {}
    virtual void LOGIN_METHOD_EXIT();
    virtual void AUTHBYGUEST_ENTER();
    virtual void AUTHBYGUEST_UPDATE() {}
    virtual void AUTHBYGUEST_EXIT() {}
    virtual void WAITING_ENTER();
    virtual void WAITING_UPDATE();
    virtual void WAITING_EXIT() {}

private:
    void ChangeUpdate();
    engine::Routine CoTitleIntro();
    engine::Routine CoLoadData();

    VxTitleState m_currentState = VxTitleState::NONE;
    VxTitleState m_nextState = VxTitleState::NONE;
    Vxtl::Handler DoFsmEnter = Vxtl::NoOp();
    Vxtl::Handler DoFsmUpdate = Vxtl::NoOp();
    Vxtl::Handler DoFsmExit = Vxtl::NoOp();
    engine::RoutineHandle m_loadData;
};
