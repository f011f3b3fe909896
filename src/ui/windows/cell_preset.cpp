/*
 * Looks up the cell's marks once, then switches number and lock as opposites; before Init the
 * references are empty and SetLock changes nothing.
 */
#include "ui/windows/cell_preset.h"

#include "core/util/util.h"

void VxCellPreset::Init() {
    engine::GameObject* self = &gameObject();
    m_goNum = VxUtil::FindChild(self, "lab_num", true);
    m_goLock = VxUtil::FindChild(self, "lock", true);
    m_goSelect = VxUtil::FindChild(self, "spr_select", true);
}

void VxCellPreset::SetLock(bool locked) {
    if (engine::GameObject* num = m_goNum.get()) num->SetActive(!locked);
    if (engine::GameObject* lock = m_goLock.get()) lock->SetActive(locked);
}
