#pragma once
// VxLangMgr: the texts of the current interface language. The language tables belong to the data
// manager (one holding per text kind, keyed by language index); SetLanguage picks out the chosen
// language's dictionary of every kind, so a lookup is one dictionary access. A key without a text,
// or a kind without a dictionary for the language, gives the empty text.
//
// It also keeps the registered language labels (non-owning; destroyed ones are dropped by the next
// scan) and re-applies their texts after a language change.
//
// Decisions:
// - The dictionaries are pointers into the data manager's holdings, which are filled once and never
//   emptied or moved (their entries keep one address for the run).
// - IsRegisteredLabel scans the whole registry, also past a match, so every destroyed entry is
//   dropped by one scan and none is kept behind a live label.
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "data/reader/lang_tables.h"
#include "engine/object.h"
#include "engine/ref.h"

class VxLangLabel;
class VxDataManager;

class VxLangMgr : public VxMonoSingletonGeneratable<VxLangMgr> {
    ENGINE_COMPONENT(VxLangMgr, engine::MonoBehaviour)

public:
    int CurrentLangIndex() const { return m_currentLangIndex; }
    // Makes index the current language: Korean flags, every kind's dictionary, then RefreshLabels.
    void SetLanguage(int index);

    // ---- getters: the empty text when there is no dictionary or no such key ----
    std::string GetText(int key) const;
    std::string GetItemText(int key) const;
    std::string GetItemDescText(std::string_view key) const;
    std::string GetKickcodeText(int key) const;
    std::string GetMailText(int key) const;
    std::string GetOptionText(std::string_view key) const;
    std::string GetServerText(int key) const;
    std::string GetSkillText(int key) const;
    std::string GetSkillDescText(int key) const;
    std::string GetUiText(int key) const;
    std::string GetShopText(std::string_view key) const;
    std::string GetShopDescText(std::string_view key) const;
    std::string GetTutoText(std::string_view key) const;
    std::string GetPromotionText(int key) const;
    std::string GetPassiveText(int key) const;
    std::string GetPassiveDescText(int key) const;
    std::string GetEtcText(std::string_view key) const;
    std::string GetEventText(int key) const;
    // The FAQ entries of the current language: question, answer, question, ...; empty when none.
    const std::vector<std::string>& FaqEntries() const;

    // Remaining-time caption: text 129 around "{0:00}:{1:00}" (hours, minutes) below a day, else
    // around text 403 with days, hours and minutes.
    static std::string GetRemainTimeString(double seconds);

    // ---- language labels ----
    void RefreshLabels();
    // Scans the registry from last to first, removing every destroyed entry, then tells whether the
    // label is in it.
    bool IsRegisteredLabel(const VxLangLabel* label);
    // Appended unless already registered (after the same full scan).
    void AddLangLabel(VxLangLabel* label);
    int LangLabelCount() const { return static_cast<int>(m_langLabels.size()); }

    void Awake() override;
    void OnDestroy() override;

private:
    void ClearDictionaries();

    int m_currentLangIndex = 0;
    const VxLangIntDict* m_currentItemLangTable = nullptr;
    const VxLangTextDict* m_currentItemDescLangTable = nullptr;
    const VxLangIntDict* m_currentKickcodeLangTable = nullptr;
    const VxLangIntDict* m_currentMailTitleLangTable = nullptr;
    const VxLangIntDict* m_currentLangTable = nullptr;
    const VxLangTextDict* m_currentOptionLangTable = nullptr;
    const VxLangIntDict* m_currentServerMsgLangTable = nullptr;
    const VxLangIntDict* m_currentSkillLangTable = nullptr;
    const VxLangIntDict* m_currentSkillDescLangTable = nullptr;
    const VxLangIntDict* m_currentUiLangTable = nullptr;
    const VxLangTextDict* m_currentShopLangTable = nullptr;
    const VxLangTextDict* m_currentShopDescLangTable = nullptr;
    const VxLangTextDict* m_currentTutoLangTable = nullptr;
    const VxLangIntDict* m_currentPromotionLangTable = nullptr;
    const VxLangIntDict* m_currentPassiveLangTable = nullptr;
    const VxLangIntDict* m_currentPassiveDescLangTable = nullptr;
    const VxLangTextDict* m_currentEtcLangTable = nullptr;
    const VxLangIntDict* m_currentEventLangTable = nullptr;
    const std::vector<std::string>* m_currentFaqLangTable = nullptr;
    std::vector<engine::Ref<VxLangLabel>> m_langLabels;
};
