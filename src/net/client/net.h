#pragma once
// VxNet: the one object through which the game talks to its three servers. It owns the agent, front
// and host connections, binds their connect and disconnect callbacks, steps them once a frame, and
// holds what the log-in learns (server list, selected host, account id, one-time key, guest flag,
// live-server flag). A generated singleton component. Main thread only.
//
// REQ_ operations queue a transaction (host_transactions.h, login and account-link transactions);
// SND_ operations and REQ_EXCUTE_COMMAND send their packet directly, without a transaction.
//
// Decisions:
// - A lost agent or front socket moves that state machine to CLOSED unless it is DISABLE or KICKED
//   (their OnNetClosed then reconnects), as the host's does; a lost socket no longer leaves the
//   log-in waiting for ever.
// - Init also loads the cipher key table from the configuration, before any connection is made.
// - The agent port of a target is a setting as well as its host; a target without a configured port
//   uses the protocol's port (8197 for QA, 8097 for every other target).
// - Direct sends flagged for encryption are dropped while the host session has no send cipher (the
//   transport refuses them), so a chat line never leaves in the clear.
// - A chat text is cut so that its frame fits (kMaxChatUnits UTF-16 code units), and a mail read
//   sends at most kMaxMailIds ids, so neither request can be one whose frame cannot be built.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "wire/messages/awakening_group.h"
#include "wire/messages/battle_result.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/option_change_kind.h"
#include "wire/messages/preset_kind.h"
#include "wire/messages/rank_type.h"
#include "wire/messages/records.h"

// The table and setting enumerations the requests take (defined with their tables and the settings).
enum class VxAchievementKind : int;
enum class VxItemKind : int;
enum class VxItemSubKind : int;
enum class VxLanguageType : int;
enum class VxShopCategory : int;

class VxAgentNet;
class VxItemInfo;
class VxFrontNet;
class VxHostHandler;
class VxHostNet;

// What the facade asks of the layers above it; the game's component list installs it, and an unset
// link does nothing.
struct VxNetLinks {
    // The main window's automatic boss call is turned off.
    std::function<void()> turnOffAutoBoss;
    // The handler of the host's game messages (every message but the session's own); null drops them
    // with an error naming the message.
    VxHostHandler* gameHandler = nullptr;
    // The draw buttons of the shop page and of the draw result window are hidden (a draw is under way).
    std::function<void()> hideGambleButtons;
};

class VxNet : public VxMonoSingletonGeneratable<VxNet> {
    ENGINE_COMPONENT(VxNet, engine::MonoBehaviour)

public:
    static constexpr std::uint16_t kAgentPort = 8097;
    static constexpr std::uint16_t kQaAgentPort = 8197;

    VxNet();
    ~VxNet() override;

    static VxNetLinks& Links() {
        static VxNetLinks links;
        return links;
    }

    // Binds the six callbacks; returns true.
    bool Init();
    // Once a frame: the boast cool-down, then the front, host and agent updates, in that order (the
    // updates only while the connections are not stepped between frames).
    void Tick();
    // The connections' part of Tick alone: what arrived is drained and each state machine steps.
    void StepConnections();
    // A --fast run's step before each frame, in place of Tick's: everything that arrived lands
    // between two frames, and while an answer is awaited the run waits for it there, so the frame
    // an answer lands before does not depend on when it arrived in real time.
    void StepConnectionsBetweenFrames() {
        m_steppedBetweenFrames = true;
        StepConnections();
    }
    // The earliest time (unscaled seconds) by which a connection awaits the server's side of a
    // connect, a handshake or the current transaction; none when no connection awaits anything.
    std::optional<double> AwaitedDeadline() const;

    // Target SERVICE, its agent endpoint and the client version code into the agent; agent TRY_CONNECT.
    void ConnectAgentServer();
    // Front TRY_CONNECT (its endpoint came with the agent's redirect).
    void ConnectFrontServer();

    void OnConnectedAgent();
    void OnConnectedFront();
    void OnConnectedHost();
    void OnDisconnectedAgent();
    void OnDisconnectedFront();
    void OnDisconnectedHost();

    void DisconnectAgent();
    void DisconnectFront();
    // Closes the host's client without a state change.
    void DisconnectHost();

    bool IsRealServer() const { return m_isRealServer; }
    void SetIsRealServer(bool value) { m_isRealServer = value; }
    bool IsGuestLogin() const { return m_isGuestLogin; }
    void SetIsGuestLogin(bool value) { m_isGuestLogin = value; }
    const std::string& PlayerLoginId() const { return m_playerLoginId; }
    void SetPlayerLoginId(std::string id) { m_playerLoginId = std::move(id); }

    // m_selectedHostInfo := the first entry of m_entryHostInfos with the selected server id (kept when
    // none has it); then VxTxnEnterHost with that id is queued either way.
    void REQ_ENTER_HOSTSERVER();
    void REQ_AGREEMENT();
    // The account links, each a host transaction with the account record's sign-in values and the
    // device identifier.
    void REQ_AUTH_CHANGE_GOOGLE();
    void REQ_AUTH_CHANGE_APPLE();
    void REQ_AUTH_CHANGE_APPLE_GAME_CENTER();
    // Then the account's connect type becomes GUEST.
    void REQ_AUTH_CHANGE_GUEST();
    void REQ_AUTH_DISCONNECT_CHECK();

    // ---- host requests ----
    static constexpr int kMaxKillReports = 200;
    static constexpr std::size_t kMaxChatUnits = 1000;
    // The most mail ids one read request can carry inside a 4096-byte frame.
    static constexpr std::size_t kMaxMailIds = 509;
    static constexpr float kBoastCooldown = 5.0f;

    void REQ_CREATE_CHARACTER(std::int32_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d,
                              const std::string& nickname);
    void REQ_SELECT_CHARACTER(std::uint64_t hunter);
    void REQ_SELECT_LANGUAGE(std::int32_t language);
    void REQ_UPDATE_NICK_NAME(const std::string& name);
    void REQ_CHANGE_ARENA_MENT(const std::string& text);
    void REQ_HUNTER_GROW(std::uint8_t passive, std::int64_t level);
    void REQ_HUNTER_PASSIVE_RESET();
    void REQ_REWARD_TUTORIAL(std::int32_t quest);
    void REQ_REVIEW();

    // Dungeon flow.
    void REQ_KNOCK_DUNGEON(VxDungeonType kind);  // clears the ranks first
    void REQ_KNOCK_DUNGEON();                    // STAGE
    void REQ_AUTO_HUNTING();                     // SUPPLY_DEPOT, after clearing the automatic rewards
    void REQ_OPEN_DUNGEON(VxDungeonType kind);
    void REQ_DUNGEON_QUICK_CLEAR(VxDungeonType kind, std::int32_t count);
    void REQ_DUNGEON_QUICK_CLEAR_STAGE(std::int32_t count, std::int32_t n);
    void REQ_READY_DUNGEON(VxDungeonType kind, std::uint64_t id);
    // For any kind but STAGE the main window's automatic boss call is turned off first.
    void REQ_ENTER_DUNGEON(VxDungeonType kind, std::uint64_t id);
    void REQ_ENTER_STAGE();
    void REQ_ENTER_CHALLAGE_TOWER(std::uint64_t id);
    void REQ_DUNGEON_REWARD(VxDungeonType kind, std::uint64_t id);
    void REQ_PAUSE_PLAY(VxDungeonType kind, bool pause);
    void REQ_SHOW_ARENA_RESULT(VxDungeonType kind);
    void REQ_DUNGEON_LEAVE(VxDungeonType kind, VxBattleResult result, std::uint64_t id, std::int32_t n);
    void REQ_DUNGEON_LEAVE_STAGE(VxBattleResult result, std::uint64_t id, std::int32_t n);
    void REQ_DUNGEON_LEAVE_GUARDIAN_BRIDGE(VxBattleResult result, std::int32_t id);
    void REQ_DUNGEON_LEAVE_SUPPLY_DEPOT(bool claimed);
    void REQ_LEAVE_WORLD_BOSS(double damage, VxBattleResult result, std::uint64_t id);
    void REQ_DUNGEON_LEAVE_CHICKEN_WORLD(std::uint64_t id, VxBattleResult result);
    void REQ_DUNGEON_LEAVE_TREASURE(std::uint64_t id, VxBattleResult result);
    // At most kMaxKillReports hunted ids; the rest stay queued for the next report.
    void REQ_DUNGEON_NEXT_MONSTER_INFO(VxDungeonType kind);

    // Items.
    void REQ_ITEM_ENCHANT(std::uint64_t item, std::int32_t n);
    void REQ_ITEM_EXCHANGE(std::uint64_t item, std::int32_t n);
    void REQ_ITEM_IDETIFY(std::uint64_t item);
    void REQ_IDENTIFY_RUNE(std::uint64_t item);
    void REQ_DECOMPOSITION_ITEM(std::uint64_t item, std::int32_t n);
    void REQ_ITEM_LOCK(std::uint8_t lock, std::uint64_t item);
    void REQ_ITEM_DISCOVERY_REWARD(std::uint64_t item);
    void REQ_EQUIP_ITEM(std::uint64_t item, std::uint8_t slot);
    void REQ_UNEQUIP_ITEM(std::uint64_t item, std::uint8_t slot);
    void REQ_UNEQUIP_SKILL(std::uint64_t item, std::uint8_t slot);
    void REQ_EQUIP_SKILL(std::uint64_t item, std::uint8_t kind, std::uint16_t slot);
    void REQ_EQUIP_ITEM_SKILL(std::uint64_t item, std::uint8_t kind, std::uint16_t slot);
    void REQ_ITEM_OPTION_CHANGE(std::uint64_t item, VxOptionChangeKind changeKind);
    void REQ_ITEM_OPTION_ALLOC(std::uint64_t item, VxOptionChangeKind changeKind);
    void REQ_ITEM_OPTION_LOCK(std::uint64_t item, std::int32_t option, bool lock);
    void REQ_ITEM_OPTION_LOCK(std::uint64_t item, std::int32_t option, std::int32_t lock);
    void REQ_TRANCEND_ITEM(std::uint64_t item);
    void REQ_TRANCEND_ITEM_HOLY(VxItemSubKind subKind);
    void REQ_CRAFT_ITEM(std::uint32_t code);
    void REQ_MIX_ITEM(std::uint32_t code, std::int32_t n);
    void REQ_BATCH_MIX(VxItemKind kind);
    void REQ_BATCH_RESEARCH(VxItemKind kind, std::vector<VxItemUseAmount> amounts);
    void REQ_MIX_SKILL_BOOK(VxItemKind kind, std::vector<VxItemUseAmount> amounts);
    void REQ_USE_ITEM(std::uint64_t item, std::int32_t n);
    void REQ_USE_MINE_ITEM(std::uint64_t item, std::int32_t n);
    void REQ_USE_ITEM_SELECT(std::uint64_t item, std::uint32_t choice);

    // Presets, shop, draws, passes, mail, awakening, events, achievements, packages, coupons.
    void REQ_PRESET_SELECT(VxPresetKind presetKind, std::uint16_t slot);
    void REQ_PRESET_EXPANSION(VxPresetKind presetKind, std::int32_t n);
    void REQ_PRESET_EXPANSION_SLOT(VxPresetKind presetKind, std::int32_t n);
    void REQ_ENTER_SHOP(VxShopCategory kind);  // nothing for UNKNWON (0)
    void REQ_BUY_ITEM(std::int32_t shopType, std::int32_t shopIndex, std::int32_t count);
    void REQ_AD(VxShopCategory kind, std::int32_t product);
    void REQ_GAMBLE(std::uint32_t code, std::int32_t n);
    void REQ_GAMBLE_REWARD(std::uint32_t code);
    void REQ_BUY_BATTLE_PASS(std::int32_t pass);
    void REQ_BATTLE_PASS_REWARD(std::int32_t a, std::uint64_t b, std::int32_t c);
    // At most kMaxMailIds ids, the first ones; the rest wait for the next collect.
    void REQ_READ_MAIL(std::vector<std::uint64_t> mails);
    void REQ_ABILITY_AWAKENING_OPEN(VxAwakeningGroup group);
    void REQ_ABILITY_AWAKENING_EXCUTE(VxAwakeningGroup group, VxAwakeningType type);
    void REQ_ABILITY_AWAKENING_RESET(VxAwakeningGroup group, VxAwakeningType type);
    void REQ_EVENT_REWARD(std::uint64_t id, std::int32_t n);
    void REQ_EVENT_WEEK_REWARD(std::int32_t n, bool b);
    void REQ_DAY7_PRESENT(std::int32_t n, bool b);
    void REQ_EVENT_STARTER(std::int32_t n);
    void REQ_EVENT_STARTER_REWARD(std::int32_t n);
    void REQ_SEASON_REWARD();
    void REQ_EVENT_SEASON_REWARD_REWARD();
    void REQ_EVENT_NEWMEMBER_REWARD(std::int32_t n);
    void REQ_EVENT_DAY_OF_THE_WEEK_REWARD(std::uint64_t id, std::int32_t n);
    void REQ_ACHIEVE_REWARD(VxAchievementKind kind);
    void REQ_ACHIEVE_EVENT_REWARD(std::uint64_t id, VxAchievementKind kind);
    void REQ_ACHIEVEMENT_KNOCK();
    void REQ_PACKAGE_REWARD(std::uint64_t id, std::uint32_t n);
    void REQ_COUPON(const std::string& code);
    void REQ_COUPON_TOLVA(const std::string& code);

    // Community, ranks, referrals.
    void REQ_SELECT_CHANNEL(std::uint64_t channel, VxLanguageType language);
    void REQ_BAN_USER(std::uint64_t player);
    void REQ_BAN_RELEASE_USER(std::uint64_t player);
    void REQ_SHOW_RANK(VxRankType rankType);  // clears the ranks first
    void REQ_RECOMMEND_REGISTER(const std::string& code);
    void REQ_RECOMMEND_REGISTER_CANCEL();
    void REQ_RECOMMEND_REGISTER_REWARD();
    void REQ_NO_RECOMMEND_REWARD();
    void REQ_RECOMMEND_REGISTER_RESET_MASTER();
    // Into the referral manager's first free slot; with none free, a box and no request.
    void REQ_RECOMMEND_ACCEPT(std::uint64_t player);
    void REQ_RECOMMEND_REJECT(std::uint64_t player);
    void REQ_RECOMMEND_QUEST_REWARD(std::int32_t quest);
    void REQ_RECOMMEND_DELETE(std::int32_t slot);
    void REQ_RECOMMEND_SLAVE_LIST();

    // Direct sends.
    void REQ_EXCUTE_COMMAND();
    void SND_CHAT_MESSAGE(std::uint8_t channel, const std::string& text);
    void SND_CHAT_ITEM_JACKPOT(std::uint8_t channel, const VxItemInfo* item);
    // While the cool-down runs, a box with the remaining whole seconds and nothing sent.
    void SND_CHAT_ITEMBOAST(std::uint8_t channel, const VxItemInfo* item);

    // The empty operations.
    void SDN_MONSTER_KILL(const std::vector<std::uint64_t>&) {}
    void REQ_MONSTER_KILL(const std::vector<std::uint64_t>&) {}
    void REQ_REFORGE_ITEM(std::uint64_t) {}
    void REQ_LOCK_ITEM(std::uint64_t) {}
    void REQ_SELECT_PRESET_SKILL(std::uint16_t) {}
    void REQ_SAVE_TUTORIAL(std::int32_t) {}
    void REQ_BUY_ITEM_RESET(VxShopCategory) {}
    void REQ_BUY_AD_ALL() {}
    void REQ_NOTI_REWARD() {}
    void REQ_LUCKY_BOX() {}
    void REQ_DIARY() {}

    // Rebuilds the own hunter actor's stats from the current character; nothing is sent, and nothing
    // happens without a hunter actor or a character.
    void RECV_UPDATE_HUNTER_STAT();

    // The battle report of a run: the own hunter's attack a, a x critical damage % (tier 0) = b and
    // b x super-critical damage % (tier 1), then the game state's per-source logs by source id.
    static VxBattleLog BattleReport();

    // A leave record: kind, id and result in its key, n in its seventh field.
    static VxDungeonResultInfo MakeResultInfo(VxDungeonType kind, VxBattleResult result, std::uint64_t id,
                                              std::int32_t n);
    // One kill record per hunted monster id of the game state (at most limit), taken from its queue.
    static std::vector<VxMonsterKillInfo> TakeKillInfos(int limit);
    // The text cut to kMaxChatUnits UTF-16 code units.
    static std::string LimitChatText(const std::string& text);

    std::unique_ptr<VxFrontNet> m_frontNet;
    std::unique_ptr<VxHostNet> m_hostNet;
    std::unique_ptr<VxAgentNet> m_agentNet;
    VxHostInfo m_selectedHostInfo;
    std::vector<VxHostInfo> m_entryHostInfos;
    std::int32_t m_otpKey = 0;
    std::uint64_t m_accountID = 0;
    float m_boastCooldown = 0;
    bool m_steppedBetweenFrames = false;
    bool m_isBuying = false;

private:
    bool m_isGuestLogin = false;
    std::string m_playerLoginId;
    bool m_isRealServer = false;
};
