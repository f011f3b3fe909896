// The preset answers and the package messages: a skill preset select rebuilds the hunter's skills and
// the strips (a hunter preset or an unknown one changes nothing), the slot expansion answer closes its
// window for every result, the package records follow the pushes (a daily present whose last value
// is 0 is removed, a season-pass push replaces the whole list), and the package reward goes to the
// order popup or shows box 360.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/item_peer.h"
#include "../../support/net_fixture.h"
#include "actors/skill_slot.h"
#include "app/start/game_components.h"
#include "combat/hunter_stats.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_tables.h"
#include "engine/scene.h"
#include "guide/order_popup_system.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "net/client/host_net.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/slot_expansion_window.h"
#include "wire/messages/bodies.h"
#include "wire/messages/preset_kind.h"

namespace {

// A main window without its template that logs the strip refreshes.
class StripLogMasterWindow : public VxMasterWindow {
    // The engine must know this type before AddWindow can create it, so RegisterComponents in the
    // fixture below registers it as well.
    ENGINE_COMPONENT(StripLogMasterWindow, VxMasterWindow)

public:
    // Neither this nor UpdateWindow calls the base class, so the window works without the child
    // objects its template would bring.
    bool Init() override { return true; }
    void UpdateWindow() override {}
    // The two strip methods only log their names. The order of the entries matters, because the
    // tests compare the whole list.
    void UpdateMainSkillSlot() override { calls.push_back("UpdateMainSkillSlot"); }
    void UpdateSkillSlot() override { calls.push_back("UpdateSkillSlot"); }
    std::vector<std::string> calls;
};

// Adds the game components, the content folder, the GUI, the sound manager and a selected
// character to the network fixture. It also redirects the order popup, so that rewards end up in
// popupItems as text.
class PresetPackageHandlersTest : public VxNetFixture {
protected:
    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
    void RegisterComponents(engine::Registry& registry) override {
        VxRegisterGameComponents(registry);
        registry.Register<StripLogMasterWindow>();
    }
    void SetUp() override {
        VxNetFixture::SetUp();
        host = Net().m_hostNet.get();
        ASSERT_NE(host, nullptr);
        ASSERT_TRUE(VxGui::Instance()->Init());
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
        character = VxTestSelectCharacter(7);
        ASSERT_NE(character, nullptr);
        auto& texts = VxDataManager::Instance()->m_langTable.GetOrAdd(0);
        // The box texts come from the same VxTestText that the checks use, so a box can be matched
        // by its message. A test for a further box id has to add that id here.
        for (int id : {32, 358, 359, 360}) texts.TryAdd(id, VxTestText(id));
        // Links() gives access to shared state, so the old links are saved before one is replaced
        // and are put back in TearDown.
        m_savedLinks = VxOrderPopupSystem::Links();
        // The amount arrives as a double and is cut to a whole number for the log: code 3 with
        // 50.0 becomes "3x50".
        VxOrderPopupSystem::Links().addItemInfo = [this](std::int32_t code, double amount) {
            popupItems.push_back(std::to_string(code) + "x" + std::to_string(static_cast<long long>(amount)));
        };
    }
    // The replaced link captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override {
        VxOrderPopupSystem::Links() = m_savedLinks;
        VxNetFixture::TearDown();
    }
    StripLogMasterWindow* MakeMaster() {
        VxGui* gui = VxGui::Instance();
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("master");
        auto* master = gui->AddWindow<StripLogMasterWindow>(go.get());
        gui->SetMasterWindow(master);
        // Setting up the window may already have refreshed the strips; clearing last means that a
        // test sees only the calls its own packets cause.
        master->calls.clear();
        return master;
    }
    // Counts the equip sounds that are in use at this moment, not the number played so far.
    static int EquipSounds() {
        int n = 0;
        for (VxSound* sound : engine::FindObjectsOfType<VxSound>())
            if (sound->m_name == "sfx_equip_1" && sound->IsUsed) ++n;
        return n;
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& box : m_notices.boxes) out.push_back(box.message);
        return out;
    }

    VxHostNet* host = nullptr;
    VxCharacterInfo* character = nullptr;
    std::vector<std::string> popupItems;
    VxOrderPopupLinks m_savedLinks;
};

// ---- presets ----

TEST_F(PresetPackageHandlersTest, ASkillPresetSelectRebuildsTheHuntersSkillsAndTheStrips) {
    // The preset leads to the skill through three lookups: slot entry 41 is the held item, its
    // code 6001 finds this row, and the row's SkillKey finds the skill data. If one link is
    // missing, slot 2 has nothing to show.
    auto row = std::make_shared<VxItemData>();
    row->Code = 6001;
    row->Name = "flame book";
    row->Kind = VxItemKind::SKILL;
    row->SkillKey = "SK_FLAME";
    VxDataManager::Instance()->ItemTables().m_itemDataTable.TryAdd(6001, row);
    auto skill = std::make_shared<VxSkillData>();
    VxDataManager::Instance()->SkillTables().m_hunterSkillStringIdxTable.TryAdd("SK_FLAME", skill);
    character->AddItemInfo(VxTestItem(41, 6001, 1));
    // Both presets hold the same book and differ only in its position, so the filled slot tells
    // which preset was applied. The ten slots keep both indexes in range.
    for (std::uint8_t index : {1, 2}) {
        VxPresetNetInfo record;
        record.m_value2 = index;
        record.m_slots.resize(10);
        record.m_slots[index].m_firstId = 41;  // preset 1 holds the book in slot 1, preset 2 in slot 2
        record.m_slots[index].m_value2 = 6001;
        character->SetSkillPresetInfo(record);
    }
    VxHunterStats stats;
    VxGameInfo* game = VxGameInfo::Instance();
    // The handler's work is observed through these links: the rebuilt skills land in the local
    // stats, and each strip refresh raises the counter.
    game->Links().hunterStats = [&stats] { return &stats; };
    int refreshes = 0;
    game->Links().refreshSkillSlots = [&refreshes] { ++refreshes; };
    const auto skillKind = static_cast<std::uint16_t>(VxPresetKind::SKILL);
    const auto hunterKind = static_cast<std::uint16_t>(VxPresetKind::HUNTER);

    // Each of these three answers breaks just one condition: the kind, the result, or the preset
    // being held. The answer that follows them meets all three.
    host->OnHS2C_PRESET_SELECT(VxPkt_HS2C_PRESET_SELECT(0, hunterKind, 2));
    host->OnHS2C_PRESET_SELECT(VxPkt_HS2C_PRESET_SELECT(1, skillKind, 2));
    host->OnHS2C_PRESET_SELECT(VxPkt_HS2C_PRESET_SELECT(0, skillKind, 9));  // not held
    EXPECT_EQ(refreshes, 0) << "a hunter preset, a failure or an unknown preset changes nothing";
    EXPECT_EQ(EquipSounds(), 0);

    host->OnHS2C_PRESET_SELECT(VxPkt_HS2C_PRESET_SELECT(0, skillKind, 2));
    EXPECT_EQ(refreshes, 1);
    // Slot 1 would be filled if preset 1 had been applied or if the two presets had been mixed.
    EXPECT_EQ(stats.GetSkillSlot(1), nullptr);
    ASSERT_NE(stats.GetSkillSlot(2), nullptr) << "the skills of preset 2";
    EXPECT_EQ(stats.GetSkillSlot(2)->m_skillData, skill.get());
    EXPECT_EQ(EquipSounds(), 1);
    // The links refer to local variables of this test, so the defaults are restored before those
    // variables go out of scope.
    game->Links() = VxGameInfo::DefaultLinks();
}

TEST_F(PresetPackageHandlersTest, TheSlotExpansionAnswerClosesItsWindowForEveryResult) {
    struct Case {
        std::uint16_t result;
        std::vector<std::string> boxes;
        std::vector<std::string> calls;
    };
    // Only result 0 refreshes the strips, and only 1 to 3 show a box. Result 7 stands for an
    // unknown code: it does neither, yet the window still has to close.
    const Case cases[] = {
        {0, {}, {"UpdateMainSkillSlot", "UpdateSkillSlot"}},
        {1, {VxTestText(32)}, {}},
        {2, {VxTestText(358)}, {}},
        {3, {VxTestText(359)}, {}},
        {7, {}, {}},
    };
    StripLogMasterWindow* master = MakeMaster();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        m_notices.boxes.clear();
        master->calls.clear();
        VxGui* gui = VxGui::Instance();
        // Every answer closes the window, so each round needs a new one.
        gui->CreateSlotExpansionWindow();
        ASSERT_NE(gui->SlotExpansionWindow(), nullptr);
        host->OnHS2C_PRESET_EXPANSION_SLOT(
            VxPkt_HS2C_PRESET_EXPANSION_SLOT(c.result, static_cast<std::uint16_t>(VxPresetKind::SKILL), 1));
        EXPECT_TRUE(gui->PushWindows().empty()) << "popped at once";
        // Closing is checked in two stages: the window has left the push stack as soon as the
        // handler returns, while the GUI's own pointer to it is checked only after the engine has
        // been stepped.
        Step(1);
        EXPECT_EQ(gui->SlotExpansionWindow(), nullptr);
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(master->calls, c.calls);
    }
}

// ---- packages ----

TEST_F(PresetPackageHandlersTest, ADailyPresentWhoseLastValueIsZeroRemovesTheHeldRecord) {
    VxPackagePresentInfo a;
    a.m_id = 1;
    a.m_value2 = 11;
    a.m_active = 3;
    // The copy differs from the first record in its id alone, so a removal that matched on another
    // value would take both.
    VxPackagePresentInfo b = a;
    b.m_id = 2;
    host->OnHS2C_PACKAGE_DAILY_PRESENT_INFOS(VxPkt_HS2C_PACKAGE_DAILY_PRESENT_INFOS({a, b}));
    ASSERT_NE(character->GetPackagePresentInfo(1), nullptr);
    ASSERT_NE(character->GetPackagePresentInfo(2), nullptr);
    // Everything but the last value equals the held record, so the 0 is what turns the push from a
    // store into a removal.
    VxPackagePresentInfo gone = a;
    gone.m_active = 0;
    host->OnHS2C_PACKAGE_DAILY_PRESENT_INFOS(VxPkt_HS2C_PACKAGE_DAILY_PRESENT_INFOS({gone}));
    EXPECT_EQ(character->GetPackagePresentInfo(1), nullptr);
    EXPECT_NE(character->GetPackagePresentInfo(2), nullptr) << "other records stay";
    EXPECT_EQ(character->m_packagePresentInfos.size(), 1u) << "the removing record is not stored";

    VxPackageAchieveInfo achieve;
    achieve.m_packageId = 5;
    // Both copies travel in one push, so replacing by id has to work within a single message and
    // not just between two.
    host->OnHS2C_PACKAGE_ACHIEVEMENT_INFOS(VxPkt_HS2C_PACKAGE_ACHIEVEMENT_INFOS({achieve, achieve}));
    EXPECT_NE(character->GetPackageAchieveInfo(5), nullptr);
    EXPECT_EQ(character->m_packageAchieveInfos.size(), 1u) << "the same id replaces";
}

TEST_F(PresetPackageHandlersTest, PackagePushesThatNeedACharacterAreDroppedWithoutOne) {
    VxMy* my = VxMy::Instance();
    // This copy of the list keeps the characters alive while the account's own list is empty; the
    // fixture's raw character pointer would otherwise be left dangling.
    auto held = my->m_myInfo.m_characterInfos;
    my->m_myInfo.m_characterInfos.clear();
    VxPackagePresentInfo present;
    present.m_id = 1;
    // The value must not be 0, or the record would count as a removal and the empty list checked
    // below would prove nothing.
    present.m_active = 1;
    VxPackageAchieveInfo achieve;
    achieve.m_packageId = 5;
    host->OnHS2C_PACKAGE_DAILY_PRESENT_INFOS(VxPkt_HS2C_PACKAGE_DAILY_PRESENT_INFOS({present}));
    host->OnHS2C_PACKAGE_ACHIEVEMENT_INFOS(VxPkt_HS2C_PACKAGE_ACHIEVEMENT_INFOS({achieve}));
    // The list is restored before the checks, which then confirm that the character out of reach
    // during the pushes received nothing.
    my->m_myInfo.m_characterInfos = held;
    EXPECT_TRUE(character->m_packagePresentInfos.empty());
    EXPECT_TRUE(character->m_packageAchieveInfos.empty());
}

TEST_F(PresetPackageHandlersTest, OwnedPackagesReplaceByIdAndSeasonPassPackagesAreReplacedWhole) {
    StripLogMasterWindow* master = MakeMaster();
    VxMy* my = VxMy::Instance();
    VxPackageNetInfo owned;
    owned.m_packageId = 9;
    host->OnHS2C_PACKAGE_UNIQUE_INFOS(VxPkt_HS2C_PACKAGE_UNIQUE_INFOS({owned, owned}));
    EXPECT_EQ(my->m_purchasedPackageInfos.size(), 1u);
    // Two records arrived but each strip was refreshed once, so the refresh belongs to the message
    // and not to the record.
    EXPECT_EQ(master->calls, (std::vector<std::string>{"UpdateMainSkillSlot", "UpdateSkillSlot"}));

    VxBattlePassPackageInfo pass;
    pass.m_packageKey = 3;
    pass.m_remainMinutes = 2;
    host->OnHS2C_PACKAGE_BATTLE_PASS_INFOS(VxPkt_HS2C_PACKAGE_BATTLE_PASS_INFOS({pass}));
    ASSERT_NE(my->GetBattlePassPackageInfo(3), nullptr);
    // 2 minutes times 60 gives 120, which a double holds exactly, so comparing without a tolerance
    // works.
    EXPECT_EQ(my->GetBattlePassPackageInfo(3)->m_remainTime, 120.0) << "minutes become seconds";
    // An empty push is still a complete list: it does not mean "no change", and pass 3 disappears
    // with it.
    host->OnHS2C_PACKAGE_BATTLE_PASS_INFOS(
        VxPkt_HS2C_PACKAGE_BATTLE_PASS_INFOS(std::vector<VxBattlePassPackageInfo>{}));
    EXPECT_TRUE(my->m_battlePassPackageInfos.empty());
}

TEST_F(PresetPackageHandlersTest, APackageRewardGoesToTheOrderPopupOrShowsBox360) {
    VxGainedItemInfo gem;
    gem.m_itemCode = 3;
    gem.m_amount = 50;
    // Gold starts as a copy of the gem record, with both the code and the amount then overwritten,
    // so mixing up the two would show in the log.
    VxGainedItemInfo gold = gem;
    gold.m_itemCode = 4;
    gold.m_amount = 7000;
    host->OnHS2C_PACKAGE_REWARD(VxPkt_HS2C_PACKAGE_REWARD(0, 1, {gem, gold}));
    EXPECT_EQ(popupItems, (std::vector<std::string>{"3x50", "4x7000"}));
    EXPECT_TRUE(BoxTexts().empty());

    popupItems.clear();
    // The answer still carries the gem, so this shows that the result decides and not whether the
    // reward list has entries.
    host->OnHS2C_PACKAGE_REWARD(VxPkt_HS2C_PACKAGE_REWARD(1, 1, {gem}));
    EXPECT_TRUE(popupItems.empty());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{VxTestText(360)});
    host->OnHS2C_PACKAGE_REWARD(VxPkt_HS2C_PACKAGE_REWARD(5, 1, {gem}));
    EXPECT_TRUE(popupItems.empty());
    // The boxes were not cleared, so the 1 is the box from the answer before; a box for result 5
    // would make it 2.
    EXPECT_EQ(BoxTexts().size(), 1u) << "other codes show nothing";
}

}  // namespace
