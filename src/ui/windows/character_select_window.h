#pragma once
// VxCharacterSelectWindow: the base window of the character selection scene. It shows one existing
// hunter (nickname and level) over the preview model, which the player turns by dragging; "btn_play"
// selects that hunter.
//
// Decision: "btn_play" before a hunter was set sends nothing.
#include <memory>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"
#include "ui/windows/create_window.h"

namespace engine::ui {
class Label;
}
class VxCharacterInfo;

class VxCharacterSelectWindow : public VxWindow {
    ENGINE_COMPONENT(VxCharacterSelectWindow, VxWindow)

public:
    static constexpr const char* LEVEL_FORMAT = "Level {0}";

    bool Init() override;
    void SetCharacterInfo(std::shared_ptr<VxCharacterInfo> info);
    void SetDragTarget(engine::GameObject* target);
    void OnClickPlay();

    VxDragRotation* DragRotation() const { return m_dragRotation.get(); }

private:
    engine::Ref<VxDragRotation> m_dragRotation;
    engine::Ref<engine::ui::Label> m_labNick;
    engine::Ref<engine::ui::Label> m_labLevelInfo;
    std::shared_ptr<VxCharacterInfo> m_characterInfo;
};
