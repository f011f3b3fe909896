#include "ui/framework/framework_components.h"

#include "data/lang/lang_label.h"
#include "data/lang/local_label_line.h"
#include "engine/registry.h"
#include "ui/framework/button.h"
#include "ui/framework/button_ex.h"
#include "ui/framework/gui.h"
#include "ui/framework/gui_follow_target.h"
#include "ui/framework/input_field.h"
#include "ui/framework/pass_reward_button.h"
#include "ui/framework/resolution_grid.h"
#include "ui/framework/safe_area.h"
#include "ui/framework/screen_curtain_system.h"
#include "ui/framework/slider_widgets.h"
#include "ui/framework/text_grid.h"
#include "ui/framework/toggle.h"
#include "ui/framework/window.h"
#include "ui/framework/window_classes.h"
#include "ui/main/cell_buff.h"
#include "ui/main/cell_skill_slot.h"
#include "ui/main/dev_damage_print.h"
#include "ui/windows/user_icon.h"

void VxRegisterUiFrameworkComponents(engine::Registry& registry) {
    // the framework
    registry.Register<VxWindow>();
    registry.Register<VxGui>();
    registry.Register<VxScreenCurtainSystem>();
    registry.Register<VxButton>();
    registry.Register<VxButtonEx>();
    registry.Register<VxToggle>();
    registry.Register<VxToggleNotify>();
    registry.Register<VxPassRewardButton>();
    registry.Register<VxInputField>();
    registry.Register<VxTextGrid>();
    registry.Register<VxResolutionGrid>();
    registry.Register<VxResolutionSize>();
    registry.Register<VxSafeAreaPatch>();
    registry.Register<VxDoubleSlider>();
    registry.Register<VxSliderMark>();
    registry.Register<VxSliderPercent>();
    registry.Register<VxLangLabel>();
    registry.Register<VxLocalLabelLine>();
    registry.Register<VxGuiFollowTarget>();
    // the main window's cells
    registry.Register<VxCellSkillSlot>();
    registry.Register<VxCellBuff>();
    registry.Register<VxUserIcon>();
    registry.Register<VxUserSpriteIcon>();
#if VX_DEVELOPMENT_TOOLS
    registry.Register<VxDevDamagePrint>();
#endif
    // the window classes, from the kind table
#define VX_REGISTER_KIND_(factory, cls, property, tmpl, placement, reuse) registry.Register<cls>();
#define VX_REGISTER_CACHED_(cls, property) registry.Register<cls>();
    VX_GUI_WINDOW_KINDS(VX_REGISTER_KIND_)
    VX_GUI_CACHED_WINDOWS(VX_REGISTER_CACHED_)
#undef VX_REGISTER_KIND_
#undef VX_REGISTER_CACHED_
}
