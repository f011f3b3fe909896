/*
 * Keeps the chat history, the ban table and the notices in memory and has the chat views redrawn
 * after changes to the lines. Received lines and locally made system lines both pass through
 * AddChatMessage, which applies the ban check, numbers the line and puts it at the front.
 * SetShowReportId later finds a line by that number, because positions shift with each arrival.
 * Short notices are grouped by language code, but a search by id goes through every group.
 */
#include "guide/chatting_system.h"

#include <algorithm>
#include <cmath>

#include "data/lang/lang_mgr.h"
#include "data/reader/constants.h"
#include "engine/text/datetime.h"

void VxChattingSystem::AddChatMessage(const VxChatSenderInfo& sender, std::uint16_t code,
                                      const VxChatBodyInfo& body, std::optional<VxItemNetInfo> item) {
    if (IsBlockUser(sender.m_key.m_hunterId)) return;
    VxChatMessage message;
    message.m_sender = sender;
    message.m_code = code;
    message.m_body = body;
    message.m_item = std::move(item);
    // Incremented before use, so serials start at 1 and the initial m_reportId of 0 matches no
    // line.
    message.m_serial = ++s_serial;
    // The check comes before the insertion: with 50 lines held nothing is dropped and the list
    // grows to 51; from then on each new line first removes the oldest.
    if (static_cast<int>(m_allMsgs.size()) > MESSAGE_LIMIT) m_allMsgs.pop_back();
    m_allMsgs.insert(m_allMsgs.begin(), std::move(message));
    RefreshMessageViews();
}

// System lines carry sender id 0 and code 0 and go through the same ban check and limit as
// players' lines.
void VxChattingSystem::AddSystemMessage(const std::string& text, bool isGlobal) {
    VxChatSenderInfo sender;
    sender.m_key.m_firstId = 0;
    sender.m_key.m_hunterId = 0;
    if (isGlobal)
        sender.m_text = GLOBAL_NAME;
    else if (const VxLangMgr* lang = VxLangMgr::IfExists())
        sender.m_text = lang->GetText(SYSTEM_NAME_TEXT);
    VxChatBodyInfo body;
    body.m_value1 = 0;
    body.m_value2 = GetLocalTimeStamp();
    body.m_message = text;
    AddChatMessage(sender, 0, body, std::nullopt);
}

// The pointer leads into the vector, so it must not be kept across AddChatMessage or RemoveAll.
VxChatMessage* VxChattingSystem::GetChatMessage(int position) {
    if (position < 0 || position >= static_cast<int>(m_allMsgs.size())) return nullptr;
    return &m_allMsgs[static_cast<std::size_t>(position)];
}

// Visits every line, so a button left on another line is cleared. Choosing serial 7 twice shows
// its button and then hides it; choosing 7, 9 and 7 shows it on 7 again, because m_reportId was 9
// in between.
void VxChattingSystem::SetShowReportId(std::uint64_t serial) {
    if (m_allMsgs.empty()) return;
    for (auto it = m_allMsgs.rbegin(); it != m_allMsgs.rend(); ++it) {
        if (it->m_serial != serial)
            it->m_isShowReport = false;
        else
            it->m_isShowReport = serial != m_reportId ? true : !it->m_isShowReport;
    }
    m_reportId = serial;
    if (Links().updateChatting) Links().updateChatting();
}

int VxChattingSystem::GetLocalTimeStamp() {
    using engine::text::DateTime;
    using engine::text::DateTimeKind;
    // The origin is nine hours into the day, so a local time of 10:00:00 on 1970-01-01 gives 3600.
    // On a clock at UTC+9 the result equals Unix time.
    const DateTime origin(1970, 1, 1, 9, 0, 0, DateTimeKind::Local);
    const double seconds = (DateTime::Now() - origin).TotalSeconds();
    return static_cast<int>(std::nearbyint(seconds));  // the default rounding mode: halves to even
}

void VxChattingSystem::SetChannel(const VxChannelInfo& channel, int userCount) {
    m_channel = channel;
    m_userCount = userCount;
}

std::string VxChattingSystem::GetChannelNumber() const {
    return m_channel ? std::to_string(m_channel->m_value3) : std::string();
}

std::optional<std::string> VxChattingSystem::GetBanNick(std::uint64_t userId) const {
    const auto it = m_banTable.find(userId);
    if (it == m_banTable.end()) return std::nullopt;
    return it->second;
}

bool VxChattingSystem::IsFullBlockUser() const {
    return static_cast<std::int64_t>(m_banTable.size()) >= VxGameConstants::BLOCK_USER_LIMIT;
}

void VxChattingSystem::AddSimpleNotiInfo(const VxSimpleNoticeInfo& notice) {
    for (auto& [code, list] : m_simpleNotiInfos) {
        (void)code;
        // A known id is updated where it stands, so a notice sent again neither appears twice nor
        // moves.
        for (VxSimpleNoticeInfo& held : list) {
            if (held.m_noticeId != notice.m_noticeId) continue;
            held.m_text1 = notice.m_text1;
            held.m_text2 = notice.m_text2;
            held.m_text3 = notice.m_text3;
            held.m_value5 = notice.m_value5;
            return;
        }
    }
    m_simpleNotiInfos[notice.m_value5].push_back(notice);
}

const VxSimpleNoticeInfo* VxChattingSystem::GetSimpleNotiInfo(std::uint64_t id) const {
    for (const auto& [code, list] : m_simpleNotiInfos) {
        (void)code;
        for (const VxSimpleNoticeInfo& held : list)
            if (held.m_noticeId == id) return &held;
    }
    return nullptr;
}

// The code is mapped before the lookup: 0 and 5 both count the list of 2, while 3 counts its own.
int VxChattingSystem::GetCountSimpleNotiInfo(int langCode) const {
    const auto it = m_simpleNotiInfos.find(ReadLangCode(langCode));
    return it == m_simpleNotiInfos.end() ? 0 : static_cast<int>(it->second.size());
}

const VxSimpleNoticeInfo* VxChattingSystem::GetSimpleNotiInfoByLangCode(int position, int langCode) const {
    const auto it = m_simpleNotiInfos.find(ReadLangCode(langCode));
    if (it == m_simpleNotiInfos.end() || position < 0 || position >= static_cast<int>(it->second.size()))
        return nullptr;
    return &it->second[static_cast<std::size_t>(position)];
}

const VxNoticeNetInfo* VxChattingSystem::GetNotiInfo(std::uint64_t id) const {
    for (const VxNoticeNetInfo& held : m_notiInfos)
        if (held.m_noticeId == id) return &held;
    return nullptr;
}

// Looks through m_notiInfos first and the short notices after it, and stops at the first match, so
// one call removes at most one entry. A list emptied this way stays in the map and counts as 0.
void VxChattingSystem::RemoveNotiInfo(std::uint64_t id) {
    const auto it = std::find_if(m_notiInfos.begin(), m_notiInfos.end(),
                                 [id](const VxNoticeNetInfo& held) { return held.m_noticeId == id; });
    if (it != m_notiInfos.end()) {
        m_notiInfos.erase(it);
        return;
    }
    for (auto& [code, list] : m_simpleNotiInfos) {
        (void)code;
        const auto found = std::find_if(
            list.begin(), list.end(), [id](const VxSimpleNoticeInfo& held) { return held.m_noticeId == id; });
        if (found == list.end()) continue;
        list.erase(found);
        return;
    }
}

void VxChattingSystem::RefreshMessageViews() {
    if (Links().updateSimpleChatting) Links().updateSimpleChatting();
    if (Links().updateChatting) Links().updateChatting();
}
