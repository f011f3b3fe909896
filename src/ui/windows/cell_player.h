#pragma once
// VxCellPlayer: one side's player on the guarded-bridge battle display ("gui/cell_player"): the name,
// a dead mark and, on it, the seconds left to the revive. Its widgets are set on the template.
#include "core/util/behaviour.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"

class VxCharacterInfo;

class VxCellPlayer : public VxBehaviour {
    ENGINE_COMPONENT(VxCellPlayer, VxBehaviour)
    ENGINE_FIELDS(VxCellPlayer, (m_labName)(m_goDie)(m_labTime))

public:
    static constexpr const char* TEMPLATE = "gui/cell_player";
    // The interface text shown in place of a hidden name.
    static constexpr int HIDDEN_NAME_TEXT = 357;

    // The nickname, or the hidden-name text when hideName.
    void SetPlayerInfo(const VxCharacterInfo& character, bool hideName);
    void SetDie(bool dead);
    // "{0:n0}" of the seconds.
    void SetTime(float seconds);
    bool IsDead() const;

    engine::Ref<engine::ui::Label> m_labName;
    engine::Ref<engine::GameObject> m_goDie;
    engine::Ref<engine::ui::Label> m_labTime;
};
