#pragma once
// VxBulletSystem: the magic bullet, the owned item "마법탄", and the element that chooses which bullet
// buff the player's hunter carries. Exists in development builds only.
//
// Decisions:
// - The bullet item is kept by its unique id and looked up again at each use, so an item the server
//   replaced is never read through a stale pointer; an id no longer owned counts as no item.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/base/singleton.h"
#include "data/kinds/buff_effect_type.h"
#include "data/kinds/element_type.h"

class VxItemInfo;

class VxBulletSystem : public VxMonoSingletonGeneratable<VxBulletSystem> {
    ENGINE_COMPONENT(VxBulletSystem, engine::MonoBehaviour)

public:
    static constexpr const char* BULLET_ITEM_NAME = "마법탄";
    static constexpr double MAX_SHOWN_COUNT = 999999;

    // The bullet buff an element gives; none for PHYSICAL, THUNDER and any other.
    static std::optional<VxBuffEffectType> BuffOf(VxElementType element);

    // Stores the current character's first item named BULLET_ITEM_NAME, or none. Always true.
    bool Init();
    VxElementType SelectedElement() const { return m_selectedElement; }
    void SetElement(VxElementType element);
    void InitElement() { ActiveBulletBuff(m_selectedElement); }
    // The six bullet buffs leave the hunter's buffs, then the element's one is added (endless).
    void ActiveBulletBuff(VxElementType element);
    double GetBulletCount() const;
    // "x{count}", at most 999999; "x0" without the item (Init runs again first).
    std::string GetBulletCountString();

private:
    std::shared_ptr<VxItemInfo> BulletItem() const;

    std::uint64_t m_bulletUid = 0;  // 0: none stored
    VxElementType m_selectedElement = VxElementType::PHYSICAL;
};
#endif
