#include "combat/judge_manager.h"

#include "combat/judge.h"
#include "core/util/util.h"
#include "engine/object.h"

VxHitActionPlayer& VxJudgeManager::HitActionPlayer() {
    static VxHitActionPlayer player;
    return player;
}

template <class T>
T* VxJudgeManager::Create() {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(JUDGE_OBJECT_NAME);
    VxUtil::AttachChildKeepScale(&gameObject(), go.get());
    T* judge = go->AddComponent<T>();
    m_judges.emplace_back(judge);
    return judge;
}

VxJudgeBox* VxJudgeManager::CreateJudgeBox() {
    return Create<VxJudgeBox>();
}

VxJudgeCircle* VxJudgeManager::CreateJudgeCircle() {
    return Create<VxJudgeCircle>();
}

void VxJudgeManager::Tick() {
    for (std::size_t i = m_judges.size(); i-- > 0;) {
        if (i >= m_judges.size()) continue;  // a strike cleared the list
        const engine::Ref<VxJudge> ref = m_judges[i];
        VxJudge* judge = ref.get();
        if (judge == nullptr) {  // its object was destroyed elsewhere
            m_judges.erase(m_judges.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        judge->Tick();
        if (!judge->IsComplete()) continue;
        if (i < m_judges.size() && m_judges[i] == ref)
            m_judges.erase(m_judges.begin() + static_cast<std::ptrdiff_t>(i));
        engine::Destroy(&judge->gameObject());
    }
}

void VxJudgeManager::Clear() {
    std::vector<engine::Ref<VxJudge>> leaving;
    leaving.swap(m_judges);
    for (const auto& ref : leaving)
        if (VxJudge* judge = ref.get()) engine::Destroy(&judge->gameObject());
}
