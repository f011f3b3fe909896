/*
 * Connects the request transactions to the host connection: SendToHost sends through it, and
 * AcceptSessionAnswer, the fallback of OnResponse, hands a kick or a result error to the same
 * handlers a push would reach.
 */
#include "net/client/host_transactions.h"

#include "net/client/host_net.h"
#include "net/client/net.h"

VxHostHandler* VxHostRequestTransaction::HostHandler() {
    VxNet* net = VxNet::Instance();
    // VxHostNet is both handler and connection, so this and HostConnection give two views of one
    // object.
    return net ? net->m_hostNet.get() : nullptr;
}

VxNetConnection* VxHostRequestTransaction::HostConnection() {
    VxNet* net = VxNet::Instance();
    return net ? net->m_hostNet.get() : nullptr;
}

void VxHostRequestTransaction::SendToHost(const VxSendPacket& packet) {
    if (VxNetConnection* host = HostConnection()) SendRequest(*host, packet);
}

VxTransactionResult VxHostRequestTransaction::AcceptSessionAnswer(std::uint16_t messageId,
                                                                  VxPacketReader& reader) {
    if (messageId == static_cast<std::uint16_t>(VxHostMsgId::HS2C_SESSION_KICKED)) {
        const VxPkt_HS2C_SESSION_KICKED body(reader);
        if (VxHostHandler* handler = HostHandler()) handler->OnHS2C_SESSION_KICKED(body);
        // Done even when there was no handler to take the body.
        return VxTransactionResult::ER_Done;
    }
    if (messageId == static_cast<std::uint16_t>(VxHostMsgId::HS2C_RESULT_ERROR)) {
        const VxPkt_HS2C_RESULT_ERROR body(reader);
        if (VxHostHandler* handler = HostHandler()) handler->OnHS2C_RESULT_ERROR(body);
        return VxTransactionResult::ER_Done;
    }
    return VxTransactionResult::ER_Progress;
}
