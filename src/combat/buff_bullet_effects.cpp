#include "combat/buff_bullet_effects.h"

#include <string>

#include "actors/actor_manager.h"
#include "actors/missile.h"

VxMissile* VxBulletEffect::GetOverrideMissile() {
    return VxActorManager::Instance()->CreateBullet(m_row.name, m_row.element);
}
