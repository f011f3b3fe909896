#pragma once
// VxCellGBridgeEnemySkill: one skill of the enemy champion's queue on the guarded-bridge battle display:
// the skill item's icon, glowing for the skill it casts next.
#include <string>

#include "core/util/behaviour.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/sprite.h"

class VxCellGBridgeEnemySkill : public VxBehaviour {
    ENGINE_COMPONENT(VxCellGBridgeEnemySkill, VxBehaviour)

public:
    // Finds "tex_icon" and "spr_glow" under the cell.
    void Init();
    void SetData(const std::string& spriteName, bool glow);

    engine::Ref<engine::ui::Sprite> m_texIcon;
    engine::Ref<engine::GameObject> m_sprGlow;
};
