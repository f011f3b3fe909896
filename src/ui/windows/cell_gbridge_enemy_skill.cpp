/*
 * Init finds the icon and the glow object; SetData then names the sprite and switches the glow, so
 * Init has to come first.
 */
#include "ui/windows/cell_gbridge_enemy_skill.h"

#include "core/util/util.h"

void VxCellGBridgeEnemySkill::Init() {
    m_texIcon = VxUtil::FindChildComponent<engine::ui::Sprite>(&gameObject(), "tex_icon");
    m_sprGlow = VxUtil::FindChild(&gameObject(), "spr_glow", true);
}

void VxCellGBridgeEnemySkill::SetData(const std::string& spriteName, bool glow) {
    if (engine::ui::Sprite* icon = m_texIcon.get()) icon->spriteName = spriteName;
    VxUtil::SetActive(m_sprGlow, glow);
}
