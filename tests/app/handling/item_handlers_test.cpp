// The item pushes and answers against the project's content: owned items follow the server's pushes,
// item use goes to the order popup or the got-items window, the enchant refusals put the kept growth
// back, the option auto-change chain advances only on success, and server counts and indices that do
// not fit change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../support/item_peer.h"
#include "../../support/net_fixture.h"
#include "../../support/own_hunter.h"
#include "app/start/game_components.h"
#include "combat/unit_stats.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "data/tables/skill_tables.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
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
#include "ui/windows/cell_book_item.h"
#include "ui/windows/get_item_window.h"
#include "ui/windows/item_use_window.h"
#include "ui/windows/research_result_window.h"
#include "ui/windows/skill_book_mix_window.h"
#include "wire/messages/bodies.h"

namespace {

// SetUp adds a row to the item tables for each of these codes except kUnknownCode. The codes also
// appear in the expected popup texts, so 30 diamonds read as 3x30.
constexpr std::int32_t kDiamond = 3;
constexpr std::int32_t kGold = 4;
constexpr std::int32_t kSword = 100;
constexpr std::int32_t kPotion = 200;
constexpr std::int32_t kSkillBook = 201;
constexpr std::int32_t kBox = 202;
constexpr std::int32_t kStone = 203;
// Deliberately has no row, for the cases where the server names an item the tables do not know.
constexpr std::int32_t kUnknownCode = 999999;

// A main window without its template that logs the operations the item answers call.
class LoggingMasterWindow : public VxMasterWindow {
    ENGINE_COMPONENT(LoggingMasterWindow, VxMasterWindow)

public:
    bool Init() override { return true; }
    void UpdateWindow() override { calls.push_back("UpdateWindow"); }
    // A null row is written into the log as the word null, so a call made without item data shows
    // up as a readable difference and does not crash the test.
    void SetVisibleItempPopup(const VxItemData* row) override {
        calls.push_back("SetVisibleItempPopup " + (row ? row->Name : std::string("null")));
    }
    void UpdateVisibleWeaponPopup() override { calls.push_back("UpdateVisibleWeaponPopup"); }
    void UpdateVisibleSkillPopup() override { calls.push_back("UpdateVisibleSkillPopup"); }
    void UpdateMainSkillSlot() override { calls.push_back("UpdateMainSkillSlot"); }
    void UpdateSkillSlot() override { calls.push_back("UpdateSkillSlot"); }
    // The calls are kept in the order they came, and the tests compare the whole list, so an
    // extra, missing or swapped refresh fails.
    std::vector<std::string> calls;
};

// Builds a small game on the project's content: one selected character, a handful of item rows and
// recorders in place of the order popup. Tests call the handlers on host and read the owned items,
// the two popup logs, the notice boxes, the windows and the playing sounds.
class ItemHandlersTest : public VxNetFixture {
protected:
    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
    void RegisterComponents(engine::Registry& registry) override { VxRegisterGameComponents(registry); }

    void SetUp() override {
        // Fresh runs SetUp again on the same fixture object, so members do not start out empty by
        // themselves. The logs are cleared before anything else, so they hold only what the
        // current case causes.
        popupItems.clear();
        popupMessages.clear();
        m_notices.boxes.clear();
        VxNetFixture::SetUp();
        host = Net().m_hostNet.get();
        ASSERT_NE(host, nullptr);
        ASSERT_TRUE(VxGui::Instance()->Init());
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
        character = VxTestSelectCharacter(7);
        ASSERT_NE(character, nullptr);
        auto& texts = VxDataManager::Instance()->m_langTable.GetOrAdd(0);
        // These texts are what the expected boxes and messages are compared with, which is why
        // they are made by the same VxTestText call as in the tests. TryAdd leaves an id that
        // already has a text as it is.
        for (int id : {209, 351, 352, 353, 354, 355, 356}) texts.TryAdd(id, VxTestText(id));
        // The order popup's hand-overs, recorded in place of its window.
        VxOrderPopupLinks& links = VxOrderPopupSystem::Links();
        // Logs the code and the amount as one text, such as 4x250. The amount is cut to a whole
        // number for the log, so a fraction would not be seen here.
        links.addItemInfo = [this](std::int32_t code, double amount) {
            popupItems.push_back(std::to_string(code) + "x" + std::to_string(static_cast<long long>(amount)));
        };
        // Keeps the caption and the text with a bar between them and ignores the flag, so the
        // tests say nothing about that third argument.
        links.addSimpleMessage = [this](const std::string& caption, const std::string& text, bool) {
            popupMessages.push_back(caption + "|" + text);
        };
        Row(kDiamond, "다이아", VxItemKind::VIRTUAL_CURRENCY);
        Row(kGold, "골드", VxItemKind::VIRTUAL_CURRENCY);
        // Row has already put the entry into the tables when it returns, and the field is set
        // through the returned reference afterwards. The tables hold the same object, so they see
        // the change.
        Row(kSword, "sword", VxItemKind::WEAPON).UseKind = VxItemUseKind::MOUNT;
        Row(kPotion, "potion", VxItemKind::CONSUMABLE);
        Row(kSkillBook, "fire book", VxItemKind::CONSUMABLE).SubKind = VxItemSubKind::SKILL_BOOK;
        Row(kBox, "box", VxItemKind::CONSUMABLE).UseKind = VxItemUseKind::PACKAGE;
        Row(kStone, "stone", VxItemKind::SYSTEM);
    }

    // A whole new engine and game for the next case of a table.
    void Fresh() {
        // Anything a test took from the game before this call belongs to the old one. SetUp renews
        // host and character, but local pointers to items, windows, hunters or table rows have to
        // be fetched or made again.
        TearDown();
        SetUp();
    }

    static VxItemData& Row(std::int32_t code, const std::string& name, VxItemKind kind) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = name;
        row->Kind = kind;
        row->EquipSlot = VxEquipSlot::NOTUSE;
        VxItemTables& items = VxDataManager::Instance()->ItemTables();
        // The row is entered under its code and under its name, sharing one object. The tables'
        // shared pointers keep it alive after this function's own pointer goes, and so keep the
        // returned reference usable.
        items.m_itemDataTable.TryAdd(code, row);
        items.m_itemDataNameTable.TryAdd(name, row);
        return *row;
    }

    // Adds the item from a server record and then looks it up by its unique id, so the caller gets
    // the object the character really holds and can watch the handlers change it.
    std::shared_ptr<VxItemInfo> Own(std::uint64_t uid, std::uint32_t code, std::int64_t amount) {
        character->AddItemInfo(VxTestItem(uid, code, amount));
        return character->GetItemByUid(uid);
    }

    // The amount travels as text and is passed on unchecked, which lets a test send words in place
    // of a number.
    static VxCurrencyGetInfo CurrencyGain(std::int32_t code, std::string text) {
        VxCurrencyGetInfo g;
        g.m_itemCode = code;
        g.m_amountText = std::move(text);
        return g;
    }

    LoggingMasterWindow* MakeMaster() {
        VxGui* gui = VxGui::Instance();
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("master");
        auto* master = gui->AddWindow<LoggingMasterWindow>(go.get());
        // Registers the logging window as the main window, which is where the answers' refresh
        // calls go. It has to happen before the answer under test is handled.
        gui->SetMasterWindow(master);
        master->calls.clear();  // the refresh of its own opening
        return master;
    }

    // Only objects marked as in use count, so sound objects that were stopped and released are
    // left out even if they keep their name.
    static int SoundsPlaying(const std::string& name) {
        int n = 0;
        for (VxSound* sound : engine::FindObjectsOfType<VxSound>())
            if (sound->m_name == name && sound->IsUsed) ++n;
        return n;
    }
    // Every sound stopped and released, so the next one counts from 0.
    void StopSounds() {
        VxSoundManager* sound = VxSoundManager::Instance();
        sound->StopAllSound();
        for (int i = 0; i < 3; ++i) sound->Tick();
        // A fatal check leaves only this helper and not the test that called it, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(Chimes() + EquipSounds(), 0);
    }
    static int Chimes() { return SoundsPlaying("sfx_chimes_magic_bell_ding_1"); }
    static int EquipSounds() { return SoundsPlaying("sfx_equip_1"); }

    // Reduces the recorded notice boxes to their messages in the order shown, so a test can
    // compare text and number in one step.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& box : m_notices.boxes) out.push_back(box.message);
        return out;
    }

    VxHostNet* host = nullptr;
    VxCharacterInfo* character = nullptr;
    std::vector<std::string> popupItems;
    std::vector<std::string> popupMessages;
};

// ---- pushes ----

TEST_F(ItemHandlersTest, AnItemPushForAHeldUidChangesThatItemInPlaceAndANewUidIsAppended) {
    const auto held = Own(11, kSword, 1);
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(character->m_items.size(), 1u);
    // One push carries both kinds of record: id 11 is already held and must be updated, while id
    // 12 is new and must be added, which takes the list from one item to two.
    host->OnHS2C_ITEM_INFOS(
        VxPkt_HS2C_ITEM_INFOS({VxTestItem(11, kSword, 1, 37), VxTestItem(12, kStone, 40)}));
    ASSERT_EQ(character->m_items.size(), 2u);
    // Compares the pointers and not the contents. Replacing the entry with an equal new object
    // would leave earlier holders with a stale one, and would fail here.
    EXPECT_EQ(character->GetItemByUid(11), held) << "the same object, so a window holding it sees the change";
    EXPECT_EQ(held->m_growthCount.GetValue(), 37);
    ASSERT_NE(character->GetItemByUid(12), nullptr);
    EXPECT_DOUBLE_EQ(character->GetItemByUid(12)->GetAmount(), 40);
}

// A tracked amount has a confirmed and a working copy. Here they stand at 40 and 35, so 5 are
// spent but not confirmed. A push of 100 sets the confirmed copy to 100 and carries the difference
// over, which gives 95.
TEST_F(ItemHandlersTest, APushKeepsTheUnconfirmedLocalChangeOfATrackedAmount) {
    const auto stone = Own(12, kStone, 40);
    ASSERT_NE(stone, nullptr);
    stone->m_isTracked = true;
    stone->m_amount.SetWorking(35);  // five spent locally, not yet confirmed
    host->OnHS2C_ITEM_INFOS(VxPkt_HS2C_ITEM_INFOS({VxTestItem(12, kStone, 100)}));
    EXPECT_DOUBLE_EQ(stone->GetConfirmedAmount(), 100);
    EXPECT_DOUBLE_EQ(stone->GetAmount(), 95);
    // Untracked, the push sets both copies.
    stone->m_isTracked = false;
    host->OnHS2C_ITEM_INFOS(VxPkt_HS2C_ITEM_INFOS({VxTestItem(12, kStone, 7)}));
    // With tracking off, the earlier difference of 5 must not be taken off again: the amount is 7
    // and not 2.
    EXPECT_DOUBLE_EQ(stone->GetAmount(), 7);
}

TEST_F(ItemHandlersTest, ARemovalPushDropsHeldItemsAndIgnoresUnknownIds) {
    Own(11, kSword, 1);
    Own(12, kStone, 4);
    // The list mixes a held id with one nobody holds. The unknown 999 must neither stop the
    // removal of 12 nor take another item with it.
    host->OnHS2C_ITEM_REMOVE_INFOS(VxPkt_HS2C_ITEM_REMOVE_INFOS(std::vector<std::uint64_t>{12, 999}));
    ASSERT_EQ(character->m_items.size(), 1u);
    EXPECT_EQ(character->GetItemByUid(12), nullptr);
    EXPECT_NE(character->GetItemByUid(11), nullptr);
}

TEST_F(ItemHandlersTest, ACurrencyPushTakesTheAmountTextAndFallsBackOnTheKeyAmount) {
    struct Case {
        const char* text;
        double expected;
    };
    // Only a text that gives a usable number replaces the key's amount. A word, an empty text and
    // also a plain 0 fall back on the 20 in the key, so a text of 0 does not empty the purse.
    const Case cases[] = {{"1500.5", 1500.5}, {"abc", 20}, {"", 20}, {"0", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        VxCurrencyNetInfo record;
        record.m_key.m_uniqueId = 30;
        record.m_key.m_itemCode = kGold;
        record.m_key.m_amount = 20;
        record.m_amountText = c.text;
        host->OnHS2C_ITEM_VIRTUAL_CURRENCY_INFOS(VxPkt_HS2C_ITEM_VIRTUAL_CURRENCY_INFOS({record}));
        ASSERT_NE(character->GetItemByUid(30), nullptr);
        EXPECT_DOUBLE_EQ(character->GetItemByUid(30)->GetAmount(), c.expected);
    }
    // All four pushes used the unique id 30, so they must have updated one entry. A handler that
    // added a new one each time would leave four.
    EXPECT_EQ(character->m_items.size(), 1u);
}

// Every list that could touch an owned item holds one record, so the handlers get as far as
// wanting a character and have to stop there without failing.
TEST_F(ItemHandlersTest, PushesWithoutACurrentCharacterAreDropped) {
    VxMy::Instance()->m_myInfo.m_characterInfos.clear();
    ASSERT_EQ(VxMy::Instance()->CharacterInfo(), nullptr);
    host->OnHS2C_ITEM_INFOS(VxPkt_HS2C_ITEM_INFOS({VxTestItem(1, kSword, 1)}));
    host->OnHS2C_ITEM_INFOS_RUNE(VxPkt_HS2C_ITEM_INFOS_RUNE(std::vector<VxRuneNetInfo>(1)));
    host->OnHS2C_ITEM_VIRTUAL_CURRENCY_INFOS(
        VxPkt_HS2C_ITEM_VIRTUAL_CURRENCY_INFOS(std::vector<VxCurrencyNetInfo>(1)));
    host->OnHS2C_ITEM_REMOVE_INFOS(VxPkt_HS2C_ITEM_REMOVE_INFOS(std::vector<std::uint64_t>{1}));
    host->OnHS2C_ITEM_USE(VxPkt_HS2C_ITEM_USE(0, 1, 1, {VxTestGain(1, kPotion, 1)}));
    // The gain still reaches the popup, because the potion's kind is looked up in the item tables
    // and needs no owned item.
    EXPECT_EQ(popupItems, std::vector<std::string>{"200x1"});
}

TEST_F(ItemHandlersTest, CurrencyGainsEmptyTheDropListAndSkipAmountsThatAreNotNumbers) {
    VxGameInfo* game = VxGameInfo::Instance();
    game->AddDropInfo(VxDataManager::Instance()->GetItemData(kStone), 3);
    // The count is of entries and not of pieces: three stones dropped together make one entry.
    ASSERT_EQ(game->DropInfoCount(), 1);
    host->OnHS2C_ITEM_VIRTUAL_CURRENCY_GET_INFOS(
        VxPkt_HS2C_ITEM_VIRTUAL_CURRENCY_GET_INFOS(std::vector<VxCurrencyGetInfo>{}));
    EXPECT_EQ(game->DropInfoCount(), 0) << "an empty list still empties it";

    // Two of the four amounts are usable. Number parsers commonly accept inf, so it takes a check
    // for a finite value, beyond a successful parse, to keep that entry out of the popup.
    host->OnHS2C_ITEM_USE_VIRTUAL_CURRENCY_GET_INFOS(VxPkt_HS2C_ITEM_USE_VIRTUAL_CURRENCY_GET_INFOS(
        {CurrencyGain(kGold, "250"), CurrencyGain(kDiamond, "ten"), CurrencyGain(kGold, "inf"),
         CurrencyGain(kDiamond, "12")}));
    // The valid gains keep their order around the skipped ones, gold before diamonds.
    EXPECT_EQ(popupItems, (std::vector<std::string>{"4x250", "3x12"}));
}

// ---- item use ----

TEST_F(ItemHandlersTest, ItemUseSendsDiamondsGoldAndConsumablesToTheOrderPopupAndTheRestToTheGotItemsWindow) {
    struct Case {
        const char* what;
        std::uint16_t result;
        std::vector<VxGainedItemInfo> gains;
        std::vector<std::string> popup;
        bool window;  // the got-items window shows the whole list
    };
    // If any gain belongs in the popup, those gains go there and the got-items window stays shut,
    // so the sword beside the diamonds is shown nowhere. If none does, the window opens with the
    // whole list, even an empty one. A result other than 0 shows nothing.
    const Case cases[] = {
        {"a diamond and a weapon: the popup only",
         0,
         {VxTestGain(0, kDiamond, 30), VxTestGain(50, kSword, 1)},
         {"3x30"},
         false},
        {"gold", 0, {VxTestGain(0, kGold, 1000000)}, {"4x1000000"}, false},
        {"a consumable", 0, {VxTestGain(51, kPotion, 2)}, {"200x2"}, false},
        {"a skill book is not shown in the popup", 0, {VxTestGain(52, kSkillBook, 1)}, {}, true},
        {"a code without a row is not consumable", 0, {VxTestGain(53, kUnknownCode, 1)}, {}, true},
        {"an empty list opens the window empty", 0, {}, {}, true},
        {"FAIL_COST shows nothing", 1, {VxTestGain(0, kDiamond, 30)}, {}, false},
        {"an unlisted code shows nothing", 7, {VxTestGain(52, kSkillBook, 1)}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // The answer names the used item by its unique id 9, so the box has to be owned for the
        // window to find the row it offers for another use.
        const auto box = Own(9, kBox, 3);
        host->OnHS2C_ITEM_USE(VxPkt_HS2C_ITEM_USE(c.result, 9, 1, c.gains));
        EXPECT_EQ(popupItems, c.popup);
        VxGetItemWindow* window = VxGui::Instance()->GetItemWindow();
        if (c.window) {
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->GetItems().size(), c.gains.size());
            EXPECT_EQ(window->UseItemData(), box->m_data) << "the window offers the used item again";
        } else {
            EXPECT_EQ(window, nullptr);
        }
        // Holds for the refusals as well: a failed use is not reported in a notice box.
        EXPECT_TRUE(m_notices.boxes.empty());
    }
}

TEST_F(ItemHandlersTest, TheItemUseWindowClosesOnceLessThanOneOfTheUsedItemIsConfirmed) {
    struct Case {
        const char* what;
        bool held;
        std::int64_t amountAfterPush;  // in hundredths
        bool open;
    };
    // The limit is one whole item and not zero: 100 hundredths are 1.0 and keep the window open,
    // while 50 are 0.5 and close it. An item no longer held counts as nothing left.
    const Case cases[] = {
        {"one left: kept open", true, 100, true},
        {"half left: closed", true, 50, false},
        {"none left: closed", true, 0, false},
        {"the used item is gone: closed", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        if (c.held) {
            const auto box = Own(9, kBox, 3);
            box->SetAmount(static_cast<double>(c.amountAfterPush) / 100.0);
        }
        VxGui* gui = VxGui::Instance();
        ASSERT_TRUE(gui->CreateItemUseWindow());
        ASSERT_NE(gui->ItemUseWindow(), nullptr);
        // The gain is gold, which goes to the order popup, so no got-items window opens beside the
        // item use window being watched.
        host->OnHS2C_ITEM_USE(VxPkt_HS2C_ITEM_USE(0, 9, 1, {VxTestGain(0, kGold, 5)}));
        // One step runs before the look, so a window whose removal is finished within the frame is
        // already gone.
        Step();
        EXPECT_EQ(gui->ItemUseWindow() != nullptr, c.open);
    }
}

// Exactly one refresh is expected for a successful use and none for a refused one. The log is
// cleared in between, so the second check cannot see the first answer's call.
TEST_F(ItemHandlersTest, ItemUseRefreshesTheMainWindowOnceItIsDone) {
    LoggingMasterWindow* master = MakeMaster();
    Own(9, kBox, 3);
    host->OnHS2C_ITEM_USE(VxPkt_HS2C_ITEM_USE(0, 9, 1, {VxTestGain(0, kGold, 5)}));
    EXPECT_EQ(master->calls, std::vector<std::string>{"UpdateWindow"});
    master->calls.clear();
    host->OnHS2C_ITEM_USE(VxPkt_HS2C_ITEM_USE(1, 9, 1, {VxTestGain(0, kGold, 5)}));
    EXPECT_TRUE(master->calls.empty()) << "a refusal refreshes nothing";
}

// Both answers name gains by the id of the item that received them. Id 60 is held as a potion, so
// its entry shows as 200 although the entry says stone, while id 61 is not held and shows its own
// code 203.
TEST_F(ItemHandlersTest, SelectAndDecompositionGainsShowTheReceivingItemsCodeOrTheEntrysOwn) {
    Own(60, kPotion, 5);
    host->OnHS2C_ITEM_USE_SELECT(VxPkt_HS2C_ITEM_USE_SELECT(
        0, 9, std::uint32_t{0}, {VxTestGain(60, kStone, 2), VxTestGain(61, kStone, 3)}));
    EXPECT_EQ(popupItems, (std::vector<std::string>{"200x2", "203x3"}))
        << "held: the owned item's code; gone: the entry's own code";
    popupItems.clear();
    host->OnHS2C_ITEM_DECOMPOSITION(VxPkt_HS2C_ITEM_DECOMPOSITION(0, {VxTestGain(60, kGold, 9)}));
    // Decomposition follows the same rule: the entry names gold, but the item held under id 60 is
    // the potion, so 200x9 is logged and not 4x9.
    EXPECT_EQ(popupItems, std::vector<std::string>{"200x9"});
    popupItems.clear();
    // Each of the five refusals carries a gain, so an empty log shows that the list is ignored on
    // failure and was not merely missing.
    for (std::uint16_t refused : {1, 2, 3, 4, 5}) {
        host->OnHS2C_ITEM_DECOMPOSITION(VxPkt_HS2C_ITEM_DECOMPOSITION(refused, {VxTestGain(60, kGold, 9)}));
    }
    EXPECT_TRUE(popupItems.empty());
    EXPECT_TRUE(m_notices.boxes.empty()) << "no decomposition failure is shown";
    host->OnHS2C_ITEM_USE_SELECT(
        VxPkt_HS2C_ITEM_USE_SELECT(1, 9, std::uint32_t{0}, {VxTestGain(60, kStone, 2)}));
    // A refused selection does show a box, in contrast to the refused decompositions just before
    // it.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{VxTestText(351)});
    EXPECT_TRUE(popupItems.empty());
}

// ---- enchant ----

TEST_F(ItemHandlersTest, ARefusedEnchantPutsBackTheGrowthAndMaterialTheEnchantPageKept) {
    struct Case {
        const char* what;
        std::uint16_t result;
        std::uint64_t answerUid;
        bool restored;
        std::vector<std::string> boxes;
        int chimes;
        bool stillPending;
    };
    // On success the kept figures are dropped, and on a refusal for the same item they are put
    // back. A refusal naming item 12 still shows its box but leaves the figures waiting, so the
    // answer for item 11 can use them later. An unlisted result leaves everything untouched.
    const Case cases[] = {
        {"SUCCESS keeps the sent figures", 0, 11, false, {}, 1, false},
        {"FAIL_ENCHANT: back, silently", 1, 11, true, {}, 0, false},
        {"FAIL_COST: back, box 209", 2, 11, true, {VxTestText(209)}, 0, false},
        {"FAIL_MAX_ENCHANT: back, box 355", 3, 11, true, {VxTestText(355)}, 0, false},
        {"a refusal for another item restores nothing", 2, 12, false, {VxTestText(209)}, 0, true},
        {"an unlisted code does nothing", 9, 11, false, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const auto sword = Own(11, kSword, 1);
        const auto stone = Own(12, kStone, 40);
        sword->m_growthCount.SetValue(10);
        // The enchant page: kept first, then three steps, then both copies set as it sends.
        VxGameInfo* game = VxGameInfo::Instance();
        // Has to run while the sword's growth is still 10 and the stone's amount still 40, because
        // these are the figures a refusal brings back.
        game->m_pendingEnchant.Begin(sword);
        game->m_pendingEnchant.AddMaterial(stone);
        // SetValue changes the confirmed copy along with the working one, so after this the old
        // growth of 10 and the stone's 40 survive only in the pending enchant. Undoing the working
        // change alone could not restore them.
        sword->m_growthCount.SetValue(13);
        stone->m_amount.SetValue(34);
        host->OnHS2C_ITEM_ENCHANT(VxPkt_HS2C_ITEM_ENCHANT(c.result, c.answerUid, 0));
        EXPECT_EQ(sword->m_growthCount.GetValue(), c.restored ? 10 : 13);
        // Both copies are checked for the sword and the stone. If only the working one came back,
        // the next push of a tracked value would work from a wrong difference.
        EXPECT_EQ(sword->m_growthCount.GetConfirmed(), c.restored ? 10 : 13);
        EXPECT_DOUBLE_EQ(stone->GetAmount(), c.restored ? 40 : 34);
        EXPECT_DOUBLE_EQ(stone->GetConfirmedAmount(), c.restored ? 40 : 34);
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(Chimes(), c.chimes);
        EXPECT_EQ(game->m_pendingEnchant.IsPending(), c.stillPending);
    }
}

TEST_F(ItemHandlersTest, ASuccessfulEnchantRefreshesThePopupOfTheItemsKind) {
    Row(300, "skill item", VxItemKind::SKILL);
    struct Case {
        const char* what;
        std::uint64_t uid;
        std::vector<std::string> calls;
    };
    // The popup is refreshed before the main window, and which popup is chosen depends on the kind
    // of the item held under the answer's id. An id that is no longer held must skip that step and
    // still reach UpdateWindow.
    const Case cases[] = {
        {"equipment: its item popup", 11, {"SetVisibleItempPopup sword", "UpdateWindow"}},
        {"a skill: the skill popup", 13, {"UpdateVisibleSkillPopup", "UpdateWindow"}},
        {"other kinds: the window only", 12, {"UpdateWindow"}},
        {"an item no longer held: the window only", 77, {"UpdateWindow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Fresh has just set the game up anew, and SetUp does not make row 300, so each case has
        // to add it before an item with that code can be owned.
        Row(300, "skill item", VxItemKind::SKILL);
        Own(11, kSword, 1);
        Own(12, kStone, 1);
        Own(13, 300, 1);
        LoggingMasterWindow* master = MakeMaster();
        host->OnHS2C_ITEM_ENCHANT(VxPkt_HS2C_ITEM_ENCHANT(0, c.uid, 0));
        EXPECT_EQ(master->calls, c.calls);
        // The chime depends on the success alone, so it is heard even for id 77, which the
        // character does not hold.
        EXPECT_EQ(Chimes(), 1);
    }
}

// ---- option change chain ----

class OptionChainTest : public ItemHandlersTest {
protected:
    // Starts an automatic option change for the sword with one wanted option. The two links only
    // count, so the chain can be driven by hand: a test pushes a roll, sends the answer and sees
    // whether another change would have gone out.
    void SetUp() override {
        ItemHandlersTest::SetUp();
        auto option = std::make_shared<VxOptionData>();
        option->Code = kWanted;
        option->KindName = "ATK_POWER";
        option->Values = {1, 2, 3, 4, 5, 6};
        // The wanted list built below holds bare pointers, so the table's shared pointer is what
        // keeps the option alive once this function's own copy is gone.
        VxDataManager::Instance()->OptionTables().m_optionDataTable.TryAdd(kWanted, option);
        sword = Own(11, kSword, 1);
        VxGameInfo* game = VxGameInfo::Instance();
        game->Links().sendOptionChange = [this] { ++sent; };
        game->Links().removeOptionAutoChangeStopWindow = [this] { ++stopWindowClosed; };
        auto wanted = std::make_shared<std::vector<const VxOptionData*>>();
        wanted->push_back(option.get());
        // The 11 is the sword's unique id, the same one that the pushes and answers below carry.
        game->SetOptionAutoChangeSelectedOptionDatas(wanted, 11);
    }
    // The server's push of the item with the option rolled at that percent.
    void PushRoll(std::uint16_t roll) {
        // The record repeats the sword's id, code and amount and adds a single option, so the push
        // changes the item already held.
        VxItemNetInfo record = VxTestItem(11, kSword, 1);
        VxItemOptionNetInfo option;
        option.m_optionId = kWanted;
        option.m_rollPercent = roll;
        record.m_options.push_back(option);
        // The roll comes in through the ordinary item push. It has to be sent before the option
        // answer, because the answer carries no roll and the chain is judged by the item as it
        // then stands.
        host->OnHS2C_ITEM_INFOS(VxPkt_HS2C_ITEM_INFOS({record}));
    }

    static constexpr std::int32_t kWanted = 501;
    std::shared_ptr<VxItemInfo> sword;
    int sent = 0;
    int stopWindowClosed = 0;
};

// The same option is rolled at 50, 84 and 85. The first two count as not yet wanted and each cause
// another send, and 85 ends the chain, so having the right option is not enough and the limit for
// it lies between 84 and 85.
TEST_F(OptionChainTest, TheChainSendsTheNextChangeUntilTheWantedOptionAppearsThenEnds) {
    VxGameInfo* game = VxGameInfo::Instance();
    PushRoll(50);
    host->OnHS2C_ITEM_OPTION_ALLOC(VxPkt_HS2C_ITEM_OPTION_ALLOC(0, 11));
    EXPECT_EQ(sent, 1) << "no wanted option yet: the next change goes out";
    EXPECT_EQ(Chimes(), 1);
    EXPECT_TRUE(game->IsOptionAutoChanging());
    PushRoll(84);
    host->OnHS2C_ITEM_OPTION_ALLOC(VxPkt_HS2C_ITEM_OPTION_ALLOC(0, 11));
    EXPECT_EQ(sent, 2);
    PushRoll(85);
    host->OnHS2C_ITEM_OPTION_ALLOC(VxPkt_HS2C_ITEM_OPTION_ALLOC(0, 11));
    EXPECT_EQ(sent, 2) << "wanted option rolled: nothing more is sent";
    EXPECT_FALSE(game->IsOptionAutoChanging());
    EXPECT_EQ(stopWindowClosed, 1);
    // A single change afterwards ends there.
    host->OnHS2C_ITEM_OPTION_ALLOC(VxPkt_HS2C_ITEM_OPTION_ALLOC(0, 11));
    // The item still carries the wanted roll, but the chain is over, so a further success must
    // neither send a change nor start the chain again.
    EXPECT_EQ(sent, 2);
}

TEST_F(OptionChainTest, ARefusedChangeNeitherAdvancesNorEndsTheChain) {
    struct Case {
        const char* what;
        std::uint16_t result;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"FAIL_COST: box 209", 1, {VxTestText(209)}},
        {"FAIL_EMPTY: nothing shown", 2, {}},
        {"an unlisted code", 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This test keeps one game for all its cases, so the boxes of the previous case are
        // cleared by hand. The two counters are not reset and must stay at 0 throughout.
        m_notices.boxes.clear();
        PushRoll(10);
        host->OnHS2C_ITEM_OPTION_ALLOC(VxPkt_HS2C_ITEM_OPTION_ALLOC(c.result, 11));
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(sent, 0);
        EXPECT_EQ(stopWindowClosed, 0);
        // The chain is still running after each refusal, which also means that every case starts
        // from the same state as the first.
        EXPECT_TRUE(VxGameInfo::Instance()->IsOptionAutoChanging());
    }
    EXPECT_EQ(Chimes(), 0);
}

// ---- skills and equipment ----

TEST_F(ItemHandlersTest, AMountedSkillGoesToTheAnswersSlotOnlyWhenTheSlotExists) {
    Row(300, "fire book item", VxItemKind::SKILL).SkillKey = "SK_FIRE";
    VxDataManager::Instance()->SkillTables().m_hunterSkillStringIdxTable.TryAdd(
        "SK_FIRE", std::make_shared<VxSkillData>());
    struct Case {
        const char* what;
        std::uint16_t slot;
        bool set;
    };
    // The slots run from 0 to 9, so 9 is the last one that can be filled and 10 the first that
    // cannot. The packet's slot comes from the server and may be as high as 65535, which must be
    // refused and not used as an index.
    const Case cases[] = {{"slot 2", 2, true},
                          {"the last slot", 9, true},
                          {"past the slots", 10, false},
                          {"far past", 0xFFFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // The item's SkillKey has to match the key under which the skill row is entered next. Both
        // are made again here because Fresh has replaced the game.
        Row(300, "fire book item", VxItemKind::SKILL).SkillKey = "SK_FIRE";
        VxDataManager::Instance()->SkillTables().m_hunterSkillStringIdxTable.TryAdd(
            "SK_FIRE", std::make_shared<VxSkillData>());
        Own(40, 300, 1);
        VxHunterActor* hunter = vx_test::MakeOwnHunter(100, 100);
        LoggingMasterWindow* master = MakeMaster();
        host->OnHS2C_ITEM_MOUNT_SKILL(VxPkt_HS2C_ITEM_MOUNT_SKILL(0, 40, 0, c.slot));
        EXPECT_EQ(hunter->Stats()->GetSkillSlot(c.slot) != nullptr, c.set);
        // The refreshes and the equip sound follow the successful answer and not the slot, so they
        // are expected even where no slot was filled.
        EXPECT_EQ(master->calls, (std::vector<std::string>{"UpdateMainSkillSlot", "UpdateSkillSlot",
                                                           "UpdateVisibleSkillPopup"}));
        EXPECT_EQ(EquipSounds(), 1);
    }
}

TEST_F(ItemHandlersTest, SkillMountRefusalsGoToTheOrderPopupAndNothingElseHappens) {
    LoggingMasterWindow* master = MakeMaster();
    host->OnHS2C_ITEM_MOUNT_SKILL(VxPkt_HS2C_ITEM_MOUNT_SKILL(1, 40, 0, 0));
    host->OnHS2C_ITEM_MOUNT_SKILL(VxPkt_HS2C_ITEM_MOUNT_SKILL(2, 40, 0, 0));
    host->OnHS2C_ITEM_MOUNT_SKILL(VxPkt_HS2C_ITEM_MOUNT_SKILL(5, 40, 0, 0));
    // Result 1 gives text 353 and result 2 gives text 352, so the numbers run the opposite way.
    // Result 5 adds no third message.
    EXPECT_EQ(popupMessages, (std::vector<std::string>{VxTestText(6) + "|" + VxTestText(353),
                                                       VxTestText(6) + "|" + VxTestText(352)}));
    EXPECT_TRUE(master->calls.empty());
    EXPECT_EQ(EquipSounds(), 0);
}

// No hunter is made here. Mounting still runs its three refreshes and the sound, while unmounting
// needs the hunter's slots before it refreshes, so only its sound remains.
TEST_F(ItemHandlersTest, WithoutAHunterAMountedSkillStillRefreshesAndAnUnmountedOneOnlyPlaysTheSound) {
    Own(40, kSword, 1);
    LoggingMasterWindow* master = MakeMaster();
    host->OnHS2C_ITEM_MOUNT_SKILL(VxPkt_HS2C_ITEM_MOUNT_SKILL(0, 40, 0, 1));
    EXPECT_EQ(master->calls, (std::vector<std::string>{"UpdateMainSkillSlot", "UpdateSkillSlot",
                                                       "UpdateVisibleSkillPopup"}));
    EXPECT_EQ(EquipSounds(), 1);
    // Clears the mount's sound first. Otherwise the 1 counted after the unmount could be left over
    // from the mount.
    ASSERT_NO_FATAL_FAILURE(StopSounds());
    master->calls.clear();
    host->OnHS2C_ITEM_UNMOUNT(VxPkt_HS2C_ITEM_UNMOUNT(0, 10, 40, 0, 1));
    EXPECT_TRUE(master->calls.empty());
    EXPECT_EQ(EquipSounds(), 1);
}

TEST_F(ItemHandlersTest, AnUnmountedSkillLeavesItsSlotAndAnIndexOutsideTheSlotsRemovesNothing) {
    struct Case {
        const char* what;
        std::int32_t slot;
        bool removed;
    };
    // Only slot 3 is filled. The indices -1 and 10 lie just outside the slots on either side and
    // must neither touch the filled slot nor be read as positions.
    const Case cases[] = {{"its slot", 3, true}, {"negative", -1, false}, {"past the slots", 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        VxHunterActor* hunter = vx_test::MakeOwnHunter(100, 100);
        VxSkillData skill;
        skill.m_name = "held skill";
        hunter->Stats()->SetSkillSlot(3, &skill, nullptr, true);
        ASSERT_NE(hunter->Stats()->GetSkillSlot(3), nullptr);
        LoggingMasterWindow* master = MakeMaster();
        host->OnHS2C_ITEM_UNMOUNT(VxPkt_HS2C_ITEM_UNMOUNT(0, 10, 40, 0, c.slot));
        ASSERT_NE(hunter->Stats(), nullptr);
        // Slot 3 is looked at in every case, whatever index the answer named, so a wrong index
        // that was forced into the valid range and hit it would be noticed.
        EXPECT_EQ(hunter->Stats()->GetSkillSlot(3) == nullptr, c.removed);
        // With a hunter present the refreshes run even when nothing was removed, unlike the
        // unmount without a hunter.
        EXPECT_EQ(master->calls, (std::vector<std::string>{"UpdateMainSkillSlot", "UpdateSkillSlot",
                                                           "UpdateVisibleSkillPopup"}));
        EXPECT_EQ(EquipSounds(), 1);
    }
}

// ---- short answers ----

TEST_F(ItemHandlersTest, TheShortAnswersShowTheirBoxesAndRefreshes) {
    struct Case {
        const char* what;
        // The host is passed in when the answer is sent, because Fresh replaces it after this
        // table has been built and a pointer taken earlier would belong to the old game.
        std::function<void(VxHostNet&)> answer;
        std::vector<std::string> boxes;
        std::vector<std::string> calls;
        int chimes;
    };
    const std::string ok;
    // Success and its refreshes differ by answer: a single mix refreshes the window and both
    // popups, a batch mix only the window, the holy transcend gives no chime, and identify gives
    // nothing but the chime. Result 257 for identify would become 1 if cut to a byte and wrongly
    // show the FAIL_COST box.
    const Case cases[] = {
        {"mix",
         [](VxHostNet& h) { h.OnHS2C_ITEM_COMBINATION(VxPkt_HS2C_ITEM_COMBINATION(0, 1u, 1, {})); },
         {},
         {"UpdateWindow", "UpdateVisibleWeaponPopup", "UpdateVisibleSkillPopup"},
         1},
        {"mix FAIL_COST",
         [](VxHostNet& h) { h.OnHS2C_ITEM_COMBINATION(VxPkt_HS2C_ITEM_COMBINATION(1, 1u, 1, {})); },
         {VxTestText(209)},
         {},
         0},
        {"batch mix",
         [](VxHostNet& h) { h.OnHS2C_ITEM_COMBINATION_MULTI(VxPkt_HS2C_ITEM_COMBINATION_MULTI(0, 3, {})); },
         {},
         {"UpdateWindow"},
         1},
        {"holy FAIL_CONDITION",
         [](VxHostNet& h) { h.OnHS2C_ITEM_TRANSCEND_HOLY(VxPkt_HS2C_ITEM_TRANSCEND_HOLY(std::uint16_t{2})); },
         {VxTestText(354)},
         {},
         0},
        {"holy",
         [](VxHostNet& h) { h.OnHS2C_ITEM_TRANSCEND_HOLY(VxPkt_HS2C_ITEM_TRANSCEND_HOLY(std::uint16_t{0})); },
         {},
         {"UpdateWindow"},
         0},
        {"discovery FAIL_COST",
         [](VxHostNet& h) { h.OnHS2C_ITEM_DISCOVERY_REWARD(VxPkt_HS2C_ITEM_DISCOVERY_REWARD(1, 0ull, {})); },
         {VxTestText(356)},
         {},
         0},
        {"transcend a sword",
         [](VxHostNet& h) { h.OnHS2C_ITEM_TRANCEND(VxPkt_HS2C_ITEM_TRANCEND(0, 11ull, 0)); },
         {},
         {"SetVisibleItempPopup sword", "UpdateWindow"},
         1},
        {"transcend FAIL_COST",
         [](VxHostNet& h) { h.OnHS2C_ITEM_TRANCEND(VxPkt_HS2C_ITEM_TRANCEND(1, 11ull, 0)); },
         {VxTestText(209)},
         {},
         0},
        {"transcend FAIL_CONDITION",
         [](VxHostNet& h) { h.OnHS2C_ITEM_TRANCEND(VxPkt_HS2C_ITEM_TRANCEND(2, 11ull, 0)); },
         {},
         {},
         0},
        {"identify",
         [](VxHostNet& h) { h.OnHS2C_ITEM_IDENTIFY(VxPkt_HS2C_ITEM_IDENTIFY(0, 0ull, {})); },
         {},
         {},
         1},
        {"identify FAIL_COST",
         [](VxHostNet& h) { h.OnHS2C_ITEM_IDENTIFY(VxPkt_HS2C_ITEM_IDENTIFY(1, 0ull, {})); },
         {"감정할 아이템이 없습니다."},
         {},
         0},
        {"identify FAIL_MAX_OVER",
         [](VxHostNet& h) { h.OnHS2C_ITEM_IDENTIFY(VxPkt_HS2C_ITEM_IDENTIFY(2, 0ull, {})); },
         {"최대 감정 개수를 넘었습니다."},
         {},
         0},
        {"identify 257 is no member",
         [](VxHostNet& h) { h.OnHS2C_ITEM_IDENTIFY(VxPkt_HS2C_ITEM_IDENTIFY(257, 0ull, {})); },
         {},
         {},
         0},
        {"option lock",
         [](VxHostNet& h) { h.OnHS2C_ITEM_OPTION_LOCK(VxPkt_HS2C_ITEM_OPTION_LOCK(0, 11ull)); },
         {},
         {"UpdateVisibleWeaponPopup"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // The sword's id 11 is the one the transcend and option lock cases name, and the transcend
        // refresh needs its row to know which popup to show.
        Own(11, kSword, 1);
        LoggingMasterWindow* master = MakeMaster();
        c.answer(*host);
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(master->calls, c.calls);
        EXPECT_EQ(Chimes(), c.chimes);
    }
}

TEST_F(ItemHandlersTest, GainedItemsWindowsOpenWithTheAnswersList) {
    host->OnHS2C_ITEM_COMBINATION_RESEARCH(VxPkt_HS2C_ITEM_COMBINATION_RESEARCH(
        0, 10, {VxTestGain(1, kSkillBook, 1), VxTestGain(2, kSkillBook, 2)}));
    VxGetItemWindow* window = VxGui::Instance()->GetItemWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetItems().size(), 2u);
    EXPECT_EQ(window->GetItems()[1].m_amount, 2);
    // This list came from a mix and not from using an item, so the window has nothing to offer for
    // another use.
    EXPECT_EQ(window->UseItemData(), nullptr);
    // A second answer shows its own list in the open window.
    host->OnHS2C_ITEM_DISCOVERY_REWARD(VxPkt_HS2C_ITEM_DISCOVERY_REWARD(0, 0ull, {VxTestGain(3, kStone, 5)}));
    // The window is the same object, and its list has gone from two entries to one, so the new
    // list replaces the old one and is not added to it.
    EXPECT_EQ(VxGui::Instance()->GetItemWindow(), window);
    ASSERT_EQ(window->GetItems().size(), 1u);
    EXPECT_EQ(window->GetItems()[0].m_itemCode, kStone);
}

// Sends a refusal, a success with an unknown item and a real success in turn. Only the last may
// open the research result, which takes its title from the gained book and its material cells from
// what was placed in the mix window.
TEST_F(ItemHandlersTest, ASuccessfulMixShowsTheResearchResultOfTheNewBookFromThePlacedBooks) {
    constexpr std::int32_t kNewBook = 251;
    Row(kNewBook, "thunder book", VxItemKind::CONSUMABLE).SubKind = VxItemSubKind::SKILL_BOOK;
    VxGui* gui = VxGui::Instance();
    gui->CreateSkillBookMixWindow();
    VxSkillBookMixWindow* mix = gui->SkillBookMixWindow();
    ASSERT_NE(mix, nullptr);
    const auto book = Own(61, kSkillBook, 2);
    const auto potion = Own(62, kPotion, 1);
    // The check inside ends only this lambda when it fails, so each call is wrapped in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    auto place = [&] {
        mix->AddSelection(book);
        mix->AddSelection(potion);
        ASSERT_EQ(mix->Selection().size(), 2u);
    };
    ASSERT_NO_FATAL_FAILURE(place());

    // A refusal opens nothing.
    host->OnHS2C_ITEM_COMBINATION_RESEARCH(VxPkt_HS2C_ITEM_COMBINATION_RESEARCH(1, 10, {}));
    EXPECT_EQ(gui->ResearchResultWindow(), nullptr);
    // A success without an item the tables know opens nothing either.
    host->OnHS2C_ITEM_COMBINATION_RESEARCH(
        VxPkt_HS2C_ITEM_COMBINATION_RESEARCH(0, 10, {VxTestGain(70, 99999, 1)}));
    EXPECT_EQ(gui->ResearchResultWindow(), nullptr);
    // Places both again and checks the count, so the real success starts from exactly two placed
    // items whatever the earlier answers did to the selection.
    ASSERT_NO_FATAL_FAILURE(place());

    host->OnHS2C_ITEM_COMBINATION_RESEARCH(
        VxPkt_HS2C_ITEM_COMBINATION_RESEARCH(0, 10, {VxTestGain(71, kNewBook, 1)}));
    VxResearchResultWindow* research = gui->ResearchResultWindow();
    ASSERT_NE(research, nullptr) << "the success answer opened no research result";
    EXPECT_FLOAT_EQ(research->ResultRate(), 1.0f) << "a success is a whole research: four successes";
    engine::GameObject* caption = VxUtil::FindChild(&research->gameObject(), "lab_caption", true);
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(caption->GetComponent<engine::ui::Label>(), nullptr);
    EXPECT_EQ(caption->GetComponent<engine::ui::Label>()->text, "thunder book");
    engine::GameObject* grid = VxUtil::FindChild(&research->gameObject(), "grid_material", true);
    ASSERT_NE(grid, nullptr);
    // This has to be fatal, because the loop below reads each child's cell and the later
    // comparison relies on there being one for each placed item.
    ASSERT_EQ(grid->transform().childCount(), 2u) << "one book cell per placed book";
    std::vector<std::int32_t> books;
    for (std::size_t i = 0; i < grid->transform().childCount(); ++i) {
        const auto* cell = grid->transform().GetChild(i)->gameObject().GetComponent<VxCellBookItem>();
        // Checks the component and its data together before the code is read, since either may be
        // null in a cell that was not filled.
        ASSERT_TRUE(cell && cell->m_data);
        books.push_back(cell->m_data->Code);
    }
    // The order matters too: the cells follow the order of placing. The potion appears among them
    // although it is no skill book, so the result shows whatever was placed.
    EXPECT_EQ(books, (std::vector<std::int32_t>{kSkillBook, kPotion}));
    EXPECT_TRUE(mix->Selection().empty()) << "the mix window was refreshed after the result took its books";
    EXPECT_NE(gui->GetItemWindow(), nullptr) << "the gained items are shown as well";
}

}  // namespace
