// The request operations of VxNet: one per request of the game.
#include <algorithm>
#include <cmath>
#include <limits>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/critical_table.h"
#include "combat/unit_stats.h"
#include "core/base/setting_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/tables/achievement_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/shop_tables.h"
#include "engine/utf8.h"
#include "managers/arena_manager.h"
#include "managers/recommend_manager.h"
#include "model/character_info.h"
#include "model/character_util.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "net/client/host_net.h"
#include "net/client/host_send_packets.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"

namespace {

// Keeps the low 16 bits, the width most dungeon requests use for the kind, so a kind must lie in 0
// to 65535 to arrive unchanged.
std::uint16_t Kind16(VxDungeonType kind) {
    return static_cast<std::uint16_t>(static_cast<std::int32_t>(kind));
}

// Arguments are forwarded with the type written at the call, so each call site fixes the width:
// std::int64_t{n} is passed on as 64 bits. Vectors and records given with std::move are not copied
// here.
template <class T, class... A>
void Queue(A&&... args) {
    VxTransaction::Create<T>(std::forward<A>(args)...);
}

// Builds the key shared by all event rewards, where the kind tells the events apart. In the calls
// below kinds 1 and 7 use both the id and the value, kinds 2, 3 and 5 leave the id at 0, and kind
// 4 leaves the value at 0.
VxEventRewardKey EventKey(std::int32_t kind, std::uint64_t id, std::int32_t n) {
    VxEventRewardKey key;
    key.m_rewardKind = kind;
    key.m_eventId = id;
    key.m_value = n;
    return key;
}

// Records the count and the character's level at the time of the request (0 without a character).
// Without a game state nothing is recorded, but the callers still queue their request.
void PrepareQuickClear(std::int32_t count) {
    VxGameInfo* game = VxGameInfo::Instance();
    if (!game) return;
    // Clearing comes first, because afterwards it would wipe the count and level set below.
    game->ClearQuickClearInfo();
    game->QuickClearInfo().m_rewardIndex = count;
    VxMy* my = VxMy::Instance();
    VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    game->QuickClearInfo().m_level = character ? character->GetLevel() : 0;
}

}  // namespace

void VxNet::RECV_UPDATE_HUNTER_STAT() {
    VxMy* my = VxMy::Instance();
    if (const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr)
        VxCharacterUtil::RecalculateHunterStats(*character);
}

// Each part is optional: without a hunter or its stats the attacks keep their default, and the
// source logs are still collected.
VxBattleLog VxNet::BattleReport() {
    VxBattleLog log;
    VxActorManager* actors = VxActorManager::IfExists();
    VxHunterActor* hunter = actors ? actors->MyActor() : nullptr;
    if (const VxUnitStats* stats = hunter ? hunter->Stats() : nullptr) {
        const double attack = stats->GetAttack();
        // Damage values are percentages and build on each other. With attack 1000, tier 0 at 200
        // and tier 1 at 150, critical is 2000 and the third value 3000, which is 150% of the
        // critical hit and not of the plain attack.
        const double critical = attack * stats->m_criticalTable->GetDamage(0) * 0.01;
        log.m_attacks = {attack, critical, critical * stats->m_criticalTable->GetDamage(1) * 0.01};
    }
    if (const VxGameInfo* game = VxGameInfo::Instance()) {
        for (const auto& [id, detail] : game->BattleDetailLogs())
            if (detail) log.m_details.push_back(*detail);
        // Sorting makes the report independent of the order in which the game state's container
        // yields its entries. Entries with equal source ids keep the order in which they were
        // collected.
        std::stable_sort(log.m_details.begin(), log.m_details.end(),
                         [](const VxBattleDetailLog& a, const VxBattleDetailLog& b) {
                             return a.m_sourceId < b.m_sourceId;
                         });
    }
    return log;
}

// The battle log is left at its default, so a caller that has to report the fight fills it in
// afterwards.
VxDungeonResultInfo VxNet::MakeResultInfo(VxDungeonType kind, VxBattleResult result, std::uint64_t id,
                                          std::int32_t n) {
    VxDungeonResultInfo info;
    info.m_dungeonType = Kind16(kind);
    info.m_key.m_dungeonId = id;
    info.m_key.m_battleResult = static_cast<std::uint16_t>(result);
    info.m_extraValue = n;
    return info;
}

// Taking is destructive: the ids leave the game state's queue here, before any request is queued,
// so a second call does not return them again. A limit of 0 or less takes nothing.
std::vector<VxMonsterKillInfo> VxNet::TakeKillInfos(int limit) {
    std::vector<VxMonsterKillInfo> kills;
    VxGameInfo* game = VxGameInfo::Instance();
    if (!game) return kills;
    // The limit is tested before the next id is popped. Testing it after the pop would lose one id
    // each time the limit is reached.
    while (static_cast<int>(kills.size()) < limit) {
        const std::uint32_t id = game->PopHuntingMonsterId();
        // Id 0 means that the queue is empty, so it can never be reported as a kill.
        if (id == 0) break;
        VxMonsterKillInfo kill;
        kill.m_monsterId = id;
        kills.push_back(kill);
    }
    return kills;
}

std::string VxNet::LimitChatText(const std::string& text) {
    std::u16string units = engine::text::ToUtf16(text);
    // Text within the limit is returned as it came, without a round trip through UTF-16. The limit
    // counts code units and not characters, so a character outside the basic plane, such as most
    // emoji, counts as two.
    if (units.size() <= kMaxChatUnits) return text;
    // With 1001 units whose 1000th is the first half of a pair, the cut leaves 1000 units and the
    // check below drops that half, giving 999.
    units.resize(kMaxChatUnits);
    // Never leave half a surrogate pair at the cut.
    if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) units.pop_back();
    return engine::text::FromUtf16(units);
}

// ---- hunter ---------------------------------------------------------------------------------------

void VxNet::REQ_CREATE_CHARACTER(std::int32_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d,
                                 const std::string& nickname) {
    (void)b;
    (void)d;
    // Only a, c and the nickname are sent; b and d are accepted and ignored. The cast keeps the
    // bits of a, so a negative value would arrive as a large unsigned one.
    Queue<VxTxnHunterCreate>(static_cast<std::uint32_t>(a), std::uint32_t{c}, nickname);
}

void VxNet::REQ_SELECT_CHARACTER(std::uint64_t hunter) {
    VxSettingManager* settings = VxSettingManager::Instance();
    const int index = settings ? settings->ReadLanguageIndex() : -1;
    // The request counts languages from 1: index 0 is sent as 1, and the -1 used without a
    // settings manager becomes 0.
    Queue<VxTxnHunterSelect>(hunter, static_cast<std::int32_t>(index + 1));
}

void VxNet::REQ_SELECT_LANGUAGE(std::int32_t language) {
    Queue<VxTxnHunterSelectLanguage>(language);
}
void VxNet::REQ_UPDATE_NICK_NAME(const std::string& name) {
    Queue<VxTxnHunterNickNameUpdate>(name);
}
void VxNet::REQ_CHANGE_ARENA_MENT(const std::string& text) {
    Queue<VxTxnHunterSkillNameUpdate>(text);
}
void VxNet::REQ_HUNTER_GROW(std::uint8_t passive, std::int64_t level) {
    Queue<VxTxnHunterPassiveLevelUpdate>(std::uint16_t{passive}, level);
}
void VxNet::REQ_HUNTER_PASSIVE_RESET() {
    Queue<VxTxnHunterPassiveLevelReset>();
}
void VxNet::REQ_REWARD_TUTORIAL(std::int32_t quest) {
    Queue<VxTxnHunterTutorialReward>(quest);
}
void VxNet::REQ_REVIEW() {
    Queue<VxTxnHunterReviewFlagUpdate>();
}

// ---- dungeon flow ---------------------------------------------------------------------------------

void VxNet::REQ_KNOCK_DUNGEON(VxDungeonType kind) {
    if (VxGameInfo* game = VxGameInfo::Instance()) game->ClearRankAll();
    Queue<VxTxnDungeonKnock>(Kind16(kind));
}

// Unlike the overload that takes a kind, this one leaves the ranks alone, so it is not the same as
// calling that overload with STAGE.
void VxNet::REQ_KNOCK_DUNGEON() {
    Queue<VxTxnDungeonKnock>(Kind16(VxDungeonType::STAGE));
}

// Uses the same knock transaction as the other dungeons, told apart only by the kind, and does not
// touch the ranks.
void VxNet::REQ_AUTO_HUNTING() {
    if (VxGameInfo* game = VxGameInfo::Instance()) game->ClearAutoHuntingItem();
    Queue<VxTxnDungeonKnock>(Kind16(VxDungeonType::SUPPLY_DEPOT));
}

void VxNet::REQ_OPEN_DUNGEON(VxDungeonType kind) {
    Queue<VxTxnDungeonOpen>(Kind16(kind));
}

void VxNet::REQ_DUNGEON_QUICK_CLEAR(VxDungeonType kind, std::int32_t count) {
    // Prepared before queuing, so the record is in place by the time an answer is handled.
    PrepareQuickClear(count);
    // The final 1 fills the place of the n that REQ_DUNGEON_QUICK_CLEAR_STAGE leaves to its
    // caller.
    Queue<VxQuickClearTransaction>(Kind16(kind), count, std::int32_t{1});
}

void VxNet::REQ_DUNGEON_QUICK_CLEAR_STAGE(std::int32_t count, std::int32_t n) {
    PrepareQuickClear(count);
    Queue<VxQuickClearTransaction>(Kind16(VxDungeonType::STAGE), count, n);
}

void VxNet::REQ_READY_DUNGEON(VxDungeonType kind, std::uint64_t id) {
    Queue<VxTxnDungeonReady>(Kind16(kind), id);
}
void VxNet::REQ_ENTER_DUNGEON(VxDungeonType kind, std::uint64_t id) {
    // The link is tested before the call because calling an empty std::function throws.
    if (kind != VxDungeonType::STAGE && Links().turnOffAutoBoss) Links().turnOffAutoBoss();
    Queue<VxTxnDungeonEnter>(Kind16(kind), id);
}

void VxNet::REQ_ENTER_STAGE() {
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    // Without a character the request asks for stage 1.
    Queue<VxTxnDungeonEnter>(Kind16(VxDungeonType::STAGE),
                             character ? character->m_dungeonInfo.m_stage : std::uint64_t{1});
}

void VxNet::REQ_ENTER_CHALLAGE_TOWER(std::uint64_t id) {
    Queue<VxTxnDungeonEnter>(Kind16(VxDungeonType::CHALLENGE_TOWER), id);
}

void VxNet::REQ_DUNGEON_REWARD(VxDungeonType kind, std::uint64_t id) {
    Queue<VxTxnDungeonReward>(Kind16(kind), id);
}
void VxNet::REQ_PAUSE_PLAY(VxDungeonType kind, bool pause) {
    Queue<VxTxnDungeonPausePlay>(Kind16(kind), pause);
}

void VxNet::REQ_SHOW_ARENA_RESULT(VxDungeonType kind) {
    // The answer's records replace the history, so earlier duels are not listed twice.
    if (VxArenaManager* arena = VxArenaManager::Instance()) arena->ClearArenaResultInfo();
    // This transaction takes the kind as 32 bits, so Kind16 is not used here.
    Queue<VxTxnDungeonArenaResultGet>(static_cast<std::int32_t>(kind));
}

void VxNet::REQ_DUNGEON_LEAVE(VxDungeonType kind, VxBattleResult result, std::uint64_t id, std::int32_t n) {
    VxDungeonResultInfo info = MakeResultInfo(kind, result, id, n);
    // Only a won GATEWAY run carries a battle report through this method; for other kinds and
    // results the log stays at its default.
    if (kind == VxDungeonType::GATEWAY && result == VxBattleResult::VICTORY)
        info.m_battleLog = BattleReport();
    Queue<VxTxnDungeonLeave>(std::move(info));
}

void VxNet::REQ_DUNGEON_LEAVE_STAGE(VxBattleResult result, std::uint64_t id, std::int32_t n) {
    // Level and experience are stored before the leave is queued, so they show the character as it
    // was before the answer. Without a character the stored values stay as they were, though the
    // reward list is still cleared.
    if (VxGameInfo* game = VxGameInfo::Instance()) {
        game->ClearAdventureRewardItem();
        VxMy* my = VxMy::Instance();
        if (const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr) {
            double exp = 0;
            double needed = 0;
            // Both values are filled by the call, but only the current experience is used.
            character->GetExpValues(exp, needed);
            game->SetLevelInfo(character->GetLevel(), exp);
        }
    }
    VxDungeonResultInfo info = MakeResultInfo(VxDungeonType::STAGE, result, id, n);
    if (result == VxBattleResult::VICTORY) info.m_battleLog = BattleReport();
    Queue<VxTxnDungeonLeave>(std::move(info));
}

void VxNet::REQ_DUNGEON_LEAVE_GUARDIAN_BRIDGE(VxBattleResult result, std::int32_t id) {
    // The id is sign-extended to u64.
    const auto wide = static_cast<std::uint64_t>(static_cast<std::int64_t>(id));
    // An id of -1 therefore arrives as 18446744073709551615, while ids from 0 upwards are
    // unchanged. A direct reader of the record has to expect the full 64-bit value.
    Queue<VxTxnDungeonLeave>(MakeResultInfo(VxDungeonType::GURDIAN_BRIDGE, result, wide, 0));
}

void VxNet::REQ_DUNGEON_LEAVE_SUPPLY_DEPOT(bool claimed) {
    // A depot has no fight to lose, so the result is always VICTORY and the id 0. Whether the
    // reward was claimed travels in the extra value as 1 or 0.
    Queue<VxTxnDungeonLeave>(
        MakeResultInfo(VxDungeonType::SUPPLY_DEPOT, VxBattleResult::VICTORY, 0, claimed ? 1 : 0));
}

void VxNet::REQ_LEAVE_WORLD_BOSS(double damage, VxBattleResult result, std::uint64_t id) {
    VxWorldBossResultInfo info;
    // Assigns only the base part of the record. It has to come before the two lines below, because
    // it also overwrites the battle log.
    static_cast<VxDungeonResultInfo&>(info) = MakeResultInfo(VxDungeonType::WORLD_BOSS, result, id, 0);
    // The report is attached whatever the result, unlike for a stage, which reports only a
    // victory.
    info.m_battleLog = BattleReport();
    info.m_totalDamage = damage;
    Queue<VxTxnDungeonLeaveWorldBoss>(std::move(info));
}

void VxNet::REQ_DUNGEON_LEAVE_CHICKEN_WORLD(std::uint64_t id, VxBattleResult result) {
    // The largest int serves as no limit, so the queue is read until it yields 0. This is the
    // final report of the run, and nothing is kept for a later one.
    std::vector<VxMonsterKillInfo> kills = TakeKillInfos(std::numeric_limits<int>::max());
    // Cleared only after the ids have been taken; the other way round the report could miss kills.
    if (VxGameInfo* game = VxGameInfo::Instance()) game->ClearHuntingMonsterId();
    Queue<VxTxnDungeonLeaveChickenWorld>(MakeResultInfo(VxDungeonType::CHICKEN_WORLD, result, id, 0),
                                         std::move(kills));
}

void VxNet::REQ_DUNGEON_LEAVE_TREASURE(std::uint64_t id, VxBattleResult result) {
    // Follows the same order as the chicken world: take the ids, clear the queue, then queue the
    // leave with the records.
    std::vector<VxMonsterKillInfo> kills = TakeKillInfos(std::numeric_limits<int>::max());
    if (VxGameInfo* game = VxGameInfo::Instance()) game->ClearHuntingMonsterId();
    Queue<VxTxnDungeonLeaveTreasure>(MakeResultInfo(VxDungeonType::TREASURE, result, id, 0),
                                     std::move(kills));
}

void VxNet::REQ_DUNGEON_NEXT_MONSTER_INFO(VxDungeonType kind) {
    // With 250 ids waiting, this call reports 200 and the next one 50. With none waiting, a
    // request with an empty list is still queued.
    Queue<VxTxnDungeonMonsterKillUpdate>(static_cast<std::int32_t>(kind), TakeKillInfos(kMaxKillReports));
}

// ---- items ----------------------------------------------------------------------------------------

void VxNet::REQ_ITEM_ENCHANT(std::uint64_t item, std::int32_t n) {
    Queue<VxTxnItemEnchant>(item, n);
}
void VxNet::REQ_ITEM_EXCHANGE(std::uint64_t item, std::int32_t n) {
    Queue<VxTxnItemExchange>(item, std::int64_t{n});
}
void VxNet::REQ_ITEM_IDETIFY(std::uint64_t item) {
    Queue<VxTxnItemIdentify>(item);
}
// Queues the same transaction as REQ_ITEM_IDETIFY; nothing in the request marks the item as a
// rune.
void VxNet::REQ_IDENTIFY_RUNE(std::uint64_t item) {
    Queue<VxTxnItemIdentify>(item);
}
void VxNet::REQ_DECOMPOSITION_ITEM(std::uint64_t item, std::int32_t n) {
    Queue<VxTxnItemDecomposition>(item, n);
}
void VxNet::REQ_ITEM_LOCK(std::uint8_t lock, std::uint64_t item) {
    // The transaction takes a list of items, and this operation fills it with exactly one.
    Queue<VxTxnItemLock>(lock, std::vector<std::uint64_t>{item});
}
void VxNet::REQ_ITEM_DISCOVERY_REWARD(std::uint64_t item) {
    Queue<VxTxnItemDiscoveryReward>(item);
}
void VxNet::REQ_EQUIP_ITEM(std::uint64_t item, std::uint8_t slot) {
    Queue<VxTxnItemMount>(item, std::uint16_t{slot});
}
void VxNet::REQ_UNEQUIP_ITEM(std::uint64_t item, std::uint8_t slot) {
    Queue<VxTxnItemUnmount>(item, std::uint16_t{slot});
}
// Identical to REQ_UNEQUIP_ITEM: the unmount request does not distinguish skills from other items.
void VxNet::REQ_UNEQUIP_SKILL(std::uint64_t item, std::uint8_t slot) {
    Queue<VxTxnItemUnmount>(item, std::uint16_t{slot});
}
void VxNet::REQ_EQUIP_SKILL(std::uint64_t item, std::uint8_t kind, std::uint16_t slot) {
    Queue<VxTxnItemMountSkill>(item, std::uint16_t{kind}, slot);
}
// Identical to REQ_EQUIP_SKILL, so a change to one of them normally belongs in both.
void VxNet::REQ_EQUIP_ITEM_SKILL(std::uint64_t item, std::uint8_t kind, std::uint16_t slot) {
    Queue<VxTxnItemMountSkill>(item, std::uint16_t{kind}, slot);
}
void VxNet::REQ_ITEM_OPTION_CHANGE(std::uint64_t item, VxOptionChangeKind kind) {
    Queue<VxTxnItemOptionAlloc>(item, static_cast<std::int32_t>(kind));
}
void VxNet::REQ_ITEM_OPTION_ALLOC(std::uint64_t item, VxOptionChangeKind kind) {
    Queue<VxTxnItemOptionAlloc>(item, static_cast<std::int32_t>(kind));
}
// The argument's type picks the overload: true comes here and is sent as 1, while an int such as 2
// goes to the overload below and is sent as it is.
void VxNet::REQ_ITEM_OPTION_LOCK(std::uint64_t item, std::int32_t option, bool lock) {
    Queue<VxTxnItemOptionLock>(item, option, std::int32_t{lock ? 1 : 0});
}
void VxNet::REQ_ITEM_OPTION_LOCK(std::uint64_t item, std::int32_t option, std::int32_t lock) {
    Queue<VxTxnItemOptionLock>(item, option, lock);
}
void VxNet::REQ_TRANCEND_ITEM(std::uint64_t item) {
    Queue<VxTxnItemTrancend>(item);
}
void VxNet::REQ_TRANCEND_ITEM_HOLY(VxItemSubKind subKind) {
    Queue<VxTxnItemTranscendHoly>(static_cast<std::int32_t>(subKind));
}
// Crafting is a combination with the count fixed at 1, the same request as REQ_MIX_ITEM(code, 1).
void VxNet::REQ_CRAFT_ITEM(std::uint32_t code) {
    Queue<VxTxnItemCombination>(code, std::int32_t{1});
}
void VxNet::REQ_MIX_ITEM(std::uint32_t code, std::int32_t n) {
    Queue<VxTxnItemCombination>(code, n);
}
void VxNet::REQ_BATCH_MIX(VxItemKind kind) {
    Queue<VxTxnItemCombinationMulti>(static_cast<std::int32_t>(kind));
}
void VxNet::REQ_BATCH_RESEARCH(VxItemKind kind, std::vector<VxItemUseAmount> amounts) {
    Queue<VxTxnItemCombinationResearch>(static_cast<std::int32_t>(kind), std::move(amounts));
}
// Skill books share the research request and are told apart only by the item kind.
void VxNet::REQ_MIX_SKILL_BOOK(VxItemKind kind, std::vector<VxItemUseAmount> amounts) {
    REQ_BATCH_RESEARCH(kind, std::move(amounts));
}
void VxNet::REQ_USE_ITEM(std::uint64_t item, std::int32_t n) {
    Queue<VxTxnItemUse>(item, n);
}
// Sends the same request as REQ_USE_ITEM.
void VxNet::REQ_USE_MINE_ITEM(std::uint64_t item, std::int32_t n) {
    Queue<VxTxnItemUse>(item, n);
}
void VxNet::REQ_USE_ITEM_SELECT(std::uint64_t item, std::uint32_t choice) {
    Queue<VxTxnItemUseSelect>(item, choice);
}

// ---- presets, shop, draws, passes, mail, awakening, events, achievements, packages, coupons ------

void VxNet::REQ_PRESET_SELECT(VxPresetKind kind, std::uint16_t slot) {
    Queue<VxTxnPresetSelect>(static_cast<std::uint16_t>(kind), slot);
}
void VxNet::REQ_PRESET_EXPANSION(VxPresetKind kind, std::int32_t n) {
    Queue<VxTxnPresetExpansion>(static_cast<std::uint16_t>(kind), n);
}
void VxNet::REQ_PRESET_EXPANSION_SLOT(VxPresetKind kind, std::int32_t n) {
    Queue<VxTxnPresetExpansionSlot>(static_cast<std::uint16_t>(kind), n);
}

void VxNet::REQ_ENTER_SHOP(VxShopCategory kind) {
    if (kind == VxShopCategory::UNKNWON) return;
    Queue<VxTxnShopEnter>(static_cast<std::int32_t>(kind));
}

void VxNet::REQ_BUY_ITEM(std::int32_t shopType, std::int32_t shopIndex, std::int32_t count) {
    // Raised before queuing, so the flag is already set when the answer is handled.
    m_isBuying = true;
    Queue<VxTxnShopBuy>(shopType, static_cast<std::uint32_t>(shopIndex), count);
}

void VxNet::REQ_AD(VxShopCategory kind, std::int32_t product) {
    Queue<VxTxnShopRequestAd>(static_cast<std::uint32_t>(kind), static_cast<std::uint32_t>(product));
}

void VxNet::REQ_GAMBLE(std::uint32_t code, std::int32_t n) {
    // No second draw starts while this one is under way.
    if (Links().hideGambleButtons) Links().hideGambleButtons();
    Queue<VxTxnGambleItem>(code, n);
}
void VxNet::REQ_GAMBLE_REWARD(std::uint32_t code) {
    Queue<VxTxnGambleReward>(code);
}
void VxNet::REQ_BUY_BATTLE_PASS(std::int32_t pass) {
    Queue<VxTxnBattlePassBuy>(static_cast<std::uint32_t>(pass));
}

// The arguments do not follow the order of the key's fields: b is the pass id, a the kind and c
// the track.
void VxNet::REQ_BATTLE_PASS_REWARD(std::int32_t a, std::uint64_t b, std::int32_t c) {
    VxBattlePassRewardKey key;
    key.m_passId = b;
    key.m_kind = a;
    key.m_track = c;
    Queue<VxTxnBattlePassReward>(std::move(key));
}

void VxNet::REQ_READ_MAIL(std::vector<std::uint64_t> mails) {
    // The remaining ids are not remembered here. Of 600 ids the first 509 are sent, and the caller
    // has to ask again for the other 91.
    if (mails.size() > kMaxMailIds) mails.resize(kMaxMailIds);
    Queue<VxTxnMailRead>(std::move(mails));
}
void VxNet::REQ_ABILITY_AWAKENING_OPEN(VxAwakeningGroup group) {
    Queue<VxTxnAbilityAwakeningOpen>(static_cast<std::int32_t>(group));
}
void VxNet::REQ_ABILITY_AWAKENING_EXCUTE(VxAwakeningGroup group, VxAwakeningType type) {
    Queue<VxTxnAbilityAwakeningExcute>(static_cast<std::int32_t>(group), static_cast<std::int32_t>(type));
}
void VxNet::REQ_ABILITY_AWAKENING_RESET(VxAwakeningGroup group, VxAwakeningType type) {
    Queue<VxTxnAbilityAwakeningReset>(static_cast<std::int32_t>(group), static_cast<std::int32_t>(type));
}

void VxNet::REQ_EVENT_REWARD(std::uint64_t id, std::int32_t n) {
    Queue<VxTxnEventReward>(EventKey(1, id, n));
}
// The flag b is not sent, so this produces the same request as REQ_DAY7_PRESENT with the same n.
void VxNet::REQ_EVENT_WEEK_REWARD(std::int32_t n, bool b) {
    (void)b;
    Queue<VxTxnEventReward>(EventKey(2, 0, n));
}
void VxNet::REQ_DAY7_PRESENT(std::int32_t n, bool b) {
    (void)b;
    Queue<VxTxnEventReward>(EventKey(2, 0, n));
}
void VxNet::REQ_EVENT_STARTER(std::int32_t n) {
    Queue<VxTxnEventReward>(EventKey(3, 0, n));
}
void VxNet::REQ_EVENT_STARTER_REWARD(std::int32_t n) {
    Queue<VxTxnEventReward>(EventKey(3, 0, n));
}
void VxNet::REQ_SEASON_REWARD() {
    Queue<VxTxnEventReward>(EventKey(3, 0, 0));
}

void VxNet::REQ_EVENT_SEASON_REWARD_REWARD() {
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    // Both the character and its season record may be absent. The season id is then 0, and the
    // request is still queued.
    const std::uint64_t season =
        character && character->m_eventSeasonRewardInfo ? character->m_eventSeasonRewardInfo->m_eventId : 0;
    Queue<VxTxnEventReward>(EventKey(4, season, 0));
}

void VxNet::REQ_EVENT_NEWMEMBER_REWARD(std::int32_t n) {
    Queue<VxTxnEventReward>(EventKey(5, 0, n));
}
void VxNet::REQ_EVENT_DAY_OF_THE_WEEK_REWARD(std::uint64_t id, std::int32_t n) {
    Queue<VxTxnEventReward>(EventKey(7, id, n));
}
void VxNet::REQ_ACHIEVE_REWARD(VxAchievementKind kind) {
    REQ_ACHIEVE_EVENT_REWARD(0, kind);  // a plain achievement has no event key
}
void VxNet::REQ_ACHIEVE_EVENT_REWARD(std::uint64_t id, VxAchievementKind kind) {
    Queue<VxTxnAchievementReward>(id, static_cast<std::int32_t>(kind));
}
void VxNet::REQ_ACHIEVEMENT_KNOCK() {
    Queue<VxTxnAchievementKnock>();
}
void VxNet::REQ_PACKAGE_REWARD(std::uint64_t id, std::uint32_t n) {
    Queue<VxTxnPackageReward>(id, n);
}
void VxNet::REQ_COUPON(const std::string& code) {
    Queue<VxTxnCuponReward>(code);
}
void VxNet::REQ_COUPON_TOLVA(const std::string& code) {
    Queue<VxTxnCuponRewardTolva>(code);
}

// ---- community, ranks, referrals ------------------------------------------------------------------

void VxNet::REQ_SELECT_CHANNEL(std::uint64_t channel, VxLanguageType language) {
    // The channel id travels in a signed field, so an id of 2^63 or more appears negative there.
    // The language is narrowed to 16 bits.
    VxChannelInfo info;
    info.m_value1 = 0;
    info.m_value2 = static_cast<std::uint16_t>(language);
    info.m_value3 = static_cast<std::int64_t>(channel);
    Queue<VxTxnCommunitySelect>(std::move(info));
}

void VxNet::REQ_BAN_USER(std::uint64_t player) {
    Queue<VxTxnCommunityBlockInsert>(player);
}
void VxNet::REQ_BAN_RELEASE_USER(std::uint64_t player) {
    Queue<VxTxnCommunityBlockRemove>(player);
}

void VxNet::REQ_SHOW_RANK(VxRankType rankType) {
    if (VxGameInfo* game = VxGameInfo::Instance()) game->ClearRankAll();
    Queue<VxTxnRankGet>(static_cast<std::int32_t>(rankType));
}

void VxNet::REQ_RECOMMEND_REGISTER(const std::string& code) {
    Queue<VxTxnRecommandSlaveInsert>(code);
}
void VxNet::REQ_RECOMMEND_REGISTER_CANCEL() {
    Queue<VxTxnRecommandSlaveCancel>();
}
void VxNet::REQ_RECOMMEND_REGISTER_REWARD() {
    Queue<VxTxnRecommandSlaveReward>();
}
// Queues the same transaction as REQ_RECOMMEND_REGISTER_REWARD, so the request does not tell
// whether a code was registered.
void VxNet::REQ_NO_RECOMMEND_REWARD() {
    Queue<VxTxnRecommandSlaveReward>();
}
void VxNet::REQ_RECOMMEND_REGISTER_RESET_MASTER() {
    Queue<VxTxnRecommandSlaveReset>();
}

void VxNet::REQ_RECOMMEND_ACCEPT(std::uint64_t player) {
    VxRecommendManager* referrals = VxRecommendManager::Instance();
    // Slot 0 stands for no free slot, so usable slot numbers are never 0. A missing referral
    // manager also gives 0 and is handled like a full list.
    const std::int32_t freeSlot = referrals ? referrals->GetEmptyRecommendSlotIndex() : 0;
    if (freeSlot == 0) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK,
                             "추천인이 가득 찼습니다.\n더 이상 추천인을 받을 수 없습니다.", {}, {});
        return;
    }
    Queue<VxTxnRecommandMasterAccept>(player, freeSlot);
}

void VxNet::REQ_RECOMMEND_REJECT(std::uint64_t player) {
    Queue<VxTxnRecommandMasterReject>(player);
}
void VxNet::REQ_RECOMMEND_QUEST_REWARD(std::int32_t quest) {
    Queue<VxTxnRecommandMasterReward>(quest);
}
void VxNet::REQ_RECOMMEND_DELETE(std::int32_t slot) {
    Queue<VxTxnRecommandMasterDelete>(slot);
}
void VxNet::REQ_RECOMMEND_SLAVE_LIST() {
    Queue<VxTxnRecommandMasterSlaveList>();
}

// ---- direct sends ---------------------------------------------------------------------------------

void VxNet::REQ_EXCUTE_COMMAND() {
    m_hostNet->Send(VxSend_C2HS_EXCUTE_COMMAND(VxPkt_C2HS_EXCUTE_COMMAND(0)));
}

void VxNet::SND_CHAT_MESSAGE(std::uint8_t channel, const std::string& text) {
    // The text is cut without telling the player, so a longer message arrives shortened.
    m_hostNet->Send(VxSend_C2HS_COMMUNITY_CHAT_MSG(
        VxPkt_C2HS_COMMUNITY_CHAT_MSG(std::uint16_t{channel}, LimitChatText(text))));
}

void VxNet::SND_CHAT_ITEM_JACKPOT(std::uint8_t channel, const VxItemInfo* item) {
    if (!item) return;
    // An item without table data is still announced, with an empty name next to its item record.
    const std::string name = item->m_data ? item->m_data->Name : std::string();
    m_hostNet->Send(VxSend_C2HS_COMMUNITY_CHAT_MSG_ITEM(
        VxPkt_C2HS_COMMUNITY_CHAT_MSG_ITEM(std::uint16_t{channel}, LimitChatText(name), item->ToNetItem())));
}

void VxNet::SND_CHAT_ITEMBOAST(std::uint8_t channel, const VxItemInfo* item) {
    // Tested before the cool-down, so a call without an item neither shows a box nor uses up the
    // waiting time.
    if (!item) return;
    if (m_boastCooldown > 0) {
        // Rounded up so that the box never says 0 seconds while the wait is still running: 4.2 is
        // shown as 5 and 0.3 as 1.
        const int seconds = static_cast<int>(std::ceil(m_boastCooldown));
        VxNetNotice::ShowBox(VxMessageBoxType::OK,
                             VxStringFormat::Format("아이템 자랑하기는 {0}초 후에 가능합니다.", seconds), {},
                             {});
        return;
    }
    // Starts the next wait of 5 seconds, which Tick counts down.
    m_boastCooldown = kBoastCooldown;
    const std::string colour = VxUtil::ColorToHex(VxItemData::GetTierColor(item->GetTier()));
    const std::string name = item->m_data ? item->m_data->Name : std::string();
    std::string text = VxNetNotice::Text(316);
    try {
        // If the language text does not suit the arguments, Format throws before the assignment.
        // The text then keeps its unformatted wording, and that is what is sent.
        text = VxStringFormat::Format(text, colour, name);
    } catch (const engine::text::FormatError&) {
    }
    // The cut comes after formatting, so the colour code and the name count towards the limit too.
    m_hostNet->Send(VxSend_C2HS_COMMUNITY_CHAT_MSG_ITEM(
        VxPkt_C2HS_COMMUNITY_CHAT_MSG_ITEM(std::uint16_t{channel}, LimitChatText(text), item->ToNetItem())));
    VxNetNotice::ShowSimpleMessage("아이템을 쳇팅창에 자랑하였습니다.");
}
