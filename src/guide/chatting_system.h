#pragma once
// VxChattingSystem: the chat state between the server's community messages and the windows: the
// entered channel and its user count, the received messages (newest first, at most 51), the blocked
// users and the short notices per language. It keeps no connection; the host handlers feed it.
//
// Decisions:
// - Texts are stored as they came; the windows that show another player's text escape its colour
//   tags there.
// - The refreshes after a message change go through Links(); each link itself checks that its window
//   is open.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "wire/messages/records.h"

// One received chat line.
struct VxChatMessage {
    VxChatSenderInfo m_sender;
    std::uint16_t m_code = 0;
    VxChatBodyInfo m_body;
    std::optional<VxItemNetInfo> m_item;  // the boasted item of an item message
    bool m_isShowReport = false;
    std::uint64_t m_serial = 0;
    std::optional<std::string> m_displayText;  // an item message's congratulation line, once composed

    std::uint64_t SenderUserId() const { return m_sender.m_key.m_hunterId; }
};

// The windows refreshed after a change of the message list; the game's component list installs them.
struct VxChattingLinks {
    // The main window's one-line chat, when the main window is open.
    std::function<void()> updateSimpleChatting;
    // The chat window's list, when the chat window is open.
    std::function<void()> updateChatting;
};

class VxChattingSystem : public VxMonoSingletonGeneratable<VxChattingSystem> {
    ENGINE_COMPONENT(VxChattingSystem, engine::MonoBehaviour)

public:
    static constexpr int MESSAGE_LIMIT = 50;  // trimmed when above: at most 51 are held
    static constexpr int SYSTEM_NAME_TEXT = 390;
    static constexpr const char* GLOBAL_NAME = "Global";

    static VxChattingLinks& Links() {
        static VxChattingLinks links;
        return links;
    }

    bool Init() { return true; }

    // Messages. A sender in the ban table is dropped without any change or refresh.
    void AddChatMessage(const VxChatSenderInfo& sender, std::uint16_t code, const VxChatBodyInfo& body,
                        std::optional<VxItemNetInfo> item = std::nullopt);
    void AddSystemMessage(const std::string& text, bool isGlobal);
    // 0 = newest; nullptr outside the list.
    VxChatMessage* GetChatMessage(int position);
    VxChatMessage* GetLastMessage() { return GetChatMessage(0); }
    int MessageCount() const { return static_cast<int>(m_allMsgs.size()); }
    void RemoveAll() { m_allMsgs.clear(); }
    // Shows the report button on that line only, or toggles it on a repeated serial.
    void SetShowReportId(std::uint64_t serial);
    // Seconds from 1970-01-01 09:00:00 to the device's local time, halves rounded to even.
    static int GetLocalTimeStamp();

    // Channel.
    void SetChannel(const VxChannelInfo& channel, int userCount);
    void UpdateUserCount(int count) { m_userCount = count; }
    int GetUserCount() const { return m_userCount; }
    bool IsEnteredChannel() const { return m_channel.has_value(); }
    std::string GetChannelNumber() const;

    // Blocked users.
    void AddBanNick(std::uint64_t userId, const std::string& nickname) { m_banTable[userId] = nickname; }
    void RemoveBanUser(std::uint64_t userId) { m_banTable.erase(userId); }
    bool IsBlockUser(std::uint64_t userId) const { return m_banTable.count(userId) != 0; }
    std::optional<std::string> GetBanNick(std::uint64_t userId) const;
    bool IsFullBlockUser() const;
    const std::map<std::uint64_t, std::string>& BanTable() const { return m_banTable; }

    // Notices. The getters read the language code 0 and every code above 4 as 2.
    // The notice's language code is its m_value5, used as it comes.
    void AddSimpleNotiInfo(const VxSimpleNoticeInfo& notice);
    void ClearSimpleNoti() { m_simpleNotiInfos.clear(); }
    const VxSimpleNoticeInfo* GetSimpleNotiInfo(std::uint64_t id) const;
    int GetCountSimpleNotiInfo(int langCode) const;
    const VxSimpleNoticeInfo* GetSimpleNotiInfoByLangCode(int position, int langCode) const;
    const VxNoticeNetInfo* GetNotiInfo(std::uint64_t id) const;
    void RemoveNotiInfo(std::uint64_t id);
    static int ReadLangCode(int langCode) { return langCode == 0 || langCode > 4 ? 2 : langCode; }

private:
    void RefreshMessageViews();

    inline static std::uint64_t s_serial = 0;
    std::vector<VxChatMessage> m_allMsgs;  // newest at 0
    std::map<std::uint64_t, std::string> m_banTable;
    std::map<int, std::vector<VxSimpleNoticeInfo>> m_simpleNotiInfos;
    std::vector<VxNoticeNetInfo> m_notiInfos;
    std::optional<VxChannelInfo> m_channel;
    int m_userCount = 0;
    std::uint64_t m_reportId = 0;
};
