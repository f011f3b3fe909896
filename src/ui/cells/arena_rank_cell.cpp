/*
 * Turns ranking data into label texts, a frame sprite and a user icon on one line of a ranking.
 * List rows go through two steps, VxArenaRankCellData::From to prepare the texts and UpdateData to
 * put them on the widgets. The SetRankInfo forms write straight from an entry or from the player's
 * own score, and share ShowRank and Show. The own form does not touch the icon; SetOwnIcon does
 * that separately.
 */
#include "ui/cells/arena_rank_cell.h"

#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "core/util/whole_number.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/user_icon.h"

namespace {

// A score of 1234.7 is cut to 1234 before grouping, while large numbers go to the unit text uncut.
std::string RowPoints(double score, bool largeNumbers) {
    if (largeNumbers) return VxNumberFormat::ToUnitText(score);
    return VxStringFormat::Format("{0:n0}", VxWholeNumber(score));
}

std::string LevelText(long long level) {
    return VxStringFormat::Format("Lv. {0}", level);
}

}  // namespace

VxArenaRankCellData VxArenaRankCellData::From(int index, const VxRankEntryInfo& entry, bool largeNumbers) {
    VxArenaRankCellData row;
    row.index = index;
    row.rankText = VxStringFormat::Format("{0}", entry.m_score.m_rank);
    row.levelText = LevelText(static_cast<long long>(entry.m_profile.m_level));
    row.name = entry.m_profile.m_name;
    row.pointText = RowPoints(entry.m_score.m_score, largeNumbers);
    // The row borrows the entry, and UpdateData reads its icon codes and rank, so the entry must
    // outlive the row.
    row.entry = &entry;
    return row;
}

// Rank 2 gives "frame_rank_2" and rank 4 gives "empty". Ranks below 1 also give "empty", though
// callers here hide the frame for those.
std::string VxArenaRankCell::FrameSprite(int rank) {
    if (rank >= 1 && rank <= 3) return VxStringFormat::Format("frame_rank_{0}", rank);
    return "empty";
}

void VxArenaRankCell::ShowNone() {
    engine::GameObject* self = &gameObject();
    for (const char* label : {"lab_rank", "lab_level", "lab_nickname", "lab_point"})
        VxRowWidgets::SetText(self, label, NONE);
    VxRowWidgets::SetActive(self, "spr_rank_bg", false);
}

// A rank below 1 means unranked. The frame is hidden as well as the number replaced, since a
// reused cell may still show the last one.
void VxArenaRankCell::ShowRank(int rank) {
    engine::GameObject* self = &gameObject();
    if (rank < 1) {
        VxRowWidgets::SetText(self, "lab_rank", NONE);
        VxRowWidgets::SetActive(self, "spr_rank_bg", false);
        return;
    }
    VxRowWidgets::SetText(self, "lab_rank", VxStringFormat::Format("{0}", rank));
    VxRowWidgets::SetActive(self, "spr_rank_bg", true);
    VxRowWidgets::SetSprite(self, "spr_rank_bg", FrameSprite(rank));
}

void VxArenaRankCell::Show(const std::string& level, const std::string& name, const std::string& points) {
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetText(self, "lab_level", level);
    // The name is the one text here that a player chooses, hence the plain setter; level and
    // points are built by this cell.
    VxRowWidgets::SetPlainText(self, "lab_nickname", name);
    VxRowWidgets::SetText(self, "lab_point", points);
}

void VxArenaRankCell::SetIconInfo(std::span<const std::int32_t> codes) {
    if (auto* icon = gameObject().GetComponentInChildren<VxUserSpriteIcon>(true)) icon->SetUserData(codes);
}

void VxArenaRankCell::SetIconInfo(const std::vector<std::uint32_t>& codes) {
    if (auto* icon = gameObject().GetComponentInChildren<VxUserSpriteIcon>(true)) icon->SetUserData(codes);
}

void VxArenaRankCell::SetOwnIcon() {
    if (auto* icon = gameObject().GetComponentInChildren<VxUserSpriteIcon>(true))
        icon->SetCurrentPresetData();
}

void VxArenaRankCell::UpdateData(const VxArenaRankCellData& row) {
    engine::GameObject* self = &gameObject();
    if (row.entry) SetIconInfo(row.entry->m_values);
    VxRowWidgets::SetText(self, "lab_rank", row.rankText);
    // A row without an entry counts as rank 0, which hides the frame and leaves the icon as it
    // was. The texts are still written from the row.
    const int rank = row.entry ? row.entry->m_score.m_rank : 0;
    VxRowWidgets::SetActive(self, "spr_rank_bg", rank > 0);
    if (rank > 0) VxRowWidgets::SetSprite(self, "spr_rank_bg", FrameSprite(rank));
    Show(row.levelText, row.name, row.pointText);
}

void VxArenaRankCell::SetRankInfo(const VxRankEntryInfo* entry, bool largeNumbers) {
    if (!entry) return ShowNone();
    SetIconInfo(entry->m_values);
    ShowRank(entry->m_score.m_rank);
    const double score = entry->m_score.m_score;
    // A score of 0.5 shows "-", while 1 and above go through the same formatting as list rows.
    Show(LevelText(static_cast<long long>(entry->m_profile.m_level)), entry->m_profile.m_name,
         score < 1 ? std::string(NONE) : RowPoints(score, largeNumbers));
}

// The score record holds no name or level, so both come from the current character. Without one
// the line shows level 0 and an empty name, but rank and points still appear.
void VxArenaRankCell::SetRankInfo(const VxRankScore* own, bool largeNumbers) {
    if (!own) return ShowNone();
    ShowRank(own->m_rank);
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const double score = own->m_score;
    std::string points = NONE;
    // A NaN score fails this test too and keeps "-". From 1 up the value is not cut to a whole
    // number, unlike in RowPoints.
    if (score >= 1)
        points = largeNumbers ? VxNumberFormat::ToUnitText(score) : VxStringFormat::Format("{0}", score);
    Show(LevelText(character ? character->GetLevel() : 0), character ? character->m_nickname : std::string(),
         points);
}
