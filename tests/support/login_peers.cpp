/*
 * Plays the agent, front and host servers of a log-in, one script each, and builds the records
 * they send. The agent and front scripts keep no state: each reply follows from the options alone.
 * The host script holds a HostAccount, so that a hunter made by PlayCreate is found by a later
 * PlaySelect and listed by a later PlayLogin. Data is pushed ahead of the answer that completes a
 * request, so the client has it in hand when the answer arrives.
 */
#include "login_peers.h"

#include <memory>
#include <mutex>
#include <utility>

#include "data/reader/constants.h"
#include "model/hunter_record_kind.h"
#include "net/client/agent_protocol.h"
#include "net/client/front_protocol.h"
#include "wire/messages/bodies.h"
#include "wire/messages/msg_ids.h"

VxTestPeer::Script VxAgentScript(VxAgentScriptOptions options) {
    return [options](VxTestPeer& peer, const VxPeerFrame& frame) {
        // The version check is the one message the agent reacts to; it sets off the key and the
        // redirect together.
        if (frame.id != static_cast<std::uint16_t>(VxAgentMsgId::C2AG_CHECK_VERSION)) return;
        // The key goes out ahead of the redirect, and either can be left out by the options
        // without affecting the other.
        if (options.sendKey)
            peer.SendCipherKey(static_cast<std::uint16_t>(VxAgentMsgId::AG2C_CIPHER_KEY), options.keyIndex);
        if (options.redirect) {
            VxGotoServerInfo info;
            info.m_isLive = options.live;
            info.m_host = options.frontHost;
            info.m_port = options.frontPort;
            peer.Push(static_cast<std::uint16_t>(VxAgentMsgId::AG2C_GOTO_SERVER),
                      VxBodyBytes(VxPkt_AG2C_GOTO_SERVER(info)));
        }
    };
}

// Messages are served in any order: nothing here checks that a log-in step was preceded by the one
// before it.
VxTestPeer::Script VxFrontScript(VxFrontScriptOptions o) {
    return [o](VxTestPeer& peer, const VxPeerFrame& frame) {
        using M = VxFrontMsgId;
        const auto id = static_cast<M>(frame.id);
        const auto txn = static_cast<std::int32_t>(frame.id == 520 ? 0 : frame.TransactionId());
        switch (id) {
            case M::C2FR_CHECK_VERSION_VER2:
                if (o.sendKey) peer.SendCipherKey(static_cast<std::uint16_t>(M::FR2C_CIPHER_KEY), o.keyIndex);
                break;
            // Both forms of the authentication message get the same answer.
            case M::C2FR_AUTH_CHECK_QA:
            case M::C2FR_PARTIAL_AUTH_CHECK_END:
                if (o.answerAuth)
                    peer.Answer(static_cast<std::uint16_t>(M::FR2C_AUTH_CHECK), txn,
                                VxBodyBytes(VxPkt_FR2C_AUTH_CHECK(o.authResult, o.playerId)));
                break;
            // The lists must precede the knock's answer, or the client would finish the knock
            // without knowing any server. The plain list is pushed each time, even when empty,
            // while the status and the second list go out only if the options hold them.
            case M::C2FR_KNOCK_FRONT:
                if (o.status)
                    peer.Push(static_cast<std::uint16_t>(M::FR2C_SERVER_STATUS),
                              VxBodyBytes(VxPkt_FR2C_SERVER_STATUS(*o.status)));
                peer.Push(static_cast<std::uint16_t>(M::FR2C_GET_SERVER_LIST),
                          VxBodyBytes(VxPkt_FR2C_GET_SERVER_LIST(o.servers)));
                if (o.serversV2)
                    peer.Push(static_cast<std::uint16_t>(M::FR2C_GET_SERVER_LIST_VER2),
                              VxBodyBytes(VxPkt_FR2C_GET_SERVER_LIST_VER2(*o.serversV2)));
                // With answerKnock off the lists above still arrive and only the answer is
                // missing.
                if (o.answerKnock)
                    peer.Answer(static_cast<std::uint16_t>(M::FR2C_KNOCK_FRONT), txn,
                                VxBodyBytes(VxPkt_FR2C_KNOCK_FRONT(o.knockResult)));
                break;
            case M::C2FR_CLAUSE_AGREEMENT:
                peer.Answer(static_cast<std::uint16_t>(M::FR2C_CLAUSE_AGREEMENT), txn,
                            VxBodyBytes(VxPkt_FR2C_CLAUSE_AGREEMENT(o.agreementResult)));
                break;
            case M::C2FR_SELECT_REGION:
                peer.Answer(static_cast<std::uint16_t>(M::FR2C_SELECT_REGION), txn,
                            VxBodyBytes(VxPkt_FR2C_SELECT_REGION(o.regionResult)));
                break;
            // The account id and key are sent with whatever enterResult is set, a refusal
            // included.
            case M::C2FR_ENTER_HOST:
                if (o.answerEnter)
                    peer.Answer(static_cast<std::uint16_t>(M::FR2C_ENTER_HOST), txn,
                                VxBodyBytes(VxPkt_FR2C_ENTER_HOST(o.enterResult, o.accountId, o.otpKey)));
                break;
            default:
                break;
        }
    };
}

// Two fields do not tell their use by name: m_value6 carries the open state and m_caption the end
// time.
VxHostInfo VxTestHostInfo(std::int32_t serverId, std::string address, std::int32_t port,
                          std::int32_t openState, std::string endTime) {
    VxHostInfo info;
    info.m_serverId = serverId;
    info.m_address = std::move(address);
    info.m_port = port;
    info.m_value6 = openState;
    info.m_caption = std::move(endTime);
    return info;
}

VxHostInfoV2 VxTestHostInfoV2(const VxHostInfo& info, std::int32_t remainMinutes) {
    VxHostInfoV2 v2;
    // Copies the whole first-version part through the base class, so the two lists can describe
    // the same server; only the remaining minutes are new.
    static_cast<VxHostInfo&>(v2) = info;
    v2.m_value10 = remainMinutes;
    return v2;
}

VxCharacterNetInfo VxTestHunter(std::uint64_t hunterId, std::string nickname, std::int64_t level,
                                std::int32_t hunterDataId, std::int64_t stage) {
    VxCharacterNetInfo hunter;
    // A fixed first id for hunters made by a test; PlayCreate puts the account's own id in its
    // place.
    hunter.m_profile.m_key.m_firstId = 0x0102030405060708ull;
    hunter.m_profile.m_key.m_hunterId = hunterId;
    hunter.m_profile.m_name = std::move(nickname);
    hunter.m_profile.m_value6 = hunterDataId;
    hunter.m_profile.m_level = level;
    // One stage serves as both the current and the top stage, so a test that needs them to differ
    // sets one of them afterwards.
    hunter.m_value3 = stage;  // current stage
    hunter.m_value4 = stage;  // top stage
    return hunter;
}

std::vector<VxItemNetInfo> VxTestStarterItems(std::uint64_t hunterId) {
    std::vector<VxItemNetInfo> items;
    const std::pair<std::int32_t, std::int64_t> goods[] = {{VxGameConstants::GOLD_CODE, 1500},
                                                           {VxGameConstants::DIAMOND_CODE, 30}};
    // Ids are built from the hunter's, so two hunters never share one: hunter 7 gets 701 for the
    // gold and 702 for the diamonds.
    std::uint64_t unique = hunterId * 100;
    for (const auto& [code, amount] : goods) {
        VxItemNetInfo item;
        item.m_key.m_uniqueId = ++unique;
        item.m_key.m_itemCode = static_cast<std::uint32_t>(code);
        item.m_key.m_amount = amount;
        items.push_back(item);
    }
    return items;
}

std::vector<VxPresetNetInfo> VxTestStarterPresets(std::uint64_t hunterId) {
    VxPresetNetInfo preset;
    preset.m_firstId = hunterId;
    preset.m_value2 = 0;
    VxPresetSlotInfo slot;
    slot.m_firstId = hunterId;
    // Six slots that carry the hunter's id and nothing else.
    preset.m_slots.assign(6, slot);
    return {preset};
}

// One record is enough here: the connect day at 1.
std::vector<VxHunterRecordInfo> VxTestStarterRecords(std::uint64_t hunterId) {
    VxHunterRecordInfo record;
    record.m_firstId = hunterId;
    record.m_kind = static_cast<std::int32_t>(VxHunterRecordKind::HUNTER_CONNECT_S_DAY);
    record.m_value = 1;
    return {record};
}

namespace {

// The account as the host server holds it between the requests of one script.
struct HostAccount {
    // Guards the hunters and the next id. The helpers below do not lock, so their callers hold it.
    std::mutex mutex;
    std::vector<VxCharacterNetInfo> hunters;
    std::uint64_t nextHunterId = 0;
};

// The pointer leads into the account's vector and may dangle after a create, which is why
// PlaySelect copies the hunter before it lets go of the lock. Null for an unknown id.
const VxCharacterNetInfo* FindHunter(const HostAccount& account, std::uint64_t id) {
    for (const auto& h : account.hunters)
        if (h.m_profile.m_key.m_hunterId == id) return &h;
    return nullptr;
}

// Names are compared exactly, so a different letter case makes a different name. The configured
// takenNames count as well as the names of the account's own hunters.
bool NameHeld(const VxHostScriptOptions& o, const HostAccount& account, const std::string& name) {
    for (const auto& taken : o.takenNames)
        if (taken == name) return true;
    for (const auto& h : account.hunters)
        if (h.m_profile.m_name == name) return true;
    return false;
}

void PlayLogin(VxTestPeer& peer, HostAccount& account, std::int32_t txn) {
    using M = VxHostMsgId;
    using Login = VxPkt_HS2C_HUNTER_LOGIN::Result;
    // Copied so that the push below is built and sent without holding the lock.
    std::vector<VxCharacterNetInfo> hunters;
    {
        std::lock_guard lock(account.mutex);
        hunters = account.hunters;
    }
    peer.Push(static_cast<std::uint16_t>(M::HS2C_HUNTER_INFOS),
              VxBodyBytes(VxPkt_HS2C_HUNTER_INFOS(hunters)));
    // An account without hunters still gets its empty list pushed, and the result then tells the
    // client to create one.
    const Login result = hunters.empty() ? Login::NEED_CREATE_CHARACTER : Login::SUCCESS;
    peer.Answer(static_cast<std::uint16_t>(M::HS2C_HUNTER_LOGIN), txn,
                VxBodyBytes(VxPkt_HS2C_HUNTER_LOGIN(static_cast<std::uint16_t>(result))));
}

void PlayCreate(VxTestPeer& peer, const VxHostScriptOptions& o, HostAccount& account,
                const VxPeerFrame& frame, std::int32_t txn) {
    using M = VxHostMsgId;
    using Create = VxPkt_HS2C_HUNTER_CREATE::Result;
    VxPkt_C2HS_HUNTER_CREATE request;
    if (!VxReadRequest(frame, request)) return;
    Create result = Create::SUCCESS;
    // Stays empty on a refusal, which is also what holds back the push below.
    std::optional<VxCharacterNetInfo> created;
    {
        std::lock_guard lock(account.mutex);
        // The first failure wins: on a full account a name already taken is reported as a
        // duplicate, not as too many hunters. Check and insertion share one lock, so two creates
        // cannot both get the same name.
        if (request.m_nickName.empty())
            result = Create::FAIL_NICK_NAME;
        else if (NameHeld(o, account, request.m_nickName))
            result = Create::DUPLICATE_NICK_NAME;
        else if (account.hunters.size() >= o.maxHunters)
            result = Create::HUNTER_COUNT_OVER;
        if (result == Create::SUCCESS) {
            // The id is used up only on success; with nextHunterId at 10, a refused create
            // followed by a good one still yields hunter 10.
            created = VxTestHunter(account.nextHunterId++, request.m_nickName);
            // Set before the hunter is stored, so the account and the pushed record agree.
            created->m_profile.m_key.m_firstId = o.accountUserId;
            account.hunters.push_back(*created);
        }
    }
    if (created)
        peer.Push(static_cast<std::uint16_t>(M::HS2C_HUNTER_INFO),
                  VxBodyBytes(VxPkt_HS2C_HUNTER_INFO(*created)));
    peer.Answer(static_cast<std::uint16_t>(M::HS2C_HUNTER_CREATE), txn,
                VxBodyBytes(VxPkt_HS2C_HUNTER_CREATE(static_cast<std::uint16_t>(result))));
}

void PlaySelect(VxTestPeer& peer, const VxHostScriptOptions& o, HostAccount& account,
                const VxPeerFrame& frame, std::int32_t txn) {
    using M = VxHostMsgId;
    VxPkt_C2HS_HUNTER_SELECT request;
    if (!VxReadRequest(frame, request)) return;
    // A copy, so the pushes below do not depend on the account staying unchanged.
    std::optional<VxCharacterNetInfo> hunter;
    {
        std::lock_guard lock(account.mutex);
        if (const VxCharacterNetInfo* held = FindHunter(account, request.m_hunterId)) hunter = *held;
    }
    // An id the account does not hold gets the answer alone, with none of the pushes.
    if (hunter) {
        const std::uint64_t id = request.m_hunterId;
        VxHunterShareInfo share;
        share.m_firstId = o.accountUserId;
        share.m_selectedHunterId = id;
        share.m_vipLevel = o.vipLevel;
        share.m_cp = o.cp;
        peer.Push(static_cast<std::uint16_t>(M::HS2C_HUNTER_SHARE_INFO),
                  VxBodyBytes(VxPkt_HS2C_HUNTER_SHARE_INFO(share)));
        peer.Push(static_cast<std::uint16_t>(M::HS2C_HUNTER_SIMPLE_INFO),
                  VxBodyBytes(VxPkt_HS2C_HUNTER_SIMPLE_INFO(hunter->m_profile)));
        // A list set in the options is sent as it is, even when empty; the starter items stand in
        // only when none is set. Presets and records follow the same rule. As the options never
        // change, each select sends the same items, whatever another script has charged or gained
        // meanwhile.
        peer.Push(static_cast<std::uint16_t>(M::HS2C_ITEM_INFOS),
                  VxBodyBytes(VxPkt_HS2C_ITEM_INFOS(o.items ? *o.items : VxTestStarterItems(id))));
        peer.Push(static_cast<std::uint16_t>(M::HS2C_PRESET_INFOS),
                  VxBodyBytes(VxPkt_HS2C_PRESET_INFOS(o.presets ? *o.presets : VxTestStarterPresets(id))));
        peer.Push(
            static_cast<std::uint16_t>(M::HS2C_HUNTER_RECORD_INFOS),
            VxBodyBytes(VxPkt_HS2C_HUNTER_RECORD_INFOS(o.records ? *o.records : VxTestStarterRecords(id))));
        peer.Push(static_cast<std::uint16_t>(M::HS2C_HUNTER_TUTORIAL_INFO),
                  VxBodyBytes(VxPkt_HS2C_HUNTER_TUTORIAL_INFO(o.tutorial)));
    }
    // The answer comes last, so that a client that enters on it already has the hunter's items,
    // presets and records. It carries the id asked for and no result.
    peer.Answer(static_cast<std::uint16_t>(M::HS2C_HUNTER_SELECT), txn,
                VxBodyBytes(VxPkt_HS2C_HUNTER_SELECT(request.m_hunterId)));
}

void PlayKnock(VxTestPeer& peer, const VxHostScriptOptions& o, const VxPeerFrame& frame, std::int32_t txn) {
    VxPkt_C2HS_DUNGEON_KNOCK request;
    if (!VxReadRequest(frame, request)) return;
    // Sends the dungeon type back beside the configured result.
    peer.Answer(static_cast<std::uint16_t>(VxHostMsgId::HS2C_DUNGEON_KNOCK), txn,
                VxBodyBytes(VxPkt_HS2C_DUNGEON_KNOCK(o.knockResult, request.m_dungeonType)));
}

}  // namespace

// Takes no next script, so it is the end of a chain: other scripts are put in front of it and hand
// it what they do not play.
VxTestPeer::Script VxHostScript(VxHostScriptOptions o) {
    // Shared by every copy of the returned script, so a hunter created through one is seen by all;
    // the options' own list stays as it was.
    auto account = std::make_shared<HostAccount>();
    account->hunters = o.hunters;
    account->nextHunterId = o.nextHunterId;
    return [o, account](VxTestPeer& peer, const VxPeerFrame& frame) {
        using M = VxHostMsgId;
        const auto id = static_cast<M>(frame.id);
        // Requests sent without a transaction may be shorter than an id (the keep-alive is one byte).
        const std::int32_t txn = VxRequestTxn(frame);
        // With playLogin these requests are played against the account, and a case that returns
        // without answering keeps the request from the plain answers below. Without it they all go
        // to the second switch, where a log-in gets the fixed loginResult.
        if (o.playLogin) {
            switch (id) {
                case M::C2HS_HUNTER_LOGIN:
                    if (o.answerLogin) PlayLogin(peer, *account, txn);
                    return;
                case M::C2HS_HUNTER_CREATE:
                    PlayCreate(peer, o, *account, frame, txn);
                    return;
                case M::C2HS_HUNTER_SELECT:
                    PlaySelect(peer, o, *account, frame, txn);
                    return;
                case M::C2HS_HUNTER_REPAIR:
                    // A repair always succeeds and changes nothing in the account.
                    peer.Answer(static_cast<std::uint16_t>(M::HS2C_HUNTER_REPAIR), txn,
                                VxBodyBytes(VxPkt_HS2C_HUNTER_REPAIR(std::uint16_t{0})));
                    return;
                case M::C2HS_DUNGEON_KNOCK:
                    // With answerKnock off the return still ends the request here, so the general
                    // answer below cannot stand in for the missing one.
                    if (o.answerKnock) PlayKnock(peer, o, frame, txn);
                    return;
                default:
                    break;
            }
        }
        switch (id) {
            case M::C2HS_CHECK_VERSION:
                if (o.sendKey) peer.SendCipherKey(static_cast<std::uint16_t>(M::HS2C_CIPHER_KEY), o.keyIndex);
                break;
            case M::C2HS_HUNTER_LOGIN:
                if (o.answerLogin)
                    peer.Answer(static_cast<std::uint16_t>(M::HS2C_HUNTER_LOGIN), txn,
                                VxBodyBytes(VxPkt_HS2C_HUNTER_LOGIN(o.loginResult)));
                break;
            case M::C2HS_HUNTER_LOGIN_RETRY:
                // Sent as a push, so it carries no transaction even if the request had one.
                peer.Push(static_cast<std::uint16_t>(M::HS2C_HUNTER_LOGIN_RETRY),
                          VxBodyBytes(VxPkt_HS2C_HUNTER_LOGIN_RETRY(o.retryResult, o.retryOtpKey)));
                break;
            // Named here so that it gets no reply, whatever answerOther says.
            case M::C2HS_KEEP_ALIVE:
                break;
            default:
                // Requests that have no case of their own get a body of two zero bytes, which is a
                // 16-bit result of 0 and no further fields. Messages of any other direction are
                // ignored.
                if (o.answerOther && VxHostMsgIds::Direction(id) == VxHostMsgDirection::REQUEST) {
                    const M answer = VxHostMsgIds::Pair(id);
                    // HS_C_START is what Pair gives for a request without an answer, so nothing is
                    // sent then.
                    if (answer != M::HS_C_START) peer.Answer(static_cast<std::uint16_t>(answer), txn, {0, 0});
                }
                break;
        }
    };
}
