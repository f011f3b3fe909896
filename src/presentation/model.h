#pragma once
// VxModel: the component on a unit's visible body: the hunter's body and weapons built from a costume
// list, the guardian's body and the monster bodies. It finds the model's renderers, dummy points and
// weapon bones, carries the unit's HP bar (or the "HUD" anchor of a heads-up element) and blob shadow,
// forwards the hit, freeze, appear, disappear and rim-light looks to its toon shader controller,
// scales and hides the weapon, attaches weapon effects and plays a short positional flicker.
//
// Decisions:
// - The dummy points are looked up on the object and below it, so a hunter's body clone under the
//   "model" object answers too.
// - A costume whose body item has no row, or a row without a model name, gets the base body.
// - A costume list shorter than six entries reads the missing slots as 0.
// - A weapon model whose bone the body lacks is not made, so no clone is left loose in the scene.
// - A weapon scale or flicker of zero length jumps to its end at once.
// - HP-bar rates are fractions (1 = full); a value above 1 (the modes pass 100) is neither 0 nor 1,
//   so the bar stays shown with the slider full.
// - A hunter model is made from item codes; a caller that holds a character passes its equipment
//   preset's codes (the character model sits above this layer).
// - The development bar is returned as its object; its head-up component belongs to the interface
//   layer, which takes it from there.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/build_config.h"
#include "core/util/behaviour.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/controls.h"
#include "presentation/toon_shader.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

class VxAgentDummy;
class VxSaveTransform;

class VxModel : public VxBehaviour {
    ENGINE_COMPONENT(VxModel, VxBehaviour)

public:
    static constexpr const char* LEFT_WEAPON_BONE = "rig:left_weapon";
    static constexpr const char* RIGHT_WEAPON_BONE = "rig:right_weapon";
    static constexpr const char* UNEQUIP_WEAPON = "dummy_unequip";
    static constexpr const char* ATTACHED_FX = "Attach_VFx";
    static constexpr const char* MODEL_OBJECT = "model";
    static constexpr const char* HP_BAR_NAME = "hp";
    static constexpr const char* HUD_ANCHOR = "HUD";
    static constexpr const char* HP_BAR_SPRITE = "fg";
    static constexpr const char* HUNTER_LAYER = "HUNTER";
    static constexpr const char* HP_BAR_LAYER = "UI_EX";
    static constexpr float HUD_HEIGHT = 3.0f;
    static constexpr float DEBUG_BAR_HEIGHT = 4.0f;
    static constexpr float RESET_WEAPON_SCALE_SECONDS = 0.3f;
    static constexpr std::size_t COSTUME_SLOTS = 6;
    static constexpr std::size_t WEAPON_SLOT = 0;
    static constexpr std::size_t BODY_SLOT = 3;

    // The resources the model names by path (besides the item rows' models and the configured base
    // body).
    static constexpr std::string_view HUNTER_BODY_FORMAT = "model/hunter/";
    static constexpr std::string_view WEAPON_FORMAT = "model/weapon/";
    static constexpr std::string_view GUARDIAN_BODY = "model/hunter/DW02_Humanoid";
    static constexpr std::string_view HP_BAR = "etc/root_hp_bar";
    static constexpr std::string_view HP_BAR_BIG = "etc/root_hp_bar_big";
    static constexpr std::string_view HP_BAR_YELLOW = "etc/root_hp_bar_yellow";
    static constexpr std::string_view HP_BAR_RED = "etc/root_hp_bar_red";
    static constexpr std::string_view DEBUG_BAR = "gui/root_debug_bar";
    static constexpr std::array<std::string_view, 6> RESOURCES = {GUARDIAN_BODY, HP_BAR,     HP_BAR_BIG,
                                                                  HP_BAR_YELLOW, HP_BAR_RED, DEBUG_BAR};

    // ---- creation ----

    // A new "model" object with the base body, dressed in the costume list.
    static VxModel* CreateHunterModel(const std::vector<std::int32_t>& costumes);
    static VxModel* CreateBridgeGuardianModel();

    void Awake() override;

    // Renderers (shadows off), dummy points, the weapon bone and the saved transform; the flag
    // refreshes the shader controller's materials. Always true.
    bool Init(bool refresh);
    // A new body when the body slot changed, then the weapon of the weapon slot; the whole tree on the
    // hunter layer.
    void ChangeCostume(const std::vector<std::int32_t>& costumes);
    // The weapon models of the item on the weapon bones; an unknown code takes hunter 1's default
    // weapon.
    void ChangeWeapon(std::int32_t itemCode);
    bool IsEqualCostumeIndex(std::size_t slot, std::int32_t code) const;

    // ---- weapons ----

    void SetVisibleWeapon(bool visible);
    // Shows the sheathed copy and hides the hand weapon (true), or the reverse; nothing without the
    // holder.
    void SetVisibleUnequipWeapon(bool visible);
    // Eases the weapon bone's scale to scale over duration seconds of game time × timeScale,
    // replacing a running ease.
    void SetWeaponScale(float scale, float duration, float timeScale);
    // Replaces the weapon effects: one clone of the effect under the weapon bone per mesh renderer
    // below it, emitting from that mesh.
    void SetWeaponVisualFx(const std::string& name, float life);
    // Rim light off, weapon back to scale 1 over 0.3 s, weapon shown.
    void ResetAllFx();

    // ---- visibility and shadow ----

    void SetVisibleRenderers(bool visible, bool destroyAttached);
    void SetShadow(engine::GameObject* shadow) { m_shadow = shadow; }
    void SetVisibleShadow(bool visible);
    void RefreshShadow();
    void RestoreSaveTranform();
    engine::GameObject* GetDummy(std::string_view name) const;

    // ---- shader looks ----

    void ActionDamaged();
    void ActionFreeze(float duration);
    void ActionDisappear();
    void ActiveAppear();
    void ActiveDisappear();
    void ActiveRimLight(engine::Color colour);
    void DeactiveRimLight();

    // ---- HP bar ----

    void CreateHpBar(engine::Color colour, float height, bool big);
    // Kind 1 yellow, any other red; always shown.
    void CreateHpBarEx(float height, int kind);
    void CreateHUDHp(float height);
    engine::GameObject* GetHUDObj();
    void SetHpSlider(engine::ui::Slider* slider);
    void SetVisibleHpBar(bool visible);
    void SetHpRate(float rate);

    // ---- other ----

    void ActiveFlicker(engine::Vector3 direction);
#if VX_DEVELOPMENT_TOOLS
    // The development bar over the unit; none when the model has no parent.
    engine::GameObject* CreateDebugBar();
#endif

    const std::vector<std::int32_t>& CostumeIndexes() const {
        return m_costumeIndexes;
    }
    engine::GameObject* LeftWeapon() const {
        return m_leftWeapon.get();
    }
    engine::GameObject* RightWeapon() const {
        return m_rightWeapon.get();
    }
    engine::GameObject* UnequipWeapon() const {
        return m_unequipWeapon.get();
    }
    engine::GameObject* WeaponBone() const {
        return m_weaponBone.get();
    }
    engine::GameObject* HpBar() const {
        return m_hpBar.get();
    }
    engine::ui::Slider* HpSlider() const {
        return m_hpSlider.get();
    }
    bool IsHpBarAlways() const {
        return m_isHpBarAlways;
    }
    // While set, SetHpRate leaves the bar shown at every rate.
    void SetHpBarAlways(bool always) {
        m_isHpBarAlways = always;
    }
    VxShaderCtroller* Shader() const {
        return m_shader.get();
    }
    const std::vector<engine::Ref<engine::Renderer>>& Renderers() const {
        return m_renderers;
    }
    const std::vector<engine::Ref<engine::GameObject>>& WeaponFx() const {
        return m_weaponFx;
    }

private:
    // The bar template cloned under the parent at the height; false when a bar exists or nothing was
    // made.
    bool MakeHpBar(std::string_view path, float height);
    engine::Routine WeaponScaleRoutine(float scale, float duration, float timeScale);
    engine::Routine FlickerRoutine(engine::Vector3 direction);

    std::vector<std::int32_t> m_costumeIndexes = std::vector<std::int32_t>(COSTUME_SLOTS, 0);
    engine::Ref<engine::GameObject> m_leftWeapon;
    engine::Ref<engine::GameObject> m_rightWeapon;
    engine::Ref<engine::GameObject> m_hpBar;
    engine::Ref<engine::GameObject> m_shadow;
    engine::Ref<engine::ui::Slider> m_hpSlider;
    engine::Ref<engine::GameObject> m_unequipWeapon;
    engine::Ref<engine::GameObject> m_weaponBone;
    engine::Ref<engine::Transform> m_weaponTransform;
    engine::Ref<VxAgentDummy> m_dummy;
    engine::Ref<VxShaderCtroller> m_shader;
    std::vector<engine::Ref<engine::Renderer>> m_renderers;
    engine::Ref<VxSaveTransform> m_saveTransform;
    std::vector<engine::Ref<engine::GameObject>> m_weaponFx;
    engine::RoutineHandle m_weaponScaleRoutine;
    engine::RoutineHandle m_flickerRoutine;
    bool m_isHpBarAlways = false;
};
