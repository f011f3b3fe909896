/*
 * Hands the component types of three groups (scrolling backgrounds, beams and effect movers,
 * layout helpers) to the registry it is given, one call for each type.
 */
#include "presentation/periphery_components.h"

#include "engine/registry.h"
#include "presentation/beam_effects.h"
#include "presentation/layout_helpers.h"
#include "presentation/scroll_background.h"

// Makes types known and creates no component. The headers above supply the class definitions the
// template calls need, so a type added to one of these groups needs its header included and a line
// of its own here.
void VxRegisterPeripheryComponents(engine::Registry& registry) {
    // scrolling backgrounds
    registry.Register<VxBgLayer>();
    registry.Register<VxBgLayerNew>();
    registry.Register<Vx2DBackground>();
    registry.Register<VxBgScroller>();
    // beams, outlines and effect movers
    registry.Register<VxBeam>();
    registry.Register<VxFixedBeam>();
    registry.Register<VxBoundObbRenderer>();
    registry.Register<VxBoundRenderer>();
    registry.Register<VxChainVFxDistance>();
    registry.Register<VxFxMoveToPosition>();
    registry.Register<VxCreateObject>();
    registry.Register<VxTraslateMove>();
    // layout helpers
    registry.Register<VxGuiAlign>();
    registry.Register<VxPivotLabel>();
    registry.Register<VxPivotTexture>();
    registry.Register<VxResolutionScrollView>();
    registry.Register<VxResolutionTexture>();
    registry.Register<VxPopupModifyByText>();
    registry.Register<VxTyping>();
    registry.Register<VxVersion>();
    registry.Register<VxIndexer>();
    registry.Register<VxGameViewScale>();
}
