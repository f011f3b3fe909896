#pragma once
// VxCellRank and VxCellLevelRank: a plain ranking line of one entry: the rank (text 63), the profile
// name and the score cut to a whole number, as "{0:n0}" points or as "{0} Lv". No window places them;
// each works on its own once given an entry.
//
// Decisions:
// - Another player's name is shown with markup off, so it cannot recolour the line.
// - A score beyond the 64-bit range shows the nearest end of it, and one that is not a number shows 0.
// - "spr_league" is found with the other widgets and left as the template shows it: no entry value
//   names a league.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

struct VxRankEntryInfo;

class VxCellRank : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellRank, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_rank_score";
    static constexpr int TEXT_RANK = 63;

    // Finds the rank, name and value labels and the league sprite.
    void Awake() override;
    void SetRankInfo(const VxRankEntryInfo& entry);

protected:
    virtual std::string ValueText(std::int64_t score) const;

private:
    engine::Ref<engine::ui::Label> m_labRank;
    engine::Ref<engine::ui::Label> m_labName;
    engine::Ref<engine::ui::Label> m_labValue;
    engine::Ref<engine::ui::Sprite> m_sprLeague;
};

// The same line with the score read as a level.
class VxCellLevelRank : public VxCellRank {
    ENGINE_COMPONENT(VxCellLevelRank, VxCellRank)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_rank_level";

protected:
    std::string ValueText(std::int64_t score) const override;
};
