#pragma once
// VxCellElementMark: an element icon with its name, its sprite and label set in the template.
#include "core/util/behaviour.h"
#include "data/kinds/element_type.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class VxCellElementMark : public VxBehaviour {
    ENGINE_COMPONENT(VxCellElementMark, VxBehaviour)
    ENGINE_FIELDS(VxCellElementMark, (m_sprElementMark)(m_labElementName))

public:
    // FIRE to DARK: "icon_dungeon_1" .. "icon_dungeon_5" with texts 49 .. 53; any other value leaves
    // the mark as it is.
    void SetElement(VxElementType element);

    engine::Ref<engine::ui::Sprite> m_sprElementMark;
    engine::Ref<engine::ui::Label> m_labElementName;
};
