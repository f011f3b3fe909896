#pragma once
// VxCellBuff: one buff indicator of the main window: the buff's icon and its remaining minutes ("∞"
// for a buff without end, "-" with the icon dimmed while the buff is not running). The template sets
// both widgets.
//
// Decisions:
// - The cell keeps the running buff's unique id, not the game state's entry: a buff push replaces
//   the entries, and the cell looks its entry up again each frame. An entry that is gone shows the
//   buff as not running.
#include <cstdint>
#include <optional>

#include "core/util/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

struct VxBuffData;
class VxBuffInfo;

class VxCellBuff : public VxBehaviour {
    ENGINE_COMPONENT(VxCellBuff, VxBehaviour)
    ENGINE_FIELDS(VxCellBuff, (m_sprBuffIcon)(m_labBuffTime))

public:
    static constexpr const char* TEMPLATE = "gui/cell_buff";
    static constexpr const char* INFINITE_TEXT = "∞";
    static constexpr const char* INACTIVE_TEXT = "-";

    // The row's icon; the time reads "-". No row leaves the icon.
    void SetBuffData(const VxBuffData* row);
    // A running buff: full colour and "∞" until the next frame counts its minutes; none: dimmed, "-".
    void SetData(const VxBuffInfo* entry);
    // While the cell shows a running buff that has an end: its remaining minutes, the shared
    // minute-count text (whole minutes left plus one: 59 s reads 1, 60 s reads 2).
    void Update() override;

    bool IsActive() const { return m_buffUid.has_value(); }

    engine::Ref<engine::ui::Sprite> m_sprBuffIcon;
    engine::Ref<engine::ui::Label> m_labBuffTime;

private:
    std::optional<std::uint64_t> m_buffUid;
    bool m_isInfinite = false;
};
