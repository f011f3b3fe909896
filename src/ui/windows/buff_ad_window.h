#pragma once
// VxBuffAdWindow: the buff prompt ("root_buff_msg") that grants the fixed buff product 7001: by a
// rewarded advertisement once the buff tutorial is done, before that by its skip button. It closes on
// either button.
#include <cstdint>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

class VxBuffAdWindow : public VxWindow {
    ENGINE_COMPONENT(VxBuffAdWindow, VxWindow)

public:
    static constexpr std::int32_t PRODUCT = 7001;

    bool Init() override;
    void OnClickAd(engine::Ref<engine::GameObject> clicked);
    void OnClickAdSkip(engine::Ref<engine::GameObject> clicked);

private:
    engine::Ref<engine::GameObject> m_adPart;
    engine::Ref<engine::GameObject> m_skipButton;
};
