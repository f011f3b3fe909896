#pragma once
// VxButtonSkill: a skill button of a heads-up display: the skill's icon, a cool-down overlay and
// label, and an effect that plays while the skill is ready. The owner binds the click.
//
// Decisions:
// - A button given no row (or a row without an icon name) shows no icon rather than a missing
//   texture.
// - Nothing in the game sets the ready flag yet; SetReady is the one way in.
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"

namespace engine::ui {
class Label;
class Sprite;
class Texture;
}  // namespace engine::ui

class VxHunterActor;
class VxSkillData;

class VxButtonSkill : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxButtonSkill, engine::MonoBehaviour)

public:
    static constexpr std::string_view ICON_FORMAT = "texture/skill/{0}";
    static constexpr std::string_view TEMPLATE = "gui/btn_skill";

    // Finds "tex_icon", "spr_block", "lab_cooltime" and "gui_fx_skill" below the button.
    void Init();
    // Keeps the row and shows its icon; the overlay and the label start empty.
    void SetSkillData(const VxSkillData* row);
    void SetSkill(VxHunterActor* hunter);
    // The effect follows the ready flag, switched only when they differ; nothing without a row. The
    // time is not used.
    void CheckReadySkill(float time);
    void ShowEffect();
    void HideEffect();

    void SetReady(bool ready) { m_isReady = ready; }
    bool IsReady() const { return m_isReady; }
    bool IsEffectShown() const { return m_isShown; }
    const VxSkillData* SkillData() const { return m_skillData; }
    VxHunterActor* Hunter() const;

private:
    engine::Ref<VxHunterActor> m_hunter;
    const VxSkillData* m_skillData = nullptr;  // shared table row
    engine::Ref<engine::ui::Texture> m_texIcon;
    engine::Ref<engine::ui::Sprite> m_sprBlock;
    engine::Ref<engine::ui::Label> m_labCooltime;
    engine::Ref<engine::GameObject> m_goFx;
    bool m_isReady = false;
    bool m_isShown = false;
};
