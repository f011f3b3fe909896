#pragma once
// VxDungeonArcadeRewardInfoWindow: the rewards of every floor of one arcade boss type
// ("root_dungeon_arcade_reward", pushed), one row per floor in table order.
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"
#include "ui/windows/dungeon_lobby.h"

class VxDungeonArcadeRewardInfoWindow : public VxWindow {
    ENGINE_COMPONENT(VxDungeonArcadeRewardInfoWindow, VxWindow)

public:
    static constexpr std::string_view CELL_RANK_REWARD = VxDungeonLobby::CELL_RANK_REWARD;
    static constexpr int TEXT_CAPTION = 105;

    bool Init() override;
    void SetBossType(int type);
    void UpdateWindow() override;

    int BossType() const { return m_bossType; }
    engine::GameObject* Grid() const { return m_gridRewards.get(); }

private:
    engine::Ref<engine::GameObject> m_svRewards;
    engine::Ref<engine::GameObject> m_gridRewards;
    int m_bossType = 1;
};
