/*
 * Answers the client's request transactions without a server. Install replaces the title's links
 * and sets a divert on the transaction queue, so each transaction diverted there goes to Answer,
 * which handles the log-in requests itself and passes the rest to AnswerDungeon and AnswerItem.
 * These recognise a transaction by its type, copy its request fields into a virtual packet or an
 * answer body and queue it. The effect comes later, when NetTick steps VxVirtualNetSystem and the
 * packet runs. Packets due in the same tick run in the order they were queued, which the creation
 * and the stage entry rely on.
 */
#include "app/offline/offline_play.h"
#if VX_DEVELOPMENT_TOOLS
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/handling/handler_util.h"
#include "app/offline/virtual_net_system.h"
#include "app/start/game_app_links.h"
#include "core/base/setting_manager.h"
#include "data/reader/constants.h"
#include "data/tables/item_tables.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/utf8.h"
#include "guide/io_system.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/host_handler.h"
#include "net/client/host_transactions.h"
#include "net/client/login_transactions.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "net/client/transaction_queue.h"
#include "ui/windows/create_window.h"
#include "wire/messages/bodies.h"

namespace {

using Kind = VxDungeonType;

// Holds the nickname between Install, which sets it, and Answer, which reads it when the host
// entry arrives. An empty name means that a start without a save goes to the creation scene.
std::string& StartingPlayer() {
    static std::string nickname;
    return nickname;
}

// The title's log-in links answered on the client; the network step is the imitation's (the facade's
// connections are never stepped, so none of them connects).
class VxOfflineAppLinks final : public VxGameAppLinks {
public:
    void NetTick() override { VxVirtualNetSystem::Instance()->Tick(); }

    // As the agent's redirect: a development server, then the log-in method.
    void ConnectAgentServer() override {
        if (VxNet* net = VxNet::Instance()) net->SetIsRealServer(false);
        VxNetNotice::RefreshTitleVersion();
        VxNetNotice::SetTitleState(VxTitleState::LOGIN_METHOD);
    }

    // As the front log-in: one open server, selected, then the waiting step (the start button).
    void ConnectFrontServer() override {
        VxHostInfo server;
        server.m_serverId = VxOfflinePlay::SERVER_ID;
        server.m_caption = VxOfflinePlay::SERVER_CAPTION;
        const std::vector<VxHostInfo> list{server};
        if (VxGameInfo* game = VxGameInfo::Instance())
            game->SetServerInfos(std::make_shared<VxGameInfo::ServerList>(list));
        if (VxNet* net = VxNet::Instance()) net->m_entryHostInfos = list;
        if (VxSettingManager* settings = VxSettingManager::Instance();
            settings && settings->SelectedServerID() != VxOfflinePlay::SERVER_ID)
            settings->SetSelectedServerID(VxOfflinePlay::SERVER_ID);
        VxNetNotice::SetTitleState(VxTitleState::WAITING);
    }
};

void Queue(std::shared_ptr<VxVirtualPacket> packet) {
    VxVirtualNetSystem::Instance()->AddVirtualPacket(std::move(packet));
}

// The creation as the creation window sends it, then a load that finds the new save.
void QueueCreation(std::int32_t hunterKind, std::int16_t value2, const std::string& nickname) {
    // In the other order the load would run before the player is saved and lead a client without a
    // save to the CREATE scene.
    Queue(std::make_shared<VxVirtualCreatePlayerPacket>(hunterKind, 0, value2, 0, nickname));
    Queue(std::make_shared<VxVirtualLoadPacket>());
}

// A success answer handed to the client's own handler on the imitation's next tick, as an answer
// frame would arrive after the request.
template <class Body>
class VxAnswerPacket final : public VxVirtualPacket {
public:
    explicit VxAnswerPacket(Body body) : m_body(std::move(body)) {}
    void Run() override {
        // The handler is looked up when the packet runs, not when it is queued; with no game
        // handler linked by then the answer is dropped without a message.
        if (VxHostHandler* handler = VxNet::Links().gameHandler) VxCallHostHandler(*handler, m_body);
    }

private:
    Body m_body;
};

template <class Body>
void QueueAnswer(Body body) {
    Queue(std::make_shared<VxAnswerPacket<Body>>(std::move(body)));
}

// Gives the typed request when the transaction is a Txn, otherwise an empty optional, so callers
// can test one type after another in an if. The request is returned by value, and a null pointer
// also gives the empty result.
template <class Txn>
auto RequestOf(const std::shared_ptr<VxTransaction>& transaction) {
    const auto* typed = dynamic_cast<const Txn*>(transaction.get());
    return typed ? std::optional(typed->RequestFor(typed->Id())) : std::nullopt;
}

// Looks the item up when the request is answered, not when the packet runs. No character, an
// unknown uid or an item without a table row all count as not a skill, which sends an unmount to
// the unequip packet.
bool IsSkillItem(std::uint64_t uid) {
    const VxCharacterInfo* character = vx_handlers::CurrentCharacter();
    const auto item = character ? character->GetItemByUid(uid) : nullptr;
    return item && item->m_data && item->m_data->Kind == VxItemKind::SKILL;
}

// The stage's monsters, as the server hands them out with the entry: serials from 1, the last one the
// stage's boss; each drops gold and experience that grow with the stage.
std::vector<VxMonsterNetInfo> StageMonsters(std::uint64_t stage) {
    // Counts on across calls, so a later stage's drops do not reuse the ids of an earlier one. The
    // first list uses 1 to 10, two for each of five monsters, and the next starts at 11.
    static std::uint64_t dropIds = 0;
    // Stage 0 counts as stage 1 so that its drops are not multiplied by zero. At stage 3 each
    // monster drops 25 * 3 = 75 gold and 10 * 3 = 30 experience, 375 and 150 for the five
    // together.
    const auto level = static_cast<std::int64_t>(std::max<std::uint64_t>(stage, 1));
    std::vector<VxMonsterNetInfo> monsters;
    for (int i = 1; i <= VxOfflinePlay::STAGE_MONSTERS; ++i) {
        VxMonsterNetInfo info;
        info.m_uniqueId = static_cast<std::uint32_t>(i);
        info.m_setUpValue = 1;
        info.m_level = 1;
        for (const auto& [code, amount] :
             {std::pair{VxGameConstants::GOLD_CODE, VxOfflinePlay::GOLD_PER_STAGE},
              std::pair{VxGameConstants::EXP_CODE, VxOfflinePlay::EXP_PER_STAGE}}) {
            VxDropItemNetInfo drop;
            drop.m_dropId = ++dropIds;
            drop.m_itemCode = static_cast<std::uint32_t>(code);
            drop.m_amount = amount * level;
            info.m_drops.push_back(drop);
        }
        monsters.push_back(std::move(info));
    }
    return monsters;
}

// What the server pushes before its answer to a stage entry: the stage and the highest reached, then
// the stage's monster list.
void QueueStageEntry(std::uint64_t stage) {
    const VxCharacterInfo* character = vx_handlers::CurrentCharacter();
    QueueAnswer(VxPkt_HS2C_DUNGEON_STAGE_INFO(stage, character ? character->GetTopStage() : 0));
    QueueAnswer(VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR(std::int32_t{0}));
    QueueAnswer(VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS(StageMonsters(stage)));
}

// Returns true when the request counts as answered, even if nothing is queued, as for the kill
// report. False passes it on to AnswerItem and, if that declines too, to the warning for dropped
// requests.
bool AnswerDungeon(const std::shared_ptr<VxTransaction>& transaction) {
    if (const auto knock = RequestOf<VxTxnDungeonKnock>(transaction)) {
        if (static_cast<Kind>(knock->m_dungeonType) == Kind::WORLD_BOSS) {
            Queue(std::make_shared<VxVirtualWorldBossInfoPacket>(Kind::WORLD_BOSS));
        } else {
            VxPkt_HS2C_DUNGEON_KNOCK answer;
            answer.m_dungeonType = knock->m_dungeonType;
            QueueAnswer(answer);
        }
        return true;
    }
    if (const auto enter = RequestOf<VxTxnDungeonEnter>(transaction)) {
        const auto kind = static_cast<Kind>(enter->m_dungeonType);
        if (kind == Kind::GATEWAY || kind == Kind::WORLD_BOSS) {
            auto packet = std::make_shared<VxVirtualEnterWorldBossPacket>();
            packet->m_kind = kind;
            packet->m_entryId = enter->m_dungeonId;
            Queue(packet);
        } else {
            VxPkt_HS2C_DUNGEON_ENTER answer;
            answer.m_dungeonType = enter->m_dungeonType;
            // An id of 0 becomes 1 for STAGE only; other kinds keep it. The stage data queued next
            // takes the id from the answer, not from the request, so both name the same stage: a
            // request for 0 pushes stage 1 and answers stage 1.
            answer.m_dungeonId = kind == Kind::STAGE && enter->m_dungeonId == 0 ? 1 : enter->m_dungeonId;
            if (kind == Kind::STAGE) QueueStageEntry(answer.m_dungeonId);
            QueueAnswer(answer);
        }
        return true;
    }
    if (const auto ready = RequestOf<VxTxnDungeonReady>(transaction)) {
        VxPkt_HS2C_DUNGEON_READY answer;
        answer.m_dungeonType = ready->m_dungeonType;
        QueueAnswer(answer);
        return true;
    }
    // The kill reports' answer carries nothing the client reads.
    if (dynamic_cast<const VxTxnDungeonMonsterKillUpdate*>(transaction.get())) return true;
    const auto leave = RequestOf<VxTxnDungeonLeave>(transaction);
    const auto bossLeave = RequestOf<VxTxnDungeonLeaveWorldBoss>(transaction);
    if (!leave && !bossLeave) return false;
    // Refers into one of the two optionals above, which live to the end of the function. The check
    // before it leaves at least one set, so bossLeave is read only when leave is empty.
    const VxDungeonResultInfo& info = leave ? leave->m_resultInfo : bossLeave->m_resultInfo;
    const auto kind = static_cast<Kind>(info.m_dungeonType);
    const auto result = static_cast<VxBattleResult>(info.m_key.m_battleResult);
    if (kind == Kind::STAGE) {
        Queue(std::make_shared<VxVirtualStageRewardPacket>(result, info.m_value4));
        return true;
    }
    // Leaves of other kinds have no packet; refused here, they end in the warning and change
    // nothing.
    if (kind != Kind::GATEWAY && kind != Kind::WORLD_BOSS) return false;
    auto packet = std::make_shared<VxVirtualDungeonResultPacket>();
    packet->m_kind = kind;
    packet->m_result = result;
    Queue(packet);
    return true;
}

bool AnswerItem(const std::shared_ptr<VxTransaction>& transaction) {
    if (const auto mount = RequestOf<VxTxnItemMount>(transaction)) {
        Queue(std::make_shared<VxVirtualEquipPacket>(mount->m_uniqueId,
                                                     static_cast<std::uint8_t>(mount->m_presetIndex)));
        return true;
    }
    if (const auto unmount = RequestOf<VxTxnItemUnmount>(transaction)) {
        const auto preset = static_cast<std::uint8_t>(unmount->m_presetIndex);
        // One unmount request serves both equipment and skills, which are kept in different
        // presets, so the item's kind decides which packet clears it.
        if (IsSkillItem(unmount->m_uniqueId))
            Queue(std::make_shared<VxVirtualSkillClearPacket>(unmount->m_uniqueId, preset));
        else
            Queue(std::make_shared<VxVirtualUnequipPacket>(unmount->m_uniqueId, preset));
        return true;
    }
    if (const auto skill = RequestOf<VxTxnItemMountSkill>(transaction)) {
        Queue(std::make_shared<VxVirtualSkillSlotPacket>(skill->m_uniqueId,
                                                         static_cast<std::uint8_t>(skill->m_presetIndex),
                                                         static_cast<std::int16_t>(skill->m_slotIndex)));
        return true;
    }
    if (const auto grow = RequestOf<VxTxnHunterPassiveLevelUpdate>(transaction)) {
        Queue(std::make_shared<VxVirtualItemLevelPacket>(static_cast<std::uint8_t>(grow->m_passiveId),
                                                         grow->m_level));
        return true;
    }
    if (const auto buy = RequestOf<VxTxnShopBuy>(transaction)) {
        Queue(std::make_shared<VxVirtualShopBuyPacket>(buy->m_shopType, buy->m_shopIndex));
        return true;
    }
    if (const auto draw = RequestOf<VxTxnGambleItem>(transaction)) {
        Queue(std::make_shared<VxVirtualGamblePacket>(draw->m_gambleKind, draw->m_count));
        return true;
    }
    // Only reward kind 2 is handled; other event rewards reach the false below and are dropped
    // with the warning. The key's value is passed on as the day whose presents are granted.
    if (const auto reward = RequestOf<VxTxnEventReward>(transaction);
        reward && reward->m_rewardKey.m_rewardKind == 2) {
        Queue(std::make_shared<VxVirtualEventWeekRewardPacket>(reward->m_rewardKey.m_value));
        return true;
    }
    return false;
}

}  // namespace

void VxOfflinePlay::Install(std::string startingPlayer) {
    StartingPlayer() = std::move(startingPlayer);
    VxAppLinks::Install(std::make_shared<VxOfflineAppLinks>());
    VxTransactionQueue::Instance().SetDivert([](std::shared_ptr<VxTransaction> transaction) {
        if (Answer(transaction)) return;
        static std::set<std::string> warned;
        if (warned.insert(transaction->Name()).second)
            engine::Log::Warning("offline play: no answer for " + transaction->Name() +
                                 ", the request is dropped");
    });
}

// Counts UTF-16 units rather than bytes, with both limits included. A Hangul syllable takes three
// bytes in UTF-8 but counts as one, and a character outside the basic plane counts as two.
bool VxOfflinePlay::IsValidStartingPlayer(const std::string& nickname) {
    const std::size_t length = engine::text::Utf16Length(nickname);
    return length >= static_cast<std::size_t>(VxCreateWindow::kMinNameLength) &&
           length <= static_cast<std::size_t>(VxCreateWindow::kMaxNameLength);
}

bool VxOfflinePlay::IsInstalled() {
    return VxTransactionQueue::Instance().IsDiverted();
}

bool VxOfflinePlay::Answer(const std::shared_ptr<VxTransaction>& transaction) {
    if (!transaction) return false;
    if (dynamic_cast<const VxTxnEnterHost*>(transaction.get())) {
        // The save is looked for at each host entry, not once at Install. A stored game wins over
        // the name given at the start, which is then ignored; only with a name and no stored game
        // is the player created first.
        if (!StartingPlayer().empty() && !engine::Prefs::HasKey(VxIOSystem::KEY_SINGLE_GAME_DATA))
            QueueCreation(VxCreateWindow::kCreateValue0, 1, StartingPlayer());
        else
            Queue(std::make_shared<VxVirtualLoadPacket>());
        return true;
    }
    if (const auto create = RequestOf<VxTxnHunterCreate>(transaction)) {
        QueueCreation(static_cast<std::int32_t>(create->m_value1),
                      static_cast<std::int16_t>(create->m_value2), create->m_nickName);
        return true;
    }
    if (const auto select = RequestOf<VxTxnHunterSelect>(transaction)) {
        Queue(std::make_shared<VxVirtualSelectCharacterPacket>(select->m_hunterId));
        return true;
    }
    return AnswerDungeon(transaction) || AnswerItem(transaction);
}
#endif
