#pragma once
// VxModeRequests: the server requests the dungeon modes send. The default forwards each to the network
// facade (VxNet); a replacement installed with Install takes every request instead (the modes' tests
// record them), and Install(nullptr) puts the facade back.
#include <cstdint>

#include "wire/messages/battle_result.h"
#include "wire/messages/dungeon_type.h"

class VxModeRequests {
public:
    virtual ~VxModeRequests() = default;

    // The installed requests, else the facade's.
    static VxModeRequests& Current();
    static void Install(VxModeRequests* requests) { s_installed = requests; }

    virtual void ReadyDungeon(VxDungeonType kind, std::uint64_t id);
    virtual void DungeonLeave(VxDungeonType kind, VxBattleResult result, std::uint64_t id, std::int32_t n);
    virtual void LeaveTreasure(std::uint64_t id, VxBattleResult result);
    virtual void LeaveChickenWorld(std::uint64_t id, VxBattleResult result);
    virtual void LeaveWorldBoss(double damage, VxBattleResult result, std::uint64_t worldBossId);
    // Takes up to 200 hunted ids off the game state's list and reports them.
    virtual void NextMonsterInfo(VxDungeonType kind);
    virtual void EnterDungeon(VxDungeonType kind, std::uint64_t id);
    virtual void EnterStage();

private:
    static inline VxModeRequests* s_installed = nullptr;
};
