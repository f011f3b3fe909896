#pragma once
// VxLocalLabelLine: a caption whose line limit follows the interface language: one line in Japanese,
// whose captions run long without breaks, two in every other language.
//
// Decisions:
// - Nothing calls UpdateLang on its own: a window that shows such a caption calls it after a language
//   change.
#include "core/util/behaviour.h"
#include "engine/registry.h"

namespace engine::ui {
class Label;
}

class VxLocalLabelLine : public VxBehaviour {
    ENGINE_COMPONENT(VxLocalLabelLine, VxBehaviour)

public:
    // Takes the label widget of its own object.
    void Awake() override;
    // Reads the stored language index into the settings' cache and sets the label's line limit.
    void UpdateLang();

    static constexpr int JAPANESE_INDEX = 3;

    engine::ui::Label* LabelWidget() const { return m_label; }

private:
    engine::ui::Label* m_label = nullptr;
};
