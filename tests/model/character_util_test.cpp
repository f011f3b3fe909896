// The character utilities against the running actor manager's own hunter: an equipment change dresses
// the hunter (worn looks only) and always rebuilds its stats; the HP refill and the skill bar of the
// selected preset reach the hunter's stat block; without a hunter nothing fails.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "combat/hunter_stats.h"
#include "core/base/setting_manager.h"
#include "data/tables/skill_data.h"
#include "data/tables/skill_tables.h"
#include "model/character_info.h"
#include "model/character_util.h"
#include "model/model_links.h"
#include "model/my.h"
#include "model_fixture.h"
#include "presentation/rtt_view_system.h"

namespace {

using vxtest::ModelFixture;
using vxtest::PresetRecord;

class CharacterUtilTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        actors = VxActorManager::Instance();
        ASSERT_NE(actors, nullptr);
        actors->Init();
    }
    VxHunterActor* MakeHunter() {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("hunter");
        VxHunterActor* hunter = go->AddComponent<VxHunterActor>();
        auto stats = std::make_unique<VxHunterStats>();
        stats->SetBaseStats(10, 500, 1);
        hunter->SetStats(std::move(stats));
        actors->AddUnit(hunter);
        actors->SetMyActor(hunter);
        return hunter;
    }

    // Uid 1 a weapon (100), 2 a wear (101), 3 a costume (102), all worn in preset 0.
    void WearThreeKinds() {
        ItemRow(100, "w", VxItemKind::WEAPON);
        ItemRow(101, "a", VxItemKind::WEAR);
        ItemRow(102, "c", VxItemKind::COSTUME);
        Own(ch, 1, 100, 1);
        Own(ch, 2, 101, 1);
        Own(ch, 3, 102, 1);
        ch.SetEquipPresetInfo(PresetRecord(0, {{1, 100}, {2, 101}, {0, 0}, {3, 102}, {0, 0}, {0, 0}}));
    }

    VxActorManager* actors = nullptr;
    VxCharacterInfo ch;
};

TEST_F(CharacterUtilTest, EquipChangesDressTheHunterForWornLooksAndAlwaysRebuildItsStats) {
    WearThreeKinds();
    ch.SetLevel(7);
    VxHunterActor* hunter = MakeHunter();

    EXPECT_FALSE(VxCharacterUtil::OnEquipChanged(ch, 2, 0));  // WEAR: no new look
    EXPECT_TRUE(hunter->CostumeCodes().empty());
    EXPECT_EQ(hunter->Stats()->m_setUpValue, 7);  // rebuilt from the character anyway

    ch.SetLevel(8);
    EXPECT_TRUE(VxCharacterUtil::OnEquipChanged(ch, 1, 0));
    EXPECT_EQ(hunter->CostumeCodes(), (std::vector<std::int32_t>{100, 101, 0, 102, 0, 0}));
    EXPECT_EQ(hunter->Stats()->m_setUpValue, 8);

    // A preset index without a preset keeps the worn look.
    EXPECT_TRUE(VxCharacterUtil::OnEquipChanged(ch, 3, 5));
    EXPECT_EQ(hunter->CostumeCodes().size(), 6u);
}

// The character and avatar model views are dressed again for the looks a change of equipment shows.
TEST_F(CharacterUtilTest, AChangedLookDressesTheCharacterAndAvatarViewsAgain) {
    WearThreeKinds();
    std::vector<std::string> dressed;
    VxRttViewSystem::Links().createMannequin = [](const VxCharacterInfo&) -> engine::GameObject* {
        return engine::GameObject::Create("figure").get();
    };
    VxRttViewSystem::Links().updateCostume = [&dressed](engine::GameObject& figure) {
        dressed.push_back(figure.transform().parent()->gameObject().name());
    };
    VxRttViewSystem* views = VxRttViewSystem::Instance();
    ASSERT_NE(views, nullptr);
    views->CreateAvatar(ch);
    views->CreateCharacterInfo(ch);
    views->CreateEquipmentArmor(ch);

    EXPECT_FALSE(VxCharacterUtil::OnEquipChanged(ch, 2, 0));  // WEAR: no new look
    EXPECT_TRUE(dressed.empty());
    EXPECT_TRUE(VxCharacterUtil::OnEquipChanged(ch, 1, 0));  // WEAPON
    EXPECT_EQ(dressed, (std::vector<std::string>{"CAHRACTER", "AVATAR"}));
    dressed.clear();
    EXPECT_TRUE(VxCharacterUtil::OnEquipChanged(ch, 3, 0));  // COSTUME
    EXPECT_EQ(dressed, (std::vector<std::string>{"CAHRACTER", "AVATAR"}));
    VxRttViewSystem::Links() = {};
}

TEST_F(CharacterUtilTest, WithoutAHunterOnlyTheWindowStepsRun) {
    ItemRow(100, "w", VxItemKind::WEAPON);
    Own(ch, 1, 100, 1);
    EXPECT_TRUE(VxCharacterUtil::OnEquipChanged(ch, 1, 0));
    VxCharacterUtil::RefillHunterHp();
    VxCharacterUtil::ApplySkillPreset();
}

TEST_F(CharacterUtilTest, RefillFillsTheOwnHuntersHp) {
    VxHunterActor* hunter = MakeHunter();
    hunter->Stats()->m_hp = 1;
    int hpShown = 0;
    VxModelLinks& links = VxModelLinks::Installed();
    const VxModelLinks saved = links;
    links.updateMyHp = [&] { ++hpShown; };
    VxCharacterUtil::RefillHunterHp();
    EXPECT_DOUBLE_EQ(hunter->Stats()->m_hp, hunter->Stats()->GetMaxHp());
    EXPECT_GT(hunter->Stats()->m_hp, 1);
    EXPECT_EQ(hpShown, 1) << "the main window's own HP display follows";
    links = saved;
}

TEST_F(CharacterUtilTest, TheSkillBarOfTheSelectedPresetGoesToTheOwnHunter) {
    VxCharacterInfo& c = SelectNewCharacter();
    // The book's display name differs from the key of the skill it teaches.
    ItemRow(300, "fire ball book", VxItemKind::SKILL).SkillKey = "SK_FIRE_BALL";
    auto skill = std::make_shared<VxSkillData>();
    dm().SkillTables().m_hunterSkillStringIdxTable.TryAdd("SK_FIRE_BALL", skill);
    dm().SkillTables().m_hunterSkillStringIdxTable.TryAdd("fire ball book", std::make_shared<VxSkillData>());
    Own(c, 1, 300, 1);
    VxSettingManager::Instance()->SetSelectedSkillSlot(1);
    c.SetSkillPresetInfo(PresetRecord(1, {{0, 0}, {1, 300}}));
    VxHunterActor* hunter = MakeHunter();
    VxCharacterUtil::ApplySkillPreset();
    EXPECT_NE(hunter->Stats()->GetSkillSlot(1), nullptr);
    EXPECT_EQ(hunter->Stats()->GetSkillSlot(0), nullptr);
}

}  // namespace
