#pragma once
// VxHostHandlers: the game's handlers of the host server's messages: everything but the session's own
// messages, which the host connection (VxHostNet) handles itself. Each applies a message to the
// player model, the game state, the scenes and the windows. Installed as VxNetLinks::gameHandler
// with the game's component list; every operation not overridden here does nothing.
#include "net/client/host_handler.h"

class VxHostHandlers : public VxHostHandler {
public:
    // ---- account ----
    // SUCCESS: sign out of the replaced platform identity, store the log-in method, text 406, refresh
    // every window. Otherwise: the connect type goes back, then text 411 with the duplicate profile's
    // nickname and level (text 414 and level 0 while no profile is held).
    void OnHS2C_AUTH_CHANGE_COMPLETE(const VxPkt_HS2C_AUTH_CHANGE_COMPLETE& body) override;
    // SUCCESS: the change to guest is queued. FAIL_DUPULICATE: OK/cancel box 412 whose OK queues it.
    void OnHS2C_AUTH_CHANGE_TO_GUEST_CHECK(const VxPkt_HS2C_AUTH_CHANGE_TO_GUEST_CHECK& body) override;
    // The account id into the account record, then the main window's top bar.
    void OnHS2C_ACCOUNT_INFO(const VxPkt_HS2C_ACCOUNT_INFO& body) override;
    // The duplicate hunter's profile, kept by the game state for the account-link boxes.
    void OnHS2C_ACCOUNT_VENDORID_UPDATE_DUPULICATE_HUNTER(
        const VxPkt_HS2C_ACCOUNT_VENDORID_UPDATE_DUPULICATE_HUNTER& body) override;

    // ---- log-in and character ----
    // SUCCESS with a hunter held: SELECT. NEED_CREATE_CHARACTER: CREATE. NEED_REPAIR_CHARACTER: the
    // repair request. Anything else: nothing.
    void OnHS2C_HUNTER_LOGIN(const VxPkt_HS2C_HUNTER_LOGIN& body) override;
    // SUCCESS: SCENARIO; a taken nickname box 343, too many hunters box 344.
    void OnHS2C_HUNTER_CREATE(const VxPkt_HS2C_HUNTER_CREATE& body) override;
    // The selected hunter id into the account record, then STANDBY.
    void OnHS2C_HUNTER_SELECT(const VxPkt_HS2C_HUNTER_SELECT& body) override;
    // SUCCESS: SELECT.
    void OnHS2C_HUNTER_REPAIR(const VxPkt_HS2C_HUNTER_REPAIR& body) override;
    // SUCCESS: every open window refreshes.
    void OnHS2C_HUNTER_SELECT_LANGUAGE(const VxPkt_HS2C_HUNTER_SELECT_LANGUAGE& body) override;

    // ---- hunter information and growth (the model part; window refreshes join with the windows) ----
    void OnHS2C_HUNTER_INFOS(const VxPkt_HS2C_HUNTER_INFOS& body) override;
    void OnHS2C_HUNTER_INFO(const VxPkt_HS2C_HUNTER_INFO& body) override;
    // The current character's level and promotion step; a rise in the main scene plays the level-up
    // sound and shows its banner.
    void OnHS2C_HUNTER_SIMPLE_INFO(const VxPkt_HS2C_HUNTER_SIMPLE_INFO& body) override;
    // Selected hunter id, VIP level and CP of the account.
    void OnHS2C_HUNTER_SHARE_INFO(const VxPkt_HS2C_HUNTER_SHARE_INFO& body) override;
    // The current character's passive-level table, replaced; the own hunter's stats follow.
    void OnHS2C_HUNTER_PASSIVE_LEVEL(const VxPkt_HS2C_HUNTER_PASSIVE_LEVEL& body) override;
    void OnHS2C_HUNTER_RECORD_INFOS(const VxPkt_HS2C_HUNTER_RECORD_INFOS& body) override;
    // The tutorial quest and its progress.
    void OnHS2C_HUNTER_TUTORIAL_INFO(const VxPkt_HS2C_HUNTER_TUTORIAL_INFO& body) override;
    // SUCCESS: the main window refreshes once per gained item.
    void OnHS2C_HUNTER_TUTORIAL_REWARD(const VxPkt_HS2C_HUNTER_TUTORIAL_REWARD& body) override;
    // SUCCESS: box 345 and the new nickname; boxes 343, 209 and 346 for the failures.
    void OnHS2C_HUNTER_NICK_NAME_UPDATE(const VxPkt_HS2C_HUNTER_NICK_NAME_UPDATE& body) override;
    // SUCCESS: the comment window closes, the comment is stored, the arena window refreshes and the
    // arena is knocked again; FAIL_COST: box 32.
    void OnHS2C_HUNTER_SKILL_NAME_UPDATE(const VxPkt_HS2C_HUNTER_SKILL_NAME_UPDATE& body) override;
    // The main window refreshes whatever the result; boxes 32, 347 and 348 for the failures. A failure
    // first sets its passive back to the answer's level (both copies) and rebuilds the hunter's stats.
    void OnHS2C_HUNTER_PASSIVE_LEVEL_UPDATE(const VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE& body) override;
    // SUCCESS: the main window refreshes and the got-items window shows what came back; boxes 32 and
    // 349 for the failures.
    void OnHS2C_HUNTER_PASSIVE_LEVEL_RESET(const VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_RESET& body) override;
    // SUCCESS: the main window's goods; anything else nothing.
    void OnHS2C_HUNTER_MASTERY_LEVEL_UPDATE(const VxPkt_HS2C_HUNTER_MASTERY_LEVEL_UPDATE& body) override;

    // ---- items (item_handlers.cpp) ----
    // Pushes: owned items, runes and currencies created or updated in place by unique id; removed
    // items; gold gains shown on the main window (the drop list emptied first); use gains queued in
    // the order popup. A push while no character is current is dropped.
    void OnHS2C_ITEM_INFOS(const VxPkt_HS2C_ITEM_INFOS& body) override;
    void OnHS2C_ITEM_INFOS_RUNE(const VxPkt_HS2C_ITEM_INFOS_RUNE& body) override;
    void OnHS2C_ITEM_VIRTUAL_CURRENCY_INFOS(const VxPkt_HS2C_ITEM_VIRTUAL_CURRENCY_INFOS& body) override;
    void OnHS2C_ITEM_VIRTUAL_CURRENCY_GET_INFOS(
        const VxPkt_HS2C_ITEM_VIRTUAL_CURRENCY_GET_INFOS& body) override;
    void OnHS2C_ITEM_USE_VIRTUAL_CURRENCY_GET_INFOS(
        const VxPkt_HS2C_ITEM_USE_VIRTUAL_CURRENCY_GET_INFOS& body) override;
    void OnHS2C_ITEM_REMOVE_INFOS(const VxPkt_HS2C_ITEM_REMOVE_INFOS& body) override;
    // SUCCESS: diamonds, gold and consumables (not skill books) to the order popup; with none of
    // those, the got-items window for the used item; every gain announced as a jackpot when it is
    // one; the item use window closed once less than one is left, else refreshed.
    void OnHS2C_ITEM_USE(const VxPkt_HS2C_ITEM_USE& body) override;
    void OnHS2C_ITEM_USE_SELECT(const VxPkt_HS2C_ITEM_USE_SELECT& body) override;
    void OnHS2C_ITEM_MOUNT(const VxPkt_HS2C_ITEM_MOUNT& body) override;
    void OnHS2C_ITEM_MOUNT_SKILL(const VxPkt_HS2C_ITEM_MOUNT_SKILL& body) override;
    void OnHS2C_ITEM_UNMOUNT(const VxPkt_HS2C_ITEM_UNMOUNT& body) override;
    void OnHS2C_ITEM_COMBINATION(const VxPkt_HS2C_ITEM_COMBINATION& body) override;
    void OnHS2C_ITEM_COMBINATION_MULTI(const VxPkt_HS2C_ITEM_COMBINATION_MULTI& body) override;
    void OnHS2C_ITEM_COMBINATION_RESEARCH(const VxPkt_HS2C_ITEM_COMBINATION_RESEARCH& body) override;
    void OnHS2C_ITEM_TRANCEND(const VxPkt_HS2C_ITEM_TRANCEND& body) override;
    void OnHS2C_ITEM_TRANSCEND_HOLY(const VxPkt_HS2C_ITEM_TRANSCEND_HOLY& body) override;
    // SUCCESS forgets the growth the enchant page kept; FAIL_ENCHANT, FAIL_COST and FAIL_MAX_ENCHANT
    // put it back and rebuild the stats (boxes 209 and 355 for the last two).
    void OnHS2C_ITEM_ENCHANT(const VxPkt_HS2C_ITEM_ENCHANT& body) override;
    void OnHS2C_ITEM_DECOMPOSITION(const VxPkt_HS2C_ITEM_DECOMPOSITION& body) override;
    void OnHS2C_ITEM_IDENTIFY(const VxPkt_HS2C_ITEM_IDENTIFY& body) override;
    void OnHS2C_ITEM_DISCOVERY_REWARD(const VxPkt_HS2C_ITEM_DISCOVERY_REWARD& body) override;
    // SUCCESS: the automatic option change takes its next step.
    void OnHS2C_ITEM_OPTION_ALLOC(const VxPkt_HS2C_ITEM_OPTION_ALLOC& body) override;
    void OnHS2C_ITEM_OPTION_LOCK(const VxPkt_HS2C_ITEM_OPTION_LOCK& body) override;

    // ---- the dungeon flow (dungeon_handlers.cpp) ----
    // SUCCESS: STAGE sends the enter request for the current stage; SUPPLY_DEPOT queues its enter
    // directly; a content opens its window or refreshes the open one. Failures: boxes 330, 332, 334.
    void OnHS2C_DUNGEON_KNOCK(const VxPkt_HS2C_DUNGEON_KNOCK& body) override;
    // SUCCESS: the kind becomes current, the hunted-monster queue and battle logs empty; STAGE marks
    // the stage entered and runs it (NEXT in the main scene, else the main scene); a content commits
    // its monsters, stops the stage routines, keeps its id and changes to its scene. A refusal shows
    // its box and leaves everything else, except that a stage waiting in a transition starts again.
    void OnHS2C_DUNGEON_ENTER(const VxPkt_HS2C_DUNGEON_ENTER& body) override;
    // SUCCESS: the mode of the answer's kind starts its battle, current or not. A refused answer puts a
    // stage waiting in READY into READY again, so its request goes out again.
    void OnHS2C_DUNGEON_READY(const VxPkt_HS2C_DUNGEON_READY& body) override;
    // SUCCESS: rewards kept, then by kind the stage's next transition or the content's result.
    // DUPULICATE_PROCESS keeps everything; a stage waiting for this answer starts again.
    void OnHS2C_DUNGEON_LEAVE(const VxPkt_HS2C_DUNGEON_LEAVE& body) override;
    // SUCCESS: the gains into the quick-clear record; an element or treasure clear opens the result
    // window as a quick clear with its gains and refreshes that content's lobby. Failures: a box for
    // the cost and a full bag, nothing for the level condition.
    void OnHS2C_DUNGEON_QUICK_CLEAR(const VxPkt_HS2C_DUNGEON_QUICK_CLEAR& body) override;
    // ALREADY_OPEN: box 337. SUCCESS: the open lobby window refreshes. Anything else nothing.
    void OnHS2C_DUNGEON_OPEN(const VxPkt_HS2C_DUNGEON_OPEN& body) override;
    // SUCCESS: a pause opens the pause window with the mode manager's dungeon kind; a resume closes it
    // and refreshes the main window's skill slots; both hand the play time to the main window.
    void OnHS2C_DUNGEON_PAUSE_PLAY(const VxPkt_HS2C_DUNGEON_PAUSE_PLAY& body) override;

    // ---- dungeon information pushes (dungeon_handlers.cpp) ----
    void OnHS2C_DUNGEON_STAGE_INFO(const VxPkt_HS2C_DUNGEON_STAGE_INFO& body) override;
    void OnHS2C_DUNGEON_SUPPLY_DEPOT_REWARD_TIME(
        const VxPkt_HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_TIME& body) override;
    void OnHS2C_DUNGEON_SUPPLY_DEPOT_REWARD_ITEMS(
        const VxPkt_HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_ITEMS& body) override;
    void OnHS2C_DUNGEON_SUPPLY_DEPOT_REWARD_ITEMS_VIRTUAL_CURRENCY(
        const VxPkt_HS2C_DUNGEON_SUPPLY_DEPOT_REWARD_ITEMS_VIRTUAL_CURRENCY& body) override;
    void OnHS2C_DUNGEON_ARCADE_INFOS(const VxPkt_HS2C_DUNGEON_ARCADE_INFOS& body) override;
    void OnHS2C_DUNGEON_ELEMENT_INFOS(const VxPkt_HS2C_DUNGEON_ELEMENT_INFOS& body) override;
    void OnHS2C_DUNGEON_ELEMENT_OPEN_INFOS(const VxPkt_HS2C_DUNGEON_ELEMENT_OPEN_INFOS& body) override;
    void OnHS2C_DUNGEON_TREASURE_INFOS(const VxPkt_HS2C_DUNGEON_TREASURE_INFOS& body) override;
    // The world boss mode's attack list becomes the pushed list.
    void OnHS2C_DUNGEON_WORLD_BOSS_ATTACK_INFOS(
        const VxPkt_HS2C_DUNGEON_WORLD_BOSS_ATTACK_INFOS& body) override;
    void OnHS2C_DUNGEON_WORLD_BOSS_PERSONAL_INFOS(
        const VxPkt_HS2C_DUNGEON_WORLD_BOSS_PERSONAL_INFOS& body) override;
    void OnHS2C_DUNGEON_WORLD_BOSS_SEASON_INFOS(
        const VxPkt_HS2C_DUNGEON_WORLD_BOSS_SEASON_INFOS& body) override;
    void OnHS2C_DUNGEON_GUARDIAN_BRIDGE_INFO(const VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_INFO& body) override;
    void OnHS2C_DUNGEON_STAGE_SEASON_INFOS(const VxPkt_HS2C_DUNGEON_STAGE_SEASON_INFOS& body) override;

    // ---- the server's monster records of a run (the mode manager's queues) ----
    // The drop list, then the incoming dungeon records, are emptied.
    void OnHS2C_DUNGEON_MONSTER_INFOS_CLEAR(const VxPkt_HS2C_DUNGEON_MONSTER_INFOS_CLEAR& body) override;
    // Each record is appended to the incoming dungeon records, in list order.
    void OnHS2C_DUNGEON_MONSTER_INFOS(const VxPkt_HS2C_DUNGEON_MONSTER_INFOS& body) override;
    // The drop list, then the stage queue, are emptied.
    void OnHS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR(
        const VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR& body) override;
    // Each record is appended to the stage queue, in list order.
    void OnHS2C_DUNGEON_MONSTER_STAGE_INFOS(const VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS& body) override;

    // ---- the guarded-bridge manager's records ----
    // The season record is kept and its countdown set to its minutes x 60 seconds.
    void OnHS2C_DUNGEON_GUARDIAN_BRIDGE_SEASON_INFOS(
        const VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_SEASON_INFOS& body) override;
    // The offered opponents are kept as received.
    void OnHS2C_DUNGEON_GUARDIAN_BRIDGE_INFOS_MATCHING(
        const VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_INFOS_MATCHING& body) override;
    // The season reward is kept.
    void OnHS2C_DUNGEON_GUARDIAN_BRIDGE_REWARD_INFOS(
        const VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_REWARD_INFOS& body) override;

    // Chat, notice and buff pushes (community_handlers.cpp).
    // Each blocked user into the chat state's block table.
    void OnHS2C_COMMUNITY_BLOCK_INFOS(const VxPkt_HS2C_COMMUNITY_BLOCK_INFOS& body) override;
    // The chat list becomes empty.
    void OnHS2C_COMMUNITY_CHAT_MSG_LOG_CLEAR(const VxPkt_HS2C_COMMUNITY_CHAT_MSG_LOG_CLEAR& body) override;
    // Each logged line, in log order, through the block filter, with the channel's kind as its code.
    void OnHS2C_COMMUNITY_CHAT_MSG_LOG(const VxPkt_HS2C_COMMUNITY_CHAT_MSG_LOG& body) override;
    // The channel's user count, then the line; an operator line (first key id 0) also goes to the order
    // popup, blocked or not.
    void OnHS2C_COMMUNITY_CHAT_MSG(const VxPkt_HS2C_COMMUNITY_CHAT_MSG& body) override;
    // The user count, then the item line; never an operator popup.
    void OnHS2C_COMMUNITY_CHAT_MSG_ITEM(const VxPkt_HS2C_COMMUNITY_CHAT_MSG_ITEM& body) override;
    // Each notice into the game state (merged by id) with its unread mark.
    void OnHS2C_NOTICE(const VxPkt_HS2C_NOTICE& body) override;
    // The short notices replaced whole.
    void OnHS2C_NOTICE_SIMPLE(const VxPkt_HS2C_NOTICE_SIMPLE& body) override;
    // The buffs of the push's scope stored (a hunter buff in the character and the game state), then
    // the stats, the main window and its buffs, and the open buff shop.
    void OnHS2C_BUFF_INFOS(const VxPkt_HS2C_BUFF_INFOS& body) override;
    // The ended buff removed from its scope's lists, then the stats and the main window.
    void OnHS2C_BUFF_END(const VxPkt_HS2C_BUFF_END& body) override;
    // Entered (result 0): the channel and its user count, then a line naming the channel.
    void OnHS2C_COMMUNITY_ENTER(const VxPkt_HS2C_COMMUNITY_ENTER& body) override;
    // SUCCESS: the channel and a line naming it (global for the all-languages channel); FULL_COMMUNITY:
    // line 322; anything else nothing.
    void OnHS2C_COMMUNITY_SELECT(const VxPkt_HS2C_COMMUNITY_SELECT& body) override;
    // SUCCESS: the sender window closes and message 323 names the blocked user; 92 and 93 for the
    // failures.
    void OnHS2C_COMMUNITY_BLOCK_INSERT(const VxPkt_HS2C_COMMUNITY_BLOCK_INSERT& body) override;
    // SUCCESS: the user leaves the block table; NOT_FOUND: message 325 and line 322.
    void OnHS2C_COMMUNITY_BLOCK_REMOVE(const VxPkt_HS2C_COMMUNITY_BLOCK_REMOVE& body) override;

    // ---- achievements, season passes and events (event_handlers.cpp) ----
    // Each record into the achievement manager (merged by kind); the open achievement window refreshed.
    void OnHS2C_ACHIEVEMENT_INFOS(const VxPkt_HS2C_ACHIEVEMENT_INFOS& body) override;
    void OnHS2C_ACHIEVEMENT_EVENT_INFOS(const VxPkt_HS2C_ACHIEVEMENT_EVENT_INFOS& body) override;
    void OnHS2C_ACHIEVEMENT_EVENT_END(const VxPkt_HS2C_ACHIEVEMENT_EVENT_END& body) override;
    // Each pass into the current character; the open season-pass window refreshed.
    void OnHS2C_BATTLE_PASS_INFOS(const VxPkt_HS2C_BATTLE_PASS_INFOS& body) override;
    // The event records into the current character (the daily-active ones into the account), replaced
    // or added entry by entry; the ends remove the entry of their id.
    void OnHS2C_EVENT_INFOS(const VxPkt_HS2C_EVENT_INFOS& body) override;
    void OnHS2C_EVENT_PRESENT_INFOS(const VxPkt_HS2C_EVENT_PRESENT_INFOS& body) override;
    void OnHS2C_EVENT_SPECIAL_INFOS(const VxPkt_HS2C_EVENT_SPECIAL_INFOS& body) override;
    void OnHS2C_EVENT_SPECIAL_REPEAT_INFOS(const VxPkt_HS2C_EVENT_SPECIAL_REPEAT_INFOS& body) override;
    void OnHS2C_EVENT_DAY_OF_THE_WEEK_INFOS(const VxPkt_HS2C_EVENT_DAY_OF_THE_WEEK_INFOS& body) override;
    void OnHS2C_EVENT_DAILY_ACTIVE_INFOS(const VxPkt_HS2C_EVENT_DAILY_ACTIVE_INFOS& body) override;
    void OnHS2C_EVENT_SEASON_REWARD_INFOS(const VxPkt_HS2C_EVENT_SEASON_REWARD_INFOS& body) override;
    void OnHS2C_EVENT_RECV_INFOS(const VxPkt_HS2C_EVENT_RECV_INFOS& body) override;
    void OnHS2C_EVENT_DAY_OF_THE_WEEK_RECV_INFOS(
        const VxPkt_HS2C_EVENT_DAY_OF_THE_WEEK_RECV_INFOS& body) override;
    void OnHS2C_EVENT_END(const VxPkt_HS2C_EVENT_END& body) override;
    void OnHS2C_EVENT_DAY_OF_THE_WEEK_END(const VxPkt_HS2C_EVENT_DAY_OF_THE_WEEK_END& body) override;
    void OnHS2C_EVENT_SPECIAL_END(const VxPkt_HS2C_EVENT_SPECIAL_END& body) override;
    // SUCCESS: the rewards shown, the windows refreshed, a running collect-all chain continued;
    // FAIL_BAN: the achievement window refreshed.
    void OnHS2C_ACHIEVEMENT_REWARD(const VxPkt_HS2C_ACHIEVEMENT_REWARD& body) override;
    // SUCCESS: the banned categories replaced, then the achievement window opened or refreshed.
    void OnHS2C_ACHIEVEMENT_KNOCK(const VxPkt_HS2C_ACHIEVEMENT_KNOCK& body) override;
    // SUCCESS: the rewards (a mission pass's in the mail result window), then the chain continued;
    // FAIL_FIRST_DEFAULT: box 320. Always the goods and the season-pass window.
    void OnHS2C_BATTLE_PASS_REWARD(const VxPkt_HS2C_BATTLE_PASS_REWARD& body) override;
    // SUCCESS: the event windows, the rewards one by one with the skill slots; FAIL_END_TIME: box 340.
    // Always the advertisement reward window closed and the main window refreshed.
    void OnHS2C_EVENT_REWARD(const VxPkt_HS2C_EVENT_REWARD& body) override;

    // ---- presets (preset_handlers.cpp) ----
    // Each record into the current character's equipment (or skill) presets, in order: found by its
    // preset index or appended, its entries rebuilt from the record's slots. Dropped while no
    // character is current; no window refreshes.
    void OnHS2C_PRESET_INFOS(const VxPkt_HS2C_PRESET_INFOS& body) override;
    void OnHS2C_PRESET_SKILL_INFOS(const VxPkt_HS2C_PRESET_SKILL_INFOS& body) override;

    // ---- the shop (shop_handlers.cpp) ----
    // Pushes: the on-sale list replaced in the shop manager; advertisement purchase records of one
    // shop type merged by product (the main window refreshes); the rotation records replaced; the
    // event shop records merged into the current character (the event shop windows refresh); the
    // first-purchase bonus records merged (the shop window refreshes).
    void OnHS2C_SHOP_SELLING_ITEM_INFOS(const VxPkt_HS2C_SHOP_SELLING_ITEM_INFOS& body) override;
    void OnHS2C_SHOP_RECORD_INFOS(const VxPkt_HS2C_SHOP_RECORD_INFOS& body) override;
    void OnHS2C_SHOP_RECORD_ROTATION_INFOS(const VxPkt_HS2C_SHOP_RECORD_ROTATION_INFOS& body) override;
    void OnHS2C_SHOP_RECORD_EVENT_INFOS(const VxPkt_HS2C_SHOP_RECORD_EVENT_INFOS& body) override;
    void OnHS2C_SHOP_RECORD_BONUS_MONTH_INFOS(const VxPkt_HS2C_SHOP_RECORD_BONUS_MONTH_INFOS& body) override;
    // SUCCESS for GEM, PACKAGE, CONSUMABLE, ROTATION, MILEAGE or DEV: the main window's shop tab opens,
    // or, when it is shown, switches to the page.
    void OnHS2C_SHOP_ENTER(const VxPkt_HS2C_SHOP_ENTER& body) override;
    // SUCCESS: what was bought by its delivery kind (mail message, item popups, buff message), the
    // payment sound, the main window and the monthly package window refresh. Boxes for the failures.
    void OnHS2C_SHOP_BUY(const VxPkt_HS2C_SHOP_BUY& body) override;
    // SUCCESS: a rewarded advertisement whose reward buys one (at once before the advertisement
    // tutorial); AD_SKIP buys at once (a GEM product all of the day's remaining purchases).
    void OnHS2C_SHOP_REQUEST_AD(const VxPkt_HS2C_SHOP_REQUEST_AD& body) override;
    // The main window and its goods refresh; SUCCESS adds the payment sound and message 339.
    void OnHS2C_SHOP_BUY_AD_ALL(const VxPkt_HS2C_SHOP_BUY_AD_ALL& body) override;
    // Each mail into the mail manager, a held id dropped.
    void OnHS2C_MAIL_INFOS(const VxPkt_HS2C_MAIL_INFOS& body) override;
    // Success: the result window gets the attachments of every held mail read (unknown ids skipped),
    // the mails leave the manager, the mailbox and the main window are refreshed and the bell plays.
    // Any other result: box 357.
    void OnHS2C_MAIL_READ(const VxPkt_HS2C_MAIL_READ& body) override;
    // SUCCESS: the goods, then the rewards in the order popup; boxes 329, 5 and 327 for the failures.
    void OnHS2C_CUPON_REWARD(const VxPkt_HS2C_CUPON_REWARD& body) override;
    // Closes the slot expansion window whatever the result; SUCCESS refreshes the skill strips and
    // the goods, the failures show 32, 358 and 359.
    void OnHS2C_PRESET_EXPANSION_SLOT(const VxPkt_HS2C_PRESET_EXPANSION_SLOT& body) override;
    // SUCCESS for a skill preset the character holds: the hunter's skills and the strips follow it,
    // with the equip sound. Anything else changes nothing.
    void OnHS2C_PRESET_SELECT(const VxPkt_HS2C_PRESET_SELECT& body) override;
    // ---- packages (package_handlers.cpp) ----
    // Daily presents into the current character (a record whose last value is 0 removes the held
    // one), then the monthly package window; dropped without a character.
    void OnHS2C_PACKAGE_DAILY_PRESENT_INFOS(const VxPkt_HS2C_PACKAGE_DAILY_PRESENT_INFOS& body) override;
    // Achievement package records into the current character; dropped without one.
    void OnHS2C_PACKAGE_ACHIEVEMENT_INFOS(const VxPkt_HS2C_PACKAGE_ACHIEVEMENT_INFOS& body) override;
    // The account's owned packages, then the main window's skill strips.
    void OnHS2C_PACKAGE_UNIQUE_INFOS(const VxPkt_HS2C_PACKAGE_UNIQUE_INFOS& body) override;
    // The season-pass packages replaced whole, then the season-pass window.
    void OnHS2C_PACKAGE_BATTLE_PASS_INFOS(const VxPkt_HS2C_PACKAGE_BATTLE_PASS_INFOS& body) override;
    // SUCCESS: the starter window, the top bar, each gain to the order popup, the monthly mark;
    // FAIL_DUPULICATE_RECV_TODAY: box 360.
    void OnHS2C_PACKAGE_REWARD(const VxPkt_HS2C_PACKAGE_REWARD& body) override;
    // Competitions and referrals (rank_handlers.cpp): season records into their managers, rankings
    // into the game state and the page of the window that asked, referral state and its windows.
    void OnHS2C_DUNGEON_WORLD_BOSS_REWARD_INFOS(
        const VxPkt_HS2C_DUNGEON_WORLD_BOSS_REWARD_INFOS& body) override;
    void OnHS2C_DUNGEON_FLASH_VICTORY_INFO(const VxPkt_HS2C_DUNGEON_FLASH_VICTORY_INFO& body) override;
    void OnHS2C_DUNGEON_FLASH_REWARD_INFO(const VxPkt_HS2C_DUNGEON_FLASH_REWARD_INFO& body) override;
    void OnHS2C_DUNGEON_ARENA_MY_INFO(const VxPkt_HS2C_DUNGEON_ARENA_MY_INFO& body) override;
    void OnHS2C_DUNGEON_ARENA_MATCHING_INFOS(const VxPkt_HS2C_DUNGEON_ARENA_MATCHING_INFOS& body) override;
    void OnHS2C_DUNGEON_ARENA_REWARD_INFOS(const VxPkt_HS2C_DUNGEON_ARENA_REWARD_INFOS& body) override;
    void OnHS2C_DUNGEON_ARENA_RESULT_INFOS(const VxPkt_HS2C_DUNGEON_ARENA_RESULT_INFOS& body) override;
    void OnHS2C_DUNGEON_ARENA_SELECT_HUNTER(const VxPkt_HS2C_DUNGEON_ARENA_SELECT_HUNTER& body) override;
    void OnHS2C_RANKING_MY(const VxPkt_HS2C_RANKING_MY& body) override;
    void OnHS2C_RANKING_LIST(const VxPkt_HS2C_RANKING_LIST& body) override;
    void OnHS2C_RANKING_CHANGE_INFO(const VxPkt_HS2C_RANKING_CHANGE_INFO& body) override;
    void OnHS2C_RANK_GET(const VxPkt_HS2C_RANK_GET& body) override;
    void OnHS2C_RECOMMAND_INFOS(const VxPkt_HS2C_RECOMMAND_INFOS& body) override;
    void OnHS2C_RECOMMAND_MASTER_INFO(const VxPkt_HS2C_RECOMMAND_MASTER_INFO& body) override;
    void OnHS2C_RECOMMAND_MASTER_SLOT_INFO(const VxPkt_HS2C_RECOMMAND_MASTER_SLOT_INFO& body) override;
    void OnHS2C_RECOMMAND_QUEST_INFOS(const VxPkt_HS2C_RECOMMAND_QUEST_INFOS& body) override;
    void OnHS2C_RECOMMAND_SLAVE_INSERT(const VxPkt_HS2C_RECOMMAND_SLAVE_INSERT& body) override;
    void OnHS2C_RECOMMAND_SLAVE_CANCEL(const VxPkt_HS2C_RECOMMAND_SLAVE_CANCEL& body) override;
    void OnHS2C_RECOMMAND_SLAVE_REWARD(const VxPkt_HS2C_RECOMMAND_SLAVE_REWARD& body) override;
    void OnHS2C_RECOMMAND_SLAVE_RESET(const VxPkt_HS2C_RECOMMAND_SLAVE_RESET& body) override;
    void OnHS2C_RECOMMAND_MASTER_ACCEPT(const VxPkt_HS2C_RECOMMAND_MASTER_ACCEPT& body) override;
    void OnHS2C_RECOMMAND_MASTER_REJECT(const VxPkt_HS2C_RECOMMAND_MASTER_REJECT& body) override;
    void OnHS2C_RECOMMAND_MASTER_REWARD(const VxPkt_HS2C_RECOMMAND_MASTER_REWARD& body) override;
    void OnHS2C_RECOMMAND_MASTER_DELETE(const VxPkt_HS2C_RECOMMAND_MASTER_DELETE& body) override;
    void OnHS2C_RECOMMAND_MASTER_SLAVE_LIST(const VxPkt_HS2C_RECOMMAND_MASTER_SLAVE_LIST& body) override;
    // Season reward claims: the stage reward result, or the content's window refreshed and the items shown.
    void OnHS2C_DUNGEON_REWARD(const VxPkt_HS2C_DUNGEON_REWARD& body) override;
    // The duel record arrived: the duel window shows its record page.
    void OnHS2C_DUNGEON_ARENA_RESULT_GET(const VxPkt_HS2C_DUNGEON_ARENA_RESULT_GET& body) override;
    // The stage rank reward record kept; the rank reward marks and an open ranking window follow it.
    void OnHS2C_DUNGEON_STAGE_REWARD_INFOS(const VxPkt_HS2C_DUNGEON_STAGE_REWARD_INFOS& body) override;
    // A duel's end: its figures and items into the duel manager, then the duel result window.
    void OnHS2C_DUNGEON_ARENA_VICTORY_INFO(const VxPkt_HS2C_DUNGEON_ARENA_VICTORY_INFO& body) override;
    // A flash run's end (its leave answer): the gained items into the flash manager, then the flash
    // result window (rank_handlers.cpp).
    static void ShowFlashResult(const std::vector<VxGainedItemInfo>& items);
    // ---- ability awakening (awakening_handlers.cpp) ----
    // The entries (by unique index) and the level records (by group) of the current character.
    void OnHS2C_ABILITY_AWAKENING_INFOS(const VxPkt_HS2C_ABILITY_AWAKENING_INFOS& body) override;
    void OnHS2C_ABILITY_AWAKENING_LEVEL_INFOS(const VxPkt_HS2C_ABILITY_AWAKENING_LEVEL_INFOS& body) override;
    // Result 0: the group opened, then the open awakening window redrawn; anything else nothing.
    void OnHS2C_ABILITY_AWAKENING_OPEN(const VxPkt_HS2C_ABILITY_AWAKENING_OPEN& body) override;
    // Result 0: the attempt sound (heard through the window's mute), the stats, the open window.
    void OnHS2C_ABILITY_AWAKENING_EXCUTE(const VxPkt_HS2C_ABILITY_AWAKENING_EXCUTE& body) override;
    // Result 0: the stats, the open window and the main window's goods.
    void OnHS2C_ABILITY_AWAKENING_RESET(const VxPkt_HS2C_ABILITY_AWAKENING_RESET& body) override;
    // The draws (gamble_handlers.cpp). A draw answer empties the draw result list; SUCCESS recomputes
    // the stats and, in the main scene and for any kind but the holy slots' diamond draws, shuffles the
    // single draws into the list and shows them in the draw result window; box 32 or 341 for the
    // refusals. A draw expands to at most 1,000 single items. Every answer shows the shop's draw
    // buttons again.
    void OnHS2C_GAMBLE_ITEM(const VxPkt_HS2C_GAMBLE_ITEM& body) override;
    // SUCCESS: the rewards go to the order popup, the main window is refreshed; FAIL_COST: box 342.
    void OnHS2C_GAMBLE_REWARD(const VxPkt_HS2C_GAMBLE_REWARD& body) override;
    // Each record into the game state's advertisement draw records.
    void OnHS2C_GAMBLE_RECORD_AD_INFOS(const VxPkt_HS2C_GAMBLE_RECORD_AD_INFOS& body) override;
};
