#pragma once
// VxVirtualNetSystem: the offline imitation of the server. Code that would send a request queues a
// simulated answer (a VxVirtualPacket); on a later frame the packet's Run applies on the client alone
// what the server's answer would have applied, and keeps the result in the single-game save. Nothing
// of the shipped client queues packets: it exists in development builds only.
//
// Decisions:
// - Tick walks the pending packets by index, so a packet that a Run queues is appended and looked at
//   in the same pass; the packets that ran leave the list after the pass, in one sweep.
// - The draw takes its picks from a random source the caller may replace (tests seed it).
// - The stage reward also lists what it granted as the run's reward list, and a VICTORY makes its
//   stage the highest stage reached, as the server's leave answer and stage information do: the next
//   boss call goes one stage further and the save keeps the progress.
// - The starting player's attack and HP training (slots 0 and 1) start at START_ATTACK_TRAINING and
//   START_HP_TRAINING, the other slots at level 1: a hunter trained to level 1 falls to stage 1's first
//   monsters, and offline play is for playing the stages.
// - A skill clear of an item that its preset does not hold changes nothing (the preset's index search
//   gives 0 for such an item, which would have cleared the skill of entry 0).
// - Every save is written to the preference file at once (the single-game save alone only changes
//   the store, which is written when the client quits): an offline run that is killed keeps what it
//   played.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/singleton.h"
#include "data/tables/gamble_tables.h"
#include "wire/messages/battle_result.h"
#include "wire/messages/dungeon_type.h"

namespace engine {
class Random;
}

class VxVirtualPacket {
public:
    virtual ~VxVirtualPacket() = default;
    virtual void Run() = 0;

    std::uint64_t m_id = 0;
    float m_delay = 0;  // seconds left before Run
};

class VxVirtualNetSystem : public VxMonoSingletonGeneratable<VxVirtualNetSystem> {
    ENGINE_COMPONENT(VxVirtualNetSystem, engine::MonoBehaviour)

public:
    void AddVirtualPacket(std::shared_ptr<VxVirtualPacket> packet);
    // Once per frame: every pending packet's delay runs down by the frame time; the due ones run in
    // queuing order and leave.
    void Tick();
    std::size_t PendingCount() const { return m_pending.size(); }

private:
    std::vector<std::shared_ptr<VxVirtualPacket>> m_pending;
    std::vector<std::shared_ptr<VxVirtualPacket>> m_ran;
};

// Loads the single-game save: STANDBY when one was loaded, else CREATE.
class VxVirtualLoadPacket : public VxVirtualPacket {
public:
    void Run() override;
};

// The account's selected character, then STANDBY.
class VxVirtualSelectCharacterPacket : public VxVirtualPacket {
public:
    explicit VxVirtualSelectCharacterPacket(std::uint64_t characterId) : m_characterId(characterId) {}
    void Run() override;

private:
    std::uint64_t m_characterId;
};

// The item into (or out of) its equipment slot of that preset, then the equipment-change refresh.
class VxVirtualEquipPacket : public VxVirtualPacket {
public:
    VxVirtualEquipPacket(std::uint64_t itemUid, std::uint8_t preset) : m_itemUid(itemUid), m_preset(preset) {}
    void Run() override;

protected:
    void Apply(bool equip) const;

private:
    std::uint64_t m_itemUid;
    std::uint8_t m_preset;
};

class VxVirtualUnequipPacket : public VxVirtualEquipPacket {
public:
    using VxVirtualEquipPacket::VxVirtualEquipPacket;
    void Run() override { Apply(false); }
};

// Picks count items among the first five WEAPON rows, grants them and starts the draw presentation in
// the main scene.
class VxVirtualGamblePacket : public VxVirtualPacket {
public:
    static constexpr int WEAPON_POOL = 5;

    VxVirtualGamblePacket(std::uint32_t kind, std::int32_t count) : m_kind(kind), m_count(count) {}
    void Run() override;
    // The random source of the picks (engine::Random::Shared() unless set).
    static void SetRandom(engine::Random* random) { s_random = random; }

private:
    std::uint32_t m_kind;
    std::int32_t m_count;
    inline static engine::Random* s_random = nullptr;
};

// Builds the starting player (account 1, character 1 with hunter row 1's three starting items worn,
// empty skill presets, the goods, the daily-active records), tutorial quest 1, save.
class VxVirtualCreatePlayerPacket : public VxVirtualPacket {
public:
    // The training levels of slots 0 (attack) and 1 (HP); the other slots start at level 1.
    static constexpr std::int64_t START_ATTACK_TRAINING = 400;
    static constexpr std::int64_t START_HP_TRAINING = 1000;

    VxVirtualCreatePlayerPacket(std::int32_t hunterKind, std::int16_t v1, std::int16_t v2, std::int16_t v3,
                                std::string nickname)
        : m_hunterKind(hunterKind), m_nickname(std::move(nickname)) {
        (void)v1, (void)v2, (void)v3;
    }
    void Run() override;

private:
    std::int32_t m_hunterKind;
    std::string m_nickname;
};

// The seven-day present of that day granted and shown, its daily-active record, tutorial quest 0.
class VxVirtualEventWeekRewardPacket : public VxVirtualPacket {
public:
    explicit VxVirtualEventWeekRewardPacket(std::int32_t day) : m_day(day) {}
    void Run() override;

private:
    std::int32_t m_day;
};

// The run's drops granted (VICTORY, CLEAR) with the level they reach, the stage mode moved on.
class VxVirtualStageRewardPacket : public VxVirtualPacket {
public:
    VxVirtualStageRewardPacket(VxBattleResult result, std::int64_t value) : m_result(result) { (void)value; }
    void Run() override;

private:
    VxBattleResult m_result;
};

// The level of one equipment slot.
class VxVirtualItemLevelPacket : public VxVirtualPacket {
public:
    VxVirtualItemLevelPacket(std::uint8_t slot, std::int64_t level) : m_slot(slot), m_level(level) {}
    void Run() override;

private:
    std::uint8_t m_slot;
    std::int64_t m_level;
};

// The skill item out of its entry of that skill preset.
class VxVirtualSkillClearPacket : public VxVirtualPacket {
public:
    VxVirtualSkillClearPacket(std::uint64_t itemUid, std::uint8_t preset)
        : m_itemUid(itemUid), m_preset(preset) {}
    void Run() override;

protected:
    VxVirtualSkillClearPacket() = default;
    // The stat recomputation, the equip sound, the main window's skill slots and the save.
    static void Finish();

private:
    std::uint64_t m_itemUid = 0;
    std::uint8_t m_preset = 0;
};

// The skill item into that entry of the selected skill preset.
class VxVirtualSkillSlotPacket : public VxVirtualSkillClearPacket {
public:
    VxVirtualSkillSlotPacket(std::uint64_t itemUid, std::uint8_t value, std::int16_t slot)
        : m_itemUid(itemUid), m_slot(slot) {
        (void)value;
    }
    void Run() override;

private:
    std::uint64_t m_itemUid;
    std::int16_t m_slot;
};

// Opens the world boss window, or refreshes the open one; other kinds do nothing.
class VxVirtualWorldBossInfoPacket : public VxVirtualPacket {
public:
    explicit VxVirtualWorldBossInfoPacket(VxDungeonType kind) : m_kind(kind) {}
    void Run() override;

private:
    VxDungeonType m_kind;
};

// Enters a dungeon by kind: the stage entry and MASTER, the gateway entry and GATEWAY, or the world
// boss; other kinds do nothing.
class VxVirtualEnterWorldBossPacket : public VxVirtualPacket {
public:
    void Run() override;

    VxDungeonType m_kind = VxDungeonType::STAGE;
    std::uint64_t m_entryId = 0;
};

// The contents result window of a world-boss or gateway run; a gateway victory raises the gateway step
// and grants its row's rewards.
class VxVirtualDungeonResultPacket : public VxVirtualPacket {
public:
    void Run() override;

    VxDungeonType m_kind = VxDungeonType::STAGE;
    VxBattleResult m_result = VxBattleResult::VICTORY;
    std::int64_t m_value = 0;  // not used
};

// Shop kinds 6 and 7: the costume row's item granted; every kind then the payment sound and the save.
class VxVirtualShopBuyPacket : public VxVirtualPacket {
public:
    static constexpr std::int32_t COSTUME_SHOP = 6;
    static constexpr std::int32_t AVATAR_SHOP = 7;

    VxVirtualShopBuyPacket(std::int32_t shopKind, std::uint32_t productIdx)
        : m_shopKind(shopKind), m_productIdx(productIdx) {}
    void Run() override;

private:
    std::int32_t m_shopKind;
    std::uint32_t m_productIdx;
};
#endif
