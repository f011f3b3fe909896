/*
 * Keeps the mails in one vector searched from the front by mail id. Adding first looks the id up,
 * which keeps ids unique and lets removal stop at the first match. Questions about attachments
 * walk the items of the held mails, and those by name also resolve each item code through the data
 * tables.
 */
#include "managers/mail_manager.h"

#include <algorithm>

#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"

void VxMailManager::AddMailInfo(const VxMailNetInfo& mail) {
    if (GetMailInfo(mail.m_mailId)) return;
    m_mailInfos.push_back(mail);
}

// The pointer leads into the vector, so do not keep it across an add, a removal or a clear.
const VxMailNetInfo* VxMailManager::GetMailInfo(std::uint64_t mailId) const {
    for (const VxMailNetInfo& mail : m_mailInfos)
        if (mail.m_mailId == mailId) return &mail;
    return nullptr;
}

void VxMailManager::RemoveMailInfo(std::uint64_t mailId) {
    const auto it = std::find_if(m_mailInfos.begin(), m_mailInfos.end(),
                                 [mailId](const VxMailNetInfo& mail) { return mail.m_mailId == mailId; });
    if (it != m_mailInfos.end()) m_mailInfos.erase(it);
}

bool VxMailManager::IsHaveMail(std::int32_t itemCode) const {
    // Refused before the cast below, which would turn -1 into 4294967295.
    if (itemCode < 0) return false;
    for (const VxMailNetInfo& mail : m_mailInfos)
        for (const VxItemCountInfo& item : mail.m_items)
            if (item.m_itemCode == static_cast<std::uint32_t>(itemCode)) return true;
    return false;
}

bool VxMailManager::IsHavePackageByShop(std::string_view itemName) const {
    return GetHavePackageCount(itemName) > 0;
}

std::int32_t VxMailManager::GetHavePackageCount(std::string_view itemName) const {
    const VxDataManager* data = VxDataManager::IfExists();
    // Without data tables no name can be resolved, so IsHavePackageByShop answers false too.
    if (!data) return 0;
    std::int32_t count = 0;
    for (const VxMailNetInfo& mail : m_mailInfos) {
        for (const VxItemCountInfo& item : mail.m_items) {
            const VxItemData* row = data->GetItemData(static_cast<std::int32_t>(item.m_itemCode));
            if (row && row->Name == itemName) ++count;
        }
    }
    return count;
}
