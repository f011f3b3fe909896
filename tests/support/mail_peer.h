#pragma once
// The host server's mail, notices and chat for the tests, on VxTestPeer, in front of the other scripts.
// Behind the hunter select answer it pushes the mailbox and the notices and enters the player into a
// chat channel; it answers
// a mail read for the mails it holds (an id it does not hold is left out of the answer, as the server
// does) and forgets them; it echoes each chat line back as the server does, followed by a reply of
// another player when one is set; it answers a channel choice, and a block after pushing the block
// list with the blocked user. Every other frame goes to
// the next script.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "test_peer.h"
#include "wire/messages/records.h"

struct VxMailScriptOptions {
    std::vector<VxMailNetInfo> mails;
    // The notices and short notices pushed with the mailbox.
    std::vector<VxNoticeNetInfo> notices;
    std::vector<VxSimpleNoticeInfo> simpleNotices;
    std::uint16_t readResult = 0;

    // The channel entered behind the select answer; 0 enters none.
    std::int64_t channel = 1;
    std::int32_t userCount = 12;
    // The sender of the echoed lines: the player's account and hunter, and name.
    std::uint64_t accountId = 0x0102030405060708ull;
    std::uint64_t hunterId = 0;
    std::string nickname;
    // Another player's answer to every line; empty for none.
    std::string replyName;
    std::string replyText;
    std::uint64_t replyUserId = 4242;

    std::uint16_t selectResult = 0;
    std::uint16_t blockResult = 0;
};

class VxMailPeerLog {
public:
    // The mail ids of each read request, in order.
    std::vector<std::vector<std::uint64_t>> Reads() const;
    // Each chat line the client sent.
    std::vector<std::string> Lines() const;

private:
    friend VxTestPeer::Script VxMailScript(VxMailScriptOptions, std::shared_ptr<VxMailPeerLog>,
                                           VxTestPeer::Script);
    mutable std::mutex m_mutex;
    std::vector<std::vector<std::uint64_t>> m_reads;
    std::vector<std::string> m_lines;
};

// A mail of the server with its attachments (item code, count).
VxMailNetInfo VxTestMail(std::uint64_t mailId, std::vector<std::pair<std::uint32_t, std::int32_t>> items,
                         const std::string& text = "");

// Two mails (gold, then gems) and channel 1: what the peer program serves a person.
VxMailScriptOptions VxTestMailbox();

VxTestPeer::Script VxMailScript(VxMailScriptOptions options, std::shared_ptr<VxMailPeerLog> log,
                                VxTestPeer::Script next = {});
