/*
 * Draws the cells of the stage map. Each Init, or Awake for the floor cell, looks up the child
 * widgets by name and keeps references; the setters then work on those references alone and skip
 * the ones that were not found. Init therefore has to come before SetStageIndex, SetData or
 * SetSelected, which would otherwise change nothing on screen.
 */
#include "ui/windows/cell_stage.h"

#include <string>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/tables/stage_tables.h"
#include "ui/windows/dungeon_lobby.h"
#include "ui/windows/dungeon_window.h"
#include "ui/windows/window_clicks.h"

void VxCellStage::Init() {
    engine::GameObject* root = &gameObject();
    m_labStage = VxUtil::FindChildComponent<engine::ui::Label>(root, "lab_stage");
    m_sprBoss = VxUtil::FindChild(root, "spr_boss", true);
    // The child names count from 1: index 0 holds "star_1" and index 2 holds "star_3".
    for (std::size_t i = 0; i < m_stars.size(); ++i)
        m_stars[i] = VxUtil::FindChild(root, "star_" + std::to_string(i + 1), true);
    m_sprLock = VxUtil::FindChild(root, "spr_lock", true);
    m_sprNormal = VxUtil::FindChild(root, "spr_normal", true);
    m_sprFocus = VxUtil::FindChild(root, "spr_focus", true);
    VxBindClick(this, VxUtil::FindChild(root, "btn_stage", true), &VxCellStage::OnClickStage);
}

int VxCellStage::NumberInChapter(const VxStageListData& row) {
    // Values of {7, 2} give 7; the empty check comes first because front() on an empty container
    // is undefined.
    return row.values.empty() ? 0 : row.values.front();
}

void VxCellStage::SetStageIndex(const VxStageListData* row) {
    m_row = row;
    // A null row only clears m_row; the widgets keep their looks.
    if (!row) return;
    const int number = NumberInChapter(*row);
    if (engine::ui::Label* label = m_labStage.get()) label->text = std::to_string(number);
    // Stage 10 gets the boss mark (10 % 5 is 0), stage 7 does not (7 % 5 is 2).
    if (engine::GameObject* boss = m_sprBoss.get()) boss->SetActive(number % 5 == 0);
    for (const auto& star : m_stars)
        if (engine::GameObject* s = star.get()) s->SetActive(false);
    if (VxDungeonLobby::Character())
        if (engine::ui::Label* label = m_labStage.get()) {
            // The number gives way to the lock: it shows only while the lock object is missing or
            // inactive. The lock is read here and not switched, so its state has to be settled
            // before this call; a later change does not reach the label.
            const engine::GameObject* lock = m_sprLock.get();
            label->gameObject().SetActive(!(lock && lock->activeSelf()));
        }
}

void VxCellStage::OnClickStage() {
    // The stage button reads the character only: the map chooses no stage.
    (void)VxDungeonLobby::Character();
}

void VxCellWorld::Init() {
    engine::GameObject* root = &gameObject();
    m_texIcon = VxUtil::FindChildComponent<engine::ui::Texture>(root, "tex_icon");
    m_labStageName = VxUtil::FindChildComponent<engine::ui::Label>(root, "lab_stage_name");
    m_labStarCount = VxUtil::FindChildComponent<engine::ui::Label>(root, "lab_star_count");
    m_sprSelect = VxUtil::FindChild(root, "spr_select", true);
    m_posLock = VxUtil::FindChild(root, "pos_lock", true);
    m_sprStar = VxUtil::FindChild(root, "spr_star", true);
}

// World 3 with opened true gives the caption "Act 3", the lock off and the star on. The picture is
// loaded only when both the texture widget and the resource manager exist.
void VxCellWorld::SetData(int world, bool opened, int) {
    if (engine::ui::Texture* icon = m_texIcon.get())
        if (VxResourceManager* resources = VxResourceManager::Instance())
            icon->mainTexture =
                resources->LoadTexture(VxStringFormat::Format(VxDungeonWindow::WORLD_PICTURE, world));
    if (engine::ui::Label* label = m_labStageName.get())
        label->text = VxStringFormat::Format("Act {0}", world);
    if (engine::GameObject* lock = m_posLock.get()) lock->SetActive(!opened);
    if (engine::GameObject* star = m_sprStar.get()) star->SetActive(opened);
}

void VxCellWorld::SetSelected(bool selected) {
    if (engine::GameObject* select = m_sprSelect.get()) select->SetActive(selected);
}

void VxCellDungeon::Awake() {
    VxBehaviour::Awake();
    m_labFloor = VxUtil::FindChildComponent<engine::ui::Label>(&gameObject(), "lab_floor");
}
