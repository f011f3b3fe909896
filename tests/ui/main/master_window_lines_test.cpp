// The main window's one-line chat and notice line, its buff and drop cells, the user icon of the top
// bar, the play panel's skill buttons and active skill cells, and the links that feed them, all on the
// window's real template.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../support/scene_support.h"
#include "actors/monster_links.h"
#include "actors/skill_slot.h"
#include "app/start/game_links.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/buff_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/skill_tables.h"
#include "engine/ui/sprite.h"
#include "guide/chatting_system.h"
#include "master_window_fixture.h"
#include "model/game_info.h"
#include "modes/mode_window_links.h"
#include "modes/stage_mode.h"
#include "ui/main/cell_buff.h"
#include "ui/windows/button_skill.h"
#include "ui/windows/cell_active_skill.h"
#include "ui/windows/language_select_window.h"

namespace {

using vx_test::MasterWindowTest;

// Fixture on top of the window fixture for tests that touch process-wide state. The chat state is
// a singleton and the link tables are reached through static accessors, so whatever a test puts
// there would still be present in the next one. SetUp therefore empties the chat and copies both
// tables by value, and TearDown puts them back.
class MasterWindowLinesTest : public MasterWindowTest {
protected:
    void SetUp() override {
        MasterWindowTest::SetUp();
        chat = VxChattingSystem::Instance();
        ASSERT_NE(chat, nullptr);
        chat->RemoveAll();
        chat->ClearSimpleNoti();
        savedChatLinks = VxChattingSystem::Links();
        savedMonsterLinks = VxMonsterLinks::Installed();
    }
    void TearDown() override {
        // The saved links go back first, so the two clearing calls below run with the links that
        // were in place before the test, not with those a test installed for a window that the
        // base TearDown is about to handle.
        VxChattingSystem::Links() = savedChatLinks;
        VxMonsterLinks::Installed() = savedMonsterLinks;
        chat->RemoveAll();
        chat->ClearSimpleNoti();
        MasterWindowTest::TearDown();
    }
    // Builds the sender half of a chat line. Zero for both ids is how the operator case below is
    // written; the player cases use non-zero ids. The level decides the name colour of a player
    // line, so tests pick it on purpose.
    static VxChatSenderInfo Sender(std::uint64_t firstId, std::uint64_t userId, int level,
                                   const std::string& nick) {
        VxChatSenderInfo sender;
        sender.m_key.m_firstId = firstId;
        sender.m_key.m_hunterId = userId;
        sender.m_value2 = level;
        sender.m_text = nick;
        return sender;
    }
    static VxChatBodyInfo Body(const std::string& text) {
        VxChatBodyInfo body;
        body.m_message = text;
        return body;
    }
    // The notice language the window reads, as the chat state files it.
    static int NoticeLang() {
        // Notices are filed by a language code, which differs from the index in the settings:
        // index 0 is code 1. Going through ReadLangCode keeps test notices visible whichever
        // language the settings hold.
        return VxChattingSystem::ReadLangCode(
            static_cast<int>(VxSettingManager::Instance()->GetLanguageType()));
    }
    // Replaces the whole notice list with count entries, "notice 0" upwards, all in the current
    // language. It leaves the window's rotation index alone, which is what lets a test shrink the
    // list under an index that has already advanced.
    void Notices(int count) {
        chat->ClearSimpleNoti();
        for (int i = 0; i < count; ++i) {
            VxSimpleNoticeInfo notice;
            notice.m_noticeId = 100 + static_cast<std::uint64_t>(i);
            notice.m_text1 = "notice " + std::to_string(i);
            notice.m_value5 = NoticeLang();
            chat->AddSimpleNotiInfo(notice);
        }
    }
    // Folds visibility and text into one value. A hidden line reads "<hidden>" even if its label
    // still holds old text, so a test can tell it from a shown line that is empty.
    std::string NoticeLine() const {
        return Shown("pos_simple_notice") ? Text("lab_simple_notice") : "<hidden>";
    }
    // The window built again, so its Init reads the rows added since.
    void Reopen() {
        // The member pointer must be fetched again, because the old window has been removed. The
        // ASSERT ends just this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
        // stop the test as well.
        gui->RemoveWindow(master);
        gui->CreateMasterWindow();
        master = gui->MasterWindow();
        ASSERT_NE(master, nullptr);
    }

    VxChattingSystem* chat = nullptr;
    VxChattingLinks savedChatLinks;
    VxMonsterLinks savedMonsterLinks;
};

// Pins three ways of composing the line. A player's name takes a colour by level, here 54d569 at
// level 5 and FF0000 at level 11, and each "[" the player typed becomes "[[]", so "[00ff00]hi[-]"
// reads "[[]00ff00]hi[[]-]" and is shown as text. An operator's message goes in untouched, so its
// tag still colours the line.
TEST_F(MasterWindowLinesTest, TheChatLineShowsTheNewestMessageByItsKindWithOtherPlayersMarkupEscaped) {
    master->UpdateSimpleChatting();
    EXPECT_EQ(Text("lab_simple_msg"), "") << "no message, empty line";

    struct Case {
        const char* what;
        VxChatSenderInfo sender;
        std::string text;
        std::string line;
    };
    const Case cases[] = {
        {"a player of level 5", Sender(7, 70, 5, "kim"), "hello", "[54d569]kim : [E3D3B4]hello"},
        {"a player of level 11 who types colour tags", Sender(7, 71, 11, "[ff0000]lee"), "[00ff00]hi[-]",
         "[FF0000][[]ff0000]lee : [E3D3B4][[]00ff00]hi[[]-]"},
        {"an operator line keeps its markup", Sender(0, 0, 900, "GM"), "[ffd700]maintenance",
         "[E3D3B4]GM : [ffd700]maintenance"},
    };
    // The chat is not cleared between cases. Each pass adds to the messages of the earlier ones,
    // so it also checks that the newest message wins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chat->AddChatMessage(c.sender, 0, Body(c.text));
        master->UpdateSimpleChatting();
        EXPECT_EQ(Text("lab_simple_msg"), c.line);
    }
}

// An item passed with the message switches the line to a congratulation: the body text is dropped,
// {0} takes the sender's name and {1} the item's name. The name is escaped because a player chose
// it, while the item's name comes from the language table and keeps its colour tag.
TEST_F(MasterWindowLinesTest, AnItemLineIsACongratulationComposedOnceWithTheSendersNameAndTheItemsName) {
    Row(3001, "sword row", "icon_sword");
    VxDataManager::Instance()->m_langItemTable.GetOrAdd(0).GetOrAdd(3001) = "[a638ba]Star Sword";
    // All eight ids get the same format, so the expected line holds whichever of them the message
    // uses.
    for (int id = 308; id <= 315; ++id) SetText(id, "{0} found {1}!");
    VxGameInfo* game = VxGameInfo::Instance();
    ASSERT_NE(game, nullptr);
    game->UpdateLanguage();
    VxItemNetInfo item;
    item.m_key.m_itemCode = 3001;
    chat->AddChatMessage(Sender(7, 70, 5, "[ff0000]park"), 0, Body("ignored"), item);
    master->UpdateSimpleChatting();
    EXPECT_EQ(Text("lab_simple_msg"), "[[]ff0000]park found [a638ba]Star Sword!");

    // The formats change after the line was composed. Both the language update and the redraw must
    // leave the old wording in place, which shows that the finished text is stored with the
    // message and not rebuilt on each redraw.
    for (int id = 308; id <= 315; ++id) SetText(id, "{0} got {1}");
    game->UpdateLanguage();
    master->UpdateSimpleChatting();
    EXPECT_EQ(Text("lab_simple_msg"), "[[]ff0000]park found [a638ba]Star Sword!") << "kept with the message";
}

// Drives the rotation through simulated time in one-second steps. Fourteen steps must not bring
// the next notice and the fifteenth must, three times over, so the list also wraps from "notice 2"
// to "notice 0".
TEST_F(MasterWindowLinesTest, TheNoticeLineRotatesEveryFifteenSecondsAndRestartsWithOneRoutine) {
    Notices(3);
    master->UpdateNoti();
    EXPECT_EQ(NoticeLine(), "notice 0");
    const std::vector<std::string> next = {"notice 1", "notice 2", "notice 0"};
    for (const std::string& expected : next) {
        Step(14, 1.0f);
        EXPECT_NE(NoticeLine(), expected) << "not before 15 s";
        Step(1, 1.0f);
        EXPECT_EQ(NoticeLine(), expected);
    }

    // This copy of the handle still refers to the first routine after the window has replaced its
    // own. Without it the test could not tell a stopped rotation from a second one running beside
    // it, which would advance the line twice as often.
    const engine::RoutineHandle first = master->NoticeRoutine();
    ASSERT_TRUE(first.running());
    master->UpdateNoti();
    EXPECT_TRUE(first.stopped()) << "a restart stops the running rotation";
    EXPECT_TRUE(master->NoticeRoutine().running());
    EXPECT_EQ(NoticeLine(), "notice 1") << "the restart shows the next notice at once";
}

// Calls the redraw directly, without the timer, so each call is one turn of the rotation. The
// order of the blocks matters, since the index carries over from one list to the next.
TEST_F(MasterWindowLinesTest, TheNoticeLineByCountAndAFallingCountStartsAgainAtTheFirst) {
    Notices(0);
    master->UpdateLanguageNoti();
    EXPECT_EQ(NoticeLine(), "<hidden>");

    Notices(1);
    for (int i = 0; i < 2; ++i) {
        master->UpdateLanguageNoti();
        EXPECT_EQ(NoticeLine(), "notice 0") << "one notice stays";
    }
    // With a single notice the index does not advance. That is why the list of three that follows
    // starts at "notice 0"; its three turns then leave the index at 3.
    EXPECT_EQ(master->NoticeIndex(), 0);

    Notices(3);
    for (const char* expected : {"notice 0", "notice 1", "notice 2"}) {
        master->UpdateLanguageNoti();
        EXPECT_EQ(NoticeLine(), expected);
    }
    Notices(2);  // the index (3) is past the new count
    master->UpdateLanguageNoti();
    EXPECT_EQ(NoticeLine(), "notice 0");

    Notices(0);
    master->UpdateLanguageNoti();
    EXPECT_EQ(NoticeLine(), "<hidden>");
}

// Follows a language choice from the click in the selection window to the notice line. The test
// runs in the main scene, reached through a real scene change, and never calls the notice redraw
// after the click, so the new text must come from the choice itself.
TEST_F(MasterWindowLinesTest, ChoosingALanguageInTheMainSceneRedrawsTheNoticeLineInTheNewLanguage) {
    // Each scene type gets a stub, so the scene manager can start and change scenes without
    // loading real ones.
    std::vector<VxSceneManager::SceneEntry> list;
    for (int t = 0; t < static_cast<int>(VxSceneType::MAX); ++t)
        list.push_back(VxSceneManager::Entry<VxStubScene>(static_cast<VxSceneType>(t)));
    VxSceneManager::SetSceneList(std::move(list));
    VxSceneManager* scenes = VxSceneManager::Instance();
    ASSERT_TRUE(scenes && scenes->Init());
    scenes->ChangeScene(VxSceneType::MASTER);
    // RunUntil gives a negative result if the transition has not ended within its bound of 100, so
    // the assertion doubles as a timeout.
    ASSERT_GE(RunUntil([&] { return !scenes->IsTransitionScene(); }, 100), 0);
    ASSERT_EQ(scenes->GetCurrentSceneType(), VxSceneType::MASTER);

    dm->m_langTypeTable.TryAdd(0, "한국어");
    dm->m_langTypeTable.TryAdd(1, "English");
    VxSettingManager::Instance()->SetSelectedLanguageIdx(0);  // Korean, code 1
    VxSimpleNoticeInfo notice;
    notice.m_noticeId = 5;
    notice.m_text1 = "english notice";
    // Code 2 matches English, the language at index 1. While index 0 is selected the list has an
    // entry but none for the current language, and the line has to hide just as it does for an
    // empty list.
    notice.m_value5 = 2;
    chat->AddSimpleNotiInfo(notice);
    master->UpdateLanguageNoti();
    ASSERT_EQ(NoticeLine(), "<hidden>") << "no Korean notice";

    gui->CreateLanguageSelectWindow();
    VxLanguageSelectWindow* window = gui->LanguageSelectWindow();
    ASSERT_NE(window, nullptr);
    // The cells of the language grid are named by their index in the language table, so "1" is the
    // English row added above.
    engine::GameObject* english =
        VxUtil::FindChild(VxUtil::FindChild(&window->gameObject(), "grid_language", true), "1", true);
    ASSERT_NE(english, nullptr);
    SendClick(english);
    Step();
    EXPECT_EQ(NoticeLine(), "english notice");
    // The scene list is set through a static call and would outlive this test, so the stubs are
    // taken out again.
    VxSceneManager::SetSceneList({});
}

// Adds buff data to the line fixture. The window of the base SetUp already exists when BuffRows
// runs, so a test fills the tables first and then calls Reopen to have the cells built from them.
class MasterWindowBuffTest : public MasterWindowLinesTest {
protected:
    // Three buff rows (ids 11 to 13) with their products, in table order.
    void BuffRows() {
        VxBuffTables& tables = dm->BuffTables();
        for (int i = 0; i < 3; ++i) {
            // One shared row goes into both the table keyed by id and the ordered list, so a
            // lookup and a walk reach the same object. Each product holds a single buff, which
            // ties cell i to buff id 11 + i.
            auto row = std::make_shared<VxBuffData>();
            row->m_idx = 11 + i;
            row->m_iconName = "icon_buff_" + std::to_string(i);
            tables.m_assistBuffTable.TryAdd(row->m_idx, row);
            tables.m_buffDataTable.push_back(row);
            auto product = std::make_shared<VxBuffProductData>();
            product->m_idx = i + 1;
            product->m_itemName = "product " + std::to_string(i);
            product->m_buffIds = {row->m_idx};
            tables.m_buffProducts.push_back(product);
        }
        SetText(401, "{0}m");  // the minute-count text
    }
    // Adds a running buff as the server's record would describe it. The unique id names the entry
    // and the buff id picks the cell, so a second call with the same uid updates a buff while a
    // new uid adds one.
    void Running(std::uint64_t uid, std::uint32_t buffId, std::int64_t seconds, bool infinite = false) {
        VxBuffNetInfo record;
        record.m_uniqueId = uid;
        record.m_buffId = buffId;
        record.m_value3 = infinite;
        record.m_remainSeconds = seconds;
        VxGameInfo::Instance()->AddBuffInfo(std::make_shared<VxBuffNetInfo>(record));
    }
    // Writes the three cells as one string: the time text, then "+" for an icon at full red or "~"
    // for a dimmed one. "-~" is thus a cell without a running buff and "∞+" a lit one showing the
    // endless mark. A missing cell ends the string with "?".
    std::string Cells() const {
        std::string out;
        for (int i = 0; i < 3; ++i) {
            VxCellBuff* cell = master->BuffCell(i);
            if (!cell) return out + "?";
            out += cell->m_labBuffTime->text + (cell->m_sprBuffIcon->color.r == 1.0f ? "+" : "~") + " ";
        }
        return out;
    }
};

TEST_F(MasterWindowBuffTest, EachCellShowsItsProductsRunningBuffAndCountsItsMinutes) {
    BuffRows();
    ASSERT_NO_FATAL_FAILURE(Reopen());
    for (int i = 0; i < 3; ++i) {
        VxCellBuff* cell = master->BuffCell(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->m_sprBuffIcon->spriteName, "icon_buff_" + std::to_string(i));
    }
    Running(900, 11, 59);
    Running(901, 13, 3600, true);
    master->UpdateBuffs();
    // UpdateBuffs gives a running buff the endless mark first, even one with 59 seconds left. The
    // minutes appear once the cell has had a frame, hence the Step before the next check.
    EXPECT_EQ(Cells(), "∞+ -~ ∞+ ");
    Step();
    EXPECT_EQ(Cells(), "1m+ -~ ∞+ ") << "59 s read 1 minute; a buff without end keeps its mark";

    Running(900, 11, 60);  // the push replaces the entry the cell was showing
    Step();
    // The count is the whole minutes plus one: 59 s gives 0 + 1 = 1 and 60 s gives 1 + 1 = 2. The
    // pair sits on both sides of that edge.
    EXPECT_EQ(Cells(), "2m+ -~ ∞+ ");

    VxGameInfo::Instance()->RemoveBuffInfo(900);
    master->UpdateBuffs();
    EXPECT_EQ(Cells(), "-~ -~ ∞+ ");
}

// Owning the skip package, recognised here by its item name, keeps a lit cell lit after its buff
// entry is gone. It does not light cells by itself: the third cell never had a buff and stays at
// "-~" to the end.
TEST_F(MasterWindowBuffTest, AnAdvertisementSkipAccountKeepsACellWhoseBuffHasNoEntry) {
    BuffRows();
    ASSERT_NO_FATAL_FAILURE(Reopen());
    Running(900, 11, 600);
    master->UpdateBuffs();
    Own(Row(7777, "광고 스킵 패키지"), 1);
    VxGameInfo::Instance()->RemoveBuffInfo(900);
    master->UpdateBuffs();
    EXPECT_EQ(master->BuffCell(0)->m_labBuffTime->text, "∞") << "the first cell kept";
    Running(902, 12, 3600, true);
    master->UpdateBuffs();
    EXPECT_EQ(Cells(), "∞+ ∞+ -~ ");
}

// One UpdateLanguage call has to redraw both parts, as neither UpdateBuffs nor UpdateLanguageNoti
// is called here.
TEST_F(MasterWindowBuffTest, TheLanguageRefreshRedrawsTheBuffsAndTheNotice) {
    BuffRows();
    ASSERT_NO_FATAL_FAILURE(Reopen());
    Running(900, 12, 600, true);
    Notices(1);
    master->UpdateLanguage();
    EXPECT_EQ(Cells(), "-~ ∞+ -~ ");
    EXPECT_EQ(NoticeLine(), "notice 0");
}

TEST_F(MasterWindowLinesTest, DropCellsShowTheRunsDropsInOrderAndHideTheRest) {
    VxGameInfo* game = VxGameInfo::Instance();
    ASSERT_NE(game, nullptr);
    // The drop list belongs to the game singleton, so it is emptied before the first check that
    // all six cells are hidden.
    game->ClearDropInfo();
    master->UpdateDropItemInfos();
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Shown(("drop_" + std::to_string(i)).c_str())) << i;

    game->AddDropInfo(Row(501, "stone", "icon_stone"), 3);
    game->AddDropInfo(Row(502, "gem", "icon_gem"), 1500);
    master->UpdateDropItemInfos();
    EXPECT_TRUE(Shown("drop_0"));
    EXPECT_TRUE(Shown("drop_1"));
    EXPECT_FALSE(Shown("drop_2"));
    auto* icon = VxUtil::FindChildComponent<engine::ui::Sprite>(Find("drop_1"), "tex_icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->spriteName, "icon_gem");
    EXPECT_EQ(Label(Find("drop_0"), "lab_count"), "3");
}

TEST_F(MasterWindowLinesTest, TheTopBarIconComesFromTheRingAndIconEntriesOfTheEquipmentPreset) {
    Row(8004, "ring", "avatar_ring_2");
    Row(8005, "face", "avatar_face_3");
    VxPresetNetInfo record;
    // The record must carry the number of the preset the character has selected, or the top bar
    // would read a different one. Slots are found by position: entry 4 is the ring, entry 5 the
    // face icon, and 0 leaves an entry empty.
    record.m_value2 = character->m_selectedEquipPreset;
    for (std::uint32_t i = 0; i < 6; ++i) {
        VxPresetSlotInfo slot;
        slot.m_value2 = i == 4 ? 8004 : i == 5 ? 8005 : 0;
        record.m_slots.push_back(slot);
    }
    character->SetEquipPresetInfo(record);
    master->UpdateSimpleUserInfo();
    engine::GameObject* icon = Find("my_icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(VxUtil::FindChildComponent<engine::ui::Sprite>(icon, "spr_icon_ring")->spriteName,
              "avatar_ring_2");
    EXPECT_EQ(VxUtil::FindChildComponent<engine::ui::Sprite>(icon, "spr_icon")->spriteName, "avatar_face_3");
}

// Covers the ways SetSkillButton can decline: an unknown name leaves the button hidden, and index
// 3, one past the last of three buttons, is ignored. The name is the key of the hunter skill
// table, so the row must be added before the call.
TEST_F(MasterWindowLinesTest, SkillButtonsStartHiddenAndShowTheNamedSkillAtTheirIndex) {
    const std::vector<engine::Ref<VxButtonSkill>>& buttons = master->SkillButtons();
    ASSERT_EQ(buttons.size(), 3u);
    for (const auto& button : buttons) EXPECT_FALSE(button->gameObject().activeSelf());

    auto skill = std::make_shared<VxSkillData>();
    skill->m_name = "fire wave";
    skill->m_iconName = "skill_fire";
    dm->SkillTables().m_hunterSkillNameTable.TryAdd(skill->m_name, skill);
    master->SetSkillButton(1, "fire wave");
    master->SetSkillButton(2, "no such skill");
    master->SetSkillButton(3, "fire wave");
    EXPECT_FALSE(buttons[0]->gameObject().activeSelf());
    EXPECT_TRUE(buttons[1]->gameObject().activeSelf());
    EXPECT_EQ(buttons[1]->SkillData(), skill.get());
    EXPECT_FALSE(buttons[2]->gameObject().activeSelf()) << "a name without a row changes nothing";

    master->SetDefensceMode();
    EXPECT_FALSE(buttons[1]->gameObject().activeSelf());
}

// The cells are filled from the front, so the tick takes the first hidden one as the end of the
// list. Here the second stays hidden as it was built and the third is shown behind it, with a slot
// that has 6 seconds left.
TEST_F(MasterWindowLinesTest, TheCoolDownTickStopsAtTheFirstHiddenActiveSkillCell) {
    const std::vector<engine::Ref<vxCellActiveSkill>>& cells = master->ActiveSkillCells();
    ASSERT_EQ(cells.size(), 3u);
    VxSkillSlot slots[3];
    for (int i = 0; i < 3; ++i) {
        slots[i].m_fullCoolTime = 10;
        slots[i].m_remainCoolTime = 4.0f + static_cast<float>(i);
        cells[static_cast<std::size_t>(i)]->SetSkill(&slots[i]);
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(
            &cells[static_cast<std::size_t>(i)]->gameObject(), "lab_cooltime");
        ASSERT_NE(label, nullptr);
        // A marker the tick would overwrite. Without it an untouched label could not be told from
        // one that was written.
        label->text = "-";
    }
    cells[0]->gameObject().SetActive(true);
    cells[2]->gameObject().SetActive(true);  // behind the hidden second cell
    master->UpdateSkillCooltime();
    EXPECT_EQ(Label(&cells[0]->gameObject(), "lab_cooltime"), "4");
    EXPECT_EQ(Label(&cells[1]->gameObject(), "lab_cooltime"), "-");
    EXPECT_EQ(Label(&cells[2]->gameObject(), "lab_cooltime"), "-")
        << "the walk stops at the first hidden cell";
}

// Checks the wiring and not the drawing: after the links are installed, the test goes through them
// alone and expects the window to follow, with no direct call to the window's own update methods
// for chat or cool-downs.
TEST_F(MasterWindowLinesTest, TheInstalledLinksBringNewChatLinesAndMonsterDamageToTheWindow) {
    VxInstallGameLinks();
    chat->AddChatMessage(Sender(7, 70, 5, "kim"), 0, Body("first"));
    EXPECT_EQ(Text("lab_simple_msg"), "[54d569]kim : [E3D3B4]first") << "the chat state refreshes the line";

    // Every mode's play-frame tick reaches the active skill cells.
    const std::vector<engine::Ref<vxCellActiveSkill>>& cells = master->ActiveSkillCells();
    ASSERT_FALSE(cells.empty());
    VxSkillSlot slot;
    slot.m_fullCoolTime = 10;
    cells[0]->SetSkill(&slot);
    cells[0]->gameObject().SetActive(true);
    const std::vector<std::function<void()>> ticks = {VxStageMode::Links().tickSkillCooldowns,
                                                      VxModeWindowLinks::Installed().tickPlaySkillCells,
                                                      VxModeWindowLinks::Installed().tickMainSkillCells};
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(ticks[i]);
        // Each tick gets its own remaining time, 6, 7 and 8, so a tick that does nothing leaves
        // the previous number and fails.
        slot.m_remainCoolTime = 6.0f + static_cast<float>(i);
        ticks[i]();
        EXPECT_EQ(Label(&cells[0]->gameObject(), "lab_cooltime"), std::to_string(6 + i));
    }
    // The cell holds the address of a local slot, so it is detached before that slot goes out of
    // scope.
    cells[0]->SetSkill(nullptr);

    const VxMonsterLinks& links = VxMonsterLinks::Installed();
    ASSERT_TRUE(links.setSkillAccumDamage && links.setDevAccumHitCount && links.setLastDamage);
#if VX_DEVELOPMENT_TOOLS
    // Values sent while the balance panel is hidden are dropped and not kept for later. After the
    // panel is shown, new values are sent, and 12345 also checks the thousands separator.
    links.setSkillAccumDamage(1234);
    links.setDevAccumHitCount(3);
    EXPECT_EQ(Text("lab_my_damage"), "") << "nothing while the panel is hidden";
    master->SetVisibleDeveBalance(true);
    links.setSkillAccumDamage(12345);
    links.setDevAccumHitCount(4);
    EXPECT_EQ(Text("lab_my_damage"), "12,345");
    EXPECT_EQ(Text("lab_accum_hit_count"), "4");
#endif
}

}  // namespace
