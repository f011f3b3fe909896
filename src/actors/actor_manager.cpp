#include "actors/actor_manager.h"

#include <algorithm>
#include <limits>

#include "actors/action.h"
#include "actors/hunter_actor.h"
#include "actors/missile.h"
#include "actors/monster_actor.h"
#include "actors/trap.h"
#include "actors/unit_actor.h"
#include "app/core/resource_manager.h"
#include "app/util/string_format.h"
#include "app/util/util.h"
#include "combat/buff_container.h"
#include "combat/judge_manager.h"
#include "combat/unit_stats.h"
#include "data/tables/monster_tables.h"
#include "engine/random.h"

VxActorManager::VxActorManager() = default;
VxActorManager::~VxActorManager() = default;

bool VxActorManager::Init() {
    auto make = [this](const char* name) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
        VxUtil::AttachChild(&gameObject(), go.get());
        return go;
    };
    m_rootUnit = make("root_unit");
    m_rootMissile = make("root_missile");
    m_rootItem = make("root_item");
    VxAgentBuff::SetUnitFinder(&VxActorManager::FindUnitForBuffs);
    VxJudgeManager::SetHitActionPlayer(&VxActionController::PlayHitAction);  // used by the action events
    return true;
}

VxUnitActor* VxActorManager::FindUnitForBuffs(int id) {
    return Exists() ? Instance()->GetUnitByID(id) : nullptr;
}

void VxActorManager::Tick() {
    for (std::size_t i = 0; i < m_units.size(); ++i)
        if (VxUnitActor* unit = m_units[i].get()) unit->Tick();
    for (std::size_t i = 0; i < m_missiles.size(); ++i)
        if (VxMissile* missile = m_missiles[i].get()) missile->Tick();
}

bool VxActorManager::AddUnit(VxUnitActor* unit) {
    if (!unit) return false;
    const engine::Ref<VxUnitActor> ref(unit);
    if (std::find(m_units.begin(), m_units.end(), ref) != m_units.end()) return false;
    m_units.push_back(ref);
    return true;
}

void VxActorManager::SetMyActor(VxHunterActor* hunter) {
    m_myActor = hunter;
}

namespace {

// Takes the first entry that is actor out of list and destroys its object; nothing when not listed.
template <class T>
void RemoveListed(std::vector<engine::Ref<T>>& list, T* actor) {
    if (!actor) return;
    const auto it = std::find(list.begin(), list.end(), engine::Ref<T>(actor));
    if (it == list.end()) return;
    list.erase(it);
    engine::Destroy(&actor->gameObject());
}

}  // namespace

void VxActorManager::RemoveUnit(VxUnitActor* unit) {
    RemoveListed(m_units, unit);
}

VxUnitActor* VxActorManager::GetUnitAt(int index) const {
    if (index < 0 || index >= UnitCount()) return nullptr;
    return m_units[static_cast<std::size_t>(index)].get();
}

VxUnitActor* VxActorManager::GetUnitByID(int id) const {
    for (const auto& ref : m_units) {
        VxUnitActor* unit = ref.get();
        if (unit && unit->Stats() && unit->Stats()->m_unitId == id) return unit;
    }
    return nullptr;
}

VxHunterActor* VxActorManager::MyActor() const {
    return m_myActor.get();
}

VxUnitActor* VxActorManager::FindHunter() const {
    VxHunterActor* hunter = m_myActor.get();
    return hunter && !hunter->IsDie() ? hunter : nullptr;
}

VxUnitActor* VxActorManager::FindRandomEnemey(int teamIdx) const {
    std::vector<VxUnitActor*> found;
    for (const auto& ref : m_units) {
        VxUnitActor* unit = ref.get();
        if (!unit || unit->IsDie() || unit->m_teamIdx == teamIdx) continue;
        if (unit->m_unitType == VxUnitType::MONSTER) {
            const auto* monster = dynamic_cast<const VxMonsterActor*>(unit);
            if (monster && monster->m_data && monster->m_data->rarity == VxMonsterRarity::BOSS) continue;
        }
        found.push_back(unit);
    }
    if (found.empty()) return nullptr;
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(found.size()));
    return found[static_cast<std::size_t>(pick)];
}

template <class T>
T* VxActorManager::AddMissile(std::string_view name) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("missile");
    if (m_rootMissile) VxUtil::AttachChild(m_rootMissile.get(), go.get());
    T* missile = go->AddComponent<T>();
    const std::string path = VxStringFormat::Format("model/missile/{0}", std::string(name));
    if (engine::GameObject* model = VxResourceManager::Instance()->GetClone(path))
        VxUtil::AttachChild(go.get(), model);
    m_missiles.push_back(engine::Ref<VxMissile>(missile));
    return missile;
}

VxTrap* VxActorManager::CreateTrap(std::string_view name) {
    return AddMissile<VxTrap>(name);
}

VxMissile* VxActorManager::CreateBullet(std::string_view name, VxElementType element) {
    VxMissile* bullet = AddMissile<VxMissile>(name);
    bullet->m_element = element;
    return bullet;
}

void VxActorManager::RemoveMissile(VxMissile* missile) {
    RemoveListed(m_missiles, missile);
}

VxMissile* VxActorManager::GetMissileAt(int index) const {
    if (index < 0 || index >= MissileCount()) return nullptr;
    return m_missiles[static_cast<std::size_t>(index)].get();
}

// ---- used by the action events

namespace {
float FlatSqr(engine::Vector3 a, engine::Vector3 b) {
    const float x = a.x - b.x, z = a.z - b.z;
    return x * x + z * z;
}
}  // namespace

VxUnitActor* VxActorManager::FindNearEnemeyBySight(engine::Vector3 point, int teamIdx, float r,
                                                   VxUnitType type) const {
    VxUnitActor* found = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& ref : m_units) {
        VxUnitActor* unit = ref.get();
        if (!unit || unit->m_teamIdx == teamIdx || unit->IsDie()) continue;
        if (type != VxUnitType::MAX && unit->m_unitType != type) continue;
        const float d = FlatSqr(unit->Position(), point);
        if (d < best && d < r * r) best = d, found = unit;
    }
    return found;
}

VxUnitActor* VxActorManager::FindFarEnemeyBySight(engine::Vector3 point, int teamIdx, float r,
                                                  VxUnitType type) const {
    VxUnitActor* found = nullptr;
    float best = 0;
    for (const auto& ref : m_units) {
        VxUnitActor* unit = ref.get();
        if (!unit || unit->m_teamIdx == teamIdx || unit->IsDie()) continue;
        if (type != VxUnitType::MAX && unit->m_unitType != type) continue;
        const float d = FlatSqr(unit->Position(), point);
        if (d < r * r && d > best) best = d, found = unit;
    }
    return found;
}

std::vector<VxUnitActor*> VxActorManager::FindEnemys(int excludedUnitId, engine::Vector3 point, int teamIdx,
                                                     float r) const {
    std::vector<VxUnitActor*> found;
    for (const auto& ref : m_units) {
        VxUnitActor* unit = ref.get();
        if (!unit || !unit->Stats() || unit->IsDie()) continue;
        if (unit->Stats()->m_teamIndex == teamIdx || unit->Stats()->m_unitId == excludedUnitId) continue;
        if (FlatSqr(unit->Position(), point) <= r * r) found.push_back(unit);
    }
    return found;
}

VxMissile* VxActorManager::CreateMissile(std::string_view name, float scale) {
    VxMissile* missile = AddMissile<VxMissile>(name);
    missile->transform().SetLocalScale(engine::Vector3(scale, scale, scale));
    return missile;
}
