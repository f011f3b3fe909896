#pragma once
// VxCellRandomOption: one random-option slot of an owned item in the equipment item popup: a locked
// slot names the level that opens it; a released slot shows the rolled option with its value, its
// roll colour and whether it is fixed, and a tap fixes or releases it through the option lock request.
//
// Decisions:
// - An effect without values or roll percents shows the value 0 in the colour of roll 0 instead of
//   reading past the end of its lists.
// - An option id without an OPTION row (an item newer than the client's tables) shows the released
//   slot with empty texts and binds no tap; it is logged.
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

    // Every call replaces the tap: only a released slot with an option row gets one.
    void SetData(bool locked, const VxItemTrancendData* transcendRow, std::shared_ptr<VxOptionEffect> effect,
                 std::uint64_t uniqueId);

private:
    void OnClick();

    std::shared_ptr<VxOptionEffect> m_effect;
    std::uint64_t m_uniqueId = 0;
};
