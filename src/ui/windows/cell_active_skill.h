#pragma once
// vxCellActiveSkill: a running skill's icon with its cool-down overlay and remaining seconds. The
// template sets the three widgets; the owner gives the skill and ticks the cell each frame.
//
// Decisions:
// - The overlay and the label are switched on every tick (not only on a change), and the label and
//   the fill are written for a ready skill too, so a skill that became ready shows 0 under a hidden
//   overlay.
// - The running skill belongs to the hunter's stats; the owner gives it again (or none) when the
//   stats are rebuilt.
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/registry.h"

namespace engine::ui {
class Label;
class Sprite;
class Texture;
}  // namespace engine::ui

class VxSkillSlot;

class vxCellActiveSkill : public engine::MonoBehaviour {
    ENGINE_COMPONENT(vxCellActiveSkill, engine::MonoBehaviour)
    ENGINE_FIELDS(vxCellActiveSkill, (m_texIcon)(m_sprBlock)(m_labCooltime))

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_active_skill";

    // Keeps the skill (none allowed) and shows the icon its row names.
    void SetSkill(VxSkillSlot* skill);
    void Tick();

    VxSkillSlot* Skill() const { return m_skill; }

private:
    engine::Ref<engine::ui::Texture> m_texIcon;
    engine::Ref<engine::ui::Sprite> m_sprBlock;
    engine::Ref<engine::ui::Label> m_labCooltime;
    VxSkillSlot* m_skill = nullptr;
};
