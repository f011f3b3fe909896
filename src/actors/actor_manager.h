#pragma once
// VxActorManager: creates, owns, pools and ticks every actor of a battle. So far Init (the three
// parent objects), the unit id counter, the unit list with the player's own hunter, the unit tick and
// the unit look-ups, the random-enemy query, and the missile list with the trap and bullet factories;
// the other factories, the pools and the other actor lists come with the actor subsystem.
//
// Decisions:
// - Units are held as engine references: a unit whose object was destroyed elsewhere reads as an
//   empty entry, which every look-up skips.
// - AddUnit is the append step the factories share; it refuses null and a unit already listed.
// - Init installs GetUnitByID as the buff system's caster look-up, and the action controller's apply
//   play as the judgement volumes' hit-action player.
// - A bullet is a plain VxMissile that carries its element; no class per element.
#include <string_view>
#include <vector>

#include "actors/unit_type.h"
#include "data/kinds/element_type.h"
#include "app/core/singleton.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

class VxHunterActor;
class VxMissile;
class VxTrap;
class VxUnitActor;

class VxActorManager : public VxMonoSingletonGeneratable<VxActorManager> {
    ENGINE_COMPONENT(VxActorManager, engine::MonoBehaviour)

public:
    VxActorManager();
    ~VxActorManager() override;

    // Creates "root_unit", "root_missile" and "root_item" under the manager, installs the buff
    // system's unit finder; returns true.
    bool Init();
    // Every unit in list order, by index with the count re-read each step: a unit appended during the
    // tick is ticked this frame, a removal shifts the rest.
    void Tick();
    // Adds 1 to the counter and returns it (the first id is 1).
    static int GetUniqueID() { return ++s_uniqueId; }

    engine::GameObject* RootUnit() const { return m_rootUnit.get(); }
    engine::GameObject* RootMissile() const { return m_rootMissile.get(); }
    engine::GameObject* RootItem() const { return m_rootItem.get(); }

    // Appends a created unit (the factories' shared last step).
    bool AddUnit(VxUnitActor* unit);
    void SetMyActor(VxHunterActor* hunter);
    // Takes the first entry that is this unit out of the list and destroys its object; nothing when it
    // is not listed. (Monsters go back to their pool once the pools exist.)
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

    // ---- used by the action events ----
    // Sight queries on the actor team, skipping dead units and, unless type is MAX, other types; d is
    // the squared flat distance to point. Near: smallest d with d < r² (ties keep the earlier unit).
    // Far: largest d with 0 < d < r².
    VxUnitActor* FindNearEnemeyBySight(engine::Vector3 point, int teamIdx, float r, VxUnitType type) const;
    VxUnitActor* FindFarEnemeyBySight(engine::Vector3 point, int teamIdx, float r, VxUnitType type) const;
    // Living units of another stat-block team with d <= r², in list order, but the excluded unit id.
    std::vector<VxUnitActor*> FindEnemys(int excludedUnitId, engine::Vector3 point, int teamIdx, float r) const;
    // A listed missile with its model and the uniform local scale.
    VxMissile* CreateMissile(std::string_view name, float scale);
    // ---- end of used by the action events ----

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

    std::vector<engine::Ref<VxUnitActor>> m_units;
    std::vector<engine::Ref<VxMissile>> m_missiles;
    engine::Ref<VxHunterActor> m_myActor;
};
