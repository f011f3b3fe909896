#pragma once
// VxRuneWindow: one rune kind ("root_rune", pushed): the equipped rune with its growth option now and
// at the next level, its sub options and the next level's enchant cost; the identified rune waiting
// to be kept or decomposed; the unidentified items of the kind and the identify button. Extract keeps
// the equipped rune (the identified one is decomposed), change equips the identified one (the equipped
// one is decomposed), equip equips the identified one when no rune is worn; the server decomposes.
//
// Decisions:
// - A rune kind without its rune row or unidentified item row shows the empty window; its buttons
//   refuse as for a kind without runes.
// - A rune option without an OPTION row shows an empty name and the value of its own first value.
// - The runes and the preset index a confirmation uses are taken at the press and kept for its OK.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "ui/framework/window.h"

class VxGuiAlign;
class VxItemData;
class VxItemInfo;
class VxOptionEffect;

class VxRuneWindow : public VxWindow {
    ENGINE_COMPONENT(VxRuneWindow, VxWindow)

public:
    static constexpr const char* STAT_TEMPLATE = "gui/cell_stat";
    static constexpr const char* STAT_TYPE_TEMPLATE = "gui/cell_stat_type";
    static constexpr std::string_view RESOURCES[] = {STAT_TEMPLATE, STAT_TYPE_TEMPLATE};
    static constexpr int TEXT_UNIDENTIFIED_NAME = 84;
    static constexpr int TEXT_NO_COST = 209;
    static constexpr const char* TEXT_GROWTH = "성장 옵션";
    static constexpr const char* TEXT_NEXT_GROWTH = "강화시 성장 옵션";
    static constexpr const char* TEXT_SUB = "보조 옵션";
    static constexpr const char* TEXT_NOTHING_TO_IDENTIFY = "{0}이 없습니다.";
    static constexpr const char* TEXT_IDENTIFIED_WAITING = "감정된 룬을 처분해야 가능합니다.";
    static constexpr const char* TEXT_NO_EQUIPPED = "장착 중인 룬이 없습니다.";
    static constexpr const char* TEXT_ENCHANT_WAITING = "감정된 룬을 처분해야 강화할 수 있습니다.";
    static constexpr const char* TEXT_DECOMPOSE_ASK = "정말 분해하시겠습니까?";
    static constexpr const char* TEXT_CHANGE_WARNING =
        "[00ff00]교체시 장착중인 룬이 자동 분해 [ffffff]됩니다.";

    bool Init() override;
    // Shows the kind's key and keeps its rune row and unidentified item row, then UpdateWindow.
    void SetRuneItemName(const std::string& runeKey);
    void UpdateWindow() override;
    void UpdateRuneInfo();

    void OnClickIdentify();
    void OnClickEnchant();
    void OnClickExtract();
    void OnClickChange();
    void OnClickEquip();

    // "{1}+{0:f2}%" of the growth option at that level; "MAX" past the rune's last level.
    static std::string GrowthValueText(const VxItemInfo& rune, int level);
    // "{1}+{0:f2}%" of a sub option's first value.
    static std::string SubValueText(const VxOptionEffect& option);

    const std::string& RuneKey() const { return m_runeKey; }

private:
    std::shared_ptr<VxItemInfo> Equipped() const;
    std::shared_ptr<VxItemInfo> Identified() const;
    void FillRuneStats(engine::GameObject* grid, const VxItemInfo* rune, bool withNextLevel);
    void AddHeader(engine::GameObject* grid, const std::string& text);
    void AddStat(engine::GameObject* grid, const VxOptionEffect* option, const std::string& value);
    void ShowBox(const std::string& text);
    static void SendEquip(std::uint64_t uid, std::uint8_t presetIndex);

    std::vector<engine::Ref<VxGuiAlign>> m_aligns;
    std::string m_runeKey;
    const VxItemData* m_runeRow = nullptr;
    const VxItemData* m_unidentifiedRow = nullptr;
    engine::GameObject* m_equipPart = nullptr;
    engine::GameObject* m_identifyPart = nullptr;
    engine::GameObject* m_identifyButton = nullptr;
};
