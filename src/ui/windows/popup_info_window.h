#pragma once
// VxPopupInfoWindow ("root_popup_info"): a small bubble with a name and a description beside a
// pressed icon: the right bubble for an icon right of the centre, else the left one.
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "presentation/layout_helpers.h"
#include "ui/framework/window.h"

class VxPopupInfoWindow : public VxWindow {
    ENGINE_COMPONENT(VxPopupInfoWindow, VxWindow)

public:
    bool Init() override;
    void SetInfo(engine::Vector3 position, const std::string& name, const std::string& description,
                 bool right);

    VxPopupModifyByText* LeftBubble() const { return m_left.get(); }
    VxPopupModifyByText* RightBubble() const { return m_right.get(); }

private:
    engine::Ref<VxPopupModifyByText> m_left;
    engine::Ref<VxPopupModifyByText> m_right;
};
