#pragma once
// VxCellRandomOption: one random-option slot of an owned item in the equipment item popup: a locked
// slot names the level that opens it; a released slot shows the rolled option with its value, its
// roll colour and whether it is fixed, and a tap fixes or releases it through the option lock request.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/object.h"

class VxItemTrancendData;
class VxOptionEffect;

class VxCellRandomOption : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellRandomOption, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_random_option";
    static constexpr int REQUIRE_LEVEL_TEXT = 80;

    // A released slot needs an effect; without one (or without its OPTION row) the slot shows the
    // release root with empty texts and binds no tap.
    void SetData(bool locked, const VxItemTrancendData* transcendRow, std::shared_ptr<VxOptionEffect> effect,
                 std::uint64_t uniqueId);

private:
    void OnClick();

    std::shared_ptr<VxOptionEffect> m_effect;
    std::uint64_t m_uniqueId = 0;
};
