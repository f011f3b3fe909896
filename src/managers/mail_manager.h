#pragma once
// VxMailManager: the mails waiting in the mailbox, in arrival order, each with its attached items. The
// host handlers fill it (the mail push) and empty it (a successful mail read); the mailbox, the shop
// and the main window's shop tab read it, the latter two to count packages still waiting unopened.
//
// Invariant: no two held mails have the same mail id; a mail pushed again with a held id is dropped.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "wire/messages/records.h"

class VxMailManager : public VxMonoSingletonGeneratable<VxMailManager> {
    ENGINE_COMPONENT(VxMailManager, engine::MonoBehaviour)

public:
    // Appends the mail unless one with its id is held.
    void AddMailInfo(const VxMailNetInfo& mail);
    const VxMailNetInfo* GetMailInfo(std::uint64_t mailId) const;
    void RemoveMailInfo(std::uint64_t mailId);
    void Clear() { m_mailInfos.clear(); }

    bool IsReceivedMail() const { return !m_mailInfos.empty(); }
    // Some attachment has exactly that code; a negative code never matches.
    bool IsHaveMail(std::int32_t itemCode) const;
    // Some attachment's item row has that name.
    bool IsHavePackageByShop(std::string_view itemName) const;
    // The attachments whose item row has that name, each counted once whatever its count.
    std::int32_t GetHavePackageCount(std::string_view itemName) const;

    const std::vector<VxMailNetInfo>& MailInfos() const { return m_mailInfos; }

private:
    std::vector<VxMailNetInfo> m_mailInfos;
};
