#pragma once
// The front transactions of the log-in: one class per request, each with the 25-second time-out, its
// request sent by Start on the front connection, and its answers (FR2C_SESSION_KICKED and its own)
// handed to the front connection's handlers. Every request is enciphered.
//
// Token pieces (VxTxnPartialAuthCheck): BEGIN, then the token in pieces of 500 UTF-16 code units
// (no empty last piece; none for an empty token), then END, all in the same Start.
//
// Decisions:
// - A transaction has no answer method of its own per accepted answer: OnResponse reads the body and
//   hands it straight to the front connection's handler of the same name.
#include <cstdint>
#include <string>
#include <vector>

#include "net/client/transaction.h"

class VxFrontNet;

// The base of every front transaction: the connection and the kick answer.
class VxFrontTransaction : public VxTransaction {
public:
    VxFrontTransaction() : VxTransaction(kDefaultTimeoutMs) {}

protected:
    // VxNet's front connection; none without the facade.
    static VxFrontNet* Front();
    // FR2C_SESSION_KICKED, or the answer id given (read with Body, handed to handler), ER_Done; any
    // other id ER_Progress and nothing read.
    template <class Body>
    VxTransactionResult Answer(std::uint16_t messageId, std::uint16_t answerId, VxPacketReader& reader,
                               void (VxFrontNet::*handler)(const Body&));
    // Sends on the front connection (nothing without one).
    void SendFront(const VxSendPacket& packet);
};

class VxTxnPartialAuthCheck : public VxFrontTransaction {
public:
    static constexpr std::size_t kPieceLength = 500;

    VxTxnPartialAuthCheck(std::string token, std::string mail, std::string deviceId);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

    // The pieces of a token as sent.
    static std::vector<std::u16string> SplitToken(const std::u16string& token);

private:
    std::string m_token;
    std::string m_mail;
    std::string m_deviceId;
};

class VxTxnAuthCheckQa : public VxFrontTransaction {
public:
    explicit VxTxnAuthCheckQa(std::string loginId);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::string m_loginId;
};

class VxTxnKnockFront : public VxFrontTransaction {
public:
    VxTxnKnockFront();
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;
};

class VxTxnSelectRegion : public VxFrontTransaction {
public:
    explicit VxTxnSelectRegion(std::uint8_t region);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::uint8_t m_region;
};

class VxTxnClauseAgreement : public VxFrontTransaction {
public:
    VxTxnClauseAgreement();
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;
};

class VxTxnEnterHost : public VxFrontTransaction {
public:
    explicit VxTxnEnterHost(std::int32_t serverId);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::int32_t m_serverId;
};

// The requests below have no log-in flow of the client; their requests and answers are fixed.

class VxTxnAuthCheckDev : public VxFrontTransaction {
public:
    VxTxnAuthCheckDev(std::uint8_t value, std::string text1, std::string text2, std::string text3);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::uint8_t m_value;
    std::string m_text1;
    std::string m_text2;
    std::string m_text3;
};

class VxTxnAuthCheckApple : public VxFrontTransaction {
public:
    VxTxnAuthCheckApple(std::string text1, std::string text2);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::string m_text1;
    std::string m_text2;
};

class VxTxnAuthCheckAppleGamecenter : public VxFrontTransaction {
public:
    VxTxnAuthCheckAppleGamecenter(std::string text1, std::string text2, std::string text3,
                                  std::vector<std::uint8_t> bytes1, std::vector<std::uint8_t> bytes2,
                                  std::uint64_t value, std::string text4);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::string m_text1;
    std::string m_text2;
    std::string m_text3;
    std::vector<std::uint8_t> m_bytes1;
    std::vector<std::uint8_t> m_bytes2;
    std::uint64_t m_value;
    std::string m_text4;
};

class VxTxnAuthCheckAppleSilence : public VxFrontTransaction {
public:
    VxTxnAuthCheckAppleSilence(std::string text1, std::string text2);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::string m_text1;
    std::string m_text2;
};

class VxTxnAuthCheckFacebook : public VxFrontTransaction {
public:
    explicit VxTxnAuthCheckFacebook(std::string text);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::string m_text;
};

class VxTxnAuthCheckGuest : public VxFrontTransaction {
public:
    explicit VxTxnAuthCheckGuest(std::string loginId);
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;

private:
    std::string m_loginId;
};

class VxTxnAllocGuest : public VxFrontTransaction {
public:
    VxTxnAllocGuest();
    void Start(std::int32_t token) override;
    VxTransactionResult OnResponse(std::uint16_t messageId, VxPacketReader& reader) override;
};
