#pragma once
// VxCellRecommend: one referral slot ("gui/cell_recommend"): the referred player's nickname (markup
// off) or the empty-slot line, the delete button (not for a player whose quests are all done) and one
// quest cell per referral quest row.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "wire/messages/records.h"

class VxCellRecommendQuest;

class VxCellRecommend : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellRecommend, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_recommend";
    static constexpr const char* EMPTY_NICK = "나를 추천해 줄 사람 슬롯";
    static constexpr const char* DELETE_TEXT = "정말 [fb191a]추천인 리스트에서 삭제 [ffffff]하시겠습니까?";
    // The completed step of a player who has done every quest.
    static constexpr std::int32_t LAST_STEP = 4;

    void Init();
    void FillQuests();
    void SetInfo(const VxRecommendSlotInfo* slot);
    void OnClickDelete();

    const std::vector<engine::Ref<VxCellRecommendQuest>>& QuestCells() const { return m_questCells; }

private:
    std::optional<VxRecommendSlotInfo> m_slotInfo;
    std::vector<engine::Ref<VxCellRecommendQuest>> m_questCells;
};
