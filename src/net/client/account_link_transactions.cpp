#include "net/client/account_link_transactions.h"

#include "engine/utf8.h"
#include "model/game_info.h"
#include "net/client/host_net.h"
#include "net/client/host_send_packets.h"
#include "net/client/login_transactions.h"
#include "net/client/net.h"

namespace {

constexpr std::uint16_t MsgId(VxHostMsgId id) {
    return static_cast<std::uint16_t>(id);
}

}  // namespace

VxHostNet* VxHostTransaction::Host() {
    VxNet* net = VxNet::Instance();
    return net ? net->m_hostNet.get() : nullptr;
}

void VxHostTransaction::SendHost(const VxSendPacket& packet) {
    if (VxHostNet* host = Host()) SendRequest(*host, packet);
}

template <class Body>
VxTransactionResult VxHostTransaction::Answer(std::uint16_t messageId, VxPacketReader& reader,
                                              void (VxHostNet::*handler)(const Body&),
                                              bool restoresConnectType) {
    VxHostNet* host = Host();
    if (messageId == MsgId(VxHostMsgId::HS2C_SESSION_KICKED)) {
        const VxPkt_HS2C_SESSION_KICKED body(reader);
        if (host) host->OnHS2C_SESSION_KICKED(body);
        return VxTransactionResult::ER_Done;
    }
    if (messageId == MsgId(VxHostMsgId::HS2C_RESULT_ERROR)) {
        const VxPkt_HS2C_RESULT_ERROR body(reader);
        if (restoresConnectType)
            if (VxGameInfo* game = VxGameInfo::Instance()) game->ReturnConnectAccountType();
        if (host) host->OnHS2C_RESULT_ERROR(body);
        return VxTransactionResult::ER_Done;
    }
    if (messageId == MsgId(Body::kId)) {
        const Body body(reader);
        if (host) (host->*handler)(body);
        return VxTransactionResult::ER_Done;
    }
    return VxTransactionResult::ER_Progress;
}

// ---- Google: BEGIN, the token in pieces, END ------------------------------------------------------

VxTxnAuthChangeToGoogle::VxTxnAuthChangeToGoogle(std::uint8_t flag, std::string token, std::string mail,
                                                 std::string deviceId)
    : m_flag(flag), m_token(std::move(token)), m_mail(std::move(mail)), m_deviceId(std::move(deviceId)) {
    SetName("VxTxnAuthChangeToGoogle");
}

void VxTxnAuthChangeToGoogle::Start(std::int32_t token) {
    if (!BeginStart(token)) return;
    SendHost(VxSend_C2HS_AUTH_CHANGE_TO_GOOGLE_BEGIN(VxPkt_C2HS_AUTH_CHANGE_TO_GOOGLE_BEGIN(Id())));
    for (const std::u16string& piece : VxTxnPartialAuthCheck::SplitToken(engine::text::ToUtf16(m_token))) {
        if (IsDone()) return;
        SendHost(VxSend_C2HS_AUTH_CHANGE_TO_GOOGLE_TOKEN(
            VxPkt_C2HS_AUTH_CHANGE_TO_GOOGLE_TOKEN(Id(), engine::text::FromUtf16(piece))));
    }
    if (IsDone()) return;
    SendHost(VxSend_C2HS_AUTH_CHANGE_TO_GOOGLE_END(
        VxPkt_C2HS_AUTH_CHANGE_TO_GOOGLE_END(Id(), m_flag, m_mail, m_deviceId)));
}

VxTransactionResult VxTxnAuthChangeToGoogle::OnResponse(std::uint16_t messageId, VxPacketReader& reader) {
    return Answer(messageId, reader, &VxHostNet::OnHS2C_AUTH_CHANGE_COMPLETE, true);
}

// ---- the single-request links ---------------------------------------------------------------------

VxTxnAuthChangeToApple::VxTxnAuthChangeToApple(std::string token) : m_token(std::move(token)) {
    SetName("VxTxnAuthChangeToApple");
}

void VxTxnAuthChangeToApple::Start(std::int32_t token) {
    if (!BeginStart(token)) return;
    SendHost(VxSend_C2HS_AUTH_CHANGE_TO_APPLE(VxPkt_C2HS_AUTH_CHANGE_TO_APPLE(Id(), m_token)));
}

VxTransactionResult VxTxnAuthChangeToApple::OnResponse(std::uint16_t messageId, VxPacketReader& reader) {
    return Answer(messageId, reader, &VxHostNet::OnHS2C_AUTH_CHANGE_COMPLETE, true);
}

VxTxnAuthChangeToAppleGameCenter::VxTxnAuthChangeToAppleGameCenter(
    std::string identity, std::string playerId, std::string keyUrl, std::vector<std::uint8_t> signature,
    std::vector<std::uint8_t> salt, std::uint64_t timestamp, std::string deviceId)
    : m_identity(std::move(identity)),
      m_playerId(std::move(playerId)),
      m_keyUrl(std::move(keyUrl)),
      m_signature(std::move(signature)),
      m_salt(std::move(salt)),
      m_timestamp(timestamp),
      m_deviceId(std::move(deviceId)) {
    SetName("VxTxnAuthChangeToAppleGameCenter");
}

void VxTxnAuthChangeToAppleGameCenter::Start(std::int32_t token) {
    if (!BeginStart(token)) return;
    // The byte after the transaction id is always 0.
    SendHost(VxSend_C2HS_AUTH_CHANGE_TO_APPLE_GAME_CENTER(
        VxPkt_C2HS_AUTH_CHANGE_TO_APPLE_GAME_CENTER(Id(), std::uint8_t{0}, m_identity, m_playerId, m_keyUrl,
                                                    m_signature, m_salt, m_timestamp, m_deviceId)));
}

VxTransactionResult VxTxnAuthChangeToAppleGameCenter::OnResponse(std::uint16_t messageId,
                                                                 VxPacketReader& reader) {
    return Answer(messageId, reader, &VxHostNet::OnHS2C_AUTH_CHANGE_COMPLETE, true);
}

VxTxnAuthChangeToGuest::VxTxnAuthChangeToGuest(std::string deviceId) : m_deviceId(std::move(deviceId)) {
    SetName("VxTxnAuthChangeToGuest");
}

void VxTxnAuthChangeToGuest::Start(std::int32_t token) {
    if (!BeginStart(token)) return;
    SendHost(VxSend_C2HS_AUTH_CHANGE_TO_GUEST(VxPkt_C2HS_AUTH_CHANGE_TO_GUEST(Id(), m_deviceId)));
}

VxTransactionResult VxTxnAuthChangeToGuest::OnResponse(std::uint16_t messageId, VxPacketReader& reader) {
    return Answer(messageId, reader, &VxHostNet::OnHS2C_AUTH_CHANGE_COMPLETE, true);
}

VxTxnAuthChangeToGuestCheck::VxTxnAuthChangeToGuestCheck(std::string deviceId)
    : m_deviceId(std::move(deviceId)) {
    SetName("VxTxnAuthChangeToGuestCheck");
}

void VxTxnAuthChangeToGuestCheck::Start(std::int32_t token) {
    if (!BeginStart(token)) return;
    SendHost(VxSend_C2HS_AUTH_CHANGE_TO_GUEST_CHECK(VxPkt_C2HS_AUTH_CHANGE_TO_GUEST_CHECK(Id(), m_deviceId)));
}

VxTransactionResult VxTxnAuthChangeToGuestCheck::OnResponse(std::uint16_t messageId, VxPacketReader& reader) {
    // The check changes nothing, so an error has nothing to restore.
    return Answer(messageId, reader, &VxHostNet::OnHS2C_AUTH_CHANGE_TO_GUEST_CHECK, false);
}

VxTxnAuthChangeToFacebook::VxTxnAuthChangeToFacebook(std::string token) : m_token(std::move(token)) {
    SetName("VxTxnAuthChangeToFacebook");
}

void VxTxnAuthChangeToFacebook::Start(std::int32_t token) {
    if (!BeginStart(token)) return;
    SendHost(VxSend_C2HS_AUTH_CHANGE_TO_FACEBOOK(VxPkt_C2HS_AUTH_CHANGE_TO_FACEBOOK(Id(), m_token)));
}

VxTransactionResult VxTxnAuthChangeToFacebook::OnResponse(std::uint16_t messageId, VxPacketReader& reader) {
    return Answer(messageId, reader, &VxHostNet::OnHS2C_AUTH_CHANGE_COMPLETE, true);
}
