#include "combat/buff_factory.h"

#include <array>
#include <utility>

#include "combat/buff_add_time_effects.h"
#include "combat/buff_bullet_effects.h"
#include "combat/buff_container.h"
#include "combat/buff_curse_effects.h"
#include "combat/buff_damage_bonus_effects.h"
#include "combat/buff_stat_effects.h"
#include "combat/buff_state_by_chance_effects.h"
#include "combat/buff_state_on_damaged_effects.h"
#include "combat/buff_state_on_hit_effects.h"
#include "combat/buff_states.h"
#include "combat/buff_trap_effects.h"

namespace {

using Maker = std::unique_ptr<VxBuffEffect> (*)();

template <std::int32_t N>
std::unique_ptr<VxBuffEffect> Make() {
    return std::make_unique<typename VxBuffEffectClass<static_cast<VxBuffEffectType>(N)>::type>();
}

constexpr std::int32_t kKindCount = static_cast<std::int32_t>(VxBuffEffectType::MAX);

template <std::int32_t... N>
constexpr std::array<Maker, sizeof...(N)> MakeTable(std::integer_sequence<std::int32_t, N...>) {
    return {&Make<N>...};
}

constexpr auto kMakers = MakeTable(std::make_integer_sequence<std::int32_t, kKindCount>{});

}  // namespace

std::unique_ptr<VxBuffEffect> VxAgentBuff::CreateEffect(VxBuffEffectType kind) {
    const auto k = static_cast<std::int32_t>(kind);
    if (k < 0 || k >= kKindCount) return nullptr;
    return kMakers[static_cast<std::size_t>(k)]();
}
