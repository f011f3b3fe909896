#pragma once
// VxMy: the client's copy of the signed-in account: the account record with its characters, the
// account-wide buff lists, the bought-package records and the season-pass package records. Windows
// read the player's state through CharacterInfo, the character being played.
//
// Decisions:
// - Characters and records are held by std::shared_ptr: a window that keeps one never holds a freed
//   object when the server replaces it.
// - The price test's message boxes go through a replaceable sink (the window manager's OK box by
//   default) so the test itself can be checked without a user interface.
// - An account or global buff counts in the assist sums only while its end time, read as a local
//   date and time, is later than now: an empty or unreadable end time does not count.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "model/character_info.h"
#include "model/game_records.h"
#include "model/my_info.h"
#include "wire/messages/records.h"

class VxHunterStats;

class VxMy : public VxMonoSingletonGeneratable<VxMy> {
    ENGINE_COMPONENT(VxMy, engine::MonoBehaviour)

public:
    using MessageSink = std::function<void(const std::string& caption, const std::string& text)>;
    using BuffList = std::vector<std::shared_ptr<VxBuffNetInfo>>;

    static constexpr const char* GOODS_CP = "CP";
    static constexpr const char* GOODS_DIAMOND = "다이아몬드";
    static constexpr const char* GOODS_GOLD = "골드";
    static constexpr const char* GOODS_AD_TICKET = "광고 티켓";
    static constexpr const char* GOODS_MILEAGE = "마일리지";

    // ---- characters ----
    // The character of the selected id; else the first; null only without characters.
    VxCharacterInfo* CharacterInfo() const { return GetCurrentCharacter(); }
    VxCharacterInfo* GetCurrentCharacter() const;
    VxCharacterInfo* GetCharacterInfoByID(std::uint64_t id) const;
    int GetCharacterCount() const { return static_cast<int>(m_myInfo.m_characterInfos.size()); }
    void AddCharacterInfo(const VxCharacterNetInfo& record);
    void SetCharacterPresetInfo(std::uint64_t id, const VxPresetNetInfo& record);
    // The hunter's stat block, created empty on first use.
    VxHunterStats* GetCurrentHunterInfo();

    // ---- season-pass packages ----
    void ClearBattlePassPackageInfo() { m_battlePassPackageInfos.clear(); }
    void AddBattlePassPackageInfos(const VxBattlePassPackageInfo& record);
    VxTimedBattlePassPackageInfo* GetBattlePassPackageInfo(std::uint64_t key) const;
    void TickBattlePassRemainTime();
    void TickBattlePassRemainTime(double dt);

    // ---- bought packages ----
    void AddPurchasedPackageInfos(const VxPackageNetInfo& record);
    VxPackageNetInfo* GetPurchasedPackageInfo(std::uint64_t uid) const;
    VxPackageNetInfo* GetPurchasedPackageInfoByIndex(std::int32_t packageId) const;
    int GetPurchasedPackageInfoCount(std::int32_t packageId) const;

    // ---- buff lists ----
    void AddGlobalBuffInfo(const VxBuffNetInfo& record) { AddBuff(m_globalBuffInfos, record); }
    void AddGlobalWeekBuffInfo(const VxBuffNetInfo& record) { AddBuff(m_globalWeekBuffInfos, record); }
    void AddAccountBuffInfo(const VxBuffNetInfo& record) { AddBuff(m_accountBuffInfos, record); }
    VxBuffNetInfo* GetGlobalBuffInfo(std::uint64_t uid) const { return FindBuff(m_globalBuffInfos, uid); }
    VxBuffNetInfo* GetGlobalWeekBuffInfo(std::uint64_t uid) const {
        return FindBuff(m_globalWeekBuffInfos, uid);
    }
    VxBuffNetInfo* GetAccountBuffInfo(std::uint64_t uid) const { return FindBuff(m_accountBuffInfos, uid); }
    void RemoveGlobalBuffInfo(std::uint64_t uid) { RemoveBuff(m_globalBuffInfos, uid); }
    void RemoveGlobalWeekBuffInfo(std::uint64_t uid) { RemoveBuff(m_globalWeekBuffInfos, uid); }
    void RemoveAccountBuffInfo(std::uint64_t uid) { RemoveBuff(m_accountBuffInfos, uid); }
    const BuffList& AccountBuffInfos() const { return m_accountBuffInfos; }

    // ---- assist-buff sums ----
    void GetEventAssistBuffValue(float& exp, float& gold, float& other) const;
    void GetPackageAssistBuffValue(float& exp, float& gold, float& other) const;
    void GetUtilAssistBuffValue(float& exp, float& gold, float& other) const;
    float GetAssistBuffValue(VxAssistBuffKind kind) const;
    std::shared_ptr<VxBuffNetInfo> GetAssistBuff(VxAssistBuffKind kind) const;

    // ---- flags ----
    bool IsAdSkip() const;
    bool IsAdFree() const { return false; }
    bool IsApplySpeedBuff() const { return false; }
    void UpdatePaymentedBuff() {}
    bool IsPaymentedUser() const { return m_myInfo.m_paymentCount > 0; }

    // ---- price test ----
    // Whether the player can pay `amount` of the goods; otherwise shows why (OK box, caption text 6).
    bool IsEnoughPrice(std::string_view goodsName, double amount);
    void SetMessageSink(MessageSink sink) { m_messageSink = std::move(sink); }

    VxMyInfo m_myInfo;
    std::shared_ptr<VxHunterStats> m_hunterInfo;  // null until GetCurrentHunterInfo
    BuffList m_globalBuffInfos;
    BuffList m_globalWeekBuffInfos;
    BuffList m_accountBuffInfos;
    std::vector<std::shared_ptr<VxPackageNetInfo>> m_purchasedPackageInfos;
    std::vector<std::shared_ptr<VxTimedBattlePassPackageInfo>> m_battlePassPackageInfos;

private:
    static void AddBuff(BuffList& list, const VxBuffNetInfo& record);
    static void RemoveBuff(BuffList& list, std::uint64_t uid);
    static VxBuffNetInfo* FindBuff(const BuffList& list, std::uint64_t uid);
    // Adds the row values of the running buffs of the list to exp (EXP rows) and gold (GOLD rows).
    static void SumAssistBuffs(const BuffList& list, float& exp, float& gold);
    void ShowPriceMessage(const std::string& text);

    MessageSink m_messageSink;
};
