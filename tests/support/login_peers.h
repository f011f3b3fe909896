#pragma once
// Scripted agent, front and host servers for the log-in tests, on VxTestPeer. Each script answers
// the client's requests the way the servers do; its options change the answers or leave them out,
// so a test can play one branch of the log-in or let a request time out.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "test_peer.h"
#include "wire/messages/records.h"

struct VxAgentScriptOptions {
    std::string frontHost = "127.0.0.1";
    std::uint16_t frontPort = 0;
    std::int32_t live = 1;
    bool sendKey = true;
    bool redirect = true;
    std::int16_t keyIndex = VxTestPeer::kDefaultKeyIndex;
};
VxTestPeer::Script VxAgentScript(VxAgentScriptOptions options);

struct VxFrontScriptOptions {
    bool sendKey = true;
    std::int16_t keyIndex = VxTestPeer::kDefaultKeyIndex;
    // The authentication answer (to C2FR_AUTH_CHECK_QA and C2FR_PARTIAL_AUTH_CHECK_END).
    bool answerAuth = true;
    std::uint16_t authResult = 0;
    std::string playerId = "P-1001";
    // Pushed before the knock answer, in this order: status, list, second list.
    std::optional<VxServerStatusInfo> status;
    std::vector<VxHostInfo> servers;
    std::optional<std::vector<VxHostInfoV2>> serversV2;
    bool answerKnock = true;
    std::uint16_t knockResult = 0;
    std::uint16_t agreementResult = 0;
    std::uint16_t regionResult = 0;
    bool answerEnter = true;
    std::uint16_t enterResult = 0;
    std::uint64_t accountId = 0x0102030405060708ull;
    std::int32_t otpKey = 0x11223344;
};
VxTestPeer::Script VxFrontScript(VxFrontScriptOptions options);

// An open host server entry (open state 1) on the given address.
VxHostInfo VxTestHostInfo(std::int32_t serverId, std::string address, std::int32_t port,
                          std::int32_t openState = 1, std::string endTime = {});
VxHostInfoV2 VxTestHostInfoV2(const VxHostInfo& info, std::int32_t remainMinutes);

// A hunter of the account as the host server sends it (HS2C_HUNTER_INFOS / HS2C_HUNTER_INFO): the
// profile's key names the hunter, hunterDataId the row of the hunter table.
VxCharacterNetInfo VxTestHunter(std::uint64_t hunterId, std::string nickname, std::int64_t level = 1,
                                std::int32_t hunterDataId = 1, std::int64_t stage = 1);
// What the host server pushes after a hunter is selected, unless a test gives its own: gold and
// diamonds of the hunter, one equipment preset of six empty slots, one hunter record.
std::vector<VxItemNetInfo> VxTestStarterItems(std::uint64_t hunterId);
std::vector<VxPresetNetInfo> VxTestStarterPresets(std::uint64_t hunterId);
std::vector<VxHunterRecordInfo> VxTestStarterRecords(std::uint64_t hunterId);

// The host server's session: a cipher key after every version check, the log-in and log-in retry
// answers, and (answerOther) an answer of the paired id with result 0 for any other request.
//
// With playLogin the script plays the account's side of the log-in flow, keeping the account's hunters
// between requests (each VxHostScript call makes an account of its own):
// - hunter log-in: HS2C_HUNTER_INFOS with the hunters held, then SUCCESS, or NEED_CREATE_CHARACTER
//   while the account holds none (loginResult is not used);
// - hunter create: DUPLICATE_NICK_NAME for a taken or held nickname, HUNTER_COUNT_OVER at maxHunters,
//   FAIL_NICK_NAME for an empty one; else HS2C_HUNTER_INFO with the new hunter, then SUCCESS;
// - hunter select: for a held hunter HS2C_HUNTER_SHARE_INFO (selected id), HS2C_HUNTER_SIMPLE_INFO,
//   HS2C_ITEM_INFOS, HS2C_PRESET_INFOS, HS2C_HUNTER_RECORD_INFOS and HS2C_HUNTER_TUTORIAL_INFO, then
//   the answer with the id (the answer carries no result, so an unknown id is answered all the same);
// - hunter repair: SUCCESS;
// - dungeon knock: knockResult for the kind asked for.
// A request body that does not read is left unanswered (the client's time-out is what a test sees).
struct VxHostScriptOptions {
    bool sendKey = true;
    std::int16_t keyIndex = VxTestPeer::kDefaultKeyIndex;
    bool answerLogin = true;
    std::uint16_t loginResult = 0;
    std::uint16_t retryResult = 0;
    std::int32_t retryOtpKey = 0x5566;
    bool answerOther = false;

    bool playLogin = false;
    std::vector<VxCharacterNetInfo> hunters;
    std::size_t maxHunters = 4;
    std::vector<std::string> takenNames;
    std::uint64_t accountUserId = 0x0102030405060708ull;
    std::uint64_t nextHunterId = 9001;
    // After select; empty optionals mean the starter sets above.
    std::optional<std::vector<VxItemNetInfo>> items;
    std::optional<std::vector<VxPresetNetInfo>> presets;
    std::optional<std::vector<VxHunterRecordInfo>> records;
    VxTutorialNetInfo tutorial{};
    std::int32_t vipLevel = 0;
    std::int32_t cp = 0;
    bool answerKnock = true;
    std::uint16_t knockResult = 0;
};
VxTestPeer::Script VxHostScript(VxHostScriptOptions options);
