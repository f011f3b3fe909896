#include "ui/framework/window.h"

#include <utility>

#include "core/util/util.h"
#include "engine/layers.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/events.h"
#include "engine/ui/widget.h"
#include "presentation/camera_resolution.h"
#include "ui/framework/gui.h"

VxWindow::VxWindow() = default;
VxWindow::~VxWindow() = default;

bool VxWindow::Init() {
    using engine::ui::Button;
    for (Button* button : gameObject().GetComponentsInChildren<Button>(true)) {
        const engine::Color c = button->defaultColor();
        button->SetDefaultColor(c);
        button->hover = c;
        button->pressed = c;
        button->disabledColor = engine::Color(0.5f * c.r, 0.5f * c.g, 0.5f * c.b, c.a);
        button->duration = 0.0f;
        button->UpdateColor();
        if (button->gameObject().name() == "btn_close") {
            engine::Ref<VxWindow> self(this);
            engine::ui::EventListener::Get(button->gameObject())
                ->onClick.Set([self](engine::Ref<engine::GameObject> clicked) {
                    if (VxWindow* w = self.get()) w->OnClickClose(std::move(clicked));
                });
        }
    }
    for (engine::ui::ButtonScale* scale : gameObject().GetComponentsInChildren<engine::ui::ButtonScale>(true))
        scale->duration = 0.0f;
    return true;
}

void VxWindow::Release() {
    RemoveAllChild();
}

void VxWindow::UpdateWindow() {}

void VxWindow::Complete() {}

void VxWindow::Close() {
    VxGui* gui = VxGui::Instance();
    if (!gui) return;
    gui->PopWindow(this, false);
    gui->RemoveWindow(this);
}

void VxWindow::OnClickClose(engine::Ref<engine::GameObject> clicked) {
    (void)clicked;
    Close();
}

void VxWindow::SetBlockNotify(bool block) {
    const int layer = engine::LayerMask::NameToLayer(block ? "HIDDEN_UI" : "UI");
    VxUtil::SetLayer(&gameObject(), layer, true);
    for (const engine::Ref<VxWindow>& child : m_childWindows)
        if (VxWindow* w = child.get()) VxUtil::SetLayer(&w->gameObject(), layer, true);
}

void VxWindow::AddChild(VxWindow* child) {
    if (child) m_childWindows.emplace_back(child);
}

bool VxWindow::RemoveChild(VxWindow* child) {
    if (!child) return false;
    for (auto it = m_childWindows.begin(); it != m_childWindows.end(); ++it) {
        if (it->get() != child) continue;
        m_childWindows.erase(it);
        child->Release();
        engine::Destroy(&child->gameObject());
        return true;
    }
    return false;
}

void VxWindow::RemoveChild(const std::type_info& type) {
    for (const engine::Ref<VxWindow>& child : m_childWindows) {
        VxWindow* w = child.get();
        if (w && typeid(*w) == type) {
            RemoveChild(w);
            return;
        }
    }
}

void VxWindow::RemoveAllChild() {
    // Taken out first, so a child's Release that reaches back into this window sees an empty list.
    std::vector<engine::Ref<VxWindow>> children = std::move(m_childWindows);
    m_childWindows.clear();
    for (const engine::Ref<VxWindow>& child : children) {
        VxWindow* w = child.get();
        if (!w) continue;
        w->Release();
        engine::Destroy(&w->gameObject());
    }
}

bool VxWindow::IsHaveChild() const {
    return !m_childWindows.empty();
}

void VxWindow::SetBlockChild(bool block) {
    (void)block;
}

void VxWindow::ApplySafeAreaOffset(engine::ui::Rect* anchor) {
    if (!anchor) return;
    using engine::ui::AnchorSide;
    const int top = VxCameraResolution::GetTopOffsetY();
    const int bottom = VxCameraResolution::GetBottomOffsetY();
    switch (anchor->side) {
        case AnchorSide::TopLeft:
        case AnchorSide::Top:
        case AnchorSide::TopRight:
            anchor->pixelOffset.y -= static_cast<float>(top);
            break;
        case AnchorSide::BottomLeft:
        case AnchorSide::Bottom:
        case AnchorSide::BottomRight:
            anchor->pixelOffset.y += static_cast<float>(bottom);
            break;
        default:
            break;
    }
}
