/*
 * Shows one chapter of the stage map at a time. ShowChapter is the single way to switch: it stores
 * the chapter, updates the caption, left arrow and picture, then has RebuildStages replace the
 * stage markers. The arrow clicks work out a neighbouring chapter and go through the same path.
 * RebuildStages takes no argument and reads m_chapter, so the chapter must be stored before it
 * runs.
 */
#include "ui/windows/dungeon_window.h"

#include <algorithm>
#include <string>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/stage_tables.h"
#include "ui/windows/dungeon_lobby.h"
#include "ui/windows/window_clicks.h"

bool VxDungeonWindow::Init() {
    VxWindow::Init();
    m_gridStage = FindChild("grid_stage");
    m_texMap = FindChildComponent<engine::ui::Texture>("tex_map");
    m_labStageName = FindChildComponent<engine::ui::Label>("lab_stage_name");
    m_btnLeft = FindChild("btn_left");
    m_btnRight = FindChild("btn_right");
    VxBindClick(this, m_btnLeft.get(), &VxDungeonWindow::OnClickPrev);
    VxBindClick(this, m_btnRight.get(), &VxDungeonWindow::OnClickNext);
    return true;
}

void VxDungeonWindow::OnClickPrev() {
    // From chapter 1 this stays at 1 and draws it again.
    ShowChapter(std::max(m_chapter - 1, 1));
}

void VxDungeonWindow::OnClickNext() {
    ShowChapter(m_chapter + 1);
}

void VxDungeonWindow::ShowChapter(int chapter) {
    m_chapter = chapter;
    if (engine::ui::Label* label = m_labStageName.get())
        label->text = VxStringFormat::Format("CHAPTER {0}", chapter);
    if (engine::GameObject* left = m_btnLeft.get()) left->SetActive(chapter != 1);
    if (engine::ui::Texture* map = m_texMap.get())
        if (VxResourceManager* resources = VxResourceManager::Instance())
            map->mainTexture = resources->LoadTexture(
                VxStringFormat::Format(WORLD_PICTURE, VxUtil::WrapIndex(chapter, WORLD_PICTURES)));
    RebuildStages();
}

void VxDungeonWindow::RebuildStages() {
    engine::GameObject* grid = m_gridStage.get();
    // Cleared before the grid check, so the map does not keep references to an earlier chapter's
    // markers even when there is no grid.
    m_stages.clear();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    if (const VxDataManager* data = VxDataManager::IfExists()) {
        for (const VxStageListData* row : data->GetStageDatasByChapter(m_chapter)) {
            engine::GameObject* obj = VxDungeonLobby::AddCell(grid, VxCellStage::TEMPLATE);
            VxCellStage* cell = obj ? VxUtil::GetOrAddComponent<VxCellStage>(obj) : nullptr;
            // A failed clone ends the loop; the markers added so far stay and are laid out.
            if (!cell) break;
            obj->SetName("stage_" + std::to_string(row->id));
            cell->Init();
            cell->SetStageIndex(row);
            // Keyed by stage id: if two rows shared an id, both would get a marker and the map
            // would keep the later one.
            m_stages[row->id] = engine::Ref<VxCellStage>(cell);
        }
    }
    VxDungeonLobby::Reposition(grid);
}
