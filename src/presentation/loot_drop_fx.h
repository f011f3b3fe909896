#pragma once
// Loot_Drop_FX: stages the appearance of a piece of loot: ground glows and rings, a start burst, a base
// effect with its looping sound, then the loot's own effect with a level-up sound; and an end sequence
// that bursts, stops the glows, fades the light and hides every stage.
//
// Decisions:
// - The mouse-button triggers of the drop and end sequences are development tools, built only into
//   development builds.
// - The warm-up pass (Init) plays the drop without its delay and sounds; its loop sound stays silent.
#include <string_view>

#include "data/kinds/item_grade.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class Light;
class ParticleSystem;
namespace audio {
class AudioSource;
}
}  // namespace engine

class Loot_Drop_FX : public engine::MonoBehaviour {
    ENGINE_COMPONENT(Loot_Drop_FX, engine::MonoBehaviour)
    ENGINE_FIELDS(
        Loot_Drop_FX,
        (lootStartFX)(lootBaseFX)(lootObjectFX)(lootEndFX)(loot_Object)(ground_Glow)(ground_Glow_Group)(ground_Beam)(ground_Rings)(loot_Glow_Group)(loot_Rings)(loot_Rings_Group)(loot_Sparks)(loot_Electricity)(loot_Loop_Audio)(loot_Light))

public:
    static constexpr std::string_view COLLECT_SOUND = "sfx_collect_4";
    static constexpr std::string_view LEVEL_UP_SOUND = "sfx_levelup_small_1";
    static constexpr float GLOW_WAIT = 0.1f;
    static constexpr float START_WAIT = 0.2f;
    static constexpr float BASE_WAIT = 1.0f;
    static constexpr float END_WAIT = 2.5f;

    void Start() override;
    void Update() override;

    bool IsReady() const { return m_isReady; }
    bool IsPlaying() const { return m_isPlaying; }
    // The warm-up pass, a routine the owner starts.
    engine::Routine Init();
    void SetItemTier(VxItemGrade grade) { m_itemTier = grade; }
    // Starts the drop after the delay, with sound, unless one is showing.
    void PlayDropFx(float delay);
    void StopFx();

    engine::Ref<engine::GameObject> lootStartFX, lootBaseFX, lootObjectFX, lootEndFX, loot_Object;
    engine::Ref<engine::ParticleSystem> ground_Glow;
    engine::Ref<engine::GameObject> ground_Glow_Group;
    engine::Ref<engine::ParticleSystem> ground_Beam, ground_Rings;
    engine::Ref<engine::GameObject> loot_Glow_Group;
    engine::Ref<engine::ParticleSystem> loot_Rings;
    engine::Ref<engine::GameObject> loot_Rings_Group;
    engine::Ref<engine::ParticleSystem> loot_Sparks, loot_Electricity;
    engine::Ref<engine::audio::AudioSource> loot_Loop_Audio;
    engine::Ref<engine::Light> loot_Light;

    float m_lightFrom = 2.0f;
    float m_lightTo = 0.0f;
    float m_lightFadeTime = 1.0f;
    float m_lightElapsed = 0.0f;

private:
    engine::Routine CoDrop(float delay, bool sound);
    engine::Routine CoEnd();
    engine::Routine CoLightFade();
    void HideStages();

    bool m_isPlaying = false;
    bool m_isReady = false;
    VxItemGrade m_itemTier = VxItemGrade::UNKNOWN;
};
