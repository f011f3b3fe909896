#pragma once
// VxNaviWindow ("root_navi"): a bar with the player's nickname, hunter level, avatar icon, CP, gems,
// gold and experience, and a short "+ amount" effect whenever the gold grows.
//
// Decisions:
// - The bar keeps its buttons' own looks: the window base's initialisation is not run.
// - The nickname is the player's own text and is shown with markup off.
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "ui/framework/window.h"
#include "ui/windows/user_icon.h"
#include "wire/messages/dungeon_type.h"

class VxNaviWindow : public VxWindow {
    ENGINE_COMPONENT(VxNaviWindow, VxWindow)

public:
    static constexpr const char* GAIN_FORMAT = "+ {0}";

    bool Init() override;
    void UpdateWindow() override;
    void UpdateAvatarIcon();
    void UpdateVip();
    void UpdateGoods();
    void UpdateExp();
    // The gain effect from its start, showing the amount.
    void SetIncreaseGold(double amount);
    void SetVisibleGold(bool visible);
    // WORLD_BOSS hides the info and the gold; every other kind shows them.
    void SetGameMode(VxDungeonType kind);

    double LastGold() const { return m_lastGold; }

private:
    engine::Ref<engine::ui::Label> m_labNick;
    engine::Ref<engine::ui::Label> m_labLevel;
    engine::Ref<engine::GameObject> m_goInfo;
    engine::Ref<engine::ui::Label> m_labCp;
    engine::Ref<engine::ui::Label> m_labGem;
    engine::Ref<engine::ui::Label> m_labGold;
    engine::Ref<engine::ui::Slider> m_sldExp;
    engine::Ref<engine::ui::Label> m_labExp;
    engine::Ref<VxUserIcon> m_icon;
    engine::Ref<engine::ui::Label> m_vfxGold;
    std::vector<engine::Ref<engine::ui::Tween>> m_goldTweens;
    double m_lastGold = 0;
    engine::Ref<engine::GameObject> m_goGold;
};
