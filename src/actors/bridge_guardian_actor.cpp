#include "actors/bridge_guardian_actor.h"
bool VxBridgeGuardianActor::Init() { return VxBridgeMonsterActor::Init(); }
void VxBridgeGuardianActor::FindEnemy() { VxBridgeMonsterActor::FindEnemy(); }
double VxBridgeGuardianActor::GetReducedDamage(VxAttackerKind kind, double damage) { (void)kind; return damage; }
void VxBridgeGuardianActor::STAND_ENTER() { VxBridgeMonsterActor::STAND_ENTER(); }
void VxBridgeGuardianActor::STAND_UPDATE() { VxBridgeMonsterActor::STAND_UPDATE(); }
void VxBridgeGuardianActor::STAND_EXIT() { VxBridgeMonsterActor::STAND_EXIT(); }
void VxBridgeGuardianActor::ATTACK_ENTER() { VxBridgeMonsterActor::ATTACK_ENTER(); }
void VxBridgeGuardianActor::ATTACK_UPDATE() { VxBridgeMonsterActor::ATTACK_UPDATE(); }
void VxBridgeGuardianActor::ATTACK_EXIT() { VxBridgeMonsterActor::ATTACK_EXIT(); }
