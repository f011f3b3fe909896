// List rows against the toolkit's recycling list and their row templates: the rank rows (surplus rows
// hidden, medals, escaped nicknames, the unknown-title fallback), mount items, skill books ("7 / 5"),
// holy items at their maximum, the event-goods colour strings and group 0, and chat lines (own and
// other, another player's text shown without markup).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/resource_manager.h"
#include "data/reader/data_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "data/tables/recipe_tables.h"
#include "data/tables/slot_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/recycle.h"
#include "engine/ui/sprite.h"
#include "gui_fixture.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "ui/framework/chat_element.h"
#include "ui/framework/event_goods_element.h"
#include "ui/framework/holy_element.h"
#include "ui/framework/item_element.h"
#include "ui/framework/rank_element.h"
#include "ui/framework/row_widgets.h"

namespace {

using W = VxRowWidgets;

class ListRowsTest : public vx_test::GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        dm = VxDataManager::Instance();
        my = VxMy::Instance();
        game = VxGameInfo::Instance();
        ASSERT_TRUE(dm && my && game);
    }
    // A clone of the row template "gui/{name}".
    engine::GameObject* Row(const std::string& name) {
        engine::GameObject* row = VxResourceManager::Instance()->GetResource("gui/" + name);
        EXPECT_NE(row, nullptr) << name;
        return row;
    }
    template <class T>
    T* Element(const std::string& name) {
        engine::GameObject* row = Row(name);
        return row ? row->AddComponent<T>() : nullptr;
    }
    VxCharacterInfo& Character() {
        if (my->m_myInfo.m_characterInfos.empty())
            my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        return *my->m_myInfo.m_characterInfos.front();
    }
    const VxItemData* ItemRow(std::int32_t code, const std::string& name) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = name;
        row->Tier = 2;
        dm->ItemTables().m_itemDataTable.TryAdd(code, row);
        dm->ItemTables().m_itemDataNameTable.TryAdd(name, row);
        return row.get();
    }
    std::shared_ptr<VxItemInfo> Own(const VxItemData* row, double amount, int growth = 0, int enchant = 0) {
        auto item = std::make_shared<VxItemInfo>();
        item->m_code = row->Code;
        item->m_data = row;
        item->SetAmount(amount);
        item->m_growthCount.SetValue(growth);
        item->m_enchantLevel = enchant;
        Character().m_items.push_back(item);
        return item;
    }
    static bool Active(engine::GameObject* root, const std::string& name) {
        engine::GameObject* obj = W::Find(root, name);
        return obj && obj->activeSelf();
    }

    VxDataManager* dm = nullptr;
    VxMy* my = nullptr;
    VxGameInfo* game = nullptr;
};

// ---- rank rows ----

std::shared_ptr<VxRankEntryInfo> RankEntry(int rank, const std::string& name,
                                           std::vector<std::uint32_t> costumes) {
    auto e = std::make_shared<VxRankEntryInfo>();
    e->m_score.m_rank = rank;
    e->m_score.m_score = 12345;
    e->m_profile.m_name = name;
    e->m_profile.m_level = 42;
    e->m_values = std::move(costumes);
    return e;
}

TEST_F(ListRowsTest, TheRankListHidesTheRowsPastItsEntries) {
    game->AddRankInfoGroup(1, RankEntry(2, "b", {}));
    game->AddRankInfoGroup(1, RankEntry(1, "a", {}));
    game->ExtractRankInfoGroup(1);

    engine::GameObject* template_ = Row("cell_rank");
    ASSERT_NE(template_, nullptr);
    template_->SetActive(false);
    engine::Ref<engine::GameObject> list = engine::GameObject::Create("sv_rank");
    list->AddComponent<engine::ui::RecycleList>();
    auto* wrapper = list->AddComponent<VxRankScrollWrapper>();
    wrapper->m_dataSize = 5;
    wrapper->m_rowTemplate = engine::Ref<engine::GameObject>(template_);
    Step(1);

    auto* recycle = list->GetComponent<engine::ui::RecycleList>();
    ASSERT_EQ(recycle->rows().size(), 5u);
    std::vector<std::string> ranks;
    int shown = 0;
    for (const auto& r : recycle->rows()) {
        ASSERT_TRUE(r.object);
        if (!r.object->activeSelf()) continue;
        ++shown;
        ranks.push_back(W::TextOf(r.object.get(), "lab_rank"));
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(ranks, (std::vector<std::string>{"1", "2"}));

    // A refresh after a data change shows the new data.
    game->AddRankInfoGroup(1, RankEntry(3, "c", {}));
    game->ExtractRankInfoGroup(1);
    wrapper->Refresh();
    shown = 0;
    for (const auto& r : recycle->rows()) shown += r.object->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
}

TEST_F(ListRowsTest, RankRowTextsMedalsAndTheTitleFallback) {
    auto promotion = std::make_shared<VxItemData>();
    promotion->Code = 7001;
    promotion->IconName = "3";
    dm->ItemTables().m_itemDataTable.TryAdd(7001, promotion);
    auto broken = std::make_shared<VxItemData>();
    broken->Code = 7002;
    broken->IconName = "icon_3";
    dm->ItemTables().m_itemDataTable.TryAdd(7002, broken);

    struct Case {
        int rank;
        std::vector<std::uint32_t> costumes;
        bool medal;
        std::string title;  // "" : the fallback title (text 298, empty without language tables)
        std::string icon;   // the user icon: the icon name of the sixth entry's row; "" left as it was
    };
    const std::string step3 = dm->GetPromotionName(3);
    const Case cases[] = {
        {1, {0, 0, 0, 0, 0, 7001}, true, step3, "3"},
        {3, {0, 0, 0, 0, 0, 7002}, true, "", "icon_3"},  // icon name that is not a number
        {4, {0, 0, 0}, false, "", ""},                   // fewer than six costume entries
        {9, {0, 0, 0, 0, 0, 9999}, false, "", ""},       // a code without an ITEM row
    };
    for (const Case& c : cases) {
        auto* element = Element<VxRankElement>("cell_rank");
        ASSERT_NE(element, nullptr);
        auto entry = RankEntry(c.rank, "[ff0000]GM", c.costumes);
        element->SetRankInfo(entry.get());
        engine::GameObject* row = &element->gameObject();
        EXPECT_EQ(W::TextOf(row, "lab_rank"), std::to_string(c.rank));
        EXPECT_EQ(Active(row, "spr_rank"), c.medal) << c.rank;
        if (c.medal) {
            EXPECT_EQ(W::Sprite(row, "spr_rank")->spriteName, "frame_rank_" + std::to_string(c.rank));
        }
        ASSERT_NE(W::Sprite(row, "spr_user_icon"), nullptr);
        EXPECT_EQ(W::Sprite(row, "spr_user_icon")->spriteName, c.icon) << c.rank;
        EXPECT_EQ(W::TextOf(row, "lab_level"), "Lv.42");
        EXPECT_EQ(W::TextOf(row, "lab_nickname"),
                  "[" + c.title + "] " + engine::ui::EscapeMarkup("[ff0000]GM"));
        EXPECT_FALSE(W::TextOf(row, "lab_point").empty());
        // The nickname's own tag is not a colour run of the label.
        EXPECT_NE(W::Label(row, "lab_nickname")->processedText().find("[ff0000]"), std::string::npos)
            << c.rank;
    }
    auto* element = Element<VxRankElement>("cell_rank");
    element->SetRankInfo(nullptr);
    EXPECT_FALSE(element->gameObject().activeSelf());
}

// ---- mount items and skill books ----

TEST_F(ListRowsTest, AMountItemNotOwnedShowsLevel0AndTheLock) {
    const VxItemData* ring = ItemRow(2001, "반지");
    auto recipe = std::make_shared<VxItemRecipeData>();
    recipe->Materials = {{"반지", 8}};
    dm->RecipeTables().m_itemRecipes.push_back(recipe);

    auto* element = Element<VxItemElement>("cell_mount_item");
    ASSERT_NE(element, nullptr);
    engine::GameObject* row = &element->gameObject();
    element->SetData(ring);
    // Tier 2: its name from the tier table, in its colour #61953A.
    EXPECT_EQ(W::TextOf(row, "lab_name"), dm->GetTierName(2));
    ASSERT_NE(W::Label(row, "lab_name"), nullptr);
    const engine::Color tierColor = W::Label(row, "lab_name")->color;
    EXPECT_NEAR(tierColor.r, 0x61 / 255.0f, 1e-3);
    EXPECT_NEAR(tierColor.g, 0x95 / 255.0f, 1e-3);
    EXPECT_NEAR(tierColor.b, 0x3A / 255.0f, 1e-3);
    EXPECT_EQ(W::Sprite(row, "spr_tier_bg")->spriteName, "frame_slot_gradation_1");
    EXPECT_EQ(W::Sprite(row, "spr_tier_glow")->spriteName, "frame_slot_glow_1");
    EXPECT_EQ(W::TextOf(row, "lab_level"), "Lv. 0");
    EXPECT_EQ(W::TextOf(row, "lab_count"), "0 / 8");
    EXPECT_TRUE(Active(row, "spr_lock"));
    EXPECT_FALSE(Active(row, "spr_equip"));
    EXPECT_FLOAT_EQ(W::Sprite(row, "spr_bar")->fillAmount(), 0.0f);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(Active(row, "spr_star_" + std::to_string(i)));

    Own(ring, 6.9, 4, 2);
    element->SetData(ring);
    EXPECT_EQ(W::TextOf(row, "lab_level"), "Lv. 4");
    EXPECT_EQ(W::TextOf(row, "lab_count"), "6 / 8");
    EXPECT_FALSE(Active(row, "spr_lock"));
    EXPECT_FLOAT_EQ(W::Sprite(row, "spr_bar")->fillAmount(), 0.75f);
    EXPECT_TRUE(Active(row, "spr_star_1"));
    EXPECT_TRUE(Active(row, "spr_star_2"));
    EXPECT_FALSE(Active(row, "spr_star_3"));
}

TEST_F(ListRowsTest, TheMountListShowsTheColumnOfItsCategoryFromEveryMountRow) {
    ItemRow(2101, "검 A");
    ItemRow(2102, "검 B");
    ItemRow(2201, "반지 A");
    ItemRow(2202, "반지 B");
    ItemRow(2203, "반지 C");
    // Each mount row holds a weapon and an accessory; row 2 has no weapon.
    dm->SlotTables().m_mountItemTable.TryAdd(0, {2101, 2201});
    dm->SlotTables().m_mountItemTable.TryAdd(1, {2102, 2202});
    dm->SlotTables().m_mountItemTable.TryAdd(2, {0, 2203});

    engine::GameObject* template_ = Row("cell_mount_item");
    ASSERT_NE(template_, nullptr);
    template_->SetActive(false);
    engine::Ref<engine::GameObject> list = engine::GameObject::Create("sv_mount");
    list->AddComponent<engine::ui::RecycleList>();
    auto* wrapper = list->AddComponent<VxItemScrollWrapper>();
    wrapper->m_categoryIdx = 1;
    wrapper->m_rowTemplate = engine::Ref<engine::GameObject>(template_);
    Step(1);
    auto* recycle = list->GetComponent<engine::ui::RecycleList>();
    EXPECT_EQ(recycle->count(), 35);
    const auto shown = [recycle] {
        std::vector<std::string> names;
        for (const auto& r : recycle->rows()) {
            if (!r.object || !r.object->activeSelf()) continue;
            const auto* element = r.object->GetComponent<VxItemElement>();
            if (!element || !element->m_data) {
                ADD_FAILURE() << "a shown row without an item";
                continue;
            }
            names.push_back(element->m_data->Name);
        }
        return names;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"반지 A", "반지 B", "반지 C"}))
        << "the accessories, in row order";
    wrapper->m_categoryIdx = 0;
    wrapper->Refresh();
    Step(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"검 A", "검 B"}))
        << "the weapons; the row without one is empty";
}

TEST_F(ListRowsTest, StarsAboveFourShowOnlyTheLastStar) {
    const VxItemData* ring = ItemRow(2002, "반지2");
    Own(ring, 1, 0, 6);
    auto* element = Element<VxItemElement>("cell_mount_item");
    element->SetData(ring);
    engine::GameObject* row = &element->gameObject();
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Active(row, "spr_star_" + std::to_string(i))) << i;
    EXPECT_TRUE(Active(row, "spr_star_5"));
}

TEST_F(ListRowsTest, ASkillBookOwnedInSevenCopiesShowsSevenOfFiveAndAFullBar) {
    const VxItemData* book = ItemRow(3001, "화염구");
    const VxItemData* copies = ItemRow(3002, "화염구 조각");
    auto enchant = std::make_shared<VxItemEnchantData>();
    enchant->ItemName = "화염구";
    enchant->Costs.resize(1);
    enchant->Costs[0].ItemName = "화염구 조각";
    dm->EnchantTables().m_itemEnchantTable.TryAdd(3001, enchant);

    auto* element = Element<VxSkillElement>("cell_skill_book");
    ASSERT_NE(element, nullptr);
    engine::GameObject* row = &element->gameObject();
    element->SetData(book);
    EXPECT_EQ(W::TextOf(row, "lab_count"), "0 / 5");
    EXPECT_TRUE(Active(row, "spr_lock"));

    Own(book, 1, 3, 1);
    Own(copies, 7);
    element->SetData(book);
    EXPECT_EQ(W::TextOf(row, "lab_level"), "Lv. 3");
    EXPECT_EQ(W::TextOf(row, "lab_count"), "7 / 5");
    EXPECT_FLOAT_EQ(W::Sprite(row, "spr_bar")->fillAmount(), 1.0f);
    EXPECT_FALSE(Active(row, "spr_lock"));
    EXPECT_FALSE(Active(row, "spr_new"));
    EXPECT_EQ(W::TextOf(row, "lab_grade"), "");
}

// ---- holy items ----

TEST_F(ListRowsTest, HolyItemButtonsBelowAndAtTheMaximumLevel) {
    auto holy = std::make_shared<VxItemData>();
    holy->Code = 4001;
    holy->Name = "성물";
    holy->MaxEnchantLevel = 3;
    dm->ItemTables().m_itemDataTable.TryAdd(4001, holy);
    dm->ItemTables().m_itemDataNameTable.TryAdd("성물", holy);
    auto enchant = std::make_shared<VxItemEnchantData>();
    enchant->ItemName = "성물";
    enchant->Costs.resize(1);
    enchant->Costs[0].ItemName = "성물";
    enchant->Costs[0].BaseAmount = 2;
    dm->EnchantTables().m_itemEnchantTable.TryAdd(4001, enchant);
    // Its option link grants two options; a name without an OPTION row is left out.
    auto attack = std::make_shared<VxOptionData>();
    attack->Name = "holy_attack";
    attack->Values = {15, 20};
    dm->OptionTables().m_optionDataNameTable.TryAdd("holy_attack", attack);
    auto hp = std::make_shared<VxOptionData>();
    hp->Name = "holy_hp";
    hp->Values = {7};
    dm->OptionTables().m_optionDataNameTable.TryAdd("holy_hp", hp);
    auto link = std::make_shared<VxItemOptionLinkData>();
    link->Code = 4001;
    link->OptionNames = {"holy_attack", "no_such_option", "holy_hp"};
    dm->ItemTables().m_itemOptionLinkTable.TryAdd(4001, link);
    const std::string statText = attack->GetPlainName() + " 15%\n" + hp->GetPlainName() + " 7%";

    struct Case {
        int level;
        double owned;
        bool enchantShown, exchangeShown;
        const char* countPrefix;
    };
    const Case cases[] = {
        {1, 5, true, false, "[ffffff]"},
        {1, 1, true, false, "[ff0000]"},
        {3, 1, false, true, nullptr},
        {3, 0, false, false, nullptr},  // at the maximum with no copies left: both hidden
    };
    for (const Case& c : cases) {
        Character().m_items.clear();
        Own(holy.get(), c.owned, c.level);
        auto* element = Element<VxHolyElement>("cell_holy");
        ASSERT_NE(element, nullptr);
        element->SetData(holy.get());
        engine::GameObject* row = &element->gameObject();
        EXPECT_EQ(W::TextOf(row, "lab_max_level"), "Max Lv. 3");
        EXPECT_EQ(W::TextOf(row, "lab_stat"), statText);
        EXPECT_EQ(W::TextOf(row, "lab_level"), "Lv. " + std::to_string(c.level));
        EXPECT_EQ(Active(row, "btn_enchant"), c.enchantShown) << c.level << " " << c.owned;
        EXPECT_EQ(Active(row, "btn_exchange"), c.exchangeShown) << c.level << " " << c.owned;
        if (c.countPrefix) {
            EXPECT_EQ(W::TextOf(row, "lab_count").rfind(c.countPrefix, 0), 0u) << W::TextOf(row, "lab_count");
        }
    }
}

// ---- event goods ----

TEST_F(ListRowsTest, EventGoodsShowGroupZeroWithPriceColours) {
    ItemRow(5001, "상자");
    ItemRow(5002, "코인");
    auto goods = [](int idx, int limit, int price) {
        auto g = std::make_shared<VxEventSpecialShopData>();
        g->m_idx = idx;
        g->m_buyLimit = limit;
        g->m_goods = {{"상자", 3}, {"상자", 0}};
        g->m_costs = {{"코인", price}};
        return g;
    };
    dm->EventTables().m_eventSpecialShopDataTable = {goods(1, 2, 10), goods(2, -1, 20000)};
    Own(dm->GetItemDataByString("코인"), 10);

    engine::GameObject* template_ = Row("cell_event_goods");
    template_->SetActive(false);
    engine::Ref<engine::GameObject> list = engine::GameObject::Create("sv_event_goods");
    auto* recycle = list->AddComponent<engine::ui::RecycleList>();
    recycle->rowTemplate = engine::Ref<engine::GameObject>(template_);
    auto* wrapper = list->AddComponent<VxEventGoodsScrollWrapper>();  // builds at wake
    EXPECT_EQ(recycle->count(), 25);
    wrapper->SetEventId(12345);
    wrapper->Refresh();
    EXPECT_EQ(wrapper->EventId(), 0u);
    EXPECT_EQ(recycle->count(), 2);

    std::vector<std::string> costs;
    for (const auto& r : recycle->rows()) {
        if (!r.object || !r.object->activeSelf()) continue;
        engine::GameObject* cost = W::Find(r.object.get(), "cell_cost_0");
        costs.push_back(W::TextOf(cost, "lab_count"));
        EXPECT_TRUE(Active(r.object.get(), "cell_product_0"));
        EXPECT_FALSE(Active(r.object.get(), "cell_product_1"));  // amount 0
        EXPECT_FALSE(Active(r.object.get(), "cell_product_4"));  // no entry
        EXPECT_FALSE(Active(r.object.get(), "cell_cost_1"));
    }
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs[0].rfind("[33B35D]", 0), 0u) << costs[0];
    EXPECT_NE(costs[0].find(" [FBF2E7]/ "), std::string::npos);
    EXPECT_EQ(costs[1].rfind("[BA4033]", 0), 0u) << costs[1];
}

// ---- chat ----

TEST_F(ListRowsTest, ChatLinesSplitOwnAndOtherAndShowPlayerTextWithoutMarkup) {
    my->m_myInfo.m_accountId = 500;
    auto avatar = std::make_shared<VxItemData>();
    avatar->Code = 7101;
    avatar->IconName = "avatar_7";
    dm->ItemTables().m_itemDataTable.TryAdd(7101, avatar);
    struct Case {
        std::uint64_t sender;
        bool mine;
    };
    for (const Case& c : {Case{500, true}, Case{501, false}}) {
        auto* element = Element<VxChatElement>("cell_chat");
        ASSERT_NE(element, nullptr);
        VxChatRow message;
        message.m_senderId = c.sender;
        message.m_level = 12;
        message.m_name = "[00ff00]운영자";
        message.m_timeSeconds = 3600 + 62;  // 10:01:02 at UTC+9
        message.m_text = "[ff0000]hello[-]";
        message.m_costumes = {0, 0, 0, 0, 0, 7101};
        element->SetData(&message);
        engine::GameObject* row = &element->gameObject();
        EXPECT_EQ(element->IsMine(), c.mine);
        EXPECT_EQ(Active(row, "grp_my"), c.mine);
        EXPECT_EQ(Active(row, "grp_other"), !c.mine);
        engine::GameObject* group = W::Find(row, c.mine ? "grp_my" : "grp_other");
        engine::ui::Label* text = W::Label(group, "lab_msg");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, "[ff0000]hello[-]");
        EXPECT_FALSE(text->supportEncoding);
        EXPECT_EQ(text->processedText(), "[ff0000]hello[-]");
        EXPECT_EQ(W::TextOf(group, "lab_time"), "[10:01:02]");
        EXPECT_EQ(W::TextOf(group, "lab_nickname"), "[B09374]" + engine::ui::EscapeMarkup("[00ff00]운영자"));
        EXPECT_EQ(W::TextOf(group, "lab_sender").rfind("[6B5845]", 0), 0u);
        EXPECT_NE(W::TextOf(group, "lab_sender").find("Lv.12"), std::string::npos);
        if (!c.mine) {
            ASSERT_NE(W::Sprite(group, "spr_user_icon"), nullptr);
            EXPECT_EQ(W::Sprite(group, "spr_user_icon")->spriteName, "avatar_7") << "the sender's avatar";
        }
    }
}

TEST_F(ListRowsTest, TheChatListReadsItsMessagesByPosition) {
    engine::GameObject* template_ = Row("cell_chat");
    ASSERT_NE(template_, nullptr);
    template_->SetActive(false);
    engine::Ref<engine::GameObject> list = engine::GameObject::Create("sv_chat");
    list->AddComponent<engine::ui::RecycleList>();
    auto* wrapper = list->AddComponent<VxChatScrollWrapper>();
    std::vector<std::shared_ptr<VxChatRow>> messages;
    for (int i = 0; i < 3; ++i) {
        auto m = std::make_shared<VxChatRow>();
        m->m_senderId = 700 + static_cast<std::uint64_t>(i);
        m->m_text = "m" + std::to_string(i);
        messages.push_back(m);
    }
    wrapper->m_source = [&](int position) -> std::shared_ptr<const VxChatRow> {
        if (position < 0 || position >= static_cast<int>(messages.size())) return nullptr;
        return messages[static_cast<std::size_t>(position)];
    };
    wrapper->m_rowTemplate = engine::Ref<engine::GameObject>(template_);
    Step(1);
    auto* recycle = list->GetComponent<engine::ui::RecycleList>();
    EXPECT_EQ(recycle->count(), 50);
    std::vector<std::string> texts;
    for (const auto& r : recycle->rows()) {
        if (!r.object || !r.object->activeSelf()) continue;
        texts.push_back(W::TextOf(W::Find(r.object.get(), "grp_other"), "lab_msg"));
    }
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"m0", "m1", "m2"}));
}

TEST_F(ListRowsTest, ItemNoticesKeepTheirColours) {
    auto* element = Element<VxChatElement>("cell_chat");
    VxChatRow message;
    message.m_hasItem = true;
    message.m_itemName = "전설 검";
    element->SetData(&message);
    engine::GameObject* group = W::Find(&element->gameObject(), "grp_other");
    EXPECT_FALSE(element->IsMine());
    EXPECT_EQ(W::TextOf(group, "lab_msg").rfind("[A638BA]", 0), 0u);
    EXPECT_NE(W::TextOf(group, "lab_msg").find("전설 검"), std::string::npos);
    EXPECT_TRUE(W::Label(group, "lab_msg")->supportEncoding);
}

}  // namespace
