#pragma once
// VxShaderCtroller: the material effects of the toon shader every unit model is drawn with: the
// outline (following the shadow setting), a rim light that fades in and out, the dissolve out and in,
// the blue frozen highlight and the short damage flash. It never makes or swaps materials: it writes
// keywords and properties of the material instances the model's renderers already own, collected once
// by Refresh.
//
// Decisions:
// - A material belongs to the toon family when its shader's name contains TOON_SHADER_FAMILY
//   ("VxToon/Body", "VxToon/Weapon" in content/).
// - Routine steps read the game frame time (VxTime); waits are scaled waits.
#include <memory>
#include <string_view>
#include <vector>

#include "core/util/behaviour.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace engine {
class Material;
}

class VxShaderCtroller : public VxBehaviour {
    ENGINE_COMPONENT(VxShaderCtroller, VxBehaviour)

public:
    static constexpr std::string_view TOON_SHADER_FAMILY = "VxToon";

    static constexpr std::string_view RIM_LIGHT_KEYWORD = "N_F_RL_ON";
    static constexpr std::string_view DISSOLVE_KEYWORD = "N_F_DISSOL_ON";
    static constexpr std::string_view OUTLINE_KEYWORD = "N_F_O_ON";
    static constexpr std::string_view GLOSS_KEYWORD = "N_F_GLO_ON";

    static constexpr std::string_view SELF_SHADOW_INTENSITY = "_SelfShadowRealtimeShadowIntensity";
    static constexpr std::string_view RIM_LIGHT_COLOR = "_RimLightColor";
    static constexpr std::string_view RIM_LIGHT_INTENSITY = "_RimLigInt";
    static constexpr std::string_view RIM_LIGHT_UNFILL = "_RimLightUnfill";
    static constexpr std::string_view RIM_LIGHT_COLOR_POWER = "_RimLightColorPower";
    static constexpr std::string_view RIM_LIGHT_SOFTNESS = "_RimLightSoftness";
    static constexpr std::string_view RIM_LIGHT_IN_LIGHT = "_RimLightInLight";
    static constexpr std::string_view LIGHT_AFFECT_RIM_LIGHT_COLOR = "_LightAffectRimLightColor";
    static constexpr std::string_view DISSOLVE_CUTOFF = "_DissolveCutoff";
    static constexpr std::string_view HIGHLIGHT_COLOR = "_HighlightColor";
    static constexpr std::string_view HIGHLIGHT_COLOR_POWER = "_HighlightColorPower";
    static constexpr std::string_view GLOSS_INTENSITY = "_GlossIntensity";
    static constexpr std::string_view GLOSSINESS = "_Glossiness";
    static constexpr std::string_view GLOSS_SOFTNESS = "_GlossSoftness";
    static constexpr std::string_view LERP_WEIGHT = "_LerpWeight";

    static constexpr float DAMAGE_FLASH_SECONDS = 0.1f;
    static constexpr float RIM_FADE_RATE = 4.0f;  // a fade takes a quarter of a second

    // Empties the list, then collects and resets the toon materials of the active renderers below.
    void Refresh();
    // The outline keyword from the settings' shadow switch.
    void RefreshShadow();
    void ActionFreeze(float duration);
    void ActionDamaged();
    // The 2-second dissolve-out.
    void ActionDisappear();
    // The 1-second dissolve-out.
    void ActionDisappear2();
    // The 1-second dissolve-in.
    void ActionApear();
    void ActiveRimLight(engine::Color colour);
    void DeactiveRimLight();

    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return m_materials; }

private:
    void SetFreezeHighlight(bool on);
    void SetRimLightKeyword(bool on);
    void SetDissolveKeyword(bool on);
    void SetFloat(std::string_view name, float value);
    void SetKeyword(std::string_view keyword, bool on);
    void StartDissolve(const char* kind, engine::Routine routine);

    engine::Routine CoFreeze(float duration);
    engine::Routine CoDamaged();
    engine::Routine CoDisappear();
    engine::Routine CoDisappear2();
    engine::Routine CoAppear();
    engine::Routine CoDissolve(float speed, bool out);
    engine::Routine CoRimLight(float src, float dest);

    std::vector<std::shared_ptr<engine::Material>> m_materials;
    engine::RoutineHandle m_freezeRoutine;
    engine::RoutineHandle m_rimLightRoutine;
};
