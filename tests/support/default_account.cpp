#include "default_account.h"

#include <utility>

#include "bridge_peer.h"
#include "contest_peer.h"
#include "data/reader/constants.h"
#include "equipment_peer.h"
#include "event_peer.h"
#include "gamble_peer.h"
#include "growth_peer.h"
#include "item_peer.h"
#include "mail_peer.h"
#include "present_peer.h"
#include "shop_peer.h"
#include "skill_peer.h"
#include "wire/messages/bodies.h"
#include "wire/messages/msg_ids.h"

namespace {

using M = VxHostMsgId;

// Codes of the item table: entry tickets and keys, skill books, equipment and consumables.
constexpr std::pair<std::uint32_t, std::int64_t> kHeld[] = {
    {11, 5},                          // chicken world ticket
    {12, 5},                          // element dungeon ticket
    {13, 5},                          // treasure dungeon ticket
    {14, 5},                          // world boss ticket
    {15, 5},                          // guarded bridge ticket
    {16, 5},                          // duel ticket
    {18, 5},                          // challenge tower ticket
    {19, 5},                          // trial key
    {21, 5},                          // flash ticket
    {7, 300},                         // enhancement stones
    {22, 3},                          // stamina potion
    {6001, 1},                        // three skill books: the guarded bridge asks for three skills
    {6002, 1}, {6003, 1}, {1002, 1},  // a better sword, armour and a ring in the bag
    {2001, 1}, {3001, 1},
};

// After a selection: the running seasons and the opened elements, as the host pushes them.
VxTestPeer::Script SeasonScript(VxTestPeer::Script next) {
    return [next](VxTestPeer& peer, const VxPeerFrame& frame) {
        if (next) next(peer, frame);
        if (static_cast<M>(frame.id) != M::C2HS_HUNTER_SELECT) return;
        VxWorldBossSeasonInfo boss;
        boss.m_baseValue1 = 1;  // the run id the world boss enter names
        boss.m_baseValue2 = 1;  // the world boss row
        boss.m_seasonValue1 = 1;
        boss.m_remainMinutes = kVxDefaultSeasonMinutes;
        peer.Push(VxWireId(M::HS2C_DUNGEON_WORLD_BOSS_SEASON_INFOS),
                  VxBodyBytes(VxPkt_HS2C_DUNGEON_WORLD_BOSS_SEASON_INFOS(boss)));
        VxGuardianBridgeSeasonInfo bridge;
        bridge.m_baseValue1 = 1;
        bridge.m_baseValue2 = 1;
        bridge.m_seasonValue1 = 1;
        bridge.m_remainMinutes = kVxDefaultSeasonMinutes;
        peer.Push(VxWireId(M::HS2C_DUNGEON_GUARDIAN_BRIDGE_SEASON_INFOS),
                  VxBodyBytes(VxPkt_HS2C_DUNGEON_GUARDIAN_BRIDGE_SEASON_INFOS(bridge)));
        peer.Push(
            VxWireId(M::HS2C_DUNGEON_ELEMENT_OPEN_INFOS),
            VxBodyBytes(VxPkt_HS2C_DUNGEON_ELEMENT_OPEN_INFOS(std::vector<std::int32_t>{1, 2, 3, 4, 5})));
    };
}

}  // namespace

std::vector<VxItemNetInfo> VxDefaultAccountItems(std::uint64_t hunterId) {
    std::vector<VxItemNetInfo> items = VxTestArmedItems(hunterId);
    for (VxItemNetInfo& item : items)
        if (item.m_key.m_itemCode == static_cast<std::uint32_t>(VxGameConstants::DIAMOND_CODE))
            item.m_key.m_amount = 10000;  // enough to draw with
    std::uint64_t unique = hunterId * 100 + 10;
    for (const auto& [code, amount] : kHeld) {
        VxItemNetInfo item;
        item.m_key.m_uniqueId = ++unique;
        item.m_key.m_itemCode = code;
        item.m_key.m_amount = amount;
        items.push_back(item);
    }
    return items;
}

std::vector<VxDropItemNetInfo> VxDefaultAccountDrops() {
    std::vector<VxDropItemNetInfo> drops(3);
    drops[0].m_itemCode = static_cast<std::uint32_t>(VxGameConstants::GOLD_CODE);
    drops[0].m_amount = 20;
    drops[1].m_itemCode = 7;  // enhancement stones
    drops[1].m_amount = 2;
    drops[2].m_itemCode = 22;  // a stamina potion: an item that flies to the hunter
    drops[2].m_amount = 1;
    return drops;
}

std::unique_ptr<VxLocalPeers> VxStartDefaultAccount(VxDefaultAccountOptions o) {
    VxHostScriptOptions host;
    std::uint64_t hunterId = kVxDefaultFirstHunter;
    for (const auto& nickname : o.hunters)
        host.hunters.push_back(VxTestHunter(hunterId++, nickname, 1, 1, o.stage));
    const std::vector<VxItemNetInfo> items = VxDefaultAccountItems(kVxDefaultFirstHunter);
    host.items = items;
    // The draw script charges the diamond record the hunter holds.
    VxGambleScriptOptions gamble;
    for (const VxItemNetInfo& item : items)
        if (item.m_key.m_itemCode == static_cast<std::uint32_t>(VxGameConstants::DIAMOND_CODE))
            gamble.cost = item;
    gamble.drawCodes = {1001, 1002, 1001};
    VxSkillScriptOptions skills = VxTestSkillOptions();
    skills.items = items;

    VxDungeonScriptOptions dungeon;
    dungeon.topStage = static_cast<std::uint64_t>(o.stage);
    dungeon.passiveLevels = VxTestPassiveLevels();
    dungeon.rewards = VxTestStageRewards();
    dungeon.expPerLevel = 120;  // a level every three runs
    dungeon.drops = VxDefaultAccountDrops();
    dungeon.record = o.record;
    VxDungeonKindsOptions kinds;
    kinds.listedMonsters = static_cast<std::uint32_t>(dungeon.dungeonMonsterCount);
    kinds.worldBossRemainMinutes = kVxDefaultSeasonMinutes;
    const auto kindsLog = o.kindsLog ? o.kindsLog : std::make_shared<VxDungeonKindsLog>();
    const VxLocalPeers::Wrap outer = o.wrap;
    return std::make_unique<VxLocalPeers>(
        host, dungeon,
        [outer, gamble, skills, kinds, kindsLog](const std::string& server, VxTestPeer::Script script) {
            if (server == "host") {
                // The content runs in front of the dungeon script, then every other request's answers.
                script = VxDungeonKindsScript(kinds, kindsLog, std::move(script));
                script =
                    VxBridgeScript(std::make_shared<VxBridgePeerLog>(), VxItemScript({}, std::move(script)));
                script = VxShopScript({}, std::move(script));
                script = VxMailScript(VxTestMailbox(), nullptr, std::move(script));
                script = VxSkillScript(skills, std::move(script));
                script = VxContestScript({}, std::make_shared<VxContestLog>(), std::move(script));
                script = VxEquipmentScript({}, std::move(script));
                script = VxGrowthScript({}, std::move(script));
                script = VxGambleScript(gamble, std::move(script));
                script = VxEventScript(VxTestEvents(), nullptr, std::move(script));
                script = VxPresentScript(VxTestPresents(), nullptr, std::move(script));
                script = SeasonScript(std::move(script));
            }
            return outer ? outer(server, std::move(script)) : script;
        });
}
