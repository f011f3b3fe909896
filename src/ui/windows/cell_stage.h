#pragma once
// VxCellStage: one stage marker of the chapter map: the stage's number within its chapter, a boss mark
// on every fifth, three stars (hidden), the lock and focus looks, and its stage row. VxCellWorld (one
// chapter of a world list) and VxCellDungeon (a floor label) belong to the same map family.
//
// Decisions:
// - The number within the chapter is the row's first value (0 without one).
#include <array>
#include <string_view>

#include "core/util/behaviour.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/windows/dungeon_lobby.h"

struct VxStageListData;

class VxCellStage : public VxBehaviour {
    ENGINE_COMPONENT(VxCellStage, VxBehaviour)

public:
    static constexpr std::string_view TEMPLATE = VxDungeonLobby::CELL_MAP_STAGE;

    void Init();
    void SetStageIndex(const VxStageListData* row);
    static int NumberInChapter(const VxStageListData& row);

    const VxStageListData* Row() const { return m_row; }

private:
    void OnClickStage();

    engine::Ref<engine::ui::Label> m_labStage;
    engine::Ref<engine::GameObject> m_sprBoss;
    std::array<engine::Ref<engine::GameObject>, 3> m_stars;
    engine::Ref<engine::GameObject> m_sprLock;
    engine::Ref<engine::GameObject> m_sprNormal;
    engine::Ref<engine::GameObject> m_sprFocus;
    const VxStageListData* m_row = nullptr;
};

class VxCellWorld : public VxBehaviour {
    ENGINE_COMPONENT(VxCellWorld, VxBehaviour)

public:
    void Init();
    // The world's picture and caption "Act n"; the lock group while not opened, the star once opened.
    void SetData(int world, bool opened, int unused);
    void SetSelected(bool selected);

private:
    engine::Ref<engine::ui::Texture> m_texIcon;
    engine::Ref<engine::ui::Label> m_labStageName;
    engine::Ref<engine::ui::Label> m_labStarCount;
    engine::Ref<engine::GameObject> m_sprSelect;
    engine::Ref<engine::GameObject> m_posLock;
    engine::Ref<engine::GameObject> m_sprStar;
};

class VxCellDungeon : public VxBehaviour {
    ENGINE_COMPONENT(VxCellDungeon, VxBehaviour)

public:
    void Awake() override;

    engine::Ref<engine::ui::Label> m_labFloor;
};
