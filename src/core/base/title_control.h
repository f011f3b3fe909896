#pragma once
// VxTitleState and VxTitleControl: the title scene's states and what the layers below the scenes
// (the network client, the title window) ask of the title scene. VxTitleScene implements it; they
// reach it as the scene manager's current scene (GetCurrentSceneAs<VxTitleControl>).
#include <string>

#include "engine/enum_names.h"

#define VX_TITLE_STATES(X) \
    X(NONE, -1)            \
    X(CI, 0) X(LOAD_DATA, 1) X(CONNECT_AGENT, 2) X(AUTHBYGUEST, 3) X(LOGIN_METHOD, 4) X(WAITING, 5) X(MAX, 6)
ENGINE_ENUM(VxTitleState, int, VX_TITLE_STATES)

class VxTitleControl {
public:
    virtual ~VxTitleControl() = default;

    // A wanted state other than the current one becomes the next state.
    virtual void SetNextSate(VxTitleState state) = 0;
    virtual void GooglePlayLogin() = 0;
    virtual void GuetLogin() = 0;
    // The development log-in with a typed player id (nothing in release builds).
    virtual void PidLogin(const std::string& playerId) = 0;
};
