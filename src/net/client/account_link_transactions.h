#pragma once
// The account-link transactions on the host connection: one class per link request, each with the
// 25-second time-out, its request (enciphered) sent by Start, and its answers handed to the host
// connection's handlers: HS2C_SESSION_KICKED, its own answer and HS2C_RESULT_ERROR.
//
// Decisions:
// - HS2C_RESULT_ERROR is accepted as by every other host transaction (its box, the transaction
//   finished) instead of being left to the deadline, which would repeat the same error after every
//   reconnect and block the serial queue; the links that changed the account's connect type also
//   restore it (ReturnConnectAccountType).
// - The Google token goes in pieces of 500 UTF-16 code units like the front's token (a piece ending
//   inside a surrogate pair carries U+FFFD, since the host body holds UTF-8 text).
// - A transaction has no answer method of its own per accepted answer: OnResponse reads the body and
//   hands it straight to the host connection's handler of the same name.
#include <cstdint>
#include <string>
#include <vector>

#include "net/client/transaction.h"

class VxHostNet;

class VxHostTransaction : public VxTransaction {
public:
    VxHostTransaction() : VxTransaction(kDefaultTimeoutMs) {}

protected:
    static VxHostNet* Host();
    void SendHost(const VxSendPacket& packet);
    // HS2C_SESSION_KICKED, HS2C_RESULT_ERROR or the answer id (handed to handler), ER_Done; others
    // ER_Progress. restoresConnectType: a result error also restores the account's connect type.
    template <class Body>
    VxTransactionResult Answer(std::uint16_t messageId, VxPacketReader& reader,
                               void (VxHostNet::*handler)(const Body&), bool restoresConnectType);
};

class VxTxnAuthChangeToGoogle : public VxHostTransaction {
public:
    VxTxnAuthChangeToGoogle(std::uint8_t flag, std::string token, std::string mail, std::string deviceId);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::uint8_t m_flag;
    std::string m_token;
    std::string m_mail;
    std::string m_deviceId;
};

class VxTxnAuthChangeToApple : public VxHostTransaction {
public:
    explicit VxTxnAuthChangeToApple(std::string token);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::string m_token;
};

class VxTxnAuthChangeToAppleGameCenter : public VxHostTransaction {
public:
    VxTxnAuthChangeToAppleGameCenter(std::string identity, std::string playerId, std::string keyUrl,
                                     std::vector<std::uint8_t> signature, std::vector<std::uint8_t> salt,
                                     std::uint64_t timestamp, std::string deviceId);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::string m_identity;
    std::string m_playerId;
    std::string m_keyUrl;
    std::vector<std::uint8_t> m_signature;
    std::vector<std::uint8_t> m_salt;
    std::uint64_t m_timestamp;
    std::string m_deviceId;
};

class VxTxnAuthChangeToGuest : public VxHostTransaction {
public:
    explicit VxTxnAuthChangeToGuest(std::string deviceId);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::string m_deviceId;
};

class VxTxnAuthChangeToGuestCheck : public VxHostTransaction {
public:
    explicit VxTxnAuthChangeToGuestCheck(std::string deviceId);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::string m_deviceId;
};

class VxTxnAuthChangeToFacebook : public VxHostTransaction {
public:
    explicit VxTxnAuthChangeToFacebook(std::string token);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::string m_token;
};
