#include "ui/framework/framework_components.h"

#include "engine/registry.h"
#include "ui/framework/button.h"
#include "ui/framework/button_ex.h"
#include "ui/framework/gui.h"
#include "ui/framework/gui_follow_target.h"
#include "ui/framework/input_field.h"
#include "data/lang/lang_label.h"
#include "ui/framework/pass_reward_button.h"
#include "ui/framework/resolution_grid.h"
#include "ui/framework/safe_area.h"
#include "ui/framework/screen_curtain_system.h"
#include "ui/framework/slider_widgets.h"
#include "ui/framework/text_grid.h"
#include "ui/framework/toggle.h"
#include "ui/framework/window.h"
#include "ui/framework/window_classes.h"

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
    registry.Register<VxGuiFollowTarget>();
    // the window classes
    registry.Register<VxAccountWindow>();
    registry.Register<VxAchievementWindow>();
    registry.Register<VxAdRewardWindow>();
    registry.Register<VxAgreementWindow>();
    registry.Register<VxArenaRankRewardInfoWindow>();
    registry.Register<VxAutoHuntWindow>();
    registry.Register<VxAvatarWindow>();
    registry.Register<VxAwakeningChanceWindow>();
    registry.Register<VxAwakeningWindow>();
    registry.Register<VxBanWindow>();
    registry.Register<VxBattlePassWindow>();
    registry.Register<VxBuffAdWindow>();
    registry.Register<VxBuffShopWindow>();
    registry.Register<VxCharacterSelectWindow>();
    registry.Register<VxChatReportWindow>();
    registry.Register<VxChatterInfoWindow>();
    registry.Register<VxChattingWindow>();
    registry.Register<VxChickenWorldWindow>();
    registry.Register<VxContentsFlashResultWindow>();
    registry.Register<VxContentsFlashWindow>();
    registry.Register<VxContentsResultWindow>();
    registry.Register<VxCouponWindow>();
    registry.Register<VxCreateWindow>();
    registry.Register<VxDiaryWindow>();
    registry.Register<VxDungeonArcadeRewardInfoWindow>();
    registry.Register<VxDungeonPlayWindow>();
    registry.Register<VxDungeonTreasureWindow>();
    registry.Register<VxDungeonWindow>();
    registry.Register<VxElementDungeonInfoWindow>();
    registry.Register<VxElementDungeonWindow>();
    registry.Register<VxElementInfoWindow>();
    registry.Register<VxEventSeasonRewardInfoWindow>();
    registry.Register<VxEventShopExWindow>();
    registry.Register<VxEventShopWindow>();
    registry.Register<VxEventStarterWindow>();
    registry.Register<VxEventWeekWindow>();
    registry.Register<VxEventWindow>();
    registry.Register<VxFaqWindow>();
    registry.Register<VxFlashRankRewardInfoWindow>();
    registry.Register<VxGambleChanceWindow>();
    registry.Register<VxGambleFiftyResultWindow>();
    registry.Register<VxGambleLevelRewardWindow>();
    registry.Register<VxGambleResultWindow>();
    registry.Register<VxGambleSimpleResultWindow>();
    registry.Register<VxGambleWindow>();
    registry.Register<VxGameWindow>();
    registry.Register<VxGatewayWindow>();
    registry.Register<VxGetItemWindow>();
    registry.Register<VxGlobalBuffWindow>();
    registry.Register<VxGuardianBridgeInfoWindow>();
    registry.Register<VxGuardianBridgePlayWindow>();
    registry.Register<VxGuardianBridgeRankRewardInfoWindow>();
    registry.Register<VxGuardianBridgeWindow>();
    registry.Register<VxHelpArcadeWindow>();
    registry.Register<VxHelpFlashWindow>();
    registry.Register<VxHelpTowerWindow>();
    registry.Register<VxHelpWindow>();
    registry.Register<VxHelpWorldBossWindow>();
    registry.Register<VxInventoryWindow>();
    registry.Register<VxItemEnchantWindow>();
    registry.Register<VxItemInfoWindow>();
    registry.Register<VxItemSelectWindow>();
    registry.Register<VxItemSimpleInfoWindow>();
    registry.Register<VxItemUseWindow>();
    registry.Register<VxItemWindow>();
    registry.Register<VxItembookWindow>();
    registry.Register<VxLanguageSelectWindow>();
    registry.Register<VxLoadingWindow>();
    registry.Register<VxLobbyWindow>();
    registry.Register<VxLuckyBoxWindow>();
    registry.Register<VxMailResultWindow>();
    registry.Register<VxMailWindow>();
    registry.Register<VxMasterWindow>();
    registry.Register<VxMaterialWindow>();
    registry.Register<VxMonthPackageWindow>();
    registry.Register<VxMultiBuyEventWindow>();
    registry.Register<VxMultiBuyWindow>();
    registry.Register<VxNaviWindow>();
    registry.Register<VxNotiWindow>();
    registry.Register<VxOptionAutoChangeStopWindow>();
    registry.Register<VxOptionAutoChangeWindow>();
    registry.Register<VxOptionChanceInfoWindow>();
    registry.Register<VxOrderPopupWindow>();
    registry.Register<VxPackageWindow>();
    registry.Register<VxPauseWindow>();
    registry.Register<VxPermissionWindow>();
    registry.Register<VxPidLoginWindow>();
    registry.Register<VxPopupInfoWindow>();
    registry.Register<VxPortalWindow>();
    registry.Register<VxPowerSavingWindow>();
    registry.Register<VxPromotionFxWindow>();
    registry.Register<VxPvpMentWindow>();
    registry.Register<VxPvpResultWindow>();
    registry.Register<VxPvpWindow>();
    registry.Register<VxRankWindow>();
    registry.Register<VxRecommendRegistWindow>();
    registry.Register<VxRecommendRequestWindow>();
    registry.Register<VxRecommendWindow>();
    registry.Register<VxResearchResultWindow>();
    registry.Register<VxReviewWindow>();
    registry.Register<VxRuneWindow>();
    registry.Register<VxScenarioWindow>();
    registry.Register<VxServerCheckWindow>();
    registry.Register<VxServerSelectWindow>();
    registry.Register<VxSettingWindow>();
    registry.Register<VxShopWindow>();
    registry.Register<VxSkillBookMixWindow>();
    registry.Register<VxSlotExpansionWindow>();
    registry.Register<VxStageRankRewardResultWindow>();
    registry.Register<VxStageRankRewardWindow>();
    registry.Register<VxStaminaUseWindow>();
    registry.Register<VxTitleWindow>();
    registry.Register<VxUpdateNickNameWindow>();
    registry.Register<VxWorldBossRankRewardInfoWindow>();
    registry.Register<VxWorldBossResultWindow>();
    registry.Register<VxWorldBossWindow>();
}
