#pragma once
// VxCellClearReward: the rewards of one arcade floor ("LV n" and the reward icons); VxCellTowerReward:
// the rewards of one challenge-tower grade. Rewards of amount 0 or less are left out.
#include <vector>

#include "core/util/behaviour.h"
#include "data/reader/entries.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"

struct VxChallengeTowerRewardData;

class VxCellClearReward : public VxBehaviour {
    ENGINE_COMPONENT(VxCellClearReward, VxBehaviour)

public:
    bool Init();
    void SetData(int level, const std::vector<VxRewardItem>& rewards);

private:
    engine::Ref<engine::ui::Label> m_labRank;
    engine::Ref<engine::GameObject> m_gridItems;
};

class VxCellTowerReward : public VxBehaviour {
    ENGINE_COMPONENT(VxCellTowerReward, VxBehaviour)

public:
    bool Init();
    void SetData(const VxChallengeTowerRewardData* record);

private:
    engine::Ref<engine::ui::Label> m_labGrade;
    engine::Ref<engine::GameObject> m_gridItems;
    const VxChallengeTowerRewardData* m_record = nullptr;
};
