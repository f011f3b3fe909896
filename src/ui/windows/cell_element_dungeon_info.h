#pragma once
// VxCellElementDungeonInfo: one element line of the element dungeon lobby: the highest cleared floor,
// a lock while the element is not opened, and a click that opens the card of the next floor. The lock
// does not block the click: the server decides the entry.
#include <cstdint>

#include "core/util/behaviour.h"
#include "data/kinds/element_type.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"

struct VxDungeonElementData;

class VxCellElementDungeonInfo : public VxBehaviour {
    ENGINE_COMPONENT(VxCellElementDungeonInfo, VxBehaviour)

public:
    void Init();
    // The flag is the lobby's "never cleared" mark; the line reads everything from the step.
    void SetInfo(VxElementType element, int step, bool neverCleared);
    void OnClick();

    VxElementType Element() const { return m_element; }
    int Step() const { return m_step; }

private:
    engine::Ref<engine::ui::Label> m_labFloor;
    engine::Ref<engine::GameObject> m_sprLock;
    VxElementType m_element = VxElementType::FIRE;
    int m_step = 0;
    const VxDungeonElementData* m_row = nullptr;
};
