/*
 * Turns server records into the held account state and answers questions about it. Records enter
 * through the Add and Set methods, which look for an entry with the same key first, so a resent
 * record does not create a duplicate. The lookups hand out plain pointers into lists that own
 * their objects by shared_ptr, and null means not found. The assist sums join those buff lists
 * with the table rows of VxDataManager and the played character's own buffs, and the price test
 * reads that same character's items.
 */
#include "model/my.h"

#include <algorithm>

#include "combat/hunter_stats.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "engine/text/datetime.h"
#include "engine/time.h"
#include "model/model_links.h"

// ---- account record -------------------------------------------------------------------------------

void VxMyInfo::SetDailyActiveInfo(const VxDailyActiveInfo& record) {
    // Overwrites the held object instead of swapping it, so a pointer from GetDailyActiveInfo
    // stays valid and sees the new values.
    for (auto& held : m_dailyActiveInfos) {
        if (held->m_rewardKind == record.m_rewardKind) {
            *held = record;
            return;
        }
    }
    m_dailyActiveInfos.push_back(std::make_shared<VxDailyActiveInfo>(record));
}

VxDailyActiveInfo* VxMyInfo::GetDailyActiveInfo(VxEventRewardKind kind) const {
    for (const auto& held : m_dailyActiveInfos)
        if (held->m_rewardKind == static_cast<std::int32_t>(kind)) return held.get();
    return nullptr;
}

// ---- characters -----------------------------------------------------------------------------------

VxCharacterInfo* VxMy::GetCurrentCharacter() const {
    const auto& list = m_myInfo.m_characterInfos;
    // Must come before front(), which is undefined on an empty vector.
    if (list.empty()) return nullptr;
    if (VxCharacterInfo* selected = GetCharacterInfoByID(m_myInfo.m_selectedCharacterId)) return selected;
    return list.front().get();
}

VxCharacterInfo* VxMy::GetCharacterInfoByID(std::uint64_t id) const {
    for (const auto& character : m_myInfo.m_characterInfos)
        if (character->m_characterId == id) return character.get();
    return nullptr;
}

// Updates a known character in place: its address stays the same, and fields not assigned below
// keep their values. The id has to be written on a new object, since later lookups find it only by
// that.
void VxMy::AddCharacterInfo(const VxCharacterNetInfo& record) {
    const VxUserProfileInfo& profile = record.m_profile;
    VxCharacterInfo* character = GetCharacterInfoByID(profile.m_key.m_hunterId);
    if (!character) {
        m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        // Points at the object, not at the list's slot, so later growth of the list does not
        // invalidate it.
        character = m_myInfo.m_characterInfos.back().get();
    }
    character->m_recordMark = 1;
    character->m_stateFlag = false;
    character->m_characterId = profile.m_key.m_hunterId;
    character->m_userId = profile.m_key.m_firstId;
    character->m_nickname = profile.m_name;
    character->m_profileText = profile.m_text2;
    character->m_hunterDataId = profile.m_value6;
    character->SetLevel(static_cast<std::int32_t>(profile.m_level));
    character->m_promotionLevel = profile.m_promotionLevel;
    character->m_dungeonInfo.m_topStage = static_cast<std::uint64_t>(record.m_value4);
    character->m_dungeonInfo.m_stage = static_cast<std::uint64_t>(record.m_value3);
    // Goes back to 1 on an update too, not just for a new character.
    character->m_dungeonInfo.m_stageCursor = 1;
    // Both preset fields take the same record value, so a resent record also replaces the current
    // selection.
    character->m_selectedEquipPreset = static_cast<std::uint8_t>(record.m_value5);
    character->m_recordPresetIndex = static_cast<std::uint8_t>(record.m_value5);
    character->m_recordValue = record.m_value6;
    character->m_jackpotMuted = record.m_value8 == 1;
}

void VxMy::SetCharacterPresetInfo(std::uint64_t id, const VxPresetNetInfo& record) {
    // A preset for an id not yet held is dropped, so AddCharacterInfo has to run first for that
    // character.
    if (VxCharacterInfo* character = GetCharacterInfoByID(id)) character->SetEquipPresetInfo(record);
}

VxHunterStats* VxMy::GetCurrentHunterInfo() {
    if (!m_hunterInfo) m_hunterInfo = std::make_shared<VxHunterStats>();
    return m_hunterInfo.get();
}

// ---- season-pass packages -------------------------------------------------------------------------

void VxMy::AddBattlePassPackageInfos(const VxBattlePassPackageInfo& record) {
    // Minutes become seconds for the countdown: 90 gives 5400.0. The cast comes first, so the
    // product is computed in double and cannot overflow an integer.
    const double remain = static_cast<double>(record.m_remainMinutes) * 60.0;
    if (VxTimedBattlePassPackageInfo* held = GetBattlePassPackageInfo(record.m_packageKey)) {
        // The entry stays and gets a new record object; whoever shares the previous m_info keeps
        // the old values.
        held->m_info = std::make_shared<VxBattlePassPackageInfo>(record);
        held->m_remainTime = remain;
        return;
    }
    auto entry = std::make_shared<VxTimedBattlePassPackageInfo>();
    entry->m_info = std::make_shared<VxBattlePassPackageInfo>(record);
    entry->m_remainTime = remain;
    m_battlePassPackageInfos.push_back(std::move(entry));
}

VxTimedBattlePassPackageInfo* VxMy::GetBattlePassPackageInfo(std::uint64_t key) const {
    for (const auto& entry : m_battlePassPackageInfos)
        if (entry->m_info && entry->m_info->m_packageKey == key) return entry.get();
    return nullptr;
}

void VxMy::TickBattlePassRemainTime() {
    // Unscaled time keeps the countdown independent of the game's time scale; the other overload
    // takes the step from its caller.
    TickBattlePassRemainTime(engine::Time::unscaledDeltaTime());
}

void VxMy::TickBattlePassRemainTime(double dt) {
    for (auto& entry : m_battlePassPackageInfos) VxCountDownRemain(entry->m_remainTime, dt);
}

// ---- bought packages ------------------------------------------------------------------------------

void VxMy::AddPurchasedPackageInfos(const VxPackageNetInfo& record) {
    const std::uint64_t uid = record.m_packageId;
    // Erasing before appending moves a resent package to the end of the list. The old object is
    // released here, so a plain pointer from a lookup must not be kept across this call.
    std::erase_if(m_purchasedPackageInfos, [uid](const auto& held) { return held->m_packageId == uid; });
    m_purchasedPackageInfos.push_back(std::make_shared<VxPackageNetInfo>(record));
}

VxPackageNetInfo* VxMy::GetPurchasedPackageInfo(std::uint64_t uid) const {
    for (const auto& held : m_purchasedPackageInfos)
        if (held->m_packageId == uid) return held.get();
    return nullptr;
}

// Matches m_value2, not a list position. Several bought packages can share that value; this
// returns the one added earliest, and GetPurchasedPackageInfoCount tells how many there are.
VxPackageNetInfo* VxMy::GetPurchasedPackageInfoByIndex(std::int32_t packageId) const {
    for (const auto& held : m_purchasedPackageInfos)
        if (held->m_value2 == packageId) return held.get();
    return nullptr;
}

int VxMy::GetPurchasedPackageInfoCount(std::int32_t packageId) const {
    return static_cast<int>(
        std::count_if(m_purchasedPackageInfos.begin(), m_purchasedPackageInfos.end(),
                      [packageId](const auto& held) { return held->m_value2 == packageId; }));
}

// ---- buff lists -----------------------------------------------------------------------------------

void VxMy::AddBuff(BuffList& list, const VxBuffNetInfo& record) {
    // Removing first leaves one entry per unique id, which is why RemoveBuff and FindBuff can stop
    // at the first match.
    RemoveBuff(list, record.m_uniqueId);
    list.push_back(std::make_shared<VxBuffNetInfo>(record));
}

void VxMy::RemoveBuff(BuffList& list, std::uint64_t uid) {
    const auto it =
        std::find_if(list.begin(), list.end(), [uid](const auto& held) { return held->m_uniqueId == uid; });
    // An unknown id changes nothing; erasing end() would be undefined.
    if (it != list.end()) list.erase(it);
}

VxBuffNetInfo* VxMy::FindBuff(const BuffList& list, std::uint64_t uid) {
    for (const auto& held : list)
        if (held->m_uniqueId == uid) return held.get();
    return nullptr;
}

namespace {

// The comparison is strict, so a buff ending exactly now no longer runs. The text is parsed again
// on each call, and no running state is stored.
bool IsAccountBuffRunning(const VxBuffNetInfo& buff) {
    const auto end = engine::text::DateTime::TryParse(buff.m_text2);
    return end && *end > engine::text::DateTime::Now();
}

// Null without a data manager, so callers test the row before reading it.
const VxBuffData* BuffRow(const VxBuffNetInfo& buff) {
    const VxDataManager* data = VxDataManager::Instance();
    return data ? data->GetAssistBuffData(static_cast<int>(buff.m_buffId)) : nullptr;
}

}  // namespace

// Adds to what exp and gold already hold and never resets them. With exp at 5 and running EXP rows
// of 10 and 20, exp ends at 35; rows of other kinds are passed over.
void VxMy::SumAssistBuffs(const BuffList& list, float& exp, float& gold) {
    for (const auto& buff : list) {
        if (!IsAccountBuffRunning(*buff)) continue;
        const VxBuffData* row = BuffRow(*buff);
        if (!row) continue;
        if (row->m_kind == VxAssistBuffKind::EXP) exp += static_cast<float>(row->m_percent);
        if (row->m_kind == VxAssistBuffKind::GOLD) gold += static_cast<float>(row->m_percent);
    }
}

void VxMy::GetEventAssistBuffValue(float& exp, float& gold, float& other) const {
    (void)other;
    SumAssistBuffs(m_globalBuffInfos, exp, gold);
}

void VxMy::GetPackageAssistBuffValue(float& exp, float& gold, float& other) const {
    (void)other;
    SumAssistBuffs(m_accountBuffInfos, exp, gold);
}

// Chains three sources into the same accumulators: global buffs, account buffs, then the
// character's own. The caller must initialise all three values; only the character's part can
// change other.
void VxMy::GetUtilAssistBuffValue(float& exp, float& gold, float& other) const {
    GetEventAssistBuffValue(exp, gold, other);
    GetPackageAssistBuffValue(exp, gold, other);
    if (const VxCharacterInfo* character = CharacterInfo())
        character->GetUtilAssistBuffValues(exp, gold, other);
}

// Starts from zero and covers the account list and the character; global buffs are not part of
// this total.
float VxMy::GetAssistBuffValue(VxAssistBuffKind kind) const {
    float total = 0.0f;
    for (const auto& buff : m_accountBuffInfos) {
        if (!IsAccountBuffRunning(*buff)) continue;
        const VxBuffData* row = BuffRow(*buff);
        if (row && row->m_kind == kind) total += static_cast<float>(row->m_percent);
    }
    if (const VxCharacterInfo* character = CharacterInfo()) total += character->GetAssistBuffTotal(kind);
    return total;
}

// Account buffs win over the character's, and the first match in list order is returned. End times
// are not tested here. The shared_ptr lets the caller keep the buff after it leaves the list.
std::shared_ptr<VxBuffNetInfo> VxMy::GetAssistBuff(VxAssistBuffKind kind) const {
    for (const auto& buff : m_accountBuffInfos) {
        const VxBuffData* row = BuffRow(*buff);
        if (row && row->m_kind == kind) return buff;
    }
    const VxCharacterInfo* character = CharacterInfo();
    return character ? character->GetAssistBuffInfo(kind) : nullptr;
}

// ---- flags and price test -------------------------------------------------------------------------

bool VxMy::IsAdSkip() const {
    const VxCharacterInfo* character = CharacterInfo();
    return character && character->HasAdSkip();
}

void VxMy::ShowPriceMessage(const std::string& text) {
    VxLangMgr* lang = VxLangMgr::Instance();
    const std::string caption = lang ? lang->GetText(6) : std::string();
    // An installed sink replaces the OK box entirely; without a sink or an installed link nothing
    // is shown.
    if (m_messageSink) {
        m_messageSink(caption, text);
        return;
    }
    if (const auto& show = VxModelLinks::Installed().showOkBox) show(caption, text);
}

// Only tests and reports; nothing is deducted. A goods name matching none of the branches leaves
// enough true, so it passes without a message.
bool VxMy::IsEnoughPrice(std::string_view goodsName, double amount) {
    const VxCharacterInfo* character = CharacterInfo();
    const auto confirmed = [](const VxCharacterInfo::ItemPtr& item) -> double {
        return item ? item->GetConfirmedAmount() : -1.0;
    };
    const auto langText = [](int id) {
        VxLangMgr* lang = VxLangMgr::Instance();
        return lang ? lang->GetText(id) : std::string();
    };
    bool enough = true;
    std::string message;
    if (goodsName == GOODS_CP) {
        enough = static_cast<double>(m_myInfo.m_cp) >= amount;
        message = "CP가 부족합니다.";
    } else if (goodsName == GOODS_DIAMOND) {
        const auto item = character ? character->GetItemByCode(VxGameConstants::DIAMOND_CODE) : nullptr;
        // A missing item fails even a price of 0, while an item with a confirmed amount of 0
        // passes it. Equal amounts are enough: 100 held pays 100.
        enough = item && confirmed(item) >= amount;
        message = langText(396);
    } else if (goodsName == GOODS_GOLD) {
        const auto item = character ? character->GetItemByCode(VxGameConstants::GOLD_CODE) : nullptr;
        enough = item && confirmed(item) >= amount;
        message = langText(397);
    } else if (goodsName == GOODS_AD_TICKET) {
        const auto item = character ? character->GetItemByName(GOODS_AD_TICKET) : nullptr;
        // One ticket suffices whatever amount is passed: with 1 held, an amount of 5 still passes.
        enough = item && confirmed(item) >= 1.0;
        message = "금일 광고 시청을 모두 소비하였습니다.";
    } else if (goodsName == GOODS_MILEAGE) {
        const auto item = character ? character->GetItemByName(GOODS_MILEAGE) : nullptr;
        enough = item && confirmed(item) >= amount;
        message = langText(398);
    }
    if (!enough) ShowPriceMessage(message);
    return enough;
}
