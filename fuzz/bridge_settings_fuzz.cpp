// The lane battle's settings reader (XML). A refused file gives an error naming it and leaves the
// record exactly as it was; a read one holds only finite numbers and the six element entries of
// every unit kind it filled, PHYSICAL at 0.
#include <cmath>
#include <cstdint>

#include "fuzz_support.h"
#include "modes/guardian_bridge_settings.h"

namespace {

bool Finite(const VxGuardianBridgeUnitSettings& u) {
    if (!std::isfinite(u.m_attack) || !std::isfinite(u.m_hp) || !std::isfinite(u.m_attackSpeed)) return false;
    if (u.m_elementResists.empty()) return true;
    if (u.m_elementResists.size() != 6 || u.m_elementResists.at(VxElementType::PHYSICAL) != 0) return false;
    for (const auto& [element, value] : u.m_elementResists)
        if (!std::isfinite(value)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool init = [] {
        vxfuzz::GuardLog(engine::LogLevel::Exception);
        return true;
    }();
    (void)init;
    vxfuzz::Input in(data, size);
    VxGuardianBridgeSettings s;
    s.m_level = -7;
    s.m_my.m_champSkills["seed"] = 3;
    std::string error;
    if (!s.Parse(in.RestText(), "test/fuzz", error)) {
        VX_FUZZ_CHECK(error.rfind("test/fuzz", 0) == 0);
        VX_FUZZ_CHECK(s.m_level == -7 && s.m_my.m_champSkills.size() == 1 &&
                      s.m_my.m_champSkills.count("seed") == 1);
        VX_FUZZ_CHECK(s.m_my.m_minionSettings.m_elementResists.empty());
        return 0;
    }
    VX_FUZZ_CHECK(std::isfinite(s.m_minionGroupRegenTime) && std::isfinite(s.m_minionRegenTime));
    VX_FUZZ_CHECK(std::isfinite(s.m_tower2MinionPer) && std::isfinite(s.m_minion2ChampPer));
    for (const VxGuardianBridgeSideSettings* side : {&s.m_my, &s.m_enemy})
        for (const VxGuardianBridgeUnitSettings* u : {&side->m_minionSettings, &side->m_towerSettings,
                                                      &side->m_champSettings, &side->m_nexusSettings})
            VX_FUZZ_CHECK(Finite(*u));
    return 0;
}
