#include "ui/framework/rank_element.h"

#include <charconv>

#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/ui/markup.h"
#include "model/game_info.h"
#include "ui/framework/row_widgets.h"

std::string VxRankElement::PromotionTitle(const VxRankEntryInfo& entry) {
    const auto fallback = [] {
        VxLangMgr* lang = VxLangMgr::Instance();
        return lang ? lang->GetPromotionText(UNKNOWN_PROMOTION_TEXT) : std::string();
    };
    if (entry.m_values.size() <= static_cast<std::size_t>(PROMOTION_COSTUME_INDEX)) return fallback();
    VxDataManager* data = VxDataManager::Instance();
    const std::uint32_t code = entry.m_values[PROMOTION_COSTUME_INDEX];
    const VxItemData* row = data ? data->GetItemData(static_cast<std::int32_t>(code)) : nullptr;
    if (!row) return fallback();
    int step = 0;
    const std::string& text = row->IconName;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), step);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return fallback();
    return data->GetPromotionName(step);
}

void VxRankElement::SetRankInfo(const VxRankEntryInfo* entry) {
    engine::GameObject* row = &gameObject();
    m_entry = entry;
    if (!entry) {
        row->SetActive(false);
        return;
    }
    row->SetActive(true);
    const std::int32_t rank = entry->m_score.m_rank;
    VxRowWidgets::SetText(row, "lab_rank", VxStringFormat::Format("{0}", rank));
    const bool medal = rank >= 1 && rank <= 3;
    VxRowWidgets::SetActive(row, "spr_rank", medal);
    if (medal) VxRowWidgets::SetSprite(row, "spr_rank", VxStringFormat::Format("frame_rank_{0}", rank));
    VxRowWidgets::SetUserIcon(row, "spr_user_icon", entry->m_values);
    VxRowWidgets::SetText(row, "lab_level", VxStringFormat::Format("Lv.{0}", entry->m_profile.m_level));
    VxRowWidgets::SetText(row, "lab_nickname",
                          VxStringFormat::Format("[{0}] {1}", PromotionTitle(*entry),
                                                 engine::ui::EscapeMarkup(entry->m_profile.m_name)));
    VxRowWidgets::SetText(row, "lab_point", VxNumberFormat::ToUnitText(entry->m_score.m_score));
}

void VxRankScrollWrapper::RefreshRow(engine::GameObject& row, int index) {
    VxRankElement* element = row.GetComponent<VxRankElement>();
    if (!element) element = row.AddComponent<VxRankElement>();
    VxGameInfo* game = VxGameInfo::Instance();
    element->SetRankInfo(game ? game->GetRankInfoByOrder(index) : nullptr);
}
