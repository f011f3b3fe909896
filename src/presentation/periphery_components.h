#pragma once
// The component list of the scrolling backgrounds, the beams and effect movers and the layout helpers,
// so templates can name them.
namespace engine {
class Registry;
}

void VxRegisterPeripheryComponents(engine::Registry& registry);
