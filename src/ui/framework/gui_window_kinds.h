#pragma once
// The window kinds the window manager opens: one row per factory.
//   X(factory, class, property, template, placement, reuse)
// placement: PUSH (a modal, pushed window), BASE (a base window) or NONE (in neither list, Init only);
// reuse: REUSE (an open window of the kind is returned as it is) or NEW (every call opens one).
// Everything a kind needs is generated from its row: the factory and its named operation, the
// property, the cache slot and the component registration (framework_components.cpp); the class's
// header goes into window_classes.h.
#define VX_GUI_WINDOW_KINDS(X)                                                                               \
    X(CreateAccountWindow, VxAccountWindow, AccountWindow, "root_account", PUSH, REUSE)                      \
    X(CreateAchievementWindow, VxAchievementWindow, AchievementWindow, "root_achievement", PUSH, REUSE)      \
    X(CreateAdRewardWindow, VxAdRewardWindow, AdRewardWindow, "root_ad_reward", PUSH, REUSE)                 \
    X(CreateAgreementWindow, VxAgreementWindow, AgreementWindow, "root_agreement", PUSH, REUSE)              \
    X(CreateArenaRankRewardInfoWindow, VxArenaRankRewardInfoWindow, ArenaRankRewardInfoWindow,               \
      "root_arena_reward", PUSH, REUSE)                                                                      \
    X(CreateAutoHuntWindow, VxAutoHuntWindow, AutoHuntWindow, "root_autohunt", PUSH, REUSE)                  \
    X(CreateAvatarWindow, VxAvatarWindow, AvatarWindow, "root_avatar", PUSH, REUSE)                          \
    X(CreateAwakeningChanceWindow, VxAwakeningChanceWindow, AwakeningChanceWindow, "root_awakening_chance",  \
      PUSH, REUSE)                                                                                           \
    X(CreateAwakeningWindow, VxAwakeningWindow, AwakeningWindow, "root_awakening", PUSH, REUSE)              \
    X(CreateBanWindow, VxBanWindow, BanWindow, "root_ban", PUSH, REUSE)                                      \
    X(CreateBattlePassWindow, VxBattlePassWindow, BattlePassWindow, "root_battle_pass", PUSH, REUSE)         \
    X(CreateBuffAdWindow, VxBuffAdWindow, BuffAdWindow, "root_buff_msg", PUSH, REUSE)                        \
    X(CreateBuffShopWindow, VxBuffShopWindow, BuffShopWindow, "root_buff_shop", PUSH, REUSE)                 \
    X(CreateCCWindow, VxCreateWindow, CreateWindow, "root_create", BASE, NEW)                                \
    X(CreateCharacterSelectWindow, VxCharacterSelectWindow, CharacterSelectWindow, "root_select", BASE, NEW) \
    X(CreateChatReportWindow, VxChatReportWindow, ChatReportWindow, "root_chat_report", PUSH, REUSE)         \
    X(CreateChatterInfoWindow, VxChatterInfoWindow, ChatterInfoWindow, "root_chat_info", PUSH, REUSE)        \
    X(CreateChattingWindow, VxChattingWindow, ChattingWindow, "root_chatting", BASE, REUSE)                  \
    X(CreateChickenWorldWindow, VxChickenWorldWindow, ChickenWorldWindow, "root_chicken_world", BASE, REUSE) \
    X(CreateContentsDungeonArcadeRewardWindow, VxDungeonArcadeRewardInfoWindow,                              \
      ContentsArcadeRewardInfoWindow, "root_dungeon_arcade_reward", PUSH, REUSE)                             \
    X(CreateContentsFlashResultWindow, VxContentsFlashResultWindow, ContentsFlashResultWindow,               \
      "root_flash_result", PUSH, REUSE)                                                                      \
    X(CreateContentsFlashWindow, VxContentsFlashWindow, ContentsFlashWindow, "root_flash", BASE, REUSE)      \
    X(CreateContentsResultWindow, VxContentsResultWindow, ContentsResultWindow,                              \
      "root_element_dungeon_result", PUSH, REUSE)                                                            \
    X(CreateCouponWindow, VxCouponWindow, CouponWindow, "root_coupon", PUSH, REUSE)                          \
    X(CreateDiaryWindow, VxDiaryWindow, DiaryWindow, "root_diary", BASE, REUSE)                              \
    X(CreateDungeonPlayWindow, VxDungeonPlayWindow, DungeonPlayWindow, "root_dungeon_play", BASE, REUSE)     \
    X(CreateDungeonTreasureWindow, VxDungeonTreasureWindow, DungeonTreasureWindow, "root_treasure_dungeon",  \
      BASE, REUSE)                                                                                           \
    X(CreateDungeonWindow, VxDungeonWindow, DungeonWindow, "root_dungeon", BASE, REUSE)                      \
    X(CreateElementDungeonInfoWindow, VxElementDungeonInfoWindow, ElementDungeonInfoWindow,                  \
      "root_element_dungeon_info", PUSH, REUSE)                                                              \
    X(CreateElementDungeonWindow, VxElementDungeonWindow, ElementDungeonWindow, "root_element_dungeon",      \
      BASE, REUSE)                                                                                           \
    X(CreateElementInfoWindow, VxElementInfoWindow, ElementInfoWindow, "root_element_info", PUSH, REUSE)     \
    X(CreateEventSeasonWindow, VxEventSeasonRewardInfoWindow, EventSeasonRewardInfoWindow,                   \
      "root_event_season_reward", PUSH, REUSE)                                                               \
    X(CreateEventShopExWindow, VxEventShopExWindow, EventShopExWindow, "root_event_shop_ex", PUSH, REUSE)    \
    X(CreateEventShopWindow, VxEventShopWindow, EventShopWindow, "root_event_shop", PUSH, REUSE)             \
    X(CreateEventStarterWindow, VxEventStarterWindow, EventStarterWindow, "root_event_starter", PUSH, REUSE) \
    X(CreateEventWeekWindow, VxEventWeekWindow, EventWeekWindow, "root_event_week", PUSH, REUSE)             \
    X(CreateEventWindow, VxEventWindow, EventWindow, "root_event", PUSH, REUSE)                              \
    X(CreateFaqWindow, VxFaqWindow, FaqWindow, "root_faq", PUSH, REUSE)                                      \
    X(CreateFlashRankRewardInfoWindow, VxFlashRankRewardInfoWindow, FlashRankRewardInfoWindow,               \
      "root_arena_reward", PUSH, REUSE)                                                                      \
    X(CreateGambleChanceWindow, VxGambleChanceWindow, GambleChanceWindow, "root_gamble_chance", PUSH, REUSE) \
    X(CreateGambleFiftyResultWindow, VxGambleFiftyResultWindow, GambleFiftyResultWindow,                     \
      "root_gamble_fifty_result", PUSH, REUSE)                                                               \
    X(CreateGambleLevelRewardWindow, VxGambleLevelRewardWindow, GambleLevelRewardWindow,                     \
      "root_gamble_level_reward", PUSH, REUSE)                                                               \
    X(CreateGambleResultWindow, VxGambleResultWindow, GambleResultWindow, "root_gamble_result", PUSH, REUSE) \
    X(CreateGambleSimpleResultWindow, VxGambleSimpleResultWindow, GambleSimpleResultWindow,                  \
      "root_gamble_simple_result", PUSH, REUSE)                                                              \
    X(CreateGambleWindow, VxGambleWindow, GambleWindow, "root_gamble", PUSH, REUSE)                          \
    X(CreateGameWindow, VxGameWindow, GameWindow, "root_game", BASE, REUSE)                                  \
    X(CreateGatewayWindow, VxGatewayWindow, GatewayWindow, "root_gateway", BASE, REUSE)                      \
    X(CreateGetItemWindow, VxGetItemWindow, GetItemWindow, "root_get_item_result", PUSH, REUSE)              \
    X(CreateGlobalBuffWindow, VxGlobalBuffWindow, GlobalBuffWindow, "root_hottime", PUSH, REUSE)             \
    X(CreateGuardianBridgeInfoWindow, VxGuardianBridgeInfoWindow, GuardianBridgeInfoWindow,                  \
      "root_guardian_bridge_info", PUSH, REUSE)                                                              \
    X(CreateGuardianBridgePlayWindow, VxGuardianBridgePlayWindow, GuardianBridgePlayWindow,                  \
      "root_guardian_bridge_play", BASE, REUSE)                                                              \
    X(CreateGuardianBridgeRankRewardInfoWindow, VxGuardianBridgeRankRewardInfoWindow,                        \
      GuardianBridgeRankRewardInfoWindow, "root_arena_reward", PUSH, REUSE)                                  \
    X(CreateGuardianBridgeWindow, VxGuardianBridgeWindow, GuardianBridgeWindow, "root_guardian_bridge",      \
      BASE, REUSE)                                                                                           \
    X(CreateHelpArcadeWindow, VxHelpArcadeWindow, HelpArcadeWindow, "root_help", PUSH, REUSE)                \
    X(CreateHelpFlashWindow, VxHelpFlashWindow, HelpFlashWindow, "root_help", PUSH, REUSE)                   \
    X(CreateHelpTowerWindow, VxHelpTowerWindow, HelpTowerWindow, "root_help", PUSH, REUSE)                   \
    X(CreateHelpWindow, VxHelpWindow, HelpWindow, "root_help", PUSH, REUSE)                                  \
    X(CreateHelpWorldBossWindow, VxHelpWorldBossWindow, HelpWorldBossWindow, "root_help", PUSH, REUSE)       \
    X(CreateInventoryWindow, VxInventoryWindow, InventoryWindow, "root_inventory", PUSH, REUSE)              \
    X(CreateItemEnchantWindow, VxItemEnchantWindow, ItemEnchantWindow, "root_item_enchant", PUSH, REUSE)     \
    X(CreateItemInfoWindow, VxItemInfoWindow, ItemInfoWindow, "root_item_info", PUSH, REUSE)                 \
    X(CreateItemSelectWindow, VxItemSelectWindow, ItemSelectWindow, "root_item_select", PUSH, REUSE)         \
    X(CreateItemSimpleInfoWindow, VxItemSimpleInfoWindow, ItemSimpleInfoWindow, "root_item_simple_info",     \
      PUSH, REUSE)                                                                                           \
    X(CreateItemUseWindow, VxItemUseWindow, ItemUseWindow, "root_item_use", PUSH, REUSE)                     \
    X(CreateItembookWindow, VxItembookWindow, ItembookWindow, "root_item_book", PUSH, REUSE)                 \
    X(CreateLanguageSelectWindow, VxLanguageSelectWindow, LanguageSelectWindow, "root_lang_select", PUSH,    \
      REUSE)                                                                                                 \
    X(CreateLoadingWindow, VxLoadingWindow, LoadingWindow, "root_loading", PUSH, NEW)                        \
    X(CreateLobbyWindow, VxLobbyWindow, LobbyWindow, "root_lobby", BASE, NEW)                                \
    X(CreateLuckyBoxWindow, VxLuckyBoxWindow, LuckyBoxWindow, "root_luckybox", PUSH, REUSE)                  \
    X(CreateMailResultWindow, VxMailResultWindow, MailResultWindow, "root_mail_result", PUSH, REUSE)         \
    X(CreateMailWindow, VxMailWindow, MailWindow, "root_mail", PUSH, REUSE)                                  \
    X(CreateMasterWindow, VxMasterWindow, MasterWindow, "root_master_new", BASE, REUSE)                      \
    X(CreateMaterialWindow, VxMaterialWindow, MaterialWindow, "root_material", BASE, REUSE)                  \
    X(CreateMonthPackageWindow, VxMonthPackageWindow, MonthPackageWindow, "root_month_package", PUSH, REUSE) \
    X(CreateMultiBuyEventWindow, VxMultiBuyEventWindow, MultiBuyEventWindow, "root_multi_buy", PUSH, REUSE)  \
    X(CreateMultiBuyWindow, VxMultiBuyWindow, MultiBuyWindow, "root_multi_buy", PUSH, REUSE)                 \
    X(CreateNaviWindow, VxNaviWindow, NaviWindow, "root_navi", BASE, REUSE)                                  \
    X(CreateNotiWindow, VxNotiWindow, NotiWindow, "root_noti", PUSH, REUSE)                                  \
    X(CreateOptionAutoChangeStopWindow, VxOptionAutoChangeStopWindow, OptionAutoChangeStopWindow,            \
      "root_option_auto_stop", BASE, REUSE)                                                                  \
    X(CreateOptionAutoChangeWindow, VxOptionAutoChangeWindow, OptionAutoChangeWindow, "root_option_auto",    \
      PUSH, REUSE)                                                                                           \
    X(CreateOptionChanceInfoWindow, VxOptionChanceInfoWindow, OptionChanceInfoWindow, "root_option_chance",  \
      PUSH, REUSE)                                                                                           \
    X(CreateOrderPopupWindow, VxOrderPopupWindow, OrderPopupWindow, "root_order_popup", NONE, REUSE)         \
    X(CreatePackageWindow, VxPackageWindow, PackageWindow, "root_package", PUSH, REUSE)                      \
    X(CreatePauseWindow, VxPauseWindow, PauseWindow, "root_pause", PUSH, REUSE)                              \
    X(CreatePermissionWindow, VxPermissionWindow, PermissionWindow, "root_permission", PUSH, REUSE)          \
    X(CreatePidLoginWindow, VxPidLoginWindow, PidLoginWindow, "root_pid_login", PUSH, REUSE)                 \
    X(CreatePopupInfoWindow, VxPopupInfoWindow, PopupInfoWindow, "root_popup_info", PUSH, REUSE)             \
    X(CreatePortalWindow, VxPortalWindow, PortalWindow, "root_portal", PUSH, REUSE)                          \
    X(CreatePromotionFxWindow, VxPromotionFxWindow, PromotionFxWindow, "root_promotion_fx", PUSH, REUSE)     \
    X(CreatePvpMentWindow, VxPvpMentWindow, PvpMentWindow, "root_pvp_ment", PUSH, REUSE)                     \
    X(CreatePvpResultWindow, VxPvpResultWindow, PvpResultWindow, "root_pvp_result", BASE, REUSE)             \
    X(CreatePvpWindow, VxPvpWindow, PvpWindow, "root_pvp", BASE, REUSE)                                      \
    X(CreateRankWindow, VxRankWindow, RankWindow, "root_rank", PUSH, REUSE)                                  \
    X(CreateRecommendRegistWindow, VxRecommendRegistWindow, RecommendRegistWindow, "root_recommend_popup",   \
      PUSH, REUSE)                                                                                           \
    X(CreateRecommendRequestWindow, VxRecommendRequestWindow, RecommendRequestWindow,                        \
      "root_recommend_request", PUSH, REUSE)                                                                 \
    X(CreateRecommendWindow, VxRecommendWindow, RecommendWindow, "root_recommend", PUSH, REUSE)              \
    X(CreateResearchResultWindow, VxResearchResultWindow, ResearchResultWindow, "root_research_result",      \
      PUSH, REUSE)                                                                                           \
    X(CreateReviewWindow, VxReviewWindow, ReviewWindow, "root_review", PUSH, REUSE)                          \
    X(CreateRuneWindow, VxRuneWindow, RuneWindow, "root_rune", PUSH, REUSE)                                  \
    X(CreateScenarioWindow, VxScenarioWindow, ScenarioWindow, "root_scenario", BASE, NEW)                    \
    X(CreateServerCheckWindow, VxServerCheckWindow, ServerCheckWindow, "root_server_check", PUSH, REUSE)     \
    X(CreateServerSelectWindow, VxServerSelectWindow, ServerSelectWindow, "root_server_select", PUSH, REUSE) \
    X(CreateSettingWindow, VxSettingWindow, SettingWindow, "root_setting", PUSH, REUSE)                      \
    X(CreateShopWindow, VxShopWindow, ShopWindow, "root_shop", BASE, REUSE)                                  \
    X(CreateSkillBookMixWindow, VxSkillBookMixWindow, SkillBookMixWindow, "root_skill_book_mix", PUSH,       \
      REUSE)                                                                                                 \
    X(CreateSlotExpansionWindow, VxSlotExpansionWindow, SlotExpansionWindow, "root_skill_expansion", PUSH,   \
      REUSE)                                                                                                 \
    X(CreateStageRankRewardResultWindow, VxStageRankRewardResultWindow, StageRankRewardResultWindow,         \
      "root_stage_reward_result", PUSH, REUSE)                                                               \
    X(CreateStageRankRewardWindow, VxStageRankRewardWindow, StageRankRewardWindow, "root_stage_reward",      \
      PUSH, REUSE)                                                                                           \
    X(CreateStaminaUseWindow, VxStaminaUseWindow, StaminaUseWindow, "root_stamina_use", PUSH, REUSE)         \
    X(CreateTitleWindow, VxTitleWindow, TitleWindow, "root_title_new", BASE, NEW)                            \
    X(CreateUpdateNickNameWindow, VxUpdateNickNameWindow, UpdateNickNameWindow, "root_nickname", PUSH,       \
      REUSE)                                                                                                 \
    X(CreateWorldBossRankRewardInfoWindow, VxWorldBossRankRewardInfoWindow, WorldBossRankRewardInfoWindow,   \
      "root_arena_reward", PUSH, REUSE)                                                                      \
    X(CreateWorldBossResultWindow, VxWorldBossResultWindow, WorldBossResultWindow, "root_worldboss_result",  \
      PUSH, REUSE)                                                                                           \
    X(CreateWorldBossWindow, VxWorldBossWindow, WorldBossWindow, "root_worldboss", BASE, REUSE)

// The windows cached without a factory row (the power-saving window has a factory of its own, the
// item window is set by its owner): X(class, property), generated the same way as the kinds.
#define VX_GUI_CACHED_WINDOWS(X) X(VxPowerSavingWindow, PowerSavingWindow) X(VxItemWindow, ItemWindow)
