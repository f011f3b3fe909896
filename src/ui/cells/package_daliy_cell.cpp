/*
 * Initialises the reward item cells on waking and skips empty references.
 */
#include "ui/cells/package_daliy_cell.h"

#include "ui/cells/cell_reward_item.h"

void VxPackageDaliyCell::Awake() {
    for (const auto& cell : m_rewardItemCells)
        if (VxCellRewardItem* c = cell.get()) c->Init();
}
