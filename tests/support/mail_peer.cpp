/*
 * Builds a peer script that handles the mail, chat, channel and block requests itself and hands
 * any other frame to the next script. VxMailScript creates one mailbox state and captures it, the
 * options and the log in the returned function, so copies of that function work on the same
 * mailbox. Requests change the state and are written to the log, which a test reads back through
 * VxMailPeerLog. The state and the log each have their own mutex, and the two are never held
 * together. Answers and pushes go out after the locks are released.
 */
#include "mail_peer.h"

#include <algorithm>
#include <utility>

#include "wire/messages/bodies.h"
#include "wire/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;

// What changes while the script runs: the mails not yet read and the channel last chosen. The
// options stay as they were given, so anything that has to outlast one request belongs here, under
// the mutex.
struct MailState {
    std::mutex mutex;
    std::vector<VxMailNetInfo> mails;
    VxChannelInfo channel;
};

VxChatSenderInfo Sender(std::uint64_t accountId, std::uint64_t userId, const std::string& name) {
    VxChatSenderInfo sender;
    sender.m_key.m_firstId = accountId;
    sender.m_key.m_hunterId = userId;
    sender.m_text = name;
    sender.m_value2 = 1;
    return sender;
}

// Sends a chat line as a push, which carries no transaction number. The client's own line
// therefore comes back the same way as one from another player, and only the sender tells them
// apart.
void PushLine(VxTestPeer& peer, const VxChatSenderInfo& sender, const std::string& text,
              std::int32_t userCount) {
    VxChatBodyInfo body;
    body.m_value4 = userCount;
    body.m_message = text;
    peer.Push(VxWireId(M::HS2C_COMMUNITY_CHAT_MSG),
              VxBodyBytes(VxPkt_HS2C_COMMUNITY_CHAT_MSG(sender, 0, body)));
}

// Each id found is erased at once, so an id repeated in one request is answered once. With mails 1
// and 2 held, a request for 2, 7, 2 is answered with 2 alone and leaves mail 1. A non-zero
// readResult skips the search: the answer carries that result with no ids, and the mailbox stays
// as it was.
void PlayRead(VxTestPeer& peer, const VxMailScriptOptions& o, MailState& state,
              const VxPkt_C2HS_MAIL_READ& request, std::int32_t txn) {
    std::vector<std::uint64_t> read;
    {
        std::lock_guard lock(state.mutex);
        if (o.readResult == 0) {
            for (std::uint64_t id : request.m_mailIds) {
                const auto it = std::find_if(state.mails.begin(), state.mails.end(),
                                             [id](const VxMailNetInfo& mail) { return mail.m_mailId == id; });
                if (it == state.mails.end()) continue;
                read.push_back(id);
                state.mails.erase(it);
            }
        }
    }
    peer.Answer(VxWireId(M::HS2C_MAIL_READ), txn, VxBodyBytes(VxPkt_HS2C_MAIL_READ(o.readResult, read)));
}

}  // namespace

// Returns a copy made under the lock, so a test can look at it while the script goes on appending.
// Lines works the same way.
std::vector<std::vector<std::uint64_t>> VxMailPeerLog::Reads() const {
    std::lock_guard lock(m_mutex);
    return m_reads;
}

std::vector<std::string> VxMailPeerLog::Lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

VxMailNetInfo VxTestMail(std::uint64_t mailId, std::vector<std::pair<std::uint32_t, std::int32_t>> items,
                         const std::string& text) {
    VxMailNetInfo mail;
    mail.m_mailId = mailId;
    mail.m_text1 = text;
    for (const auto& [code, count] : items) {
        VxItemCountInfo item;
        item.m_itemCode = code;
        item.m_count = count;
        mail.m_items.push_back(item);
    }
    return mail;
}

// Leaves the channel at its default but sets no hunter id or nickname; a caller that wants echoed
// lines to name the player fills these in.
VxMailScriptOptions VxTestMailbox() {
    VxMailScriptOptions o;
    o.mails = {VxTestMail(1, {{4, 1000}}, "Welcome"), VxTestMail(2, {{3, 50}}, "Gems")};
    VxNoticeNetInfo notice;
    notice.m_noticeId = 1;
    notice.m_text1 = "Welcome, hunter";
    notice.m_text2 = "The local server is open.";
    notice.m_langCode = 2;
    o.notices = {notice};
    return o;
}

VxTestPeer::Script VxMailScript(VxMailScriptOptions o, std::shared_ptr<VxMailPeerLog> log,
                                VxTestPeer::Script next) {
    auto state = std::make_shared<MailState>();
    state->mails = o.mails;
    state->channel.m_value3 = o.channel;
    // With no log given, a private one takes its place, so the handlers below can lock and append
    // without checking.
    if (!log) log = std::make_shared<VxMailPeerLog>();
    return [o, state, log, next](VxTestPeer& peer, const VxPeerFrame& frame) {
        const auto id = static_cast<M>(frame.id);
        const std::int32_t txn = VxRequestTxn(frame);
        switch (id) {
            case M::C2HS_MAIL_READ: {
                VxPkt_C2HS_MAIL_READ request;
                // A body that does not read ends the handling here: it is neither logged nor
                // answered, and it does not reach the next script. The other requests handled here
                // do the same.
                if (!VxReadRequest(frame, request)) return;
                {
                    std::lock_guard lock(log->m_mutex);
                    log->m_reads.push_back(request.m_mailIds);
                }
                PlayRead(peer, o, *state, request, txn);
                return;
            }
            case M::C2HS_COMMUNITY_CHAT_MSG: {
                VxPkt_C2HS_COMMUNITY_CHAT_MSG request;
                if (!VxReadRequest(frame, request)) return;
                {
                    std::lock_guard lock(log->m_mutex);
                    log->m_lines.push_back(request.m_message);
                }
                // The echo goes out before the reply, so a client sees its own line first. The
                // reply's sender gets the account id after the player's, which keeps the two keys
                // apart even if the hunter ids were equal.
                PushLine(peer, Sender(o.accountId, o.hunterId, o.nickname), request.m_message, o.userCount);
                if (!o.replyText.empty())
                    PushLine(peer, Sender(o.accountId + 1, o.replyUserId, o.replyName), o.replyText,
                             o.userCount);
                return;
            }
            case M::C2HS_COMMUNITY_SELECT: {
                VxPkt_C2HS_COMMUNITY_SELECT request;
                if (!VxReadRequest(frame, request)) return;
                VxChannelInfo channel = request.m_channelInfo;
                // Only a successful choice is kept for later hunter selects. The answer names the
                // requested channel in either case, so on a refusal the result alone tells the
                // client that nothing changed.
                if (o.selectResult == 0) {
                    std::lock_guard lock(state->mutex);
                    state->channel = channel;
                }
                peer.Answer(VxWireId(M::HS2C_COMMUNITY_SELECT), txn,
                            VxBodyBytes(VxPkt_HS2C_COMMUNITY_SELECT(o.selectResult, o.userCount, channel)));
                return;
            }
            case M::C2HS_COMMUNITY_BLOCK_INSERT: {
                VxPkt_C2HS_COMMUNITY_BLOCK_INSERT request;
                if (!VxReadRequest(frame, request)) return;
                // The server sends the block list with the new user ahead of a successful answer.
                if (o.blockResult == 0) {
                    // The list holds just the user of this request, as earlier blocks are not
                    // remembered. The name is filled in only for the replying player, the one
                    // other user the script knows.
                    VxBlockUserInfo user;
                    user.m_userId = request.m_userId;
                    user.m_name = request.m_userId == o.replyUserId ? o.replyName : std::string();
                    peer.Push(VxWireId(M::HS2C_COMMUNITY_BLOCK_INFOS),
                              VxBodyBytes(VxPkt_HS2C_COMMUNITY_BLOCK_INFOS({user})));
                }
                peer.Answer(VxWireId(M::HS2C_COMMUNITY_BLOCK_INSERT), txn,
                            VxBodyBytes(VxPkt_HS2C_COMMUNITY_BLOCK_INSERT(o.blockResult, request.m_userId)));
                return;
            }
            default:
                break;
        }
        // Frames not handled above get no answer when there is no next script. A hunter select
        // still goes on to the pushes below in that case.
        if (next) next(peer, frame);
        if (id != M::C2HS_HUNTER_SELECT) return;
        // Pushed behind the select answer, as the server sends the mailbox and the channel on entry.
        std::vector<VxMailNetInfo> mails;
        VxChannelInfo channel;
        {
            std::lock_guard lock(state->mutex);
            mails = state->mails;
            channel = state->channel;
        }
        if (!mails.empty())
            peer.Push(VxWireId(M::HS2C_MAIL_INFOS), VxBodyBytes(VxPkt_HS2C_MAIL_INFOS(mails)));
        if (!o.notices.empty())
            peer.Push(VxWireId(M::HS2C_NOTICE), VxBodyBytes(VxPkt_HS2C_NOTICE(o.notices)));
        if (!o.simpleNotices.empty())
            peer.Push(VxWireId(M::HS2C_NOTICE_SIMPLE),
                      VxBodyBytes(VxPkt_HS2C_NOTICE_SIMPLE(o.simpleNotices)));
        // The option decides whether a channel is entered at all, while the pushed channel is the
        // current one. After a successful choice of another channel, a second hunter select enters
        // that one.
        if (o.channel != 0)
            peer.Push(VxWireId(M::HS2C_COMMUNITY_ENTER),
                      VxBodyBytes(VxPkt_HS2C_COMMUNITY_ENTER(std::uint16_t{0}, o.userCount, channel)));
    };
}
