#pragma once
// VxDungeonWindow: the chapter map of the hunting stages ("root_dungeon", a base window): the chapter's
// world picture (six pictures reused in turn), the caption "CHAPTER n", the arrows and one marker per
// stage of the chapter. Its rank group and list are left as the template has them.
//
// Decisions:
// - The map starts on no chapter: the opener shows one with ShowChapter.
#include <map>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/framework/window.h"
#include "ui/windows/cell_stage.h"

class VxDungeonWindow : public VxWindow {
    ENGINE_COMPONENT(VxDungeonWindow, VxWindow)

public:
    static constexpr std::string_view WORLD_PICTURE = "texture/map/world/world_{0}";
    static constexpr int WORLD_PICTURES = 6;

    bool Init() override;
    void UpdateWindow() override {}
    void ShowChapter(int chapter);
    void OnClickPrev();
    void OnClickNext();

    int Chapter() const { return m_chapter; }
    const std::map<int, engine::Ref<VxCellStage>>& StageCells() const { return m_stages; }

private:
    void RebuildStages();

    engine::Ref<engine::GameObject> m_gridStage;
    engine::Ref<engine::ui::Texture> m_texMap;
    engine::Ref<engine::ui::Label> m_labStageName;
    engine::Ref<engine::GameObject> m_btnLeft;
    engine::Ref<engine::GameObject> m_btnRight;
    std::map<int, engine::Ref<VxCellStage>> m_stages;
    int m_chapter = 1;
};
