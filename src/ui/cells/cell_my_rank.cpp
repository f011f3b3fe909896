/*
 * Writes the player's own ranking line, taking the nickname from the character and the rank and
 * score from the given entry. Missing data falls back to an empty nickname or a dash, so every
 * label is rewritten on each call and nothing stays from an earlier ranking.
 */
#include "ui/cells/cell_my_rank.h"

#include <string>

#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/cells/rank_cell.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/user_icon.h"

void VxCellMyRank::SetRankInfo(const VxRankScore* own) {
    engine::GameObject* self = &gameObject();
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    if (auto* icon = self->GetComponentInChildren<VxUserSpriteIcon>(true)) icon->SetCurrentPresetData();
    VxRowWidgets::SetPlainText(self, "lab_nickname", character ? character->m_nickname : std::string());
    // A null entry becomes rank 0, which takes the same path as an unranked player.
    const int rank = own ? own->m_rank : 0;
    VxRowWidgets::SetText(self, "lab_rank",
                          rank < 1 ? std::string(NONE) : VxStringFormat::Format("{0}", rank));
    VxRowWidgets::SetText(self, "lab_point",
                          own && own->m_score >= 1
                              ? VxStringFormat::Format("STAGE {0}", VxNumberFormat::ToUnitText(own->m_score))
                              : std::string(NONE));
    // An empty name means the rank has no frame; the sprite is then hidden and its old picture
    // left alone.
    const std::string frame = VxRankCell::FrameSprite(rank);
    VxRowWidgets::SetActive(self, "spr_rank", !frame.empty());
    if (!frame.empty()) VxRowWidgets::SetSprite(self, "spr_rank", frame);
}
