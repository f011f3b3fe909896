#include "guide/tutorial_system.h"

#include "data/reader/data_manager.h"
#include "data/tables/tutorial_tables.h"
#include "net/client/net.h"

namespace {

const VxDataManager* Data() {
    return VxDataManager::IfExists();
}

}  // namespace

void VxTutorialSystem::SetTutorialInfo(std::int32_t questId, std::int64_t progressCount) {
    m_info.m_questId = questId;
    m_info.m_progressCount = progressCount;
}

const VxTutorialQuestData* VxTutorialSystem::GetTutorialData() {
    if (Links().removeAllFocus) Links().removeAllFocus();
    const VxDataManager* dm = Data();
    m_questData = dm ? dm->GetTutorialQuestData(m_info.m_questId) : nullptr;
    SetState(m_questData ? m_questData->questType : VxTutorialQuestType::MAX);
    return m_questData;
}

bool VxTutorialSystem::IsCompleteTutorialByType(VxTutorialQuestType type) const {
    const VxDataManager* dm = Data();
    const VxTutorialQuestData* first = dm ? dm->GetFirstTutorialQuestDataByType(type) : nullptr;
    if (!first) return true;
    if (m_info.m_questId > first->id) return true;
    if (!m_questData) return true;
    if (m_questData->id != first->id) return false;
    return m_info.m_progressCount >= first->targetCount;
}

bool VxTutorialSystem::IsBlockTutorialByType(VxTutorialQuestType type) const {
    const VxDataManager* dm = Data();
    const VxTutorialQuestData* first = dm ? dm->GetFirstTutorialQuestDataByType(type) : nullptr;
    if (!first) return true;
    return m_info.m_questId < first->id;
}

void VxTutorialSystem::RequestQuestReward() {
    if (VxNet::Exists()) VxNet::Instance()->REQ_REWARD_TUTORIAL(m_info.m_questId);
}

bool VxTutorialSystem::CheckRewardReady() {
    if (!m_questData) return false;
    if (m_info.m_progressCount < m_questData->targetCount) return false;
    if (Links().focusMainWindow) Links().focusMainWindow(REWARD_BUTTON);
    return true;
}
