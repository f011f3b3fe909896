#include "ui/main/cell_buff.h"

#include <string>
#include <utility>

#include "core/util/util.h"
#include "data/tables/buff_tables.h"
#include "model/game_info.h"
#include "model/game_records.h"

namespace {

constexpr engine::Color kActiveColor{1, 1, 1, 1};
constexpr engine::Color kInactiveColor{0.5f, 0.5f, 0.5f, 1};

void SetTime(engine::ui::Label* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void VxCellBuff::SetBuffData(const VxBuffData* row) {
    if (row)
        if (engine::ui::Sprite* icon = m_sprBuffIcon.get()) icon->spriteName = row->m_iconName;
    SetTime(m_labBuffTime.get(), INACTIVE_TEXT);
}

void VxCellBuff::SetData(const VxBuffInfo* entry) {
    const bool running = entry && entry->m_info;
    m_buffUid = running ? std::optional<std::uint64_t>(entry->m_info->m_uniqueId) : std::nullopt;
    m_isInfinite = running && entry->m_info->m_value3;
    SetTime(m_labBuffTime.get(), running ? INFINITE_TEXT : INACTIVE_TEXT);
    if (engine::ui::Sprite* icon = m_sprBuffIcon.get()) icon->color = running ? kActiveColor : kInactiveColor;
}

void VxCellBuff::Update() {
    if (!m_buffUid || m_isInfinite || !gameObject().activeInHierarchy()) return;
    VxGameInfo* game = VxGameInfo::IfExists();
    if (!game || !game->GetBuffInfo(*m_buffUid)) {
        SetData(nullptr);
        return;
    }
    SetTime(m_labBuffTime.get(), VxUtil::GetMinuteCountText(game->GetBuffRemainTime(*m_buffUid)));
}
