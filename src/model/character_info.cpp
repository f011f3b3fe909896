// VxCharacterInfo: identity, level and experience, goods and currencies, passive levels, ability
// awakening, small stores, dungeon progress and hunter records.
#include <algorithm>
#include <string>

#include "core/util/parse.h"
#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/awakening_tables.h"
#include "data/tables/hunter_tables.h"
#include "model/character_info.h"

namespace {

// Goods that gate content, found by the exact name of their item row.
const std::string kAdSkip = "광고 스킵 패키지";
const std::string kArenaTicketCharged = "결투장 입장 티켓 (충전)";
const std::string kArenaTicket = "결투장 입장 티켓";
const std::string kTrialKeyCharged = "시련의 열쇠 (충전)";
const std::string kTrialKeyBought = "시련의 열쇠 (구매)";
const std::string kFlashTicketCharged = "벽력일섬 입장 티켓 (충전)";
const std::string kStaminaPotionNormal = "일반 스테미나 회복 물약";
const std::string kStaminaPotionRare = "희귀 스테미나 회복 물약";
const std::string kPickaxeSturdy = "튼튼한 곡괭이";
const std::string kPickaxeNormal = "일반 곡괭이";

const VxDataManager* Data() {
    return VxDataManager::Instance();
}

bool HasConfirmedStock(const VxCharacterInfo::ItemPtr& item) {
    return item && item->GetConfirmedAmount() > 0.0;
}

}  // namespace

VxCharacterInfo::~VxCharacterInfo() {
    // Items may outlive the character in a window or a reward list; they must not point back at it.
    for (const auto& item : m_items)
        if (item && item->m_owner == this) item->m_owner = nullptr;
}

// ---- level and experience ------------------------------------------------------------------------

void VxCharacterInfo::SetLevel(std::int32_t level) {
    const bool changed = level != m_level;
    m_level = level;
    if (changed) RefreshExpData();
}

void VxCharacterInfo::RefreshExpData() {
    const VxDataManager* dm = Data();
    m_prevExpData = dm ? dm->GetExpData(m_level - 1) : nullptr;
    m_expData = dm ? dm->GetExpData(m_level) : nullptr;
}

void VxCharacterInfo::GetExpValues(double& current, double& needed) const {
    if (!m_expData) {
        current = 0.0;
        needed = 0.0;
        return;
    }
    current = m_exp;
    needed = static_cast<double>(m_expData->requiredExp);
}

float VxCharacterInfo::GetExpRate() const {
    const VxDataManager* dm = Data();
    const VxExpData* row = dm ? dm->GetExpData(m_level) : nullptr;
    if (!row || row->requiredExp == 0) return 0.0f;
    return static_cast<float>(m_exp / static_cast<double>(row->requiredExp));
}

// ---- goods and currencies ------------------------------------------------------------------------

VxCharacterInfo::ItemPtr VxCharacterInfo::GetItemByName(std::string_view name) const {
    for (const auto& item : m_items)
        if (item && item->m_data && item->m_data->Name == name) return item;
    return nullptr;
}

double VxCharacterInfo::GetGoodsAmount(std::string_view name) const {
    const auto item = GetItemByName(name);
    return item ? item->GetAmount() : 0.0;
}

VxCharacterInfo::ItemPtr VxCharacterInfo::GetItemByCode(std::int32_t code) const {
    for (const auto& item : m_items)
        if (item && item->m_code == code) return item;
    return nullptr;
}

double VxCharacterInfo::GetAmountByCode(std::int32_t code) const {
    double sum = 0.0;
    for (const auto& item : m_items)
        if (item && item->m_code == code) sum += item->GetConfirmedAmount();
    return sum;
}

double VxCharacterInfo::GetDiamond() const {
    const auto item = GetItemByCode(VxGameConstants::DIAMOND_CODE);
    return item ? item->GetAmount() : 0.0;
}

double VxCharacterInfo::GetGold() const {
    const auto item = GetItemByCode(VxGameConstants::GOLD_CODE);
    return item ? item->GetAmount() : 0.0;
}

double VxCharacterInfo::GetAvatarCurrency() const {
    const auto item = GetItemByCode(AVATAR_CURRENCY_CODE);
    return item ? item->GetAmount() : 0.0;
}

bool VxCharacterInfo::HasAdSkip() const {
    return GetItemByName(kAdSkip) != nullptr;
}

bool VxCharacterInfo::HasArenaTicket() const {
    return GetGoodsAmount(kArenaTicketCharged) + GetGoodsAmount(kArenaTicket) > 0.0;
}

bool VxCharacterInfo::HasTrialKey() const {
    return GetGoodsAmount(kTrialKeyCharged) + GetGoodsAmount(kTrialKeyBought) > 0.0;
}

bool VxCharacterInfo::HasFlashTicket() const {
    return GetGoodsAmount(kFlashTicketCharged) > 0.0;
}

bool VxCharacterInfo::HasStaminaPotion() const {
    return HasConfirmedStock(GetItemByName(kStaminaPotionNormal)) ||
           HasConfirmedStock(GetItemByName(kStaminaPotionRare));
}

VxCharacterInfo::ItemPtr VxCharacterInfo::GetPickaxe() const {
    if (auto sturdy = GetItemByName(kPickaxeSturdy); HasConfirmedStock(sturdy)) return sturdy;
    if (auto normal = GetItemByName(kPickaxeNormal); HasConfirmedStock(normal)) return normal;
    return nullptr;
}

void VxCharacterInfo::SetCurrencyInfo(const VxCurrencyNetInfo& record) {
    // An amount text that is not a number falls back on the key's own amount (SetItemAmount's rule for
    // an amount of 0).
    const auto parsed = VxParse::TryDoubleParse(record.m_amountText);
    SetItemAmount(record.m_key, parsed ? *parsed : 0.0);
}

void VxCharacterInfo::SetGoodsInfo(const VxGoodsInfo& goods) {
    m_goodsInfos[goods.m_name] = std::make_shared<VxGoodsInfo>(goods);
}

std::shared_ptr<VxGoodsInfo> VxCharacterInfo::GetGoodsInfo(const std::string& name) const {
    auto it = m_goodsInfos.find(name);
    return it == m_goodsInfos.end() ? nullptr : it->second;
}

// ---- passive levels ------------------------------------------------------------------------------

std::int64_t VxCharacterInfo::GetPassiveLevel(std::int32_t passiveId) const {
    auto it = m_passiveLevels.find(passiveId);
    return it == m_passiveLevels.end() || !it->second ? 0 : it->second->GetValue();
}

std::shared_ptr<VxTrackedLong> VxCharacterInfo::GetOrAddPassiveLevel(std::int32_t passiveId) {
    auto& tracker = m_passiveLevels[passiveId];
    if (!tracker) tracker = std::make_shared<VxTrackedLong>();
    return tracker;
}

// ---- ability awakening ---------------------------------------------------------------------------

void VxCharacterInfo::SetAwakeningInfos(std::span<const VxAwakeningNetInfo> records) {
    for (const auto& record : records) {
        VxAwakeningInfo& entry = m_awakeningInfos[record.m_awakeningId];
        entry.m_uniqueIndex = record.m_awakeningId;
        entry.m_value1 = record.m_value3;
        entry.m_value2 = record.m_value4;
        entry.m_value3 = record.m_value5;
    }
}

const VxAwakeningInfo* VxCharacterInfo::GetAwakeningInfo(std::int32_t uniqueIndex) const {
    auto it = m_awakeningInfos.find(uniqueIndex);
    return it == m_awakeningInfos.end() ? nullptr : &it->second;
}

void VxCharacterInfo::SetAwakeningLevelInfo(const VxAwakeningLevelInfo& record) {
    std::erase_if(m_awakeningLevelInfos,
                  [&](const auto& info) { return info->m_awakeningId == record.m_awakeningId; });
    m_awakeningLevelInfos.push_back(std::make_shared<VxAwakeningLevelInfo>(record));
}

std::shared_ptr<VxAwakeningLevelInfo> VxCharacterInfo::GetAwakeningLevelInfo(std::int32_t id) const {
    for (const auto& info : m_awakeningLevelInfos)
        if (info->m_awakeningId == id) return info;
    return nullptr;
}

bool VxCharacterInfo::HasAwakening(std::int32_t awakeningId) const {
    if (std::find(m_openedAwakenings.begin(), m_openedAwakenings.end(), awakeningId) !=
        m_openedAwakenings.end())
        return true;
    const VxDataManager* dm = Data();
    if (!dm) return false;
    for (const auto& [index, entry] : m_awakeningInfos) {
        const VxAbilityAwakeningData* row = dm->GetAbilityAwakeningDataByUniqueIdx(index);
        if (row && row->GroupId == awakeningId) return true;
    }
    return false;
}

void VxCharacterInfo::AddOpenedAwakening(std::int32_t awakeningId) {
    if (!HasAwakening(awakeningId)) m_openedAwakenings.push_back(awakeningId);
}

// ---- other small stores --------------------------------------------------------------------------

void VxCharacterInfo::SetCodeList(std::span<const std::uint32_t> codes) {
    m_codeList.assign(codes.begin(), codes.end());
}

bool VxCharacterInfo::ContainsUid(std::uint64_t uid) const {
    return std::find(m_uidList.begin(), m_uidList.end(), uid) != m_uidList.end();
}

// ---- dungeon progress and hunter records ---------------------------------------------------------

std::uint64_t VxCharacterInfo::GetNextStage() const {
    const std::uint64_t next = m_dungeonInfo.m_topStage + 1;  // unsigned: the largest top stage wraps to 0
    return next < LAST_STAGE ? next : LAST_STAGE;
}

std::shared_ptr<VxArcadeDungeonInfo> VxCharacterInfo::GetArcadeInfoOrDefault(std::int32_t arcadeId) const {
    if (auto stored = m_dungeonInfo.GetArcadeInfo(arcadeId)) return stored;
    auto fresh = std::make_shared<VxArcadeDungeonInfo>();
    fresh->m_arcadeId = arcadeId;
    fresh->m_value2 = 1;
    return fresh;
}

void VxCharacterInfo::SetRecordInfo(const VxHunterRecordInfo& record) {
    m_recordInfos[static_cast<VxHunterRecordKind>(record.m_kind)] =
        std::make_shared<VxHunterRecordInfo>(record);
}

std::shared_ptr<VxHunterRecordInfo> VxCharacterInfo::GetRecordInfo(VxHunterRecordKind kind) const {
    auto it = m_recordInfos.find(kind);
    return it == m_recordInfos.end() ? nullptr : it->second;
}

std::int64_t VxCharacterInfo::GetRecordValue(VxHunterRecordKind kind) const {
    if (auto record = GetRecordInfo(kind)) return record->m_value;
    if (kind == VxHunterRecordKind::SHOP_GAMBLE_HOLY_TRANSCEND_LEVEL) return 0;
    // Level kinds start at 1; a number outside the enumeration has no name and counts as 0.
    return ToString(kind).find("LEVEL") != std::string::npos ? 1 : 0;
}
