#pragma once
// Monster and minion rows: UNIT_MONSTER (every enemy unit, filed by id and by name; stage and dungeon
// rows name monsters by name) and UNIT_MINION (summoned ally units, by id). Names lose their trailing
// white space when read, so two names that differ only there collide in the by-name table.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/kinds/buff_effect_type.h"
#include "data/kinds/element_type.h"
#include "data/reader/ordered_map.h"
#include "data/reader/table_types.h"
#include "data/tables/table_forward.h"
#include "engine/enum_names.h"
#include "engine/math.h"

#define VX_MONSTER_RACES(X) \
    X(MIMIC, 0) X(GOBLIN) X(GUARDIAN) X(OAK) X(UNDEAD) X(DEMON) X(GOLEM) X(DRAGON) X(ANGEL) X(BEAST) X(MAX)
ENGINE_ENUM(VxMonsterRace, std::int32_t, VX_MONSTER_RACES)

#define VX_MONSTER_RARITIES(X) X(NORMAL, 0) X(RARE) X(ELITE) X(BOSS) X(MAX)
ENGINE_ENUM(VxMonsterRarity, std::int32_t, VX_MONSTER_RARITIES)

// One UNIT_MONSTER row (36 fields from 45 columns).
struct VxMonsterData {
    std::int32_t id = 0;
    std::string name;
    std::string textA;
    std::int32_t intA = 0;
    VxElementType element = VxElementType::PHYSICAL;
    VxMonsterRace race = VxMonsterRace::MIMIC;
    std::string kindName;  // "CHEST", "CHICKEN", "BRIDGE" or an ordinary monster
    VxMonsterRarity rarity = VxMonsterRarity::NORMAL;
    std::string className;  // when not empty, the actor class by this name
    std::string actionName;
    std::string modelName;  // "model/{0}"
    std::string textB;
    float modelScale = 0;
    float scaleFactor = 0;
    float hpBarHeight = 0;
    std::string baseSkill;                     // SKILL_MON key; one without a row gives no base skill
    std::vector<std::string> skills;           // three SKILL_MON keys, empty ones kept
    std::vector<VxBuffEffectType> immunities;  // kinds the monster ignores
    std::vector<std::int32_t> intListA;        // three numbers
    std::vector<std::int32_t> intListB;        // two numbers
    float valueC = 0;
    float moveSpeed = 0;
    float attackSpeed = 0;
    float valueD = 0;
    float valueE = 0;
    float valueF = 0;
    float valueG = 0;
    float valueH = 0;
    float valueI = 0;
    float valueJ = 0;
    float resistPhysical = 0;  // resist percent per element
    float resistFire = 0;
    float resistWater = 0;
    float resistThunder = 0;
    float resistHoly = 0;
    float resistDark = 0;

    // True when kind is one of the monster's immunities.
    bool IsImmuneBuff(VxBuffEffectType kind) const;
    // RARE, ELITE and BOSS have colours of their own; every other value the ordinary one.
    static engine::Color GetRarityColor(VxMonsterRarity rarity);

    static const VxLayout<VxMonsterData>& Layout();
};

// One UNIT_MINION row, keyed by id.
struct VxMinionData {
    std::int32_t id = 0;
    std::string name;
    std::string textA;
    std::int32_t intA = 0;
    std::string className;
    std::string actionName;
    std::string modelName;
    std::string textB;
    float modelScale = 0;
    float scaleFactor = 0;
    float valueG = 0;
    float attack = 0;
    float valueL = 0;

    static const VxLayout<VxMinionData>& Layout();
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (MonsterTables()); its readers and queries of the same names forward
// here.
class VxMonsterTables {
public:
    // Row readers: each reads one row at the manager's read position and files it.
    void ReadMonsterRow(VxDataManager& dm);
    void ReadMinionRow(VxDataManager& dm);

    // Queries.
    const VxMonsterData* GetMonsterData(int id) const;
    const VxMonsterData* GetMonsterDataByName(std::string_view name) const;
    const VxMinionData* GetMinionData(int id) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::string, std::shared_ptr<VxMonsterData>> m_monsterDataNameTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxMonsterData>> m_monsterDataTable;
    VxOrderedMap<std::int32_t, std::shared_ptr<VxMinionData>> m_minionDataTable;
};
