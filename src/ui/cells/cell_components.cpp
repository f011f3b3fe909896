#include "ui/cells/cell_components.h"

#include "engine/registry.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/cells/cell_reward_item.h"
#include "ui/cells/cell_small_item.h"

void VxRegisterCellComponents(engine::Registry& registry) {
    registry.Register<VxCellSmallItem>();
    registry.Register<VxCellItemReward>();
    registry.Register<VxCellRewardItem>();
}
