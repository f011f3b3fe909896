#pragma once
// VxCellGatewayInfo: one promotion gateway step: its icon, promotion name, the two stat values, the
// required level, and a challenge button that is live only for the step after the character's.
#include <string_view>

#include "core/util/behaviour.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/windows/dungeon_lobby.h"

struct VxDungeonGatewayData;

class VxCellGatewayInfo : public VxBehaviour {
    ENGINE_COMPONENT(VxCellGatewayInfo, VxBehaviour)

public:
    static constexpr std::string_view TEMPLATE = VxDungeonLobby::CELL_GATEWAY_INFO;
    static constexpr int TEXT_REQUIRE_LEVEL = 60;
    static constexpr int TEXT_STAT_1 = 61;
    static constexpr int TEXT_STAT_2 = 62;

    void Init();
    void SetData(const VxDungeonGatewayData* row) { m_row = row; }
    void UpdateInfo();
    void OnClickChallenge();

    const VxDungeonGatewayData* Row() const { return m_row; }

private:
    static int PromotionStep();

    engine::Ref<engine::ui::Sprite> m_texIcon;
    engine::Ref<engine::ui::Label> m_labName;
    engine::Ref<engine::ui::Label> m_labStats1;
    engine::Ref<engine::ui::Label> m_labStats2;
    engine::Ref<engine::ui::Label> m_labRequireLevel;
    engine::Ref<engine::GameObject> m_sprLock;
    engine::Ref<engine::GameObject> m_btnChallenge;
    const VxDungeonGatewayData* m_row = nullptr;
};
