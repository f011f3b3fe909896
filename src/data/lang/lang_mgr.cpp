#include "data/lang/lang_mgr.h"

#include <cmath>

#include "core/util/general_text.h"
#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_label.h"
#include "data/reader/data_manager.h"

namespace {

template <class Dict, class Key>
std::string Lookup(const Dict* dict, const Key& key) {
    if (!dict) return {};
    const VxLangText* text = dict->Find(key);
    return text ? text->str() : std::string();
}

template <class Holding>
auto Pick(const Holding& holding, int index) -> decltype(holding.Find(index)) {
    return holding.Find(index);
}

}  // namespace

void VxLangMgr::SetLanguage(int index) {
    m_currentLangIndex = index;
    VxNumberFormat::UseKoreanUnits = index == 0;
    VxDataManager::m_isKorean = index == 0;

    ClearDictionaries();
    if (const VxDataManager* data = VxDataManager::Instance()) {
        m_currentItemLangTable = Pick(data->m_langItemTable, index);
        m_currentItemDescLangTable = Pick(data->m_langItemDescTable, index);
        m_currentKickcodeLangTable = Pick(data->m_langKickcodeTable, index);
        m_currentMailTitleLangTable = Pick(data->m_langMailTitleTable, index);
        m_currentLangTable = Pick(data->m_langTable, index);
        m_currentOptionLangTable = Pick(data->m_langOptionTable, index);
        m_currentServerMsgLangTable = Pick(data->m_langServerMsgTable, index);
        m_currentSkillLangTable = Pick(data->m_langSkillTable, index);
        m_currentSkillDescLangTable = Pick(data->m_langSkillDescTable, index);
        m_currentUiLangTable = Pick(data->m_langUiTable, index);
        m_currentShopLangTable = Pick(data->m_langShopTable, index);
        m_currentShopDescLangTable = Pick(data->m_langShopDescTable, index);
        m_currentTutoLangTable = Pick(data->m_langTutoTable, index);
        m_currentPromotionLangTable = Pick(data->m_langPromotionTable, index);
        m_currentPassiveLangTable = Pick(data->m_langPassiveTable, index);
        m_currentPassiveDescLangTable = Pick(data->m_langPassiveDescTable, index);
        m_currentEtcLangTable = Pick(data->m_langEtcTable, index);
        m_currentEventLangTable = Pick(data->m_langEventTable, index);
        m_currentFaqLangTable = Pick(data->m_langFaqTable, index);
    }
    RefreshLabels();
}

void VxLangMgr::ClearDictionaries() {
    m_currentItemLangTable = nullptr;
    m_currentItemDescLangTable = nullptr;
    m_currentKickcodeLangTable = nullptr;
    m_currentMailTitleLangTable = nullptr;
    m_currentLangTable = nullptr;
    m_currentOptionLangTable = nullptr;
    m_currentServerMsgLangTable = nullptr;
    m_currentSkillLangTable = nullptr;
    m_currentSkillDescLangTable = nullptr;
    m_currentUiLangTable = nullptr;
    m_currentShopLangTable = nullptr;
    m_currentShopDescLangTable = nullptr;
    m_currentTutoLangTable = nullptr;
    m_currentPromotionLangTable = nullptr;
    m_currentPassiveLangTable = nullptr;
    m_currentPassiveDescLangTable = nullptr;
    m_currentEtcLangTable = nullptr;
    m_currentEventLangTable = nullptr;
    m_currentFaqLangTable = nullptr;
}

void VxLangMgr::Awake() {
    // The shared helpers' general texts (remaining times, dates) come from here.
    engine::Ref<VxLangMgr> self(this);
    VxGeneralText::SetSource([self](int id) { return self ? self->GetText(id) : std::string(); });
}

void VxLangMgr::OnDestroy() {
    VxGeneralText::SetSource({});
}

std::string VxLangMgr::GetText(int key) const {
    return Lookup(m_currentLangTable, key);
}
std::string VxLangMgr::GetItemText(int key) const {
    return Lookup(m_currentItemLangTable, key);
}
std::string VxLangMgr::GetItemDescText(std::string_view key) const {
    return Lookup(m_currentItemDescLangTable, VxLangText::Stored(key));
}
std::string VxLangMgr::GetKickcodeText(int key) const {
    return Lookup(m_currentKickcodeLangTable, key);
}
std::string VxLangMgr::GetMailText(int key) const {
    return Lookup(m_currentMailTitleLangTable, key);
}
std::string VxLangMgr::GetOptionText(std::string_view key) const {
    return Lookup(m_currentOptionLangTable, VxLangText::Stored(key));
}
std::string VxLangMgr::GetServerText(int key) const {
    return Lookup(m_currentServerMsgLangTable, key);
}
std::string VxLangMgr::GetSkillText(int key) const {
    return Lookup(m_currentSkillLangTable, key);
}
std::string VxLangMgr::GetSkillDescText(int key) const {
    return Lookup(m_currentSkillDescLangTable, key);
}
std::string VxLangMgr::GetUiText(int key) const {
    return Lookup(m_currentUiLangTable, key);
}
std::string VxLangMgr::GetShopText(std::string_view key) const {
    return Lookup(m_currentShopLangTable, VxLangText::Stored(key));
}
std::string VxLangMgr::GetShopDescText(std::string_view key) const {
    return Lookup(m_currentShopDescLangTable, VxLangText::Stored(key));
}
std::string VxLangMgr::GetTutoText(std::string_view key) const {
    return Lookup(m_currentTutoLangTable, VxLangText::Stored(key));
}
std::string VxLangMgr::GetPromotionText(int key) const {
    return Lookup(m_currentPromotionLangTable, key);
}
std::string VxLangMgr::GetPassiveText(int key) const {
    return Lookup(m_currentPassiveLangTable, key);
}
std::string VxLangMgr::GetPassiveDescText(int key) const {
    return Lookup(m_currentPassiveDescLangTable, key);
}
std::string VxLangMgr::GetEtcText(std::string_view key) const {
    return Lookup(m_currentEtcLangTable, VxLangText::Stored(key));
}
std::string VxLangMgr::GetEventText(int key) const {
    return Lookup(m_currentEventLangTable, key);
}

const std::vector<std::string>& VxLangMgr::FaqEntries() const {
    static const std::vector<std::string> none;
    return m_currentFaqLangTable ? *m_currentFaqLangTable : none;
}

std::string VxLangMgr::GetRemainTimeString(double seconds) {
    // A time that is not a number shows as zero rather than failing the caller's refresh.
    if (!std::isfinite(seconds)) seconds = 0;
    int days = 0, hours = 0, minutes = 0, secs = 0;
    VxUtil::SplitSeconds(seconds, days, hours, minutes, secs);
    std::string inner;
    if (days < 1)
        inner = VxStringFormat::Format("{0:00}:{1:00}", hours, minutes);
    else
        inner = VxStringFormat::Format(VxGeneralText::Get(403), days, hours, minutes);
    return VxStringFormat::Format(VxGeneralText::Get(129), inner);
}

// ---- language labels ----

void VxLangMgr::RefreshLabels() {
    // Last to first, so removing a destroyed entry does not skip the next one.
    for (auto i = m_langLabels.size(); i-- > 0;) {
        if (i >= m_langLabels.size()) continue;  // an UpdateLang may have pruned the list
        VxLangLabel* label = m_langLabels[i].get();
        if (!label) {
            m_langLabels.erase(m_langLabels.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        label->UpdateLang();
    }
}

bool VxLangMgr::IsRegisteredLabel(const VxLangLabel* label) {
    // The whole registry is scanned, a match included, so every destroyed entry goes.
    bool found = false;
    for (auto i = m_langLabels.size(); i-- > 0;) {
        VxLangLabel* entry = m_langLabels[i].get();
        if (!entry) {
            m_langLabels.erase(m_langLabels.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (entry == label) found = true;
    }
    return found;
}

void VxLangMgr::AddLangLabel(VxLangLabel* label) {
    if (!label || IsRegisteredLabel(label)) return;
    m_langLabels.emplace_back(label);
}
