#pragma once
// VxMyInfo: the signed-in account's record: the platform sign-in data, the account's ids and values,
// the daily-active event records and the account's characters in the order first received. Secrets
// (the identity token) are kept for the log-in requests and are never logged or shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "wire/messages/event_reward_kind.h"
#include "wire/messages/records.h"

class VxCharacterInfo;

class VxMyInfo {
public:
    // Replaces the entry of the record's event kind in place, else appends.
    void SetDailyActiveInfo(const VxDailyActiveInfo& record);
    // The entry of that kind, or null.
    VxDailyActiveInfo* GetDailyActiveInfo(VxEventRewardKind kind) const;

    std::string m_authToken;
    std::string m_authMail;
    std::string m_gameCenterId;
    std::string m_gameCenterKeyUrl;
    std::vector<std::uint8_t> m_gameCenterSignature;
    std::vector<std::uint8_t> m_gameCenterSalt;
    std::uint64_t m_gameCenterTimestamp = 0;
    std::uint64_t m_accountId = 0;
    std::uint64_t m_selectedCharacterId = 0;
    std::int32_t m_vipValue = 0;
    std::int32_t m_cp = 0;
    std::int32_t m_paymentCount = 0;
    std::vector<std::shared_ptr<VxDailyActiveInfo>> m_dailyActiveInfos;
    std::vector<std::shared_ptr<VxCharacterInfo>> m_characterInfos;
};
