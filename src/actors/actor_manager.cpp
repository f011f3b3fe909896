#include "actors/actor_manager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <type_traits>

#include "actors/action.h"
#include "actors/boss_monster_actor.h"
#include "actors/bridge_hunter_actor.h"
#include "actors/hunter_actor.h"
#include "actors/hunter_subclasses.h"
#include "actors/item_actor.h"
#include "actors/mannequin.h"
#include "actors/mineral_actor.h"
#include "actors/minion_actor.h"
#include "actors/missile.h"
#include "actors/monster_actor.h"
#include "actors/monster_subclasses.h"
#include "actors/summon_actor.h"
#include "actors/summon_missile.h"
#include "actors/test_monster_actor.h"
#include "actors/trap.h"
#include "actors/unit_actor.h"
#include "combat/buff_container.h"
#include "combat/hunter_stats.h"
#include "combat/judge_manager.h"
#include "combat/unit_stats.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/monster_tables.h"
#include "engine/layers.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "model/character_info.h"
#include "model/character_util.h"
#include "model/model_links.h"
#include "presentation/model.h"
#include "presentation/scene_behaviours.h"
#include "presentation/sound_manager.h"
#include "wire/messages/records.h"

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

namespace {

// Ticks every listed actor by index, including one appended during the pass; the count is read
// again after each, so one that leaves the list during its tick makes the next wait a frame.
template <class T>
void TickListed(std::vector<engine::Ref<T>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::Ref<T> current = list[i];
        if (T* actor = current.get()) actor->Tick();
    }
}

}  // namespace

void VxActorManager::Tick() {
    TickListed(m_units);
    TickListed(m_minions);
    TickListed(m_missiles);
    TickListed(m_itemActors);
    VxItemActor::Next();
    TickListed(m_expActors);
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

// The row of the block's monster index; a missing one is logged.
const VxMonsterData* MonsterRow(const VxUnitStats& stats) {
    const VxDataManager* data = VxDataManager::IfExists();
    const VxMonsterData* row = data ? data->GetMonsterData(stats.m_monsterIndex) : nullptr;
    if (!row) engine::Log::Error("no monster row " + std::to_string(stats.m_monsterIndex));
    return row;
}

// The model object at the row's uniform model scale, times its root scale factor.
void ScaleModel(engine::GameObject* model, float scale, float factor) {
    const float s = scale * factor;
    model->transform().SetLocalScale(engine::Vector3{s, s, s});
}

// Destroys the object of every listed actor and empties the list.
template <class T>
void DestroyAllListed(std::vector<engine::Ref<T>>& list) {
    for (const auto& ref : list)
        if (T* actor = ref.get()) engine::Destroy(&actor->gameObject());
    list.clear();
}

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
    if (!unit) return;
    const auto it = std::find(m_units.begin(), m_units.end(), engine::Ref<VxUnitActor>(unit));
    if (it == m_units.end()) return;
    m_units.erase(it);
    Retire(unit);
}

void VxActorManager::Retire(VxUnitActor* unit) {
    if (unit->m_unitType == VxUnitType::MONSTER) {
        if (auto* monster = dynamic_cast<VxMonsterActor*>(unit)) {
            ReturnToPool(monster);
            return;
        }
    }
    if (m_myActor.get() == unit) m_myActor = nullptr;
    engine::Destroy(&unit->gameObject());
}

void VxActorManager::ReturnToPool(VxMonsterActor* monster) {
    const int key = monster->Stats() ? monster->Stats()->m_monsterIndex : 0;
    m_monsterPool[key].push_back(engine::Ref<VxMonsterActor>(monster));
    monster->SetUse(false);
}

VxMonsterActor* VxActorManager::TakeFromPool(int monsterIndex) {
    auto& list = m_monsterPool[monsterIndex];
    while (!list.empty()) {
        VxMonsterActor* monster = list.front().get();
        list.erase(list.begin());
        if (!monster) continue;  // destroyed elsewhere while it waited
        monster->SetUse(true);
        return monster;
    }
    return nullptr;
}

int VxActorManager::PooledCount(int monsterIndex) const {
    const auto it = m_monsterPool.find(monsterIndex);
    return it == m_monsterPool.end() ? 0 : static_cast<int>(it->second.size());
}

void VxActorManager::Clear(bool keepMyActor) {
    std::vector<engine::Ref<VxUnitActor>> units;
    units.swap(m_units);
    for (const auto& ref : units) {
        VxUnitActor* unit = ref.get();
        if (!unit || (keepMyActor && unit == m_myActor.get())) continue;
        Retire(unit);
    }
    RemoveAllMinion();
    RemoveAllMissle();
    DestroyAllListed(m_itemActors);
    DestroyAllListed(m_expActors);
}

void VxActorManager::ClearMonsterActorPool() {
    for (auto& [key, list] : m_monsterPool)
        for (const auto& ref : list)
            if (VxMonsterActor* monster = ref.get()) engine::Destroy(&monster->gameObject());
    m_monsterPool.clear();
}

void VxActorManager::RemoveAllMinion() {
    DestroyAllListed(m_minions);
}

void VxActorManager::RemoveMinion(VxMinionActor* minion) {
    RemoveListed(m_minions, minion);
}

VxMinionActor* VxActorManager::GetMinionAt(int index) const {
    if (index < 0 || index >= MinionCount()) return nullptr;
    return m_minions[static_cast<std::size_t>(index)].get();
}

VxMinionActor* VxActorManager::CreateMinion(const VxUnitStats& master, int minionIndex,
                                            engine::Vector3 position) {
    const VxDataManager* data = VxDataManager::IfExists();
    const VxMinionData* row = data ? data->GetMinionData(minionIndex) : nullptr;
    if (!row) {
        engine::Log::Error("no minion row " + std::to_string(minionIndex));
        return nullptr;
    }
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("minion");
    if (m_rootUnit) VxUtil::AttachChild(m_rootUnit.get(), go.get());
    VxMinionActor* minion = go->AddComponent<VxMinionActor>();
    engine::GameObject* model =
        VxResourceManager::Instance()->GetClone(VxStringFormat::Format("model/{0}", row->modelName));
    if (model) {
        VxUtil::AttachChild(go.get(), model);
        if (VxModel* m = model->GetComponent<VxModel>()) m->Init(true);
    }
    m_minions.push_back(engine::Ref<VxMinionActor>(minion));
    auto stats = std::make_unique<VxUnitStats>();
    VxUnitStats::CopyAttackStats(master, *stats);
    stats->m_teamIndex = master.m_teamIndex;
    stats->m_attackRate = row->attack;
    stats->SetMoveSpeed(master.GetMoveSpeed() * row->valueG, 0);
    stats->SetSkillDamage(master.m_skillDamage, master.m_skillElement);
    minion->SetStats(std::move(stats));
    minion->Init();
    minion->SetActionIndex(row->actionName);
    if (model) ScaleModel(model, row->modelScale, row->scaleFactor);
    go->transform().SetPosition(position);
    minion->SetNextState(VxUnitState::STAND);
    VxUtil::SetLayer(go.get(), engine::LayerMask::NameToLayer("HUNTER"), true);
    return minion;
}

void VxActorManager::RemoveAllMissle() {
    DestroyAllListed(m_missiles);
}

namespace {

std::map<std::string, VxActorManager::MonsterMaker>& MonsterClasses() {
    static std::map<std::string, VxActorManager::MonsterMaker> classes = [] {
        std::map<std::string, VxActorManager::MonsterMaker> c;
        c["VxMonsterActor"] = [](engine::GameObject* go) -> VxMonsterActor* {
            return go->AddComponent<VxMonsterActor>();
        };
        c["VxBossMonsterActor"] = [](engine::GameObject* go) -> VxMonsterActor* {
            return go->AddComponent<VxBossMonsterActor>();
        };
        c["VxTestBossMonsterActor"] = [](engine::GameObject* go) -> VxMonsterActor* {
            return go->AddComponent<VxTestBossMonsterActor>();
        };
        c["VxMonsterAiPhase3_A"] = [](engine::GameObject* go) -> VxMonsterActor* {
            return go->AddComponent<VxMonsterAiPhase3_A>();
        };
        c["VxChestActor"] = [](engine::GameObject* go) -> VxMonsterActor* {
            return go->AddComponent<VxChestActor>();
        };
        c["VxChickenActor"] = [](engine::GameObject* go) -> VxMonsterActor* {
            return go->AddComponent<VxChickenActor>();
        };
        c["VxSummonActor"] = [](engine::GameObject* go) -> VxMonsterActor* {
            return go->AddComponent<VxSummonActor>();
        };
        c["VxDragonLairMonsterActor"] = [](engine::GameObject* go) -> VxMonsterActor* {
            return go->AddComponent<VxDragonLairMonsterActor>();
        };
        c["VxFlashMonsterActor"] = [](engine::GameObject* go) -> VxMonsterActor* {
            return go->AddComponent<VxFlashMonsterActor>();
        };
        c["VxTowerMonsterActor"] = [](engine::GameObject* go) -> VxMonsterActor* {
            return go->AddComponent<VxTowerMonsterActor>();
        };
        c["VxWorldBossMonsterActor"] = [](engine::GameObject* go) -> VxMonsterActor* {
            return go->AddComponent<VxWorldBossMonsterActor>();
        };
#if VX_DEVELOPMENT_TOOLS
        c["VxTestMonsterActor"] = [](engine::GameObject* go) -> VxMonsterActor* {
            return go->AddComponent<VxTestMonsterActor>();
        };
#endif
        return c;
    }();
    return classes;
}

// The component a row asks for: its class name, else its kind and rarity.
VxMonsterActor* AddMonsterComponent(engine::GameObject* go, const VxMonsterData& row) {
    std::string name = row.className;
    if (name.empty()) {
        if (row.kindName == "CHEST")
            name = "VxChestActor";
        else if (row.kindName == "CHICKEN")
            name = "VxChickenActor";
        else
            name = row.rarity == VxMonsterRarity::BOSS ? "VxBossMonsterActor" : "VxMonsterActor";
    }
    const auto it = MonsterClasses().find(name);
    if (it == MonsterClasses().end()) {
        engine::Log::Error("monster " + std::to_string(row.id) + " names the unknown class \"" + name + "\"");
        return nullptr;
    }
    return it->second(go);
}

}  // namespace

void VxActorManager::RegisterMonsterClass(const std::string& className, MonsterMaker maker) {
    if (maker) MonsterClasses()[className] = maker;
}

VxMonsterActor* VxActorManager::CreateMonster(std::unique_ptr<VxUnitStats> stats) {
    if (!stats) return nullptr;
    VxMonsterActor* monster = TakeFromPool(stats->m_monsterIndex);
    if (!monster) {
        const VxDataManager* data = VxDataManager::IfExists();
        const VxMonsterData* row = MonsterRow(*stats);
        if (!row) return nullptr;
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("enemy");
        monster = AddMonsterComponent(go.get(), *row);
        if (!monster) {
            engine::Destroy(go.get());
            return nullptr;
        }
        if (m_rootUnit) VxUtil::AttachChild(m_rootUnit.get(), go.get());
        monster->SetMonsterData(row);
        monster->SetActionIndex(row->actionName);
        const std::string path = VxStringFormat::Format("model/{0}", row->modelName);
        if (engine::GameObject* model = VxResourceManager::Instance()->GetClone(path)) {
            VxUtil::AttachChildKeepScale(go.get(), model);
            if (VxModel* m = model->GetComponent<VxModel>()) m->Init(true);
            ScaleModel(model, row->modelScale, row->scaleFactor);
        }
        VxUtil::SetLayer(go.get(),
                         engine::LayerMask::NameToLayer("Team_" + std::to_string(stats->m_teamIndex)), true);
        const bool chest = row->kindName == "CHEST";
        if (row->rarity != VxMonsterRarity::BOSS || chest) {
            if (VxModel* m = monster->Model()) {
                const engine::Color colour = stats->m_teamIndex == 1
                                                 ? engine::Color(15 / 255.0f, 146 / 255.0f, 248 / 255.0f, 1)
                                                 : engine::Color(1, 0, 0, 1);
                m->CreateHpBar(colour, row->hpBarHeight, row->kindName == "BRIDGE");
            }
        }
        if (data) {
            if (const VxSkillData* base = data->GetMonsterSkillData(row->baseSkill))
                monster->SetBaseSkill(base);
            for (const std::string& key : row->skills)
                if (!key.empty())
                    if (const VxSkillData* skill = data->GetMonsterSkillData(key)) monster->AddSkill(skill);
        }
    }
    monster->SetStats(std::move(stats));
    monster->Init();
    m_units.push_back(engine::Ref<VxUnitActor>(monster));
    return monster;
}

template <class T>
T* VxActorManager::MakeHunter(const char* objectName, const VxCharacterInfo& character, int team,
                              std::unique_ptr<VxHunterStats> stats, bool guardianBody) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(objectName);
    if (m_rootUnit) VxUtil::AttachChild(m_rootUnit.get(), go.get());
    T* hunter = go->template AddComponent<T>();
    std::vector<std::int32_t> codes;
    character.GetEquippedCodes(codes);
    VxModel* model = guardianBody ? VxModel::CreateBridgeGuardianModel() : VxModel::CreateHunterModel(codes);
    if (model) VxUtil::AttachChildKeepScale(go.get(), &model->gameObject());
    stats->m_unitId = GetUniqueID();
    stats->m_teamIndex = team;
    stats->CalculateStats(character, hunter);
    stats->FillHp();
    hunter->SetStats(std::move(stats));
    hunter->SetActionIndex(VxHunterActor::ActionFolderOf(character));
    hunter->Init();
    VxUtil::SetLayer(go.get(), engine::LayerMask::NameToLayer("HUNTER"), true);
    m_units.push_back(engine::Ref<VxUnitActor>(hunter));
    return hunter;
}

VxHunterActor* VxActorManager::CreateHunterEx(const VxCharacterInfo& character, bool isMine) {
    if (isMine) {
        if (VxHunterActor* mine = m_myActor.get()) {
            AddUnit(mine);
            if (auto* stats = dynamic_cast<VxHunterStats*>(mine->Stats()))
                stats->CalculateStats(character, mine);
            // The main window shows the recomputed HP.
            if (const auto& updateMyHp = VxModelLinks::Installed().updateMyHp) updateMyHp();
            mine->SetIgnorePatrol(false);
            return mine;
        }
    }
    auto* hunter =
        MakeHunter<VxHunterActorEx>("hunter", character, 1, std::make_unique<VxHunterStats>(), false);
    // The equipped skills are the entries of the character's selected skill preset.
    if (VxUnitStats* stats = hunter->Stats())
        VxCharacterUtil::ApplySkillPreset(
            character, *stats, character.GetSkillPreset(character.SelectedSkillPresetIndex()).get());
    if (isMine) {
        if (auto* stats = hunter->HunterStats()) stats->OnCreate();
        m_myActor = hunter;
    }
    // The bar's kind is the team: the player's side yellow, any other red.
    if (VxModel* model = hunter->Model()) model->CreateHpBarEx(HUNTER_BAR_HEIGHT, 1);
    hunter->SetIgnorePatrol(false);
    return hunter;
}

VxBridgeHunterActor* VxActorManager::CreateBridgeHunter(const VxCharacterInfo& character, bool isMine,
                                                        bool isGuardian) {
    std::unique_ptr<VxHunterStats> stats =
        isGuardian ? std::make_unique<VxBridgeHunterStats>() : std::make_unique<VxHunterStats>();
    auto* hunter =
        MakeHunter<VxBridgeHunterActor>("hunter", character, isMine ? 1 : 2, std::move(stats), isGuardian);
    if (isMine) m_myActor = hunter;
    if (VxModel* model = hunter->Model()) model->CreateHpBarEx(HUNTER_BAR_HEIGHT, isMine ? 1 : 2);
    return hunter;
}

VxWorldBossHunterActor* VxActorManager::CreateWorldBossHunterActor(const VxCharacterInfo& character) {
    auto* hunter = MakeHunter<VxWorldBossHunterActor>("Worldboss Actor", character, 1,
                                                      std::make_unique<VxHunterStats>(), false);
    m_myActor = hunter;
    return hunter;
}

VxArenaActor* VxActorManager::CreateArenaActor(const VxCharacterInfo& character) {
    return MakeHunter<VxArenaActor>("Arena Actor", character, 1, std::make_unique<VxHunterStats>(), false);
}

VxArenaActor* VxActorManager::CreateArenaNetActor(const std::vector<std::int32_t>& costumeIds) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Arena Actor");
    if (m_rootUnit) VxUtil::AttachChild(m_rootUnit.get(), go.get());
    VxArenaActor* actor = go->AddComponent<VxArenaActor>();
    if (VxModel* model = VxModel::CreateHunterModel(costumeIds))
        VxUtil::AttachChildKeepScale(go.get(), &model->gameObject());
    auto stats = std::make_unique<VxHunterStats>();
    stats->SetBaseStats(0, 100, 0);  // maximum and current HP 100
    actor->SetStats(std::move(stats));
    const VxDataManager* data = VxDataManager::IfExists();
    const VxItemData* first = data && !costumeIds.empty() ? data->GetItemData(costumeIds.front()) : nullptr;
    if (first && !first->ActionSetName.empty()) actor->SetActionIndex(first->ActionSetName);
    actor->Init();
    VxUtil::SetLayer(go.get(), engine::LayerMask::NameToLayer("HUNTER"), true);
    m_units.push_back(engine::Ref<VxUnitActor>(actor));
    return actor;
}

VxArenaActor* VxActorManager::CreateArenaNetActor(const VxArenaHunterInfo& record) {
    std::vector<std::int32_t> codes;
    for (const std::uint32_t code : record.m_appearanceCodes)
        if (code <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
            codes.push_back(static_cast<std::int32_t>(code));
    return CreateArenaNetActor(codes);
}

template <class T>
T* VxActorManager::MakeMonsterSubclass(std::unique_ptr<VxUnitStats> stats, bool rootScale) {
    const VxMonsterData* row = stats ? MonsterRow(*stats) : nullptr;
    if (!row) return nullptr;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("enemy");
    if (m_rootUnit) VxUtil::AttachChild(m_rootUnit.get(), go.get());
    T* monster = go->template AddComponent<T>();
    if constexpr (std::is_base_of_v<VxMonsterActor, T>) monster->SetMonsterData(row);
    monster->m_teamIdx = stats->m_teamIndex;  // a mineral's Init leaves the actor team alone
    engine::GameObject* model =
        VxResourceManager::Instance()->GetClone(VxStringFormat::Format("model/{0}", row->modelName));
    if (model) {
        VxUtil::AttachChildKeepScale(go.get(), model);
        if (VxModel* m = model->GetComponent<VxModel>()) m->Init(true);
    }
    const int team = stats->m_teamIndex;
    m_units.push_back(engine::Ref<VxUnitActor>(monster));
    monster->SetStats(std::move(stats));
    monster->Init();
    VxUtil::SetLayer(go.get(), engine::LayerMask::NameToLayer("Team_" + std::to_string(team)), true);
    if (model) ScaleModel(model, row->modelScale, rootScale ? row->scaleFactor : 1.0f);
    return monster;
}

VxWorldBossMonsterActor* VxActorManager::CreateWorldBossMonsterActor(std::unique_ptr<VxUnitStats> stats) {
    return MakeMonsterSubclass<VxWorldBossMonsterActor>(std::move(stats), false);
}

VxFlashMonsterActor* VxActorManager::CreateFlashMonsterActor(std::unique_ptr<VxUnitStats> stats) {
    return MakeMonsterSubclass<VxFlashMonsterActor>(std::move(stats), true);
}

VxMineralActor* VxActorManager::CreateMineral(std::unique_ptr<VxUnitStats> stats) {
    return MakeMonsterSubclass<VxMineralActor>(std::move(stats), true);
}

namespace {

VxMannequin* MakeMannequin(const std::vector<std::int32_t>& codes, const std::string& folder) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("mannequin");
    VxMannequin* mannequin = go->AddComponent<VxMannequin>();
    if (VxModel* model = VxModel::CreateHunterModel(codes)) {
        VxUtil::AttachChildKeepScale(go.get(), &model->gameObject());
        mannequin->SetModel(model);
    }
    mannequin->Init(folder);
    return mannequin;
}

}  // namespace

VxMannequin* VxActorManager::CreateMannequin(const std::vector<std::int32_t>& costumeCodes) {
    const VxDataManager* data = VxDataManager::IfExists();
    const VxItemData* weapon =
        data && !costumeCodes.empty() ? data->GetItemData(costumeCodes.front()) : nullptr;
    return MakeMannequin(costumeCodes, weapon ? weapon->ActionSetName : std::string());
}

VxMannequin* VxActorManager::CreateMannequin(const VxCharacterInfo& character) {
    std::vector<std::int32_t> codes;
    character.GetEquippedCodes(codes);
    return MakeMannequin(codes, VxMiscConstants::DEFAULT_WEAPON_MODEL);
}

namespace {

// A random turn about the vertical axis and a shadow at half scale that follows follow.
void PlaceOnGround(engine::GameObject* go, engine::Vector3 position, engine::Transform* follow) {
    go->transform().SetPosition(position);
    go->transform().SetRotation(
        engine::Quaternion::Euler(0, engine::Random::Shared().Range(0.0f, 360.0f), 0));
    if (engine::GameObject* shadow = VxResourceManager::Instance()->GetClone(VxActorManager::SHADOW)) {
        VxUtil::AttachChild(go, shadow);
        shadow->transform().SetLocalScale(engine::Vector3{0.5f, 0.5f, 0.5f});
        shadow->AddComponent<VxShadow>()->SetParentTransform(follow);
    }
}

}  // namespace

VxItemActor* VxActorManager::CreateItem(std::uint64_t unitId, int itemId, engine::Vector3 position) {
    (void)itemId;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("drop_item");
    if (m_rootItem) VxUtil::AttachChild(m_rootItem.get(), go.get());
    VxItemActor* item = go->AddComponent<VxItemActor>();
    item->m_unitID = unitId;
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->PlaySoundFx(DROP_SOUND);
    VxResourceManager* resources = VxResourceManager::Instance();
    if (engine::GameObject* holder = resources->GetClone(DROP_HOLDER)) VxUtil::AttachChild(go.get(), holder);
    item->Init();
    item->SetModel(resources->GetClone(DROP_CHEST));
    item->SetLifeTime(2);
    m_itemActors.push_back(engine::Ref<VxItemActor>(item));
    PlaceOnGround(go.get(), position, &go->transform());
    return item;
}

VxExpActor* VxActorManager::CreateExp(std::uint64_t expId, engine::Vector3 position) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("exp_actor");
    if (m_rootItem) VxUtil::AttachChild(m_rootItem.get(), go.get());
    VxExpActor* orb = go->AddComponent<VxExpActor>();
    orb->m_expID = expId;
    if (engine::GameObject* model = VxResourceManager::Instance()->GetClone(EXP_ORB))
        VxUtil::AttachChild(go.get(), model);
    orb->Init();
    m_expActors.push_back(engine::Ref<VxExpActor>(orb));
    PlaceOnGround(go.get(), position, orb->m_modelRoot ? &orb->m_modelRoot->transform() : &go->transform());
    VxUtil::SetLayer(go.get(), engine::LayerMask::NameToLayer("Team_1"), true);
    return orb;
}

void VxActorManager::RemoveItem(VxItemActor* item) {
    RemoveListed(m_itemActors, item);
}

void VxActorManager::RemoveExp(VxExpActor* orb) {
    RemoveListed(m_expActors, orb);
}

void VxActorManager::SetAllItemActorLifeTime(float seconds) {
    for (const auto& ref : m_itemActors)
        if (VxItemActor* item = ref.get()) item->SetLifeTime(seconds);
}

void VxActorManager::PickupItem(std::uint64_t unitId, float delay) {
    for (const auto& ref : m_itemActors)
        if (VxItemActor* item = ref.get(); item && item->m_unitID == unitId) {
            item->ActivePickup(delay);
            return;
        }
}

void VxActorManager::PickupExp(std::uint64_t expId, float delay) {
    for (const auto& ref : m_expActors)
        if (VxExpActor* orb = ref.get(); orb && orb->m_expID == expId) {
            orb->ActivePickup(delay);
            return;
        }
}

void VxActorManager::PickupAllExp() {
    for (const auto& ref : m_expActors)
        if (VxExpActor* orb = ref.get()) orb->SetNextState(VxExpActorState::PICKUP);
}

namespace {
// The model takes the scale; effects and the shadow under the missile keep their own.
void ScaleMissileModel(VxMissile& missile, float scale) {
    if (missile.transform().childCount() > 0)
        ScaleModel(&missile.transform().GetChild(0)->gameObject(), scale, 1.0f);
}
}  // namespace

VxMissile* VxActorManager::CreateMissile(std::string_view name, float scale) {
    VxMissile* missile = AddMissile<VxMissile>(name);
    ScaleMissileModel(*missile, scale);
    return missile;
}

// ---- queries

namespace {

float FlatSqr(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

bool OfType(const VxUnitActor& unit, VxUnitType type) {
    return type == VxUnitType::MAX || unit.m_unitType == type;
}

int StatTeam(const VxUnitActor& unit) {
    return unit.Stats() ? unit.Stats()->m_teamIndex : 0;
}

}  // namespace

std::vector<VxUnitActor*> VxActorManager::GetEnemys(int teamIdx) const {
    std::vector<VxUnitActor*> out;
    for (const auto& ref : m_units)
        if (VxUnitActor* u = ref.get(); u && StatTeam(*u) != teamIdx) out.push_back(u);
    return out;
}

std::vector<VxUnitActor*> VxActorManager::GetUnitActorByType(VxUnitType type, int teamIdx) const {
    std::vector<VxUnitActor*> out;
    for (const auto& ref : m_units)
        if (VxUnitActor* u = ref.get(); u && u->m_unitType == type && StatTeam(*u) == teamIdx)
            out.push_back(u);
    return out;
}

std::vector<VxUnitActor*> VxActorManager::GetUnitsByTeamIdx(int teamIdx) const {
    std::vector<VxUnitActor*> out;
    for (const auto& ref : m_units)
        if (VxUnitActor* u = ref.get(); u && StatTeam(*u) == teamIdx) out.push_back(u);
    return out;
}

std::vector<VxUnitActor*> VxActorManager::GetUnitsByTeamUnitType(int teamIdx, VxUnitType type) const {
    std::vector<VxUnitActor*> out;
    for (const auto& ref : m_units)
        if (VxUnitActor* u = ref.get(); u && !u->IsDie() && StatTeam(*u) == teamIdx && OfType(*u, type))
            out.push_back(u);
    return out;
}

int VxActorManager::GetUnitCountByTeamIdx(int teamIdx, VxUnitType type) const {
    return static_cast<int>(GetUnitsByTeamUnitType(teamIdx, type).size());
}

bool VxActorManager::IsAllDieByTeamIdx(int teamIdx) const {
    for (VxUnitActor* u : GetUnitsByTeamIdx(teamIdx))
        if (!u->IsDie()) return false;
    return true;
}

bool VxActorManager::IsAllDieByType(VxUnitType type, int unused) const {
    (void)unused;
    for (const auto& ref : m_units)
        if (VxUnitActor* u = ref.get(); u && u->m_unitType == type && !u->IsDie()) return false;
    return true;
}

namespace {

bool IsBossMonster(const VxUnitActor& unit) {
    if (unit.m_unitType != VxUnitType::MONSTER) return false;
    const auto* monster = dynamic_cast<const VxMonsterActor*>(&unit);
    return monster && monster->m_data && monster->m_data->rarity == VxMonsterRarity::BOSS;
}

}  // namespace

bool VxActorManager::IsAppearBossMonster() const {
    for (const auto& ref : m_units)
        if (VxUnitActor* u = ref.get(); u && IsBossMonster(*u)) return true;
    return false;
}

namespace {

// The sight walk: living units of another actor team (and of the type unless MAX), with their
// squared flat distance to the point.
template <class Units, class F>
void ForEachSighted(const Units& units, engine::Vector3 point, int teamIdx, VxUnitType type, F&& take) {
    for (const auto& ref : units) {
        VxUnitActor* u = ref.get();
        if (!u || u->m_teamIdx == teamIdx || u->IsDie() || !OfType(*u, type)) continue;
        take(u, FlatSqr(point, u->Position()));
    }
}

}  // namespace

VxUnitActor* VxActorManager::FindNearEnemeyBySight(engine::Vector3 point, int teamIdx, float range,
                                                   VxUnitType type) const {
    float best = std::numeric_limits<float>::max();
    VxUnitActor* found = nullptr;
    ForEachSighted(m_units, point, teamIdx, type, [&](VxUnitActor* u, float d) {
        if (d < best && d < range * range) {
            best = d;
            found = u;
        }
    });
    return found;
}

VxUnitActor* VxActorManager::FindFarEnemeyBySight(engine::Vector3 point, int teamIdx, float range,
                                                  VxUnitType type) const {
    float best = 0;
    VxUnitActor* found = nullptr;
    ForEachSighted(m_units, point, teamIdx, type, [&](VxUnitActor* u, float d) {
        if (d < range * range && d > best) {
            best = d;
            found = u;
        }
    });
    return found;
}

VxUnitActor* VxActorManager::FindLowLevelEnemeyBySight(engine::Vector3 point, int teamIdx, float range,
                                                       VxUnitType type) const {
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    VxUnitActor* found = nullptr;
    ForEachSighted(m_units, point, teamIdx, type, [&](VxUnitActor* u, float d) {
        if (d >= range * range || !u->Stats()) return;
        if (u->Stats()->m_level < best) {
            best = u->Stats()->m_level;
            found = u;
        }
    });
    return found;
}

std::vector<VxUnitActor*> VxActorManager::FindEnemys(int excludedUnitId, engine::Vector3 point, int teamIdx,
                                                     float range) const {
    std::vector<VxUnitActor*> out;
    for (const auto& ref : m_units) {
        VxUnitActor* u = ref.get();
        if (!u || !u->Stats() || u->IsDie() || StatTeam(*u) == teamIdx) continue;
        if (u->Stats()->m_unitId == excludedUnitId) continue;
        if (VxUtil::IsInRangeFlat(point, u->Position(), range)) out.push_back(u);
    }
    return out;
}

namespace {

template <class Units>
VxUnitActor* Nearest3D(const Units& units, engine::Vector3 point, engine::Vector3 from, int teamIdx,
                       float range) {
    float best = std::numeric_limits<float>::max();
    VxUnitActor* found = nullptr;
    for (const auto& ref : units) {
        VxUnitActor* u = ref.get();
        if (!u || !u->Stats() || u->IsDie() || StatTeam(*u) == teamIdx) continue;
        if (!VxUtil::IsInRangeFlat(from, u->Position(), range)) continue;
        const float d = (u->Position() - point).sqrMagnitude();
        if (d < best) {
            best = d;
            found = u;
        }
    }
    return found;
}

}  // namespace

VxUnitActor* VxActorManager::FindEnemy(engine::Vector3 point, int teamIdx, float range) const {
    return Nearest3D(m_units, point, point, teamIdx, range);
}

VxUnitActor* VxActorManager::FindEnemyPriority(VxUnitActor* unit, int teamIdx, float range) const {
    if (!unit) return nullptr;
    return Nearest3D(m_units, unit->Position(), unit->Position(), teamIdx, range);
}

// ---- team commands

void VxActorManager::SetAllUnitState(VxUnitState state) {
    for (std::size_t i = 0; i < m_units.size(); ++i)
        if (VxUnitActor* u = m_units[i].get()) u->SetNextState(state);
}

void VxActorManager::SetUnitStateByTeamIdx(VxUnitState state, int teamIdx) {
    for (VxUnitActor* u : GetUnitsByTeamIdx(teamIdx)) u->SetNextState(state);
    for (const auto& ref : m_minions)
        if (VxMinionActor* m = ref.get(); m && StatTeam(*m) == teamIdx) m->SetNextState(state);
}

void VxActorManager::SetUnitReserveStateByTeamIdx(VxUnitState state, int teamIdx) {
    for (VxUnitActor* u : GetUnitsByTeamIdx(teamIdx)) u->SetReserveState(state);
}

void VxActorManager::SetAutoAllActor(bool on) {
    for (const auto& ref : m_units)
        if (VxUnitActor* u = ref.get()) u->SetAuto(on);
}

void VxActorManager::AddStatVariationTeam(VxStatKind kind, float value, int id, float time, int teamIdx) {
    for (const auto& ref : m_units) {
        VxUnitActor* u = ref.get();
        if (!u || !u->Stats() || u->IsDie() || u->m_teamIdx == teamIdx) continue;
        u->Stats()->AddStatModifier(kind, value, id, time);
    }
}

void VxActorManager::RefreshShadow() {
    for (const auto& ref : m_units)
        if (VxUnitActor* u = ref.get(); u && u->Model()) u->Model()->RefreshShadow();
    for (const auto& ref : m_minions)
        if (VxMinionActor* m = ref.get(); m && m->Model()) m->Model()->RefreshShadow();
}

void VxActorManager::SetActiveHpRecoveryByTeamIdx(bool active, int teamIdx) {
    for (VxUnitActor* u : GetUnitsByTeamIdx(teamIdx))
        if (u->Stats() && u->Stats()->GetHpRecovery() >= 1) u->SetActiveHpRecovery(active);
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
        if (!unit || unit->IsDie() || unit->m_teamIdx == teamIdx || IsBossMonster(*unit)) continue;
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

VxSummonMissile* VxActorManager::CreateSummonMissile(std::string_view name, float scale) {
    VxSummonMissile* missile = AddMissile<VxSummonMissile>(name);
    ScaleMissileModel(*missile, scale);
    return missile;
}

VxMissile* VxActorManager::GetMissileAt(int index) const {
    if (index < 0 || index >= MissileCount()) return nullptr;
    return m_missiles[static_cast<std::size_t>(index)].get();
}
