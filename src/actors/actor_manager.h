#pragma once
// VxActorManager: creates, owns, pools and ticks every actor of a battle: the three parent objects,
// the unit id counter, the unit list with the player's own hunter, the monster pool by monster index
// (oldest first), the monster factory with its class registry, the missile factories, the tick, the
// unit queries (by stat-block team, by sight on the actor team, by range) and the team commands.
//
// Decisions:
// - Clear(false) forgets the own hunter when it destroys it, so no later call reaches a freed hunter.
// - The monster class of a row's class name comes from a fixed registry (RegisterMonsterClass); a name
//   the registry lacks is a data error: logged, and no monster is made.
// - A minion's stat block takes the minion row's attack as its attack rate and moves at the master's
//   move speed times the row's value G (its speed factor).
// - The three-dimensional nearest-enemy queries and the sight queries skip units without a stat block.
// - Units are held as engine references: a unit whose object was destroyed elsewhere reads as an
//   empty entry, which every look-up skips.
// - AddUnit is the append step the factories share; it refuses null and a unit already listed.
// - Init installs GetUnitByID as the buff system's caster look-up, and the action controller's apply
//   play as the judgement volumes' hit-action player.
// - A bullet is a plain VxMissile that carries its element; no class per element.
// - FindEnemyPriority walks the unit list itself; no scratch list of enemies is kept between calls.
// - Asked again for the own hunter, CreateHunterEx refreshes the main window's HP display through the
//   model's updateMyHp link (the window sits above the actors).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/unit_type.h"
#include "combat/stat_kind.h"
#include "core/base/singleton.h"
#include "data/kinds/element_type.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

class VxArenaActor;
struct VxArenaHunterInfo;
class VxExpActor;
class VxItemActor;
class VxBridgeHunterActor;
class VxCharacterInfo;
class VxFlashMonsterActor;
class VxHunterActor;
class VxHunterStats;
class VxMannequin;
class VxWorldBossHunterActor;
class VxWorldBossMonsterActor;
class VxMineralActor;
class VxMinionActor;
class VxMissile;
class VxMonsterActor;
class VxUnitStats;
namespace engine {
struct Vector3;
}
class VxSummonMissile;
class VxTrap;
class VxUnitActor;

class VxActorManager : public VxMonoSingletonGeneratable<VxActorManager> {
    ENGINE_COMPONENT(VxActorManager, engine::MonoBehaviour)

public:
    // Height of a hunter's always-shown bar over its body.
    static constexpr float HUNTER_BAR_HEIGHT = 3.0f;
    // Every resource the manager itself names.
    static constexpr const char* DROP_SOUND = "sfx_drop_rare";
    static constexpr const char* DROP_HOLDER = "model/drop_item/drop_1";
    static constexpr const char* DROP_CHEST = "model/drop_item/chest";
    static constexpr const char* EXP_ORB = "model/etc/exp_orb";
    static constexpr const char* SHADOW = "etc/shadow";
    static constexpr std::array<const char*, 4> MODELS = {DROP_HOLDER, DROP_CHEST, EXP_ORB, SHADOW};
    static constexpr std::array<const char*, 1> SOUNDS = {DROP_SOUND};

    VxActorManager();
    ~VxActorManager() override;

    // Creates "root_unit", "root_missile" and "root_item" under the manager, installs the buff
    // system's unit finder; returns true.
    bool Init();
    // Units, then minions, missiles, dropped items, the items' shared step, orbs; each list in order by index
    // with the count re-read each step: an actor appended during the tick is ticked this frame, a removal
    // shifts the rest.
    void Tick();
    // Adds 1 to the counter and returns it (the first id is 1).
    static int GetUniqueID() { return ++s_uniqueId; }

    engine::GameObject* RootUnit() const { return m_rootUnit.get(); }
    engine::GameObject* RootMissile() const { return m_rootMissile.get(); }
    engine::GameObject* RootItem() const { return m_rootItem.get(); }

    // Every unit leaves the list: the own hunter is kept out of it when keepMyActor (CreateHunterEx
    // lists it again), a MONSTER goes back to the pool, any other unit is destroyed (and forgotten as
    // the own hunter). Every missile is destroyed. The pool is kept.
    void Clear(bool keepMyActor);
    void ClearMonsterActorPool();
    // Monsters waiting under this monster index.
    int PooledCount(int monsterIndex) const;

    // A monster for this stat block (owned from then on): the oldest pooled one of its monster index,
    // else a new one of the class its row names; null when the row is missing or names no known class.
    VxMonsterActor* CreateMonster(std::unique_ptr<VxUnitStats> stats);
    using MonsterMaker = VxMonsterActor* (*)(engine::GameObject* go);
    // Makes className a monster class of the rows.
    static void RegisterMonsterClass(const std::string& className, MonsterMaker maker);
    template <class T>
    static void RegisterMonsterClass(const std::string& className) {
        RegisterMonsterClass(className,
                             [](engine::GameObject* go) -> VxMonsterActor* { return go->AddComponent<T>(); });
    }
    // The own hunter (isMine) is listed again when it exists, its stats recomputed; otherwise a new
    // hunter of the character: unit id, team 1, stats, the hunter row's action folder, listed.
    VxHunterActor* CreateHunterEx(const VxCharacterInfo& character, bool isMine);
    // A bridge hunter on team 1 (isMine, the own hunter) or 2; the guardian has its own body and block.
    VxBridgeHunterActor* CreateBridgeHunter(const VxCharacterInfo& character, bool isMine, bool isGuardian);
    // The own hunter of a world-boss run (no skills, no HP bar).
    VxWorldBossHunterActor* CreateWorldBossHunterActor(const VxCharacterInfo& character);
    // The same, without becoming the own hunter.
    VxArenaActor* CreateArenaActor(const VxCharacterInfo& character);
    // The arena opponent from its record's costume item ids: a block of 100 HP, the first item's folder.
    VxArenaActor* CreateArenaNetActor(const std::vector<std::int32_t>& costumeIds);
    // The same from the opponent's arena record (its appearance codes; a code no item id can be is
    // left out).
    VxArenaActor* CreateArenaNetActor(const VxArenaHunterInfo& record);
    // The world boss and the flash monster of a stat block: never pooled; null without a row.
    VxWorldBossMonsterActor* CreateWorldBossMonsterActor(std::unique_ptr<VxUnitStats> stats);
    VxFlashMonsterActor* CreateFlashMonsterActor(std::unique_ptr<VxUnitStats> stats);
    // An inert unit with the body of its monster row on the row's team layer, listed; null without a
    // row. (A summon is a monster: its row names VxSummonActor and CreateMonster makes it.)
    VxMineralActor* CreateMineral(std::unique_ptr<VxUnitStats> stats);
    // A minion of the master's team at position, from the minion row; null without a row.
    VxMinionActor* CreateMinion(const VxUnitStats& master, int minionIndex, engine::Vector3 position);
    void RemoveMinion(VxMinionActor* minion);
    void RemoveAllMinion();
    int MinionCount() const { return static_cast<int>(m_minions.size()); }
    VxMinionActor* GetMinionAt(int index) const;
    // A mannequin (no parent) in the costume codes, with the action folder of the item in entry 0.
    VxMannequin* CreateMannequin(const std::vector<std::int32_t>& costumeCodes);
    // A mannequin of the character with the default action folder.
    VxMannequin* CreateMannequin(const VxCharacterInfo& character);
    // A dropped item under root_item: the drop sound, the holder with the chest, a 2 s life, a random
    // turn and a shadow. The item id is not used.
    VxItemActor* CreateItem(std::uint64_t unitId, int itemId, engine::Vector3 position);
    // An experience orb under root_item with a random turn and a shadow, on layer "Team_1".
    VxExpActor* CreateExp(std::uint64_t expId, engine::Vector3 position);
    void RemoveItem(VxItemActor* item);
    void RemoveExp(VxExpActor* orb);
    int ItemCount() const { return static_cast<int>(m_itemActors.size()); }
    int ExpCount() const { return static_cast<int>(m_expActors.size()); }
    void SetAllItemActorLifeTime(float seconds);
    // The first dropped item of that id starts its pick-up.
    void PickupItem(std::uint64_t unitId, float delay);
    // The first orb of that id starts its pick-up.
    void PickupExp(std::uint64_t expId, float delay);
    void PickupAllExp();
    // A missile under root_missile with the model "model/missile/{name}" at a uniform scale.
    VxMissile* CreateMissile(std::string_view name, float scale);
    // A summoned creature missile with the model "model/missile/{name}" at a uniform scale; its
    // creator fills it as a missile event does, then calls Init before its first tick.
    VxSummonMissile* CreateSummonMissile(std::string_view name, float scale);
    void RemoveAllMissle();

    // ---- queries (dead units included unless said) ----
    std::vector<VxUnitActor*> GetEnemys(int teamIdx) const;
    std::vector<VxUnitActor*> GetUnitActorByType(VxUnitType type, int teamIdx) const;
    std::vector<VxUnitActor*> GetUnitsByTeamIdx(int teamIdx) const;
    // Living units; MAX is any type.
    std::vector<VxUnitActor*> GetUnitsByTeamUnitType(int teamIdx, VxUnitType type) const;
    int GetUnitCountByTeamIdx(int teamIdx, VxUnitType type) const;
    // True as well when there is none.
    bool IsAllDieByTeamIdx(int teamIdx) const;
    // The second argument is not consulted.
    bool IsAllDieByType(VxUnitType type, int unused) const;
    bool IsAppearBossMonster() const;
    // Sight queries on the actor team, squared flat distances, strict comparisons, ties keep the
    // earlier unit; MAX is any type.
    VxUnitActor* FindNearEnemeyBySight(engine::Vector3 point, int teamIdx, float range,
                                       VxUnitType type) const;
    VxUnitActor* FindFarEnemeyBySight(engine::Vector3 point, int teamIdx, float range, VxUnitType type) const;
    VxUnitActor* FindLowLevelEnemeyBySight(engine::Vector3 point, int teamIdx, float range,
                                           VxUnitType type) const;
    // Range queries on the stat-block team; in range is a flat distance at most range.
    std::vector<VxUnitActor*> FindEnemys(int excludedUnitId, engine::Vector3 point, int teamIdx,
                                         float range) const;
    // The one in range with the smallest 3D distance.
    VxUnitActor* FindEnemy(engine::Vector3 point, int teamIdx, float range) const;
    VxUnitActor* FindEnemyPriority(VxUnitActor* unit, int teamIdx, float range) const;

    // ---- team commands ----
    void SetAllUnitState(VxUnitState state);
    void SetUnitStateByTeamIdx(VxUnitState state, int teamIdx);
    void SetUnitReserveStateByTeamIdx(VxUnitState state, int teamIdx);
    void SetAutoAllActor(bool on);
    // Only units whose HP recovery amount is at least 1.
    void SetActiveHpRecoveryByTeamIdx(bool active, int teamIdx);
    // A timed stat modifier on every living unit whose actor team differs from teamIdx.
    void AddStatVariationTeam(VxStatKind kind, float value, int id, float time, int teamIdx);
    // Every unit's, then every minion's model refreshes its shadow setting.
    void RefreshShadow();

    // Appends a created unit (the factories' shared last step).
    bool AddUnit(VxUnitActor* unit);
    void SetMyActor(VxHunterActor* hunter);
    // Takes the first entry that is this unit out of the list: a MONSTER goes back to the pool, any
    // other unit is destroyed; nothing when it is not listed.
    void RemoveUnit(VxUnitActor* unit);
    int UnitCount() const { return static_cast<int>(m_units.size()); }
    VxUnitActor* GetUnitAt(int index) const;

    // The first listed unit whose stat-block unit id is id; null when none.
    VxUnitActor* GetUnitByID(int id) const;
    // The own hunter, or null.
    VxHunterActor* MyActor() const;
    // The own hunter unless it is null or dead.
    VxUnitActor* FindHunter() const;
    // A uniformly drawn living unit whose actor team differs from teamIdx, boss monsters left out;
    // null when there is none.
    VxUnitActor* FindRandomEnemey(int teamIdx) const;

    // Missiles and traps: each a "missile" object under root_missile with the model
    // "model/missile/{name}" attached (none when the model is missing), listed until removed.
    VxTrap* CreateTrap(std::string_view name);
    // A bullet is a plain missile carrying the element.
    VxMissile* CreateBullet(std::string_view name, VxElementType element);
    // Takes the first entry that is this missile out of the list and destroys its object.
    void RemoveMissile(VxMissile* missile);
    int MissileCount() const { return static_cast<int>(m_missiles.size()); }
    VxMissile* GetMissileAt(int index) const;

private:
    // The buff system's caster look-up: the running manager's GetUnitByID.
    static VxUnitActor* FindUnitForBuffs(int id);

    inline static int s_uniqueId = 0;
    engine::Ref<engine::GameObject> m_rootUnit;
    engine::Ref<engine::GameObject> m_rootMissile;
    engine::Ref<engine::GameObject> m_rootItem;
    // Attaches the model and lists the missile made on a new "missile" object.
    template <class T>
    T* AddMissile(std::string_view name);

    // The shared steps of the hunter factories: object, body, stat block with the next id, action
    // folder, Init, layer, listed.
    template <class T>
    T* MakeHunter(const char* objectName, const VxCharacterInfo& character, int team,
                  std::unique_ptr<VxHunterStats> stats, bool guardianBody);
    // The shared steps of the world-boss, flash and mineral factories; rootScale multiplies the model's
    // scale.
    template <class T>
    T* MakeMonsterSubclass(std::unique_ptr<VxUnitStats> stats, bool rootScale);
    void ReturnToPool(VxMonsterActor* monster);
    VxMonsterActor* TakeFromPool(int monsterIndex);
    // Pools a MONSTER, else destroys the unit (forgetting it as the own hunter).
    void Retire(VxUnitActor* unit);

    std::vector<engine::Ref<VxUnitActor>> m_units;
    std::map<int, std::vector<engine::Ref<VxMonsterActor>>> m_monsterPool;
    std::vector<engine::Ref<VxMissile>> m_missiles;
    std::vector<engine::Ref<VxMinionActor>> m_minions;
    std::vector<engine::Ref<VxItemActor>> m_itemActors;
    std::vector<engine::Ref<VxExpActor>> m_expActors;
    engine::Ref<VxHunterActor> m_myActor;
};
