#include "actors/bridge_monster_actor.h"
bool VxBridgeMonsterActor::IsNexusAlive() const { return true; }
bool VxBridgeMonsterActor::Init() { return VxMonsterActor::Init(); }
void VxBridgeMonsterActor::Tick() { VxMonsterActor::Tick(); }
void VxBridgeMonsterActor::FindEnemy() { VxMonsterActor::FindEnemy(); }
void VxBridgeMonsterActor::AddDamage(VxAttackInfo& record) { VxMonsterActor::AddDamage(record); }
void VxBridgeMonsterActor::SPAWN_ENTER() { VxMonsterActor::SPAWN_ENTER(); }
void VxBridgeMonsterActor::SPAWN_UPDATE() { VxMonsterActor::SPAWN_UPDATE(); }
void VxBridgeMonsterActor::SPAWN_EXIT() { VxMonsterActor::SPAWN_EXIT(); }
void VxBridgeMonsterActor::STAND_ENTER() { VxMonsterActor::STAND_ENTER(); }
void VxBridgeMonsterActor::STAND_UPDATE() { VxMonsterActor::STAND_UPDATE(); }
void VxBridgeMonsterActor::STAND_EXIT() { VxMonsterActor::STAND_EXIT(); }
void VxBridgeMonsterActor::PATROL_ENTER() { VxMonsterActor::PATROL_ENTER(); }
void VxBridgeMonsterActor::PATROL_UPDATE() { VxMonsterActor::PATROL_UPDATE(); }
void VxBridgeMonsterActor::PATROL_EXIT() { VxMonsterActor::PATROL_EXIT(); }
void VxBridgeMonsterActor::TRACE_ENTER() { VxMonsterActor::TRACE_ENTER(); }
void VxBridgeMonsterActor::PlayRowAttack() { }
