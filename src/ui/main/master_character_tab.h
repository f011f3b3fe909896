#pragma once
// VxMasterCharacterTab: what the main window's character tab keeps: its five pages (growth, stat and
// special passives, holy slots, stats summary), the passive cells and their step count, the holy
// page's tier, cells and draw row, and the stats rows. VxMasterWindow holds one and works on it in
// master_window_character.cpp.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/kinds/main_window_pages.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace engine::ui {
class Label;
class Sprite;
class Toggle;
class ScrollView;
}  // namespace engine::ui
class VxCellPassiveInfo;
class VxCellHolySlot;
class VxCellHolyStats;
class VxShopGambleData;

struct VxCellResource;

// Every resource the character tab and its cells load by name.
extern const std::array<VxCellResource, 8> VX_CHARACTER_RESOURCES;

struct VxMasterCharacterTab {
    static constexpr int PAGE_COUNT = 5;
    static constexpr int PASSIVE_PAGES = 3;
    static constexpr std::array<int, 6> STEP_COUNTS = {1, 10, 50, 100, 500, 1000};
    static constexpr int CATEGORY_TOGGLE_GROUP = 100009;
    static constexpr int ENCHANT_COUNT_GROUP = 12;
    static constexpr int STAT_COUNT_GROUP = 14;

    // ---- frame ----
    engine::Ref<engine::GameObject> root;
    std::array<engine::Ref<engine::GameObject>, PAGE_COUNT> pages;  // by VxCharacterCategory
    engine::Ref<engine::GameObject> awakeningButton, gatewayButton;
    std::vector<engine::Ref<engine::ui::Toggle>> categoryToggles;
    std::map<int, engine::Ref<engine::GameObject>> categoryButtons;

    // ---- passive pages (page groups 0, 1, 2) ----
    int selectedCount = 1;
    std::array<std::vector<engine::Ref<VxCellPassiveInfo>>, PASSIVE_PAGES> passiveCells;
    std::array<engine::Ref<engine::GameObject>, PASSIVE_PAGES> passiveGrids;
    std::array<engine::Ref<engine::ui::ScrollView>, PASSIVE_PAGES> passiveScrolls;
    engine::Ref<engine::ui::Sprite> promotionIcon;
    engine::Ref<engine::ui::Label> promotionLabel, statPointLabel;
    std::array<engine::Ref<engine::ui::Label>, 3> eggLabels;  // red, blue, green

    // ---- holy page ----
    std::int64_t transcendLevel = 0;
    int holyPage = 1;
    int holySubKind = 16;  // VxItemSubKind HOLY_LV_1
    const VxShopGambleData* drawRow = nullptr;
    bool holyBuilt = false;
    std::vector<engine::Ref<VxCellHolySlot>> holySlots;
    std::map<std::int32_t, engine::Ref<VxCellHolySlot>> shownHolySlots;  // by item code
    std::vector<engine::Ref<VxCellHolyStats>> holyStats;
    engine::Ref<engine::GameObject> holyLeft, holyRight, summonPanel, transcendPanel, recipeGrid,
        holyOptionPopup, holySlotGrid, holyStatsGrid, summonBlock, summonMaxBlock;
    engine::Ref<engine::ui::Label> holyLevelLabel, maxDescLabel, haveCount, costCount, costMaxCount;
    engine::Ref<engine::ui::Sprite> haveIcon, costIcon, costMaxIcon;

    // ---- stats page ----
    engine::Ref<engine::GameObject> statGrid;
    std::map<std::string, engine::Ref<engine::ui::Label>> statRows;  // by the row's text
};
