#include "actors/bridge_tower_actor.h"
bool VxBridgeTowerActor::Init() { return VxBridgeMonsterActor::Init(); }
void VxBridgeTowerActor::FindEnemy() { VxBridgeMonsterActor::FindEnemy(); }
void VxBridgeTowerActor::UpdateFindEnemy() { }
double VxBridgeTowerActor::GetReducedDamage(VxAttackerKind kind, double damage) { (void)kind; return damage; }
void VxBridgeTowerActor::STAND_ENTER() { VxBridgeMonsterActor::STAND_ENTER(); }
void VxBridgeTowerActor::STAND_UPDATE() { VxBridgeMonsterActor::STAND_UPDATE(); }
void VxBridgeTowerActor::STAND_EXIT() { VxBridgeMonsterActor::STAND_EXIT(); }
void VxBridgeTowerActor::ATTACK_ENTER() { VxBridgeMonsterActor::ATTACK_ENTER(); }
void VxBridgeTowerActor::ATTACK_UPDATE() { VxBridgeMonsterActor::ATTACK_UPDATE(); }
void VxBridgeTowerActor::ATTACK_EXIT() { VxBridgeMonsterActor::ATTACK_EXIT(); }
void VxBridgeTowerActor::DIE_ENTER() { VxBridgeMonsterActor::DIE_ENTER(); }
void VxBridgeTowerActor::DIE_UPDATE() { VxBridgeMonsterActor::DIE_UPDATE(); }
void VxBridgeTowerActor::DIE_EXIT() { VxBridgeMonsterActor::DIE_EXIT(); }
engine::Routine VxBridgeTowerActor::CoTowerDisappear() { co_return; }
