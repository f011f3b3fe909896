#pragma once
// The front protocol: message ids, the body of every message, the result codes of the answers, the
// send packets of the client's requests (with their encrypt flags), the handler interface and the
// dispatcher of pushed frames. Every request except the two version checks begins with the u32
// transaction id of its transaction.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/enum_names.h"
#include "net/client/login_body.h"
#include "wire/messages/records.h"
#include "wire/transport/send_packet.h"

// clang-format off
#define VX_FRONT_MSG_IDS(X) \
    X(FR_C_START, 0) \
    X(C2FR_CHECK_VERSION, 1) \
    X(FR2C_TIME, 2) \
    X(FR2C_CIPHER_KEY, 3) \
    X(FR2C_SESSION_KICKED, 4) \
    X(C2FR_AUTH_CHECK_DEV, 500) \
    X(C2FR_PARTIAL_AUTH_CHECK_BEGIN, 501) \
    X(C2FR_PARTIAL_AUTH_CHECK_AUTHTOKEN, 502) \
    X(C2FR_PARTIAL_AUTH_CHECK_END, 503) \
    X(C2FR_AUTH_CHECK_APPLE_GAMECENTER, 504) \
    X(C2FR_AUTH_CHECK_APPLE, 505) \
    X(C2FR_AUTH_CHECK_APPLE_SILENCE, 506) \
    X(C2FR_AUTH_CHECK_FACEBOOK, 507) \
    X(C2FR_ALLOC_GUEST, 508) \
    X(FR2C_AUTH_CHECK, 509) \
    X(C2FR_KNOCK_FRONT, 510) \
    X(FR2C_SERVER_STATUS, 511) \
    X(FR2C_KNOCK_FRONT, 512) \
    X(FR2C_GET_SERVER_LIST, 513) \
    X(C2FR_CLAUSE_AGREEMENT, 514) \
    X(FR2C_CLAUSE_AGREEMENT, 515) \
    X(C2FR_SELECT_REGION, 516) \
    X(FR2C_SELECT_REGION, 517) \
    X(C2FR_ENTER_HOST, 518) \
    X(FR2C_ENTER_HOST, 519) \
    X(C2FR_CHECK_VERSION_VER2, 520) \
    X(FR2C_GO_TO_AGENT, 521) \
    X(FR2C_ALLOC_GUEST, 522) \
    X(C2FR_AUTH_CHECK_GUEST, 523) \
    X(C2FR_AUTH_CHECK_QA, 524) \
    X(FR2C_GET_SERVER_LIST_VER2, 525) \
    X(FR_C_END, 526)
// clang-format on
ENGINE_ENUM(VxFrontMsgId, std::int32_t, VX_FRONT_MSG_IDS)

// ---- bodies ---------------------------------------------------------------------------------------

struct VxPkt_C2FR_CHECK_VERSION : VxLoginBody<VxPkt_C2FR_CHECK_VERSION> {
    std::int32_t m_versionCode = 0;
    VxPkt_C2FR_CHECK_VERSION() = default;
    explicit VxPkt_C2FR_CHECK_VERSION(std::int32_t versionCode) : m_versionCode(versionCode) {}
    explicit VxPkt_C2FR_CHECK_VERSION(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_versionCode)
};

struct VxPkt_FR2C_TIME : VxLoginBody<VxPkt_FR2C_TIME> {
    std::string m_serverTime;
    VxPkt_FR2C_TIME() = default;
    explicit VxPkt_FR2C_TIME(std::string serverTime) : m_serverTime(std::move(serverTime)) {}
    explicit VxPkt_FR2C_TIME(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_serverTime)
};

struct VxPkt_FR2C_CIPHER_KEY : VxLoginBody<VxPkt_FR2C_CIPHER_KEY> {
    std::int16_t m_keyIndex = 0;
    std::vector<std::uint8_t> m_key;  // the session key, masked with the table key
    VxPkt_FR2C_CIPHER_KEY() = default;
    VxPkt_FR2C_CIPHER_KEY(std::int16_t keyIndex, std::vector<std::uint8_t> key)
        : m_keyIndex(keyIndex), m_key(std::move(key)) {}
    explicit VxPkt_FR2C_CIPHER_KEY(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_keyIndex, m_key)
};

struct VxPkt_FR2C_SESSION_KICKED : VxLoginBody<VxPkt_FR2C_SESSION_KICKED> {
    std::uint16_t m_kickCode = 0;
    VxPkt_FR2C_SESSION_KICKED() = default;
    explicit VxPkt_FR2C_SESSION_KICKED(std::uint16_t kickCode) : m_kickCode(kickCode) {}
    explicit VxPkt_FR2C_SESSION_KICKED(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_kickCode)
};

// The byte and the three texts of the development log-in, in the order the transaction receives them.
struct VxPkt_C2FR_AUTH_CHECK_DEV : VxLoginBody<VxPkt_C2FR_AUTH_CHECK_DEV> {
    std::uint32_t m_transactionId = 0;
    std::uint8_t m_value = 0;
    std::string m_text1;
    std::string m_text2;
    std::string m_text3;
    VxPkt_C2FR_AUTH_CHECK_DEV() = default;
    VxPkt_C2FR_AUTH_CHECK_DEV(std::uint32_t transactionId, std::uint8_t value, std::string text1,
                              std::string text2, std::string text3)
        : m_transactionId(transactionId),
          m_value(value),
          m_text1(std::move(text1)),
          m_text2(std::move(text2)),
          m_text3(std::move(text3)) {}
    explicit VxPkt_C2FR_AUTH_CHECK_DEV(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_transactionId, m_value, m_text1, m_text2, m_text3)
};

struct VxPkt_C2FR_PARTIAL_AUTH_CHECK_BEGIN : VxLoginBody<VxPkt_C2FR_PARTIAL_AUTH_CHECK_BEGIN> {
    std::uint32_t m_transactionId = 0;
    VxPkt_C2FR_PARTIAL_AUTH_CHECK_BEGIN() = default;
    explicit VxPkt_C2FR_PARTIAL_AUTH_CHECK_BEGIN(std::uint32_t transactionId)
        : m_transactionId(transactionId) {}
    explicit VxPkt_C2FR_PARTIAL_AUTH_CHECK_BEGIN(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_transactionId)
};

// One piece of the sign-in token, as UTF-16 code units (a piece may end inside a surrogate pair).
struct VxPkt_C2FR_PARTIAL_AUTH_CHECK_AUTHTOKEN : VxLoginBody<VxPkt_C2FR_PARTIAL_AUTH_CHECK_AUTHTOKEN> {
    std::uint32_t m_transactionId = 0;
    std::u16string m_token;
    VxPkt_C2FR_PARTIAL_AUTH_CHECK_AUTHTOKEN() = default;
    VxPkt_C2FR_PARTIAL_AUTH_CHECK_AUTHTOKEN(std::uint32_t transactionId, std::u16string token)
        : m_transactionId(transactionId), m_token(std::move(token)) {}
    explicit VxPkt_C2FR_PARTIAL_AUTH_CHECK_AUTHTOKEN(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_transactionId, m_token)
};

struct VxPkt_C2FR_PARTIAL_AUTH_CHECK_END : VxLoginBody<VxPkt_C2FR_PARTIAL_AUTH_CHECK_END> {
    std::uint32_t m_transactionId = 0;
    std::string m_mail;
    std::string m_deviceId;
    VxPkt_C2FR_PARTIAL_AUTH_CHECK_END() = default;
    VxPkt_C2FR_PARTIAL_AUTH_CHECK_END(std::uint32_t transactionId, std::string mail, std::string deviceId)
        : m_transactionId(transactionId), m_mail(std::move(mail)), m_deviceId(std::move(deviceId)) {}
    explicit VxPkt_C2FR_PARTIAL_AUTH_CHECK_END(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_transactionId, m_mail, m_deviceId)
};

// The transaction's seven values in constructor order.
struct VxPkt_C2FR_AUTH_CHECK_APPLE_GAMECENTER : VxLoginBody<VxPkt_C2FR_AUTH_CHECK_APPLE_GAMECENTER> {
    std::uint32_t m_transactionId = 0;
    std::string m_text1;
    std::string m_text2;
    std::string m_text3;
    std::vector<std::uint8_t> m_bytes1;
    std::vector<std::uint8_t> m_bytes2;
    std::uint64_t m_value = 0;
    std::string m_text4;
    VxPkt_C2FR_AUTH_CHECK_APPLE_GAMECENTER() = default;
    VxPkt_C2FR_AUTH_CHECK_APPLE_GAMECENTER(std::uint32_t transactionId, std::string text1, std::string text2,
                                           std::string text3, std::vector<std::uint8_t> bytes1,
                                           std::vector<std::uint8_t> bytes2, std::uint64_t value,
                                           std::string text4)
        : m_transactionId(transactionId),
          m_text1(std::move(text1)),
          m_text2(std::move(text2)),
          m_text3(std::move(text3)),
          m_bytes1(std::move(bytes1)),
          m_bytes2(std::move(bytes2)),
          m_value(value),
          m_text4(std::move(text4)) {}
    explicit VxPkt_C2FR_AUTH_CHECK_APPLE_GAMECENTER(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_transactionId, m_text1, m_text2, m_text3, m_bytes1, m_bytes2, m_value, m_text4)
};

// Two texts after the transaction id (Apple sign-in, and its silent form).
template <class Self>
struct VxLoginTwoTextBody : VxLoginBody<Self> {
    std::uint32_t m_transactionId = 0;
    std::string m_text1;
    std::string m_text2;
    VX_LOGIN_FIELDS(m_transactionId, m_text1, m_text2)
};

struct VxPkt_C2FR_AUTH_CHECK_APPLE : VxLoginTwoTextBody<VxPkt_C2FR_AUTH_CHECK_APPLE> {
    VxPkt_C2FR_AUTH_CHECK_APPLE() = default;
    VxPkt_C2FR_AUTH_CHECK_APPLE(std::uint32_t transactionId, std::string text1, std::string text2) {
        m_transactionId = transactionId;
        m_text1 = std::move(text1);
        m_text2 = std::move(text2);
    }
    explicit VxPkt_C2FR_AUTH_CHECK_APPLE(VxPacketReader& reader) { Read(reader); }
};

struct VxPkt_C2FR_AUTH_CHECK_APPLE_SILENCE : VxLoginTwoTextBody<VxPkt_C2FR_AUTH_CHECK_APPLE_SILENCE> {
    VxPkt_C2FR_AUTH_CHECK_APPLE_SILENCE() = default;
    VxPkt_C2FR_AUTH_CHECK_APPLE_SILENCE(std::uint32_t transactionId, std::string text1, std::string text2) {
        m_transactionId = transactionId;
        m_text1 = std::move(text1);
        m_text2 = std::move(text2);
    }
    explicit VxPkt_C2FR_AUTH_CHECK_APPLE_SILENCE(VxPacketReader& reader) { Read(reader); }
};

// One text after the transaction id (Facebook, the guest check and the QA check).
template <class Self>
struct VxLoginOneTextBody : VxLoginBody<Self> {
    std::uint32_t m_transactionId = 0;
    std::string m_text;
    VX_LOGIN_FIELDS(m_transactionId, m_text)
};

struct VxPkt_C2FR_AUTH_CHECK_FACEBOOK : VxLoginOneTextBody<VxPkt_C2FR_AUTH_CHECK_FACEBOOK> {
    VxPkt_C2FR_AUTH_CHECK_FACEBOOK() = default;
    VxPkt_C2FR_AUTH_CHECK_FACEBOOK(std::uint32_t transactionId, std::string text) {
        m_transactionId = transactionId;
        m_text = std::move(text);
    }
    explicit VxPkt_C2FR_AUTH_CHECK_FACEBOOK(VxPacketReader& reader) { Read(reader); }
};

// The log-in id.
struct VxPkt_C2FR_AUTH_CHECK_GUEST : VxLoginOneTextBody<VxPkt_C2FR_AUTH_CHECK_GUEST> {
    VxPkt_C2FR_AUTH_CHECK_GUEST() = default;
    VxPkt_C2FR_AUTH_CHECK_GUEST(std::uint32_t transactionId, std::string loginId) {
        m_transactionId = transactionId;
        m_text = std::move(loginId);
    }
    explicit VxPkt_C2FR_AUTH_CHECK_GUEST(VxPacketReader& reader) { Read(reader); }
};

// The log-in id.
struct VxPkt_C2FR_AUTH_CHECK_QA : VxLoginOneTextBody<VxPkt_C2FR_AUTH_CHECK_QA> {
    VxPkt_C2FR_AUTH_CHECK_QA() = default;
    VxPkt_C2FR_AUTH_CHECK_QA(std::uint32_t transactionId, std::string loginId) {
        m_transactionId = transactionId;
        m_text = std::move(loginId);
    }
    explicit VxPkt_C2FR_AUTH_CHECK_QA(VxPacketReader& reader) { Read(reader); }
};

// The transaction id alone (guest allocation, knock, agreement).
template <class Self>
struct VxLoginIdOnlyBody : VxLoginBody<Self> {
    std::uint32_t m_transactionId = 0;
    VX_LOGIN_FIELDS(m_transactionId)
};

struct VxPkt_C2FR_ALLOC_GUEST : VxLoginIdOnlyBody<VxPkt_C2FR_ALLOC_GUEST> {
    VxPkt_C2FR_ALLOC_GUEST() = default;
    explicit VxPkt_C2FR_ALLOC_GUEST(std::uint32_t transactionId) { m_transactionId = transactionId; }
    explicit VxPkt_C2FR_ALLOC_GUEST(VxPacketReader& reader) { Read(reader); }
};

struct VxPkt_C2FR_KNOCK_FRONT : VxLoginIdOnlyBody<VxPkt_C2FR_KNOCK_FRONT> {
    VxPkt_C2FR_KNOCK_FRONT() = default;
    explicit VxPkt_C2FR_KNOCK_FRONT(std::uint32_t transactionId) { m_transactionId = transactionId; }
    explicit VxPkt_C2FR_KNOCK_FRONT(VxPacketReader& reader) { Read(reader); }
};

struct VxPkt_C2FR_CLAUSE_AGREEMENT : VxLoginIdOnlyBody<VxPkt_C2FR_CLAUSE_AGREEMENT> {
    VxPkt_C2FR_CLAUSE_AGREEMENT() = default;
    explicit VxPkt_C2FR_CLAUSE_AGREEMENT(std::uint32_t transactionId) { m_transactionId = transactionId; }
    explicit VxPkt_C2FR_CLAUSE_AGREEMENT(VxPacketReader& reader) { Read(reader); }
};

struct VxPkt_FR2C_AUTH_CHECK : VxLoginBody<VxPkt_FR2C_AUTH_CHECK> {
    enum class Result : std::uint8_t {
        SUCCESS = 0,
        SELECT_REGION = 1,
        CLAUSE_AGREEMENT = 2,
        REFRESH_TIME = 3,
        NOT_USE_SILENCE = 4
    };
    std::uint16_t m_result = 0;
    std::string m_playerId;
    VxPkt_FR2C_AUTH_CHECK() = default;
    VxPkt_FR2C_AUTH_CHECK(std::uint16_t result, std::string playerId)
        : m_result(result), m_playerId(std::move(playerId)) {}
    explicit VxPkt_FR2C_AUTH_CHECK(VxPacketReader& reader) { Read(reader); }
    bool Is(Result code) const { return m_result == static_cast<std::uint16_t>(code); }
    VX_LOGIN_FIELDS(m_result, m_playerId)
};

struct VxPkt_FR2C_SERVER_STATUS : VxLoginBody<VxPkt_FR2C_SERVER_STATUS> {
    VxServerStatusInfo m_status;
    VxPkt_FR2C_SERVER_STATUS() = default;
    explicit VxPkt_FR2C_SERVER_STATUS(VxServerStatusInfo status) : m_status(std::move(status)) {}
    explicit VxPkt_FR2C_SERVER_STATUS(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_status)
};

struct VxPkt_FR2C_KNOCK_FRONT : VxLoginBody<VxPkt_FR2C_KNOCK_FRONT> {
    enum class Result : std::uint8_t {
        SUCCESS = 0,
        CHECKING_SERVER = 1,
        LOW_VERSION = 2,
        NOT_READY_OPEN = 3
    };
    std::uint16_t m_result = 0;
    VxPkt_FR2C_KNOCK_FRONT() = default;
    explicit VxPkt_FR2C_KNOCK_FRONT(std::uint16_t result) : m_result(result) {}
    explicit VxPkt_FR2C_KNOCK_FRONT(VxPacketReader& reader) { Read(reader); }
    bool Is(Result code) const { return m_result == static_cast<std::uint16_t>(code); }
    VX_LOGIN_FIELDS(m_result)
};

struct VxPkt_FR2C_GET_SERVER_LIST : VxLoginBody<VxPkt_FR2C_GET_SERVER_LIST> {
    std::vector<VxHostInfo> m_hostInfos;
    VxPkt_FR2C_GET_SERVER_LIST() = default;
    explicit VxPkt_FR2C_GET_SERVER_LIST(std::vector<VxHostInfo> hostInfos)
        : m_hostInfos(std::move(hostInfos)) {}
    explicit VxPkt_FR2C_GET_SERVER_LIST(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_hostInfos)
};

struct VxPkt_FR2C_CLAUSE_AGREEMENT : VxLoginBody<VxPkt_FR2C_CLAUSE_AGREEMENT> {
    enum class Result : std::uint8_t { SUCCESS = 0, SELECT_REGION = 1 };
    std::uint16_t m_result = 0;
    VxPkt_FR2C_CLAUSE_AGREEMENT() = default;
    explicit VxPkt_FR2C_CLAUSE_AGREEMENT(std::uint16_t result) : m_result(result) {}
    explicit VxPkt_FR2C_CLAUSE_AGREEMENT(VxPacketReader& reader) { Read(reader); }
    bool Is(Result code) const { return m_result == static_cast<std::uint16_t>(code); }
    VX_LOGIN_FIELDS(m_result)
};

struct VxPkt_C2FR_SELECT_REGION : VxLoginBody<VxPkt_C2FR_SELECT_REGION> {
    std::uint32_t m_transactionId = 0;
    std::uint8_t m_region = 0;  // VxRegionType
    VxPkt_C2FR_SELECT_REGION() = default;
    VxPkt_C2FR_SELECT_REGION(std::uint32_t transactionId, std::uint8_t region)
        : m_transactionId(transactionId), m_region(region) {}
    explicit VxPkt_C2FR_SELECT_REGION(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_transactionId, m_region)
};

// Result 0 is success; there are no named codes.
struct VxPkt_FR2C_SELECT_REGION : VxLoginBody<VxPkt_FR2C_SELECT_REGION> {
    std::uint16_t m_result = 0;
    VxPkt_FR2C_SELECT_REGION() = default;
    explicit VxPkt_FR2C_SELECT_REGION(std::uint16_t result) : m_result(result) {}
    explicit VxPkt_FR2C_SELECT_REGION(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_result)
};

struct VxPkt_C2FR_ENTER_HOST : VxLoginBody<VxPkt_C2FR_ENTER_HOST> {
    std::uint32_t m_transactionId = 0;
    std::int32_t m_serverId = 0;
    VxPkt_C2FR_ENTER_HOST() = default;
    VxPkt_C2FR_ENTER_HOST(std::uint32_t transactionId, std::int32_t serverId)
        : m_transactionId(transactionId), m_serverId(serverId) {}
    explicit VxPkt_C2FR_ENTER_HOST(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_transactionId, m_serverId)
};

struct VxPkt_FR2C_ENTER_HOST : VxLoginBody<VxPkt_FR2C_ENTER_HOST> {
    enum class Result : std::uint8_t { SUCCESS = 0, CHECKING_SERVER = 1 };
    std::uint16_t m_result = 0;
    std::uint64_t m_accountId = 0;
    std::int32_t m_otpKey = 0;
    VxPkt_FR2C_ENTER_HOST() = default;
    VxPkt_FR2C_ENTER_HOST(std::uint16_t result, std::uint64_t accountId, std::int32_t otpKey)
        : m_result(result), m_accountId(accountId), m_otpKey(otpKey) {}
    explicit VxPkt_FR2C_ENTER_HOST(VxPacketReader& reader) { Read(reader); }
    bool Is(Result code) const { return m_result == static_cast<std::uint16_t>(code); }
    VX_LOGIN_FIELDS(m_result, m_accountId, m_otpKey)
};

struct VxPkt_C2FR_CHECK_VERSION_VER2 : VxLoginBody<VxPkt_C2FR_CHECK_VERSION_VER2> {
    std::int32_t m_versionCode = 0;
    VxPkt_C2FR_CHECK_VERSION_VER2() = default;
    explicit VxPkt_C2FR_CHECK_VERSION_VER2(std::int32_t versionCode) : m_versionCode(versionCode) {}
    explicit VxPkt_C2FR_CHECK_VERSION_VER2(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_versionCode)
};

// The client reads the value and does not use it.
struct VxPkt_FR2C_GO_TO_AGENT : VxLoginBody<VxPkt_FR2C_GO_TO_AGENT> {
    std::uint32_t m_value = 0;
    VxPkt_FR2C_GO_TO_AGENT() = default;
    explicit VxPkt_FR2C_GO_TO_AGENT(std::uint32_t value) : m_value(value) {}
    explicit VxPkt_FR2C_GO_TO_AGENT(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_value)
};

struct VxPkt_FR2C_ALLOC_GUEST : VxLoginBody<VxPkt_FR2C_ALLOC_GUEST> {
    enum class Result : std::uint8_t { SUCCESS = 0 };
    std::uint16_t m_result = 0;
    std::string m_guestPlayerId;
    VxPkt_FR2C_ALLOC_GUEST() = default;
    VxPkt_FR2C_ALLOC_GUEST(std::uint16_t result, std::string guestPlayerId)
        : m_result(result), m_guestPlayerId(std::move(guestPlayerId)) {}
    explicit VxPkt_FR2C_ALLOC_GUEST(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_result, m_guestPlayerId)
};

struct VxPkt_FR2C_GET_SERVER_LIST_VER2 : VxLoginBody<VxPkt_FR2C_GET_SERVER_LIST_VER2> {
    std::vector<VxHostInfoV2> m_hostInfos;
    VxPkt_FR2C_GET_SERVER_LIST_VER2() = default;
    explicit VxPkt_FR2C_GET_SERVER_LIST_VER2(std::vector<VxHostInfoV2> hostInfos)
        : m_hostInfos(std::move(hostInfos)) {}
    explicit VxPkt_FR2C_GET_SERVER_LIST_VER2(VxPacketReader& reader) { Read(reader); }
    VX_LOGIN_FIELDS(m_hostInfos)
};

// ---- send packets ----------------------------------------------------------------------------------
// The two version checks go out plain; every other request is enciphered.

using VxSend_C2FR_CHECK_VERSION = VxSendOf<VxPkt_C2FR_CHECK_VERSION, 1, 0>;
using VxSend_C2FR_AUTH_CHECK_DEV = VxSendOf<VxPkt_C2FR_AUTH_CHECK_DEV, 500, 1>;
using VxSend_C2FR_PARTIAL_AUTH_CHECK_BEGIN = VxSendOf<VxPkt_C2FR_PARTIAL_AUTH_CHECK_BEGIN, 501, 1>;
using VxSend_C2FR_PARTIAL_AUTH_CHECK_AUTHTOKEN = VxSendOf<VxPkt_C2FR_PARTIAL_AUTH_CHECK_AUTHTOKEN, 502, 1>;
using VxSend_C2FR_PARTIAL_AUTH_CHECK_END = VxSendOf<VxPkt_C2FR_PARTIAL_AUTH_CHECK_END, 503, 1>;
using VxSend_C2FR_AUTH_CHECK_APPLE_GAMECENTER = VxSendOf<VxPkt_C2FR_AUTH_CHECK_APPLE_GAMECENTER, 504, 1>;
using VxSend_C2FR_AUTH_CHECK_APPLE = VxSendOf<VxPkt_C2FR_AUTH_CHECK_APPLE, 505, 1>;
using VxSend_C2FR_AUTH_CHECK_APPLE_SILENCE = VxSendOf<VxPkt_C2FR_AUTH_CHECK_APPLE_SILENCE, 506, 1>;
using VxSend_C2FR_AUTH_CHECK_FACEBOOK = VxSendOf<VxPkt_C2FR_AUTH_CHECK_FACEBOOK, 507, 1>;
using VxSend_C2FR_ALLOC_GUEST = VxSendOf<VxPkt_C2FR_ALLOC_GUEST, 508, 1>;
using VxSend_C2FR_KNOCK_FRONT = VxSendOf<VxPkt_C2FR_KNOCK_FRONT, 510, 1>;
using VxSend_C2FR_CLAUSE_AGREEMENT = VxSendOf<VxPkt_C2FR_CLAUSE_AGREEMENT, 514, 1>;
using VxSend_C2FR_SELECT_REGION = VxSendOf<VxPkt_C2FR_SELECT_REGION, 516, 1>;
using VxSend_C2FR_ENTER_HOST = VxSendOf<VxPkt_C2FR_ENTER_HOST, 518, 1>;
using VxSend_C2FR_CHECK_VERSION_VER2 = VxSendOf<VxPkt_C2FR_CHECK_VERSION_VER2, 520, 0>;
using VxSend_C2FR_AUTH_CHECK_GUEST = VxSendOf<VxPkt_C2FR_AUTH_CHECK_GUEST, 523, 1>;
using VxSend_C2FR_AUTH_CHECK_QA = VxSendOf<VxPkt_C2FR_AUTH_CHECK_QA, 524, 1>;

// ---- handler and dispatcher ------------------------------------------------------------------------

class VxFrontHandler {
public:
    virtual ~VxFrontHandler() = default;
    virtual void OnFR2C_TIME(const VxPkt_FR2C_TIME& body) = 0;
    virtual void OnFR2C_CIPHER_KEY(const VxPkt_FR2C_CIPHER_KEY& body) = 0;
    virtual void OnFR2C_SESSION_KICKED(const VxPkt_FR2C_SESSION_KICKED& body) = 0;
    virtual void OnFR2C_AUTH_CHECK(const VxPkt_FR2C_AUTH_CHECK& body) = 0;
    virtual void OnFR2C_SERVER_STATUS(const VxPkt_FR2C_SERVER_STATUS& body) = 0;
    virtual void OnFR2C_KNOCK_FRONT(const VxPkt_FR2C_KNOCK_FRONT& body) = 0;
    virtual void OnFR2C_GET_SERVER_LIST(const VxPkt_FR2C_GET_SERVER_LIST& body) = 0;
    virtual void OnFR2C_CLAUSE_AGREEMENT(const VxPkt_FR2C_CLAUSE_AGREEMENT& body) = 0;
    virtual void OnFR2C_SELECT_REGION(const VxPkt_FR2C_SELECT_REGION& body) = 0;
    virtual void OnFR2C_ENTER_HOST(const VxPkt_FR2C_ENTER_HOST& body) = 0;
    virtual void OnFR2C_GO_TO_AGENT(const VxPkt_FR2C_GO_TO_AGENT& body) = 0;
    virtual void OnFR2C_ALLOC_GUEST(const VxPkt_FR2C_ALLOC_GUEST& body) = 0;
    virtual void OnFR2C_GET_SERVER_LIST_VER2(const VxPkt_FR2C_GET_SERVER_LIST_VER2& body) = 0;
};

class VxFrontDispatcher {
public:
    explicit VxFrontDispatcher(VxFrontHandler& handler) : m_handler(handler) {}
    // 1 <= id < 526.
    static bool IsValidId(std::int32_t id) { return id >= 1 && id < 526; }
    // The thirteen server message ids read their body and call the handler (true); every other id,
    // the request ids included, reads nothing (false).
    bool Dispatch(std::int32_t id, VxPacketReader& reader);

private:
    VxFrontHandler& m_handler;
};
