#pragma once
// VxCellArcade: one floor of an arcade boss ladder: the boss picture, its name, the floor, every reward,
// the lock, the enter button (a trial key needed, entered once the stage is ready) and the button that
// lists the rewards of every floor of that boss. The lock does not block the enter button: the server
// decides the entry.
//
// Decisions:
// - Of the arcade row: textA is the boss monster's name, flagA the open flag, numberH the index of the
//   row that must be cleared first (0 for none), textB the picture.
#include <string_view>

#include "core/util/behaviour.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

struct VxDungeonArcadeData;

class VxCellArcade : public VxBehaviour {
    ENGINE_COMPONENT(VxCellArcade, VxBehaviour)

public:
    static constexpr std::string_view PICTURE = "texture/boss/{0}";
    static constexpr std::string_view TEXT_NO_TRIAL_KEY = "시련의 열쇠가 없습니다.";
    static constexpr int TEXT_FLOOR = 43;

    bool Init();
    void SetData(const VxDungeonArcadeData* row);
    void OnClickEnter();
    void OnClickRewardList();

    // The cleared floor of the character's record of that boss type (0 without one).
    static int ClearedFloor(int bossType);

private:
    engine::Ref<engine::ui::Texture> m_img;
    engine::Ref<engine::ui::Label> m_labBossName;
    engine::Ref<engine::ui::Label> m_labFloor;
    engine::Ref<engine::GameObject> m_gridItem;
    engine::Ref<engine::GameObject> m_sprLock;
    const VxDungeonArcadeData* m_row = nullptr;
};
