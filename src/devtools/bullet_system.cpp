/*
 * Keeps the chosen element's bullet buff on the player's hunter and reports how many bullets the
 * current character owns. Init stores the item's unique id, BulletItem turns that id back into the
 * item at each use, and the count methods read the amount from it. SetElement stores the element
 * before it applies the buff.
 */
#include "devtools/bullet_system.h"
#if VX_DEVELOPMENT_TOOLS
#include <algorithm>
#include <vector>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/buff_container.h"
#include "core/util/string_format.h"
#include "model/item_info.h"
#include "model/my.h"

namespace {

// Must contain every kind BuffOf can return: ActiveBulletBuff clears just these, so a kind left
// out would stay on the hunter after a change of element.
constexpr VxBuffEffectType kBulletBuffs[] = {
    VxBuffEffectType::BULLET_FIRE_ARROW,      VxBuffEffectType::BULLET_ICE_PIECE,
    VxBuffEffectType::BULLET_CHAIN_LIGHTNING, VxBuffEffectType::BULLET_EARTH_PIECE,
    VxBuffEffectType::BULLET_DARK_FORCE,      VxBuffEffectType::BULLET_PIERCING_LIGHT,
};

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->GetCurrentCharacter() : nullptr;
}

}  // namespace

std::optional<VxBuffEffectType> VxBulletSystem::BuffOf(VxElementType element) {
    switch (element) {
        case VxElementType::FIRE:
            return VxBuffEffectType::BULLET_FIRE_ARROW;
        case VxElementType::WATER:
            return VxBuffEffectType::BULLET_ICE_PIECE;
        case VxElementType::HOLY:
            return VxBuffEffectType::BULLET_PIERCING_LIGHT;
        case VxElementType::DARK:
            return VxBuffEffectType::BULLET_DARK_FORCE;
        default:
            return std::nullopt;
    }
}

bool VxBulletSystem::Init() {
    const VxCharacterInfo* character = Character();
    const auto item = character ? character->GetItemByName(BULLET_ITEM_NAME) : nullptr;
    m_bulletUid = item ? item->m_uniqueId : 0;
    return true;
}

std::shared_ptr<VxItemInfo> VxBulletSystem::BulletItem() const {
    const VxCharacterInfo* character = Character();
    return character && m_bulletUid != 0 ? character->GetItemByUid(m_bulletUid) : nullptr;
}

void VxBulletSystem::SetElement(VxElementType element) {
    m_selectedElement = element;
    ActiveBulletBuff(element);
}

void VxBulletSystem::ActiveBulletBuff(VxElementType element) {
    VxActorManager* actors = VxActorManager::Instance();
    VxHunterActor* hunter = actors ? actors->MyActor() : nullptr;
    VxAgentBuff* buffs = hunter ? hunter->AgentBuff() : nullptr;
    // Without a hunter no buff changes, but SetElement has already stored the element, so a later
    // InitElement can apply it.
    if (!buffs) return;
    for (const VxBuffEffectType kind : kBulletBuffs) buffs->RemoveEffect(kind);
    if (const auto kind = BuffOf(element)) buffs->AddEffect(*kind, hunter, -1.0f, std::vector<double>{});
}

double VxBulletSystem::GetBulletCount() const {
    const auto item = BulletItem();
    return item ? item->GetConfirmedAmount() : 0.0;
}

std::string VxBulletSystem::GetBulletCountString() {
    // Looks for the item anew when none is stored or the stored id is no longer owned;
    // GetBulletCount does not, and gives 0 then.
    if (!BulletItem()) Init();
    const auto item = BulletItem();
    if (!item) return "x0";
    // 1500000 shows as x999999, and the cast drops a fraction, so 12.7 shows as x12.
    const double shown = std::min(item->GetConfirmedAmount(), MAX_SHOWN_COUNT);
    return VxStringFormat::Format("x{0}", static_cast<std::int64_t>(shown));
}
#endif
