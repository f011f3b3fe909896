#pragma once
// VxCellRecommendQuest: one referral quest of a slot's referred player ("gui/cell_recommend_quest"):
// the quest text, its reward items, the progress "n/target" (capped at the target), a completion mark
// for the steps done and the reward button for the step due once its target is reached.
//
// Decisions:
// - A progress counter missing from the quest record counts 0.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/object.h"
#include "wire/messages/records.h"

class VxRecommendQuestData;

class VxCellRecommendQuest : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellRecommendQuest, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_recommend_quest";
    static constexpr const char* PROGRESS_FORMAT = "[fb191a]{0}/{1}";

    void Init();
    void SetQuestData(const VxRecommendQuestData& row);
    void SetInfo(const VxRecommendSlotInfo* slot);
    void OnClickReward();

    // The progress of the row's kind in the record, capped at the target (0 when missing).
    static std::int64_t Progress(const VxRecommendQuestInfo* quest, const VxRecommendQuestData& row);

private:
    std::optional<VxRecommendSlotInfo> m_slotInfo;
    const VxRecommendQuestData* m_questData = nullptr;
};
