#pragma once
// VxLuckyBoxWindow: the lucky box offer ("root_luckybox"): its advertisement button, or its skip button
// for a player with the advertisement skip. Neither button acts yet.
#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

class VxLuckyBoxWindow : public VxWindow {
    ENGINE_COMPONENT(VxLuckyBoxWindow, VxWindow)

public:
    bool Init() override;

private:
    engine::Ref<engine::GameObject> m_adButton;
    engine::Ref<engine::GameObject> m_skipButton;
};
