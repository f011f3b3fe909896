#pragma once
// VxGambleWeapon: the cinematic of a weapon draw's result. The drawn weapons fall from the sky, one for
// a single draw or up to ten at once, each with the effect of its tier, while the template's timeline
// runs; two seconds after the timeline ends the draw result window opens. Its states are run by the
// named state handlers, READY lasting one frame.
//
// Decisions:
// - A multi draw with fewer items than the layout's slots fills slots 1 to count; the higher slots get
//   no weapon and are not played.
// - A slot child whose name is not a number is skipped.
// - The weapon model is named "weapon_{model name}" under its fall effect, which finds it by "weapon".
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "core/base/vxtl.h"
#include "engine/enum_names.h"
#include "engine/named_ops.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "presentation/fall_weapon.h"
#include "wire/messages/records.h"

namespace engine {
class TimelinePlayer;
}

#define VX_GAMBLE_STATES(X) X(READY, 0) X(START) X(SUMMON) X(END) X(RESULT) X(MAX)
ENGINE_ENUM(VxGambleState, std::int32_t, VX_GAMBLE_STATES)
#define VX_SUMMON_TIERS(X) X(ETC, 0) X(SR) X(SSR) X(MAX)
ENGINE_ENUM(VxSummonTier, std::int32_t, VX_SUMMON_TIERS)

class VxGambleWeapon : public VxMonoSingleton<VxGambleWeapon> {
    ENGINE_COMPONENT(VxGambleWeapon, engine::MonoBehaviour)
    ENGINE_FIELDS(VxGambleWeapon, (m_director)(m_goSummonPosition)(m_goSummonOne)(m_goSummonTen))
    ENGINE_NAMED_OPS(VxGambleWeapon, engine::MonoBehaviour, void(), (READY_ENTER)(READY_UPDATE)(START_ENTER),
                     (END_ENTER)(RESULT_ENTER))

public:
    static constexpr std::string_view WEAPON_TEMPLATE = "model/weapon/{0}";
    static constexpr std::string_view CINEMA_LAYER = "Cinema";
    static constexpr float RESULT_DELAY = 2.0f;

    void Start() override;
    void Update() override;

    void SetSummonItems(const std::vector<VxGainedItemInfo>& items);
    void SetNextState(VxGambleState state) { Vxtl::SetNextState(m_currentState, m_nextState, state); }
    void SetSummonTier(VxSummonTier tier);
    void ChangeUpdate() {
        Vxtl::ChangeUpdate(*this, m_currentState, m_nextState, DoFsmEnter, DoFsmUpdate, DoFsmExit);
    }

    void READY_ENTER();
    void READY_UPDATE() { SetNextState(VxGambleState::START); }
    void START_ENTER();
    void END_ENTER();
    void RESULT_ENTER();

    VxGambleState CurrentState() const { return m_currentState; }
    const std::vector<VxGainedItemInfo>& SummonItems() const { return m_summonItems; }
    const std::map<std::int32_t, engine::Ref<VxFallWeapon>>& FallWeaponTen() const { return m_fallWeaponTen; }
    VxFallWeapon* FallWeaponOne() const { return m_fallWeaponOne.get(); }

    engine::Ref<engine::TimelinePlayer> m_director;
    engine::Ref<engine::GameObject> m_goSummonPosition;
    engine::Ref<engine::GameObject> m_goSummonOne;
    engine::Ref<engine::GameObject> m_goSummonTen;

private:
    void Prepare(VxFallWeapon& fall, const VxGainedItemInfo& item);
    engine::Routine CoResult();

    engine::Ref<VxFallWeapon> m_fallWeaponOne;
    std::map<std::int32_t, engine::Ref<VxFallWeapon>> m_fallWeaponTen;
    VxSummonTier m_summonTier = VxSummonTier::MAX;
    std::vector<VxGainedItemInfo> m_summonItems;
    Vxtl::Handler DoFsmEnter = Vxtl::NoOp();
    Vxtl::Handler DoFsmUpdate = Vxtl::NoOp();
    Vxtl::Handler DoFsmExit = Vxtl::NoOp();
    VxGambleState m_currentState = VxGambleState::MAX;
    VxGambleState m_nextState = VxGambleState::MAX;
};
