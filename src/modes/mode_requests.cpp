/*
 * Passes each request on to the network facade, which one helper looks up anew for every call. A
 * request made while the facade is absent is logged and lost, not queued for later. Current picks
 * the installed replacement ahead of this forwarding object.
 */
#include "modes/mode_requests.h"

#include "engine/log.h"
#include "net/client/net.h"

namespace {

VxNet* Net() {
    VxNet* net = VxNet::Instance();
    if (!net) engine::Log::Error("VxModeRequests: no network facade, the request is dropped");
    return net;
}

}  // namespace

VxModeRequests& VxModeRequests::Current() {
    // Built on the first call, even when a replacement is installed, and kept until the program
    // ends. An installed object is held by plain pointer and not owned, so it must outlive its
    // installation.
    static VxModeRequests facade;
    return s_installed ? *s_installed : facade;
}

void VxModeRequests::ReadyDungeon(VxDungeonType kind, std::uint64_t id) {
    if (VxNet* net = Net()) net->REQ_READY_DUNGEON(kind, id);
}
void VxModeRequests::DungeonLeave(VxDungeonType kind, VxBattleResult result, std::uint64_t id,
                                  std::int32_t n) {
    if (VxNet* net = Net()) net->REQ_DUNGEON_LEAVE(kind, result, id, n);
}
void VxModeRequests::LeaveTreasure(std::uint64_t id, VxBattleResult result) {
    if (VxNet* net = Net()) net->REQ_DUNGEON_LEAVE_TREASURE(id, result);
}
void VxModeRequests::LeaveChickenWorld(std::uint64_t id, VxBattleResult result) {
    if (VxNet* net = Net()) net->REQ_DUNGEON_LEAVE_CHICKEN_WORLD(id, result);
}
void VxModeRequests::LeaveWorldBoss(double damage, VxBattleResult result, std::uint64_t worldBossId) {
    if (VxNet* net = Net()) net->REQ_LEAVE_WORLD_BOSS(damage, result, worldBossId);
}
void VxModeRequests::NextMonsterInfo(VxDungeonType kind) {
    if (VxNet* net = Net()) net->REQ_DUNGEON_NEXT_MONSTER_INFO(kind);
}
void VxModeRequests::EnterDungeon(VxDungeonType kind, std::uint64_t id) {
    if (VxNet* net = Net()) net->REQ_ENTER_DUNGEON(kind, id);
}
void VxModeRequests::EnterStage() {
    if (VxNet* net = Net()) net->REQ_ENTER_STAGE();
}
