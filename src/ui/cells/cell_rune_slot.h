#pragma once
// VxCellRuneSlot: the slot of one rune kind: the equipped rune's icon and level, a new-mark while no
// rune is worn and an unidentified item of the kind is owned; a tap opens the kind's rune window.
#include <string>
#include <string_view>

#include "engine/object.h"

class VxCellRuneSlot : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellRuneSlot, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_rune_slot";

    void Init();
    void SetRuneItemName(const std::string& runeKey) { m_runeKey = runeKey; }
    void UpdateRuneSlot();
    void OnClick();

    const std::string& RuneKey() const { return m_runeKey; }

private:
    std::string m_runeKey;
};
