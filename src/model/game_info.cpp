#include "model/game_info.h"
#include "model/model_links.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/unit_stats.h"
#include "core/base/setting_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/achievement_tables.h"
#include "data/tables/battle_pass_data.h"
#include "data/tables/option_tables.h"
#include "data/tables/skill_data.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/text/unicode.h"
#include "engine/time.h"
#include "engine/xml/xml.h"
#include "managers/achievement_manager.h"
#include "model/character_info.h"
#include "model/character_util.h"
#include "model/my.h"
#include "model/option_effect.h"
#include "presentation/sound_manager.h"

namespace {

// Remaining seconds counted down and stopped at 0 (also for a value already below 0).
template <class T>
void CountDown(T& remain, T dt) {
    remain -= dt;
    if (remain <= T(0)) remain = T(0);
}

float UnscaledDt() {
    return engine::Time::unscaledDeltaTime();
}

}  // namespace

// What the game state reads of the signed-in player's current character.
namespace {
namespace character {

VxCharacterInfo* Current() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

bool HasCurrent() {
    return Current() != nullptr;
}

void TickTimers(float dt) {
    VxCharacterInfo* c = Current();
    if (!c) return;
    c->m_dungeonInfo.TickWorldBossTime(dt);
    c->TickEventSpecialTimes(static_cast<double>(dt));
    c->TickEventTimes(static_cast<double>(dt));
    c->TickEventDayTimes(static_cast<double>(dt));
    c->TickBattlePassTimes(static_cast<double>(dt));
    if (VxMy* my = VxMy::Instance()) my->TickBattlePassRemainTime(static_cast<double>(dt));
}

std::int32_t OwnedItemCode(std::uint64_t uid) {
    VxCharacterInfo* c = Current();
    const auto item = c ? c->GetItemByUid(uid) : nullptr;
    if (!item) return 0;
    return item->m_data ? item->m_data->Code : item->m_code;
}

std::shared_ptr<VxItemInfo> OwnedItem(std::uint64_t uid) {
    VxCharacterInfo* c = Current();
    return c ? c->GetItemByUid(uid) : nullptr;
}

bool OwnsAdSkip() {
    VxMy* my = VxMy::Instance();
    return my && my->IsAdSkip();
}

const VxBattlePassNetInfo* LatestBattlePass(VxBattlePassKind kind) {
    VxCharacterInfo* c = Current();
    const auto timed = c ? c->GetLatestBattlePass(kind) : nullptr;
    return timed ? timed->m_info.get() : nullptr;
}

bool HasBattlePassPackage(std::uint64_t passUid) {
    VxMy* my = VxMy::Instance();
    return my && my->GetBattlePassPackageInfo(passUid) != nullptr;
}

bool HasWantedOption(const VxItemInfo& item, std::int32_t optionId) {
    for (const auto& option : item.m_options) {
        if (!option || option->m_locked) continue;
        const std::int32_t id = option->m_optionData ? option->m_optionData->Code : option->m_optionId;
        if (id != optionId) continue;
        if (!option->m_rollPercents.empty() && option->m_rollPercents.front() > 84) return true;
    }
    return false;
}

void ShowOkBox(const std::string& text) {
    VxLangMgr* lang = VxLangMgr::Instance();
    if (const auto& show = VxModelLinks::Installed().showOkBox)
        show(lang ? lang->GetText(6) : std::string(), text);
}

bool CanEnterStage(std::int32_t stageId) {
    (void)stageId;  // the stage rows carry no stamina cost in this client: the cost is 0
    VxCharacterInfo* c = Current();
    if (!c) return false;
    if (c->IsBagFull()) {
        ShowOkBox("가방이 가득 찼습니다.\n여유 공간을 만든 후 입장 가능합니다.");
        return false;
    }
    constexpr double staminaCost = 0;
    if (c->GetGoodsAmount("스테미나") >= staminaCost) return true;
    if (c->HasStaminaPotion()) {
        if (VxGameInfo* game = VxGameInfo::Instance(); game && game->Links().createStaminaUseWindow)
            game->Links().createStaminaUseWindow();
    } else {
        ShowOkBox("스테미나가 부족합니다.");
    }
    return false;
}

void AnnounceJackpot(const VxGainedItemInfo& item) {
    VxCharacterUtil::AnnounceJackpot(item.m_itemCode, item.m_uniqueId);
}

// Without a hunter (or a character) the stat steps are skipped.
void ApplySkillPreset(VxUnitStats* stats, int presetIndex) {
    VxCharacterInfo* c = Current();
    if (!stats || !c) return;
    VxCharacterUtil::ApplySkillPreset(*c, *stats,
                                      c->GetSkillPreset(static_cast<std::uint8_t>(presetIndex)).get());
}

}  // namespace character
}  // namespace

VxGameInfo::VxGameInfo() : m_links(DefaultLinks()), m_quickClearInfo(std::make_unique<VxQuickClearInfo>()) {}

VxGameInfoLinks& VxGameInfo::DefaultLinks() {
    static VxGameInfoLinks links;
    return links;
}

VxGameInfo::~VxGameInfo() = default;

// ---- start-up, texts and version ------------------------------------------------------------------

bool VxGameInfo::Init() {
    UpdateLanguage();
    LoadVersionInfo();
    return true;
}

void VxGameInfo::UpdateLanguage() {
    m_congratsMents.clear();
    VxLangMgr* lang = VxLangMgr::Instance();
    for (int id = 308; id <= 315; ++id) m_congratsMents.push_back(lang ? lang->GetText(id) : std::string());
}

std::string VxGameInfo::GetRandomCongratsMent() const {
    if (m_congratsMents.empty()) return {};
    const int last = static_cast<int>(m_congratsMents.size());
    const int index = std::clamp(engine::Random::Shared().Range(0, last), 0, last - 1);
    return m_congratsMents[static_cast<std::size_t>(index)];
}

bool VxGameInfo::ParseVersionInfo(const std::string& xmlText) {
    const engine::xml::Document doc = engine::xml::Document::Parse(xmlText);
    if (!doc.ok()) return false;
    const engine::xml::Node version = doc.SelectNode("info/version");
    if (!version) return false;
    const engine::xml::Node numberNode = version.child("number");
    const engine::xml::Node codeNode = version.child("code");
    if (!numberNode || !codeNode) return false;
    // Surrounding blanks of a hand-edited file are not part of the values.
    const std::string numberText = numberNode.innerText();
    const std::string codeValue = codeNode.innerText();
    std::string number(engine::text::Trim(numberText));
    const std::string codeText(engine::text::Trim(codeValue));
    std::int32_t code = 0;
    const char* begin = codeText.data();
    const char* end = begin + codeText.size();
    const auto [ptr, ec] = std::from_chars(begin, end, code);
    if (codeText.empty() || ec != std::errc() || ptr != end) return false;
    m_versionNumber = std::move(number);
    m_bundleVersionCode = code;
    m_ver = m_versionNumber + ":" + std::to_string(m_bundleVersionCode);
    return true;
}

bool VxGameInfo::LoadVersionInfo() {
    const auto text = engine::Resources::Load<engine::TextAsset>(VERSION_RESOURCE);
    if (!text) {
        engine::Log::Warning("VxGameInfo: the version resource \"info\" is missing");
        return false;
    }
    if (!ParseVersionInfo(text->text())) {
        engine::Log::Warning("VxGameInfo: the version resource \"info\" has no usable info/version");
        return false;
    }
    return true;
}

// ---- frame ----------------------------------------------------------------------------------------

void VxGameInfo::Update() {
    if (character::HasCurrent()) {
        character::TickTimers(UnscaledDt());
        TickAchievementEvents(UnscaledDt());
        if (m_links.refreshRemainTimeWindows) m_links.refreshRemainTimeWindows();
    }
    TickStageSeasonRemainTime(UnscaledDt());
    TickPowerSaving(UnscaledDt());
    for (auto& [kind, list] : m_buyRecordADs)
        for (auto& record : list) CountDown(record->m_remainTime, static_cast<double>(UnscaledDt()));
    for (auto& record : m_gambleRecordADs) CountDown(record->m_remainTime, static_cast<double>(UnscaledDt()));
    TickBuffs(m_buffInfos, UnscaledDt());
    TickBuffs(m_globalBuffInfos, UnscaledDt());
    TickBuffs(m_globalWeekBuffInfos, UnscaledDt());
}

void VxGameInfo::TickStageSeasonRemainTime(float dt) {
    CountDown(m_stageSeasonRemainTime, dt);
}

void VxGameInfo::TickPowerSaving(float dt) {
    const VxGameModeType mode = m_links.currentGameMode ? m_links.currentGameMode() : VxGameModeType::NONE;
    if (mode != VxGameModeType::STAGE || m_isPowerSaving) return;
    VxSettingManager* settings = VxSettingManager::Instance();
    if (!settings || !settings->IsActiveAutoPowerSaving()) return;
    m_idleTime += dt;
    if (m_idleTime >= POWER_SAVING_IDLE_SECONDS) {
        SetActivePowerSaving(true);
        m_idleTime = 0;
    } else if (engine::Input::GetMouseButtonDown(0)) {
        m_idleTime = 0;
    }
}

// ---- server list ----------------------------------------------------------------------------------

std::int32_t VxGameInfo::GetFirstSeverId() const {
    if (!m_serverInfos || m_serverInfos->empty()) return 0;
    return m_serverInfos->front().m_serverId;
}

std::int32_t VxGameInfo::GetSelectedServerID() const {
    if (!m_serverInfos || m_serverInfos->empty()) return 0;
    VxSettingManager* settings = VxSettingManager::Instance();
    const int selected = settings ? settings->SelectedServerID() : -1;
    for (const VxHostInfo& info : *m_serverInfos)
        if (info.m_serverId == selected) return selected;
    return 0;
}

// ---- season and run records -----------------------------------------------------------------------

void VxGameInfo::SetStageSeasonInfo(std::shared_ptr<VxStageSeasonInfo> info) {
    m_stageSeasonInfo = std::move(info);
    m_stageSeasonRemainTime =
        m_stageSeasonInfo ? static_cast<float>(m_stageSeasonInfo->m_remainMinutes) * 60.0f : 0.0f;
    if (m_stageSeasonRemainTime < 0) m_stageSeasonRemainTime = 0;
}

std::uint32_t VxGameInfo::PopHuntingMonsterId() {
    if (m_huntingMonsterIds.empty()) return 0;
    const std::uint32_t id = m_huntingMonsterIds.front();
    m_huntingMonsterIds.erase(m_huntingMonsterIds.begin());
    return id;
}

// ---- drop summary ---------------------------------------------------------------------------------

void VxGameInfo::AddDropInfo(const VxItemData* row, double amount) {
    if (!row) return;
    VxDropInfo* entry = GetDropItemInfo(row->Code);
    if (!entry) {
        m_dropInfos.push_back(std::make_shared<VxDropInfo>());
        entry = m_dropInfos.back().get();
    }
    entry->m_data = row;
    entry->m_amount += amount;
    if (m_links.refreshDropPanel) m_links.refreshDropPanel();
}

VxDropInfo* VxGameInfo::GetDropItemInfo(std::int32_t code) {
    for (auto& entry : m_dropInfos)
        if (entry->m_data && entry->m_data->Code == code) return entry.get();
    return nullptr;
}

VxDropInfo* VxGameInfo::GetDropItemInfoByOrder(int position) {
    if (position < 0 || position >= static_cast<int>(m_dropInfos.size())) return nullptr;
    return m_dropInfos[static_cast<std::size_t>(position)].get();
}

void VxGameInfo::ClearDropInfo() {
    m_dropInfos.clear();
    if (m_links.refreshDropPanel) m_links.refreshDropPanel();
}

// ---- battle logs ----------------------------------------------------------------------------------

namespace {
VxBattleDetailLog& LogEntry(std::map<std::int32_t, std::shared_ptr<VxBattleDetailLog>>& logs,
                            std::int32_t id) {
    auto& slot = logs[id];
    if (!slot) {
        slot = std::make_shared<VxBattleDetailLog>();
        slot->m_sourceId = id;
    }
    return *slot;
}
}  // namespace

void VxGameInfo::AddBattleLogSkillExcution(std::int32_t unitId) {
    ++LogEntry(m_battleDetailLogs, unitId).m_executeCount;
}

void VxGameInfo::AddBattleLogDamage(std::int32_t unitId, double damage) {
    VxBattleDetailLog& entry = LogEntry(m_battleDetailLogs, unitId);
    ++entry.m_damageCount;
    entry.m_totalDamage += damage;
}

VxBattleDetailLog* VxGameInfo::GetBattleDetailLog(std::int32_t unitId) {
    const auto it = m_battleDetailLogs.find(unitId);
    return it == m_battleDetailLogs.end() ? nullptr : it->second.get();
}

// ---- buffs ----------------------------------------------------------------------------------------

void VxGameInfo::AddBuff(BuffList& list, std::shared_ptr<VxBuffNetInfo> record) {
    if (!record) return;
    VxBuffInfo* entry = FindBuff(list, record->m_uniqueId);
    if (!entry) {
        list.push_back(std::make_shared<VxBuffInfo>());
        entry = list.back().get();
    }
    VxDataManager* data = VxDataManager::Instance();
    entry->m_buffData = data ? data->GetAssistBuffData(static_cast<int>(record->m_buffId)) : nullptr;
    entry->m_remainTime = static_cast<float>(record->m_remainSeconds);
    entry->m_info = std::move(record);
}

void VxGameInfo::RemoveBuff(BuffList& list, std::uint64_t uid) {
    std::erase_if(list, [uid](const std::shared_ptr<VxBuffInfo>& e) {
        return e->m_info && e->m_info->m_uniqueId == uid;
    });
}

VxBuffInfo* VxGameInfo::FindBuff(const BuffList& list, std::uint64_t uid) {
    for (const auto& entry : list)
        if (entry->m_info && entry->m_info->m_uniqueId == uid) return entry.get();
    return nullptr;
}

float VxGameInfo::BuffRemain(const BuffList& list, std::uint64_t uid) {
    const VxBuffInfo* entry = FindBuff(list, uid);
    return entry ? entry->m_remainTime : 0.0f;
}

void VxGameInfo::TickBuffs(BuffList& list, float dt) {
    for (auto& entry : list) {
        // A flagged record holds the whole list still (the server stops those buffs).
        if (entry->m_info && entry->m_info->m_value3) break;
        CountDown(entry->m_remainTime, dt);
    }
}

VxBuffInfo* VxGameInfo::GetBuffInfoByOrder(int position) {
    if (position < 0 || position >= static_cast<int>(m_buffInfos.size())) return nullptr;
    return m_buffInfos[static_cast<std::size_t>(position)].get();
}

VxBuffInfo* VxGameInfo::GetBuffInfoByIndex(std::int32_t buffRowId) {
    for (auto& entry : m_buffInfos)
        if (entry->m_buffData && entry->m_buffData->m_idx == buffRowId) return entry.get();
    return nullptr;
}

bool VxGameInfo::IsActiveGlobalBuff() const {
    for (const auto& entry : m_globalWeekBuffInfos)
        if (entry->m_remainTime > 0) return true;
    for (const auto& entry : m_globalBuffInfos)
        if (entry->m_remainTime > 0) return true;
    return false;
}

std::vector<VxBuffInfo*> VxGameInfo::SortGlobalBuffInfos() {
    const auto rowId = [](const std::shared_ptr<VxBuffInfo>& entry) {
        return entry && entry->m_buffData ? entry->m_buffData->m_idx : 0;
    };
    const auto byRow = [&](const auto& a, const auto& b) { return rowId(a) < rowId(b); };
    std::stable_sort(m_globalWeekBuffInfos.begin(), m_globalWeekBuffInfos.end(), byRow);
    std::stable_sort(m_globalBuffInfos.begin(), m_globalBuffInfos.end(), byRow);
    std::vector<VxBuffInfo*> out;
    for (const BuffList* list : {&m_globalWeekBuffInfos, &m_globalBuffInfos})
        for (const auto& entry : *list)
            if (entry) out.push_back(entry.get());
    return out;
}

float VxGameInfo::GetAnyGlobalBuffRemainTime(std::uint64_t uid) {
    if (FindBuff(m_globalWeekBuffInfos, uid)) return BuffRemain(m_globalWeekBuffInfos, uid);
    return BuffRemain(m_globalBuffInfos, uid);
}

// ---- notices --------------------------------------------------------------------------------------

void VxGameInfo::AddNotiInfo(std::shared_ptr<VxNoticeNetInfo> notice) {
    if (!notice) return;
    if (VxNoticeNetInfo* held = GetNotiInfo(notice->m_noticeId)) {
        held->m_text1 = notice->m_text1;
        held->m_text2 = notice->m_text2;
        held->m_text3 = notice->m_text3;
        held->m_text4 = notice->m_text4;
        held->m_langCode = notice->m_langCode;
        return;
    }
    m_notiInfos[notice->m_langCode].push_back(std::move(notice));
}

VxNoticeNetInfo* VxGameInfo::GetNotiInfo(std::uint64_t id) {
    for (auto& [code, list] : m_notiInfos)
        for (auto& notice : list)
            if (notice->m_noticeId == id) return notice.get();
    return nullptr;
}

const std::vector<std::shared_ptr<VxNoticeNetInfo>>* VxGameInfo::GetNotiInfosByLangCode(
    std::int32_t code) const {
    const auto it = m_notiInfos.find(code);
    return it == m_notiInfos.end() ? nullptr : &it->second;
}

// ---- rankings -------------------------------------------------------------------------------------

VxRankScore* VxGameInfo::GetMyRankInfo(std::uint8_t kind) {
    const auto it = m_myRankInfo.find(kind);
    return it == m_myRankInfo.end() ? nullptr : it->second.get();
}

void VxGameInfo::AddRankInfoGroup(std::uint8_t kind, std::shared_ptr<VxRankEntryInfo> entry) {
    if (!entry) return;
    auto& list = m_rankInfoGroup[kind];
    if (!list) list = std::make_shared<RankList>();
    for (const auto& held : *list)
        if (held->m_score.m_rank == entry->m_score.m_rank) return;
    list->push_back(std::move(entry));
}

VxGameInfo::RankList* VxGameInfo::GetRankInfoGroup(std::uint8_t kind) {
    const auto it = m_rankInfoGroup.find(kind);
    if (it == m_rankInfoGroup.end() || !it->second) return nullptr;
    std::stable_sort(it->second->begin(), it->second->end(),
                     [](const auto& a, const auto& b) { return a->m_score.m_rank < b->m_score.m_rank; });
    return it->second.get();
}

void VxGameInfo::ExtractRankInfoGroup(std::uint8_t kind) {
    GetRankInfoGroup(kind);
    const auto it = m_rankInfoGroup.find(kind);
    m_currentRankGroup = it == m_rankInfoGroup.end() ? nullptr : it->second;
}

VxRankEntryInfo* VxGameInfo::GetRankInfoByOrder(int position) {
    if (!m_currentRankGroup || position < 0 || position >= static_cast<int>(m_currentRankGroup->size()))
        return nullptr;
    return (*m_currentRankGroup)[static_cast<std::size_t>(position)].get();
}

void VxGameInfo::ClearRankAll() {
    m_rankInfoGroup.clear();
}

// ---- shop and draw records ------------------------------------------------------------------------

void VxGameInfo::AddBuyRecordAD(VxShopCategory kind, const VxBuyRecordAdInfo& record) {
    auto& list = m_buyRecordADs[kind];
    VxBuyRecordAd* entry = nullptr;
    for (auto& held : list)
        if (held->m_productId == record.m_shopId) entry = held.get();
    if (!entry) {
        list.push_back(std::make_shared<VxBuyRecordAd>());
        entry = list.back().get();
    }
    entry->m_shopKind = kind;
    entry->m_productId = record.m_shopId;
    entry->m_count = record.m_value3;
    VxDataManager* data = VxDataManager::Instance();
    const VxShopData* row = data ? data->GetShopData(kind, record.m_shopId) : nullptr;
    // A product without a shop row has no cool-down.
    const float coolMinutes = row ? static_cast<float>(row->m_adCoolTime) : 0.0f;
    const float remain = coolMinutes * 60.0f - static_cast<float>(record.m_elapsedSeconds);
    entry->m_remainTime = row ? std::max(0.0, static_cast<double>(remain)) : 0.0;
}

void VxGameInfo::SetBuyRecoredAdStamp(std::shared_ptr<VxTimeStampInfo> stamps) {
    if (!stamps) return;
    if (m_adStampInfo && m_adStampInfo->m_periodStamp0 != stamps->m_periodStamp0) m_buyRecordADs.clear();
    m_adStampInfo = std::move(stamps);
    UpdateBuyRecordAD();
}

void VxGameInfo::UpdateBuyRecordAD() {
    if (m_isBuyRecordAdUpdated || !m_timeStampInfo) return;
    VxDataManager* data = VxDataManager::Instance();
    for (auto& [kind, list] : m_buyRecordADs) {
        for (auto& record : list) {
            const VxShopData* row = data ? data->GetShopData(kind, record->m_productId) : nullptr;
            const double cool = row ? row->m_adCoolTime : 0;
            const double elapsed = static_cast<double>(m_timeStampInfo->m_stamp4 - record->m_purchaseStamp);
            record->m_remainTime = std::max(0.0, (cool - elapsed) * 60.0);
        }
    }
    m_isBuyRecordAdUpdated = true;
}

const std::vector<std::shared_ptr<VxBuyRecordAd>>* VxGameInfo::GetBuyRecordGroupByType(
    VxShopCategory kind) const {
    const auto it = m_buyRecordADs.find(kind);
    return it == m_buyRecordADs.end() ? nullptr : &it->second;
}

VxBuyRecordAd* VxGameInfo::GetBuyRecordAD(VxShopCategory kind, std::int32_t productId) {
    const auto it = m_buyRecordADs.find(kind);
    if (it == m_buyRecordADs.end()) return nullptr;
    for (auto& record : it->second)
        if (record->m_productId == productId) return record.get();
    return nullptr;
}

double VxGameInfo::GetAdRemainTime(VxShopCategory kind, std::int32_t productId) {
    const VxBuyRecordAd* record = GetBuyRecordAD(kind, productId);
    return record ? record->m_remainTime : 0.0;
}

void VxGameInfo::AddGambleRecordAD(const VxGambleRecordAdInfo& record) {
    const auto kind = static_cast<VxGambleKind>(record.m_entryKey);
    VxGambleRecordAd* entry = GetGambleRecordAD(kind);
    if (!entry) {
        m_gambleRecordADs.push_back(std::make_shared<VxGambleRecordAd>());
        entry = m_gambleRecordADs.back().get();
    }
    entry->m_gambleKind = kind;
    entry->m_id = record.m_value3;
    entry->m_text = record.m_text;
    entry->m_elapsed = record.m_value5;
    VxDataManager* data = VxDataManager::Instance();
    const VxShopGambleData* row = data ? data->GetShopGambleData(kind) : nullptr;
    const double remain = row ? row->m_adCoolTime * 60.0 - static_cast<double>(record.m_value5) : 0.0;
    entry->m_remainTime = std::max(0.0, remain);
}

VxGambleRecordAd* VxGameInfo::GetGambleRecordAD(VxGambleKind kind) {
    for (auto& record : m_gambleRecordADs)
        if (record->m_gambleKind == kind) return record.get();
    return nullptr;
}

double VxGameInfo::GetGambleAdRemainTime(VxGambleKind kind) {
    const VxGambleRecordAd* record = GetGambleRecordAD(kind);
    return record ? record->m_remainTime : 0.0;
}

VxBuyRecordRotationInfo* VxGameInfo::GetBuyRecordRotation(std::int32_t productId) {
    for (auto& record : m_buyReocordRoation)
        if (record && record->m_value4 == productId) return record.get();
    return nullptr;
}

void VxGameInfo::AddBuyRecordRotation(std::shared_ptr<VxBuyRecordRotationInfo> record) {
    if (!record) return;
    const std::int32_t productId = record->m_value4;
    std::erase_if(m_buyReocordRoation,
                  [productId](const auto& held) { return held && held->m_value4 == productId; });
    m_buyReocordRoation.push_back(std::move(record));
}

void VxGameInfo::SetBuyRecoredRotationStamp(const VxTimeStampInfo& stamps) {
    for (auto& record : m_buyReocordRoation) {
        if (!record) continue;
        std::int64_t stamp = 0;
        switch (record->m_periodKind) {
            case 2:
                stamp = stamps.m_periodStamp2;
                break;
            case 1:
                stamp = stamps.m_periodStamp1;
                break;
            case 0:
                stamp = stamps.m_periodStamp0;
                break;
            default:
                continue;
        }
        if (record->m_timeStamp != stamp) record->m_buyCount = 0;
    }
}

void VxGameInfo::AddFistBonusRecvInfo(const std::vector<std::shared_ptr<VxFirstBonusInfo>>& list) {
    for (const auto& record : list) {
        if (!record) continue;
        auto it = std::find_if(m_fistBonusInfos.begin(), m_fistBonusInfos.end(),
                               [&](const auto& held) { return held->m_value3 == record->m_value3; });
        if (it != m_fistBonusInfos.end())
            *it = record;
        else
            m_fistBonusInfos.push_back(record);
    }
}

bool VxGameInfo::IsFirstPurchase(std::int32_t productId) const {
    for (const auto& record : m_fistBonusInfos)
        if (record->m_value3 == productId) return record->m_value4 < 1;
    return true;
}

// ---- draw results ---------------------------------------------------------------------------------

void VxGameInfo::AddGambleGetItem(const VxGainedItemInfo& item) {
    VxDataManager* data = VxDataManager::Instance();
    const VxItemData* row = data ? data->GetItemData(item.m_itemCode) : nullptr;
    if (row && row->Kind == VxItemKind::CONSUMABLE && row->SubKind != VxItemSubKind::SKILL_BOOK) return;
    character::AnnounceJackpot(item);
    m_gambleGetItems.push_back(item);
}

void VxGameInfo::PlayTierSound() {
    int tier = 1;
    VxDataManager* data = VxDataManager::Instance();
    for (const VxGainedItemInfo& item : m_gambleGetItems) {
        const VxItemData* row = data ? data->GetItemData(item.m_itemCode) : nullptr;
        if (row) tier = std::max(tier, row->Tier);
    }
    PlayGambleTierSound(tier);
}

std::string VxGameInfo::GambleTierSoundName(int tier) {
    if (tier == 3) return "sfx_drop_rare";
    if (tier >= 4 && tier <= 6) return "sfx_drop_legend";
    return "sfx_drop_normal";
}

void VxGameInfo::PlayGambleTierSound(int tier) {
    PlaySound(GambleTierSoundName(tier));
}

void VxGameInfo::PlaySound(const std::string& name) {
    if (m_links.playSoundFx) {
        m_links.playSoundFx(name);
        return;
    }
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->PlaySoundFx(name);
}

const VxAchieveNetInfo* VxGameInfo::AchieveProgress(VxAchievementKind kind) const {
    if (m_links.achieveProgress) return m_links.achieveProgress(kind);
    const VxAchievementManager* achievements = VxAchievementManager::Instance();
    return achievements ? achievements->GetAchieveInfo(kind) : nullptr;
}

void VxGameInfo::TickAchievementEvents(float dt) {
    if (m_links.tickAchievementEvents) {
        m_links.tickAchievementEvents(dt);
        return;
    }
    if (VxAchievementManager* achievements = VxAchievementManager::Instance())
        achievements->TickRemainTime(static_cast<double>(dt));
}

VxUnitStats* VxGameInfo::HunterStats() const {
    if (m_links.hunterStats) return m_links.hunterStats();
    VxHunterActor* hunter = VxActorManager::Exists() ? VxActorManager::Instance()->MyActor() : nullptr;
    return hunter ? hunter->Stats() : nullptr;
}

// ---- run, supply depot and quick-clear rewards ----------------------------------------------------

void VxGameInfo::AddAdventureRewardItem(const VxGainedItemInfo& item) {
    // The handlers add rewards to the character first; a reward it does not hold is judged by its own
    // code, so the experience entry is never listed as an item.
    std::int32_t code = character::OwnedItemCode(item.m_uniqueId);
    if (code == 0) code = item.m_itemCode;
    if (VxItemData::IsExpCode(code)) {
        m_adventureRewardExp = item.m_amount;
        return;
    }
    if (GetAdventureRewardItem(item.m_uniqueId)) return;
    m_adventureRewardItems.push_back(item);
    if (m_links.markNewItem) m_links.markNewItem(item.m_uniqueId);
}

const VxGainedItemInfo* VxGameInfo::GetAdventureRewardItem(std::uint64_t uid) const {
    for (const VxGainedItemInfo& item : m_adventureRewardItems)
        if (item.m_uniqueId == uid) return &item;
    return nullptr;
}

void VxGameInfo::ClearAdventureRewardItem() {
    m_adventureRewardItems.clear();
    m_adventureRewardExp = 0;
}

void VxGameInfo::AddAutoHuntingRewardItem(const VxAutoHuntItemInfo& record) {
    const std::uint32_t code = record.m_key.m_itemCode;
    if (VxItemData::IsExpCode(static_cast<std::int32_t>(code))) {
        m_autoHuntingRewardExp = record.m_amount;
        return;
    }
    if (VxAutoHuntItemInfo* held = GetAutoHuntingItem(code)) {
        held->m_amount = record.m_amount;
        return;
    }
    m_autoHuntingRewardItems.push_back(std::make_shared<VxAutoHuntItemInfo>(record));
}

void VxGameInfo::AddAutoHuntingRewardVirtualCurrency(const VxAutoHuntCurrencyInfo& record) {
    if (VxAutoHuntCurrencyInfo* held = GetAutoHuntingVirtualCurrency(record.m_currency.m_key.m_uniqueId)) {
        held->m_amountText = record.m_amountText;
        return;
    }
    m_autoHuntingVirtualCurrencys.push_back(std::make_shared<VxAutoHuntCurrencyInfo>(record));
}

void VxGameInfo::SetAutoHuntingTime(double minutes) {
    m_autoHuntingTime = static_cast<double>(static_cast<float>(minutes) * 60.0f);
    if (m_links.setAutoHuntTime) m_links.setAutoHuntTime(m_autoHuntingTime);
    m_supplyTime = m_autoHuntingTime;
}

VxAutoHuntItemInfo* VxGameInfo::GetAutoHuntingItem(std::uint32_t code) {
    for (auto& item : m_autoHuntingRewardItems)
        if (item->m_key.m_itemCode == code) return item.get();
    return nullptr;
}

VxAutoHuntCurrencyInfo* VxGameInfo::GetAutoHuntingVirtualCurrency(std::uint64_t uid) {
    for (auto& item : m_autoHuntingVirtualCurrencys)
        if (item->m_currency.m_key.m_uniqueId == uid) return item.get();
    return nullptr;
}

void VxGameInfo::ClearAutoHuntingItem() {
    m_autoHuntingRewardItems.clear();
    m_autoHuntingVirtualCurrencys.clear();
    m_autoHuntingRewardExp = 0;
    m_autoHuntingTime = 0;
}

void VxGameInfo::ClearQuickClearInfo() {
    const std::int32_t index = m_quickClearInfo->m_rewardIndex;
    *m_quickClearInfo = VxQuickClearInfo();
    m_quickClearInfo->m_rewardIndex = index;
}

void VxGameInfo::SetQuickClearRewardIdx(std::int32_t index) {
    m_quickClearInfo->m_rewardIndex = index;
}

void VxGameInfo::SetQuickClearInfo(std::int64_t exp, std::int32_t level, std::int32_t counter) {
    m_quickClearInfo->m_expSum = exp;
    m_quickClearInfo->m_level = level;
    m_quickClearInfo->m_counter = counter;
}

void VxGameInfo::AddQuickClearRewardItem(const VxGainedItemInfo& item) {
    std::int32_t code = character::OwnedItemCode(item.m_uniqueId);
    if (code == 0) code = item.m_itemCode;
    if (code == VxGameConstants::GOLD_CODE) {
        m_quickClearInfo->m_goldSum += item.m_amount;
        return;
    }
    if (VxItemData::IsExpCode(code)) {
        m_quickClearInfo->m_expSum += item.m_amount;
        return;
    }
    auto info = std::make_shared<VxItemInfo>();
    info->m_uniqueId = item.m_uniqueId;
    info->m_code = item.m_itemCode;
    info->SetAmount(static_cast<double>(item.m_amount));
    info->m_enchantLevel = 1;
    info->m_kindByte = 1;
    info->m_serverMark = 1;
    info->m_rollValue = 0;
    info->m_growthLevel = 0;
    info->m_mark = 0;
    info->RefreshData();
    m_quickClearInfo->m_items.push_back(std::move(info));
}

void VxGameInfo::DisplayQuickClearRewardItem() {
    for (const auto& item : m_quickClearInfo->m_items) {
        const double amount = item->GetConfirmedAmount();
        const double bounded =
            std::clamp(amount, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                       static_cast<double>(std::numeric_limits<std::int32_t>::max()));
        if (m_links.showItemGain) m_links.showItemGain(item->m_code, static_cast<std::int32_t>(bounded));
    }
    ClearQuickClearInfo();
}

// ---- switches -------------------------------------------------------------------------------------

void VxGameInfo::SetActivePowerSaving(bool on) {
    m_isPowerSaving = on;
    if (on) m_idleTime = 0;
    if (m_links.setPowerSavingView) m_links.setPowerSavingView(on);
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->SetActivePowerSaving(on);
    if (m_links.showPowerSavingWindow) m_links.showPowerSavingWindow(on);
    if (!on) PlaySound("sfx_behit_blade_04");
}

void VxGameInfo::InitAdRemainTime() {
    const double stored = m_links.storedAdRemainTime ? m_links.storedAdRemainTime() : 0.0;
    m_remainAdTime = static_cast<float>(std::clamp(stored, 0.0, static_cast<double>(AD_COOL_DOWN_SECONDS)));
}

void VxGameInfo::WatchAD() {
    if (character::OwnsAdSkip()) return;
    const bool tutorialDone =
        m_links.isTutorialComplete ? m_links.isTutorialComplete(TUTORIAL_BUY_AD_SHOP) : true;
    if (!tutorialDone) return;
    m_remainAdTime = AD_COOL_DOWN_SECONDS;
    if (m_links.saveAdWatchTime) m_links.saveAdWatchTime();
}

bool VxGameInfo::IsRequiredEnterStage(std::int32_t stageId) {
    return character::CanEnterStage(stageId);
}

void VxGameInfo::ChangeSkillPreset(int presetIndex) {
    character::ApplySkillPreset(HunterStats(), presetIndex);
    if (m_links.refreshSkillSlots) m_links.refreshSkillSlots();
}

// ---- get-all reward chains ------------------------------------------------------------------------

void VxGameInfo::ActionAchieveRewardGetAll(VxAchievementCategory category) {
    m_achieveGetAllCategory = category;
    m_isAchieveGetAll = RequestNextAchieveReward(category);
}

void VxGameInfo::CheckAchieveReward() {
    if (m_isAchieveGetAll) m_isAchieveGetAll = RequestNextAchieveReward(m_achieveGetAllCategory);
}

bool VxGameInfo::RequestNextAchieveReward(VxAchievementCategory category) {
    VxDataManager* data = VxDataManager::Instance();
    if (!data) return false;
    if (category == VxAchievementCategory::MAX) {
        if (!m_links.requestAchieveEventReward) return false;
        for (const auto& row : data->AchievementTables().m_achievementEventTable) {
            if (!row || !row->HasReward()) continue;
            const VxAchieveNetInfo* progress = AchieveProgress(row->m_kind);
            if (!progress || progress->m_value5 == 1) continue;
            if (progress->m_value4 < row->m_targetCount) continue;
            m_links.requestAchieveEventReward(row->m_eventId, row->m_kind);
            return true;
        }
        return false;
    }
    if (!m_links.requestAchieveReward) return false;
    const auto* rows = data->GetAchievementByCategory(category);
    if (!rows) return false;
    for (const auto& row : *rows) {
        if (!row || !row->HasReward()) continue;
        const VxAchieveNetInfo* progress = AchieveProgress(row->m_kind);
        if (!progress) continue;
        std::int64_t count = progress->m_value4;
        if (category == VxAchievementCategory::AC_INFINITY) {
            // Server counts: a consumed part above the count is no progress, and nothing wraps.
            if (progress->m_value4 < progress->m_value6) continue;
            count = VxAchievementData::RepeatProgress(count, progress->m_value6);
        }
        if (category == VxAchievementCategory::AC_STEP && !(progress->m_value5 < row->m_rewardIndex))
            continue;
        if (category == VxAchievementCategory::AC_DAILY && progress->m_value5 == 1) continue;
        if (count >= row->m_targetCount) {
            m_links.requestAchieveReward(row->m_kind);
            return true;
        }
    }
    return false;
}

void VxGameInfo::ActionBattlePassRewardGetAll(VxBattlePassKind kind) {
    m_battlePassGetAllKind = kind;
    m_isBattlePassGetAll = RequestNextBattlePassReward(kind);
}

void VxGameInfo::CheckBattlePassReward() {
    if (m_isBattlePassGetAll) m_isBattlePassGetAll = RequestNextBattlePassReward(m_battlePassGetAllKind);
}

bool VxGameInfo::RequestNextBattlePassReward(VxBattlePassKind kind) {
    if (!m_links.requestBattlePassReward) return false;
    const VxBattlePassNetInfo* pass = character::LatestBattlePass(kind);
    if (!pass) return false;
    VxDataManager* data = VxDataManager::Instance();
    const VxBattlePassData* step =
        data ? data->GetCompleteBattlePassDataByQuestCount(kind, pass->m_value4) : nullptr;
    if (!step) return false;
    const std::int32_t n = step->m_step;
    if (pass->m_value6 < n) {
        m_links.requestBattlePassReward(pass->m_group, pass->m_passId, 0);
        return true;
    }
    if (character::OwnsAdSkip() && pass->m_value7 < n) {
        m_links.requestBattlePassReward(pass->m_group, pass->m_passId, 1);
        return true;
    }
    if (!character::HasBattlePassPackage(pass->m_passId)) return false;
    if (pass->m_value8 >= n) return false;
    m_links.requestBattlePassReward(pass->m_group, pass->m_passId, 2);
    return true;
}

// ---- automatic option change ----------------------------------------------------------------------

void VxGameInfo::SetOptionAutoChangeSelectedOptionDatas(
    std::shared_ptr<std::vector<const VxOptionData*>> wanted, std::uint64_t itemUid) {
    m_autoChangeOptionDatas = std::move(wanted);
    m_autoChangeItemUid = itemUid;
    m_autoChangeItem = character::OwnedItem(itemUid);
}

void VxGameInfo::ClearOtpionAutoChange() {
    m_autoChangeOptionDatas = nullptr;
    m_autoChangeItemUid = 0;
    if (m_links.removeOptionAutoChangeStopWindow) m_links.removeOptionAutoChangeStopWindow();
}

void VxGameInfo::OptionAutoChange() {
    if (!m_autoChangeOptionDatas) return;
    if (m_autoChangeOptionDatas->empty()) {
        ClearOtpionAutoChange();
        return;
    }
    for (const VxOptionData* wanted : *m_autoChangeOptionDatas) {
        if (wanted && IsWantedOptionRolled(wanted->Code)) {
            ClearOtpionAutoChange();
            return;
        }
    }
    if (m_links.sendOptionChange) m_links.sendOptionChange();
}

bool VxGameInfo::IsWantedOptionRolled(std::int32_t optionId) const {
    if (!m_autoChangeItem) return false;
    return character::HasWantedOption(*m_autoChangeItem, optionId);
}
