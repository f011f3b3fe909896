#include "actors/bridge_hunter_actor.h"
VxBridgeHunterActor::VxBridgeHunterActor() = default;
bool VxBridgeHunterActor::Init() { return VxHunterActorEx::Init(); }
void VxBridgeHunterActor::SetSkillItems(std::vector<std::shared_ptr<VxItemInfo>> items) { (void)items; }
void VxBridgeHunterActor::SetInvincibleTimes(float duration, float reuseTime) { (void)duration; (void)reuseTime; }
void VxBridgeHunterActor::SetReviveCoolTime(float baseTime, float addTime) { (void)baseTime; (void)addTime; }
bool VxBridgeHunterActor::IsNoTargetBehavior() const { return true; }
VxSkillUseResult VxBridgeHunterActor::ExcutionSkill(int slot, bool force) { (void)slot; (void)force; return VxSkillUseResult::SUCCESS; }
void VxBridgeHunterActor::ExcutionInvincible() { }
void VxBridgeHunterActor::InitRandomSkills() { }
VxSkillUseResult VxBridgeHunterActor::ExcutionEnemySkill(int slot, bool force) { (void)slot; (void)force; return VxSkillUseResult::SUCCESS; }
void VxBridgeHunterActor::SetMainTargetType(VxUnitType type) { (void)type; }
void VxBridgeHunterActor::TestGuardainBridgeSkill(int slot) { (void)slot; }
bool VxBridgeHunterActor::IsEnemy() const { return true; }
void VxBridgeHunterActor::Tick() { VxHunterActorEx::Tick(); }
void VxBridgeHunterActor::FindEnemy() { VxHunterActorEx::FindEnemy(); }
double VxBridgeHunterActor::GetReducedDamage(VxAttackerKind kind, double damage) { (void)kind; return damage; }
void VxBridgeHunterActor::AddDamage(VxAttackInfo& record) { VxHunterActorEx::AddDamage(record); }
void VxBridgeHunterActor::READY_ENTER() { VxHunterActorEx::READY_ENTER(); }
void VxBridgeHunterActor::READY_UPDATE() { VxHunterActorEx::READY_UPDATE(); }
void VxBridgeHunterActor::READY_EXIT() { VxHunterActorEx::READY_EXIT(); }
void VxBridgeHunterActor::CASTING_ENTER() { VxHunterActorEx::CASTING_ENTER(); }
void VxBridgeHunterActor::CASTING_UPDATE() { VxHunterActorEx::CASTING_UPDATE(); }
void VxBridgeHunterActor::CASTING_EXIT() { VxHunterActorEx::CASTING_EXIT(); }
void VxBridgeHunterActor::RETURN_ENTER() { VxHunterActorEx::RETURN_ENTER(); }
void VxBridgeHunterActor::RETURN_UPDATE() { VxHunterActorEx::RETURN_UPDATE(); }
void VxBridgeHunterActor::RETURN_EXIT() { VxHunterActorEx::RETURN_EXIT(); }
void VxBridgeHunterActor::STAND_ENTER() { VxHunterActorEx::STAND_ENTER(); }
void VxBridgeHunterActor::STAND_UPDATE() { VxHunterActorEx::STAND_UPDATE(); }
void VxBridgeHunterActor::STAND_EXIT() { VxHunterActorEx::STAND_EXIT(); }
void VxBridgeHunterActor::PATROL_UPDATE() { VxHunterActorEx::PATROL_UPDATE(); }
void VxBridgeHunterActor::TRACE_ENTER() { VxHunterActorEx::TRACE_ENTER(); }
void VxBridgeHunterActor::TRACE_UPDATE() { VxHunterActorEx::TRACE_UPDATE(); }
void VxBridgeHunterActor::TRACE_EXIT() { VxHunterActorEx::TRACE_EXIT(); }
void VxBridgeHunterActor::ATTACK_ENTER() { VxHunterActorEx::ATTACK_ENTER(); }
void VxBridgeHunterActor::ATTACK_UPDATE() { VxHunterActorEx::ATTACK_UPDATE(); }
void VxBridgeHunterActor::ATTACK_EXIT() { VxHunterActorEx::ATTACK_EXIT(); }
void VxBridgeHunterActor::SKILL_ENTER() { VxHunterActorEx::SKILL_ENTER(); }
void VxBridgeHunterActor::SKILL_UPDATE() { VxHunterActorEx::SKILL_UPDATE(); }
void VxBridgeHunterActor::SKILL_EXIT() { VxHunterActorEx::SKILL_EXIT(); }
void VxBridgeHunterActor::DIE_ENTER() { VxHunterActorEx::DIE_ENTER(); }
void VxBridgeHunterActor::DIE_UPDATE() { VxHunterActorEx::DIE_UPDATE(); }
void VxBridgeHunterActor::DIE_EXIT() { VxHunterActorEx::DIE_EXIT(); }
void VxBridgeHunterActor::REVIVE_ENTER() { VxHunterActorEx::REVIVE_ENTER(); }
void VxBridgeHunterActor::REVIVE_UPDATE() { VxHunterActorEx::REVIVE_UPDATE(); }
void VxBridgeHunterActor::REVIVE_EXIT() { VxHunterActorEx::REVIVE_EXIT(); }
engine::Routine VxBridgeHunterActor::CoBridgeFindEnemy() { co_return; }
