// The skill button, the active-skill cell, the skill list row and the preset marker, each cloned
// from its template in the game's content: what they show for a skill, a ready or cooling skill, an
// empty or unknown skill, and the refusals their operations make.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "actors/skill_slot.h"
#include "core/base/resource_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/skill_data.h"
#include "engine/object.h"
#include "engine/ui/label.h"
#include "engine/ui/recycle.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/windows/button_skill.h"
#include "ui/windows/cell_active_skill.h"
#include "ui/windows/cell_preset.h"
#include "ui/windows/skill_info_cell.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

// The tests clone each cell from its template, feed it skill data and compare the icons, overlays,
// labels and buttons found by name beneath it. Two fixture skills cover the main cases: one whose
// icon exists in the content and one whose icon does not. The cells receive pointers to these
// skills, so the data has to stay alive while a cell uses it. Time does not run by itself here:
// the tests call CheckReadySkill() or Tick() when a cell should look at its state again.
constexpr const char* kTexture = R"(<Texture2D width="8" height="8" format="RGBA32"/>)";

class SkillCellsTest : public PartialContentFixture {
protected:
    std::set<std::string> Missing() const override { return {}; }
    // One skill texture and one icon texture of the same name, "fire".
    std::map<std::string, std::string> Replaced() const override {
        // The skill button takes its picture from the skill textures and the active-skill cell
        // from the icons. Giving both files the same name lets one m_iconName serve both tests.
        return {{"texture/skill/fire.asset", kTexture}, {"texture/icon/fire.asset", kTexture}};
    }
    void SetUp() override {
        PartialContentFixture::SetUp();
        // The id also picks the description text: the list row test stores one for skill 7 and
        // none for skill 8.
        m_fire.m_id = 7;
        m_fire.m_name = "Fire Arrow";
        m_fire.m_iconName = "fire";
        m_unknown.m_id = 8;
        m_unknown.m_name = "Nothing";
        m_unknown.m_iconName = "no_such_icon";
    }
    // A failed load is reported with its path, but the null is still returned, because an ASSERT
    // cannot be used in a function that returns a value. Callers therefore assert on the result
    // before they use it.
    static engine::GameObject* Clone(std::string_view path) {
        engine::GameObject* obj = VxResourceManager::Instance()->GetClone(path);
        EXPECT_NE(obj, nullptr) << path;
        return obj;
    }
    static engine::GameObject* Child(engine::GameObject* under, const char* name) {
        return VxUtil::FindChild(under, name, true);
    }
    static engine::ui::Label* LabelOf(engine::GameObject* under, const char* name) {
        return VxUtil::FindChildComponent<engine::ui::Label>(under, name);
    }
    static engine::ui::Sprite* SpriteOf(engine::GameObject* under, const char* name) {
        return VxUtil::FindChildComponent<engine::ui::Sprite>(under, name);
    }
    static engine::ui::Texture* TextureOf(engine::GameObject* under, const char* name) {
        return VxUtil::FindChildComponent<engine::ui::Texture>(under, name);
    }

    VxSkillData m_fire;
    VxSkillData m_unknown;
};

// Every cell template the code names loads from the content and carries its cell.
TEST_F(SkillCellsTest, EveryCellTemplateLoadsWithItsCell) {
    engine::GameObject* button = Clone(VxButtonSkill::TEMPLATE);
    engine::GameObject* active = Clone(vxCellActiveSkill::TEMPLATE);
    engine::GameObject* info = Clone(VxSkillInfoCell::TEMPLATE);
    engine::GameObject* preset = Clone(VxCellPreset::TEMPLATE);
    // Stops the test here if a template is missing, since the lines below call through all four
    // pointers.
    ASSERT_TRUE(button && active && info && preset);
    EXPECT_NE(button->GetComponent<VxButtonSkill>(), nullptr);
    EXPECT_NE(active->GetComponent<vxCellActiveSkill>(), nullptr);
    EXPECT_NE(info->GetComponent<VxSkillInfoCell>(), nullptr);
    EXPECT_NE(preset->GetComponent<VxCellPreset>(), nullptr);
}

// ---- skill button ----

TEST_F(SkillCellsTest, TheSkillButtonShowsItsRowsIconAndStartsWithAnEmptyOverlay) {
    engine::GameObject* obj = Clone(VxButtonSkill::TEMPLATE);
    ASSERT_NE(obj, nullptr);
    auto* button = obj->GetComponent<VxButtonSkill>();
    ASSERT_NE(button, nullptr);
    button->Init();
    engine::ui::Texture* icon = TextureOf(obj, "tex_icon");
    engine::ui::Sprite* block = SpriteOf(obj, "spr_block");
    engine::ui::Label* label = LabelOf(obj, "lab_cooltime");
    ASSERT_TRUE(icon && block && label);
    // The overlay and the label are given leftovers first, so the checks for 0 and an empty text
    // prove that SetSkillData() clears them.
    block->SetFillAmount(0.7f);
    label->text = "5";

    button->SetSkillData(&m_fire);
    EXPECT_EQ(button->SkillData(), &m_fire);
    ASSERT_NE(icon->mainTexture, nullptr);
    // The pointers are compared, so the button must show the very texture the resource manager
    // hands out for that path.
    EXPECT_EQ(icon->mainTexture, VxResourceManager::Instance()->LoadTexture("texture/skill/fire"));
    EXPECT_FLOAT_EQ(block->fillAmount(), 0.0f);
    EXPECT_EQ(label->text, "");

    // The button showed the fire texture a moment ago, so a null here means the old picture was
    // removed and not kept when the new one could not be found.
    button->SetSkillData(&m_unknown);
    EXPECT_EQ(icon->mainTexture, nullptr) << "an icon that is not in the content shows none";
    button->SetSkillData(nullptr);
    EXPECT_EQ(icon->mainTexture, nullptr);
    EXPECT_EQ(button->SkillData(), nullptr);
}

TEST_F(SkillCellsTest, TheReadyEffectFollowsTheReadyFlagOnlyOnAChangeAndNeedsARow) {
    engine::GameObject* obj = Clone(VxButtonSkill::TEMPLATE);
    ASSERT_NE(obj, nullptr);
    auto* button = obj->GetComponent<VxButtonSkill>();
    ASSERT_NE(button, nullptr);
    button->Init();
    engine::GameObject* fx = Child(obj, "gui_fx_skill");
    ASSERT_NE(fx, nullptr);
    EXPECT_FALSE(fx->activeSelf());

    // The ready flag is set while the button has no row. The check must leave both the effect and
    // IsEffectShown() alone.
    button->SetReady(true);
    button->CheckReadySkill(0.0f);
    EXPECT_FALSE(fx->activeSelf()) << "no row yet: nothing changes";
    EXPECT_FALSE(button->IsEffectShown());

    button->SetSkillData(&m_fire);
    // The flag has been true since before the row was set. The earlier check must not have used up
    // that change, or the effect would never come on here.
    button->CheckReadySkill(0.0f);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_TRUE(button->IsEffectShown());

    fx->SetActive(false);  // shown already: a second ready check switches nothing
    button->CheckReadySkill(1.0f);
    EXPECT_FALSE(fx->activeSelf());

    button->SetReady(false);
    // The effect object was switched off by hand above, so it is switched on again. Only then does
    // finding it off show that the check did it.
    fx->SetActive(true);
    button->CheckReadySkill(2.0f);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_FALSE(button->IsEffectShown());
}

// ---- active skill ----

TEST_F(SkillCellsTest, TheActiveSkillShowsTheCoolDownWhileCoolingAndHidesItButStillWritesTheLabelWhenReady) {
    engine::GameObject* obj = Clone(vxCellActiveSkill::TEMPLATE);
    ASSERT_NE(obj, nullptr);
    auto* cell = obj->GetComponent<vxCellActiveSkill>();
    ASSERT_NE(cell, nullptr);
    engine::ui::Texture* icon = TextureOf(obj, "tex_icon");
    engine::ui::Sprite* block = SpriteOf(obj, "spr_block");
    engine::ui::Label* label = LabelOf(obj, "lab_cooltime");
    ASSERT_TRUE(icon && block && label);

    // A marker text that Tick() would overwrite if it wrote anything without a skill.
    label->text = "untouched";
    cell->Tick();
    EXPECT_EQ(label->text, "untouched") << "no skill: nothing changes";

    VxSkillSlot skill;
    skill.m_skillData = &m_fire;
    skill.m_fullCoolTime = 10.0f;
    // 7.6 of 10 seconds gives a fill of 0.76, and the label rounds 7.6 up to 8 where cutting off
    // the fraction would give 7.
    skill.m_remainCoolTime = 7.6f;
    skill.m_isReady = false;
    cell->SetSkill(&skill);
    ASSERT_NE(icon->mainTexture, nullptr);
    EXPECT_EQ(icon->mainTexture, VxResourceManager::Instance()->LoadIcon("fire"));

    cell->Tick();
    EXPECT_TRUE(block->gameObject().activeSelf());
    EXPECT_TRUE(label->gameObject().activeSelf());
    EXPECT_NEAR(block->fillAmount(), 0.76f, 1e-6);
    EXPECT_EQ(label->text, "8") << "whole seconds, rounded";

    // The slot is changed in place and SetSkill() is not called again, so the cell has to read the
    // slot through its pointer on every Tick().
    skill.m_remainCoolTime = 0.0f;
    skill.m_isReady = true;
    cell->Tick();
    EXPECT_FALSE(block->gameObject().activeSelf());
    EXPECT_FALSE(label->gameObject().activeSelf());
    EXPECT_EQ(label->text, "0") << "the label is written when ready too";
    EXPECT_FLOAT_EQ(block->fillAmount(), 0.0f);

    // Set every call, not only on a change.
    block->gameObject().SetActive(true);
    cell->Tick();
    EXPECT_FALSE(block->gameObject().activeSelf());

    // A skill without a cool time fills nothing.
    skill.m_fullCoolTime = 0.0f;
    // Dividing 3 by a full time of 0 would give infinity. The fill has to be 0 instead, while the
    // label still shows the 3 seconds left.
    skill.m_remainCoolTime = 3.0f;
    skill.m_isReady = false;
    cell->Tick();
    EXPECT_FLOAT_EQ(block->fillAmount(), 0.0f);
    EXPECT_EQ(label->text, "3");

    cell->SetSkill(nullptr);
    // Taking the skill away also takes its picture away, and a slot that has no row must end the
    // same way.
    EXPECT_EQ(icon->mainTexture, nullptr);
    VxSkillSlot bare;  // a running skill without a row
    cell->SetSkill(&bare);
    EXPECT_EQ(icon->mainTexture, nullptr);
}

// ---- skill list row ----

class OtherRow : public engine::ui::RowData {};

TEST_F(SkillCellsTest, TheSkillRowStartsWithItsButtonsHiddenAndShowsTheSkillAndItsLevelUntilLearned) {
    // The row puts its required level into this text, so 12 is shown as "Lv.12".
    WindowTest::SetText(VxSkillInfoCell::TEXT_REQUIRE_LEVEL, "Lv.{0}");
    // The description is stored by language first and skill id second, here language 0 and skill
    // 7. The language is set to 0 next so that the lookup reaches it.
    VxDataManager::Instance()->m_langSkillDescTable.GetOrAdd(0).GetOrAdd(7) = "Burns a line of foes.";
    VxLangMgr::Instance()->SetLanguage(0);
    VxMy* my = VxMy::Instance();
    // The row asks the selected character whether the skill is learned, so a character has to
    // exist and be selected by its id, 1.
    my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
    // The reference is to the character object held by the shared pointer, so it stays valid as
    // long as that entry does, and skills can be added through it later.
    VxCharacterInfo& ch = *my->m_myInfo.m_characterInfos.back();
    ch.m_characterId = 1;
    my->m_myInfo.m_selectedCharacterId = 1;

    engine::GameObject* obj = Clone(VxSkillInfoCell::TEMPLATE);
    ASSERT_NE(obj, nullptr);
    auto* cell = obj->GetComponent<VxSkillInfoCell>();
    ASSERT_NE(cell, nullptr);
    engine::GameObject* learn = Child(obj, "btn_learn");
    engine::GameObject* enchant = Child(obj, "btn_enchant");
    ASSERT_TRUE(learn && enchant);
    // The clone has had no data yet, so the hidden buttons are its starting state and not the
    // effect of a row.
    EXPECT_FALSE(learn->activeSelf());
    EXPECT_FALSE(enchant->activeSelf());
    engine::ui::Label* name = LabelOf(obj, "lab_skill_name");
    engine::ui::Label* desc = LabelOf(obj, "lab_skill_desc");
    engine::ui::Label* level = LabelOf(obj, "lab_require_level");
    engine::ui::Sprite* icon = SpriteOf(obj, "spr_icon");
    ASSERT_TRUE(name && desc && level && icon);

    OtherRow other;
    name->text = "untouched";
    cell->UpdateData(other);
    EXPECT_EQ(name->text, "untouched") << "another row type changes nothing";
    // A row of the wrong type is not remembered either, so Data() stays null.
    EXPECT_EQ(cell->Data(), nullptr);

    VxSkillInfoCellData row;
    row.m_index = 4;
    row.m_skillData = &m_fire;
    row.m_requireLevel = 12;
    cell->UpdateData(row);
    ASSERT_NE(cell->Data(), nullptr);
    EXPECT_EQ(cell->Data()->m_index, 4);
    EXPECT_EQ(icon->spriteName, "fire");
    EXPECT_EQ(name->text, "Fire Arrow");
    EXPECT_EQ(desc->text, "Burns a line of foes.");
    EXPECT_EQ(level->text, "Lv.12");
    EXPECT_TRUE(level->gameObject().activeSelf());

    // A learned skill is kept under its name. The same row is then passed in again, since the
    // label is checked after a new UpdateData().
    ch.m_skills.emplace("Fire Arrow", &m_fire);
    cell->UpdateData(row);
    EXPECT_FALSE(level->gameObject().activeSelf()) << "learned: no required level";

    // An unknown skill (no text of its id) and a row without a skill.
    row.m_skillData = &m_unknown;
    cell->UpdateData(row);
    // Skill 8 was not learned and has no description. The name still shows, the text of skill 7 is
    // cleared, and the required level comes back.
    EXPECT_EQ(name->text, "Nothing");
    EXPECT_EQ(desc->text, "");
    EXPECT_TRUE(level->gameObject().activeSelf());
    row.m_skillData = nullptr;
    cell->UpdateData(row);
    // A row without a skill blanks the name and the icon, so nothing of the previous skill is left
    // when the cell is used again.
    EXPECT_EQ(name->text, "");
    EXPECT_EQ(icon->spriteName, "");
    EXPECT_FALSE(level->gameObject().activeSelf());

    enchant->SetActive(true);
    SendClick(enchant);  // bound, and does nothing
    EXPECT_EQ(name->text, "");
}

// ---- preset marker ----

TEST_F(SkillCellsTest, APresetMarkerShowsItsNumberOrItsLock) {
    engine::GameObject* obj = Clone(VxCellPreset::TEMPLATE);
    ASSERT_NE(obj, nullptr);
    auto* cell = obj->GetComponent<VxCellPreset>();
    ASSERT_NE(cell, nullptr);
    // Init() comes before the selection mark is read and before the lock is switched.
    cell->Init();
    engine::GameObject* num = Child(obj, "lab_num");
    engine::GameObject* lock = Child(obj, "lock");
    ASSERT_TRUE(num && lock);
    ASSERT_NE(cell->SelectMark(), nullptr);
    EXPECT_EQ(cell->SelectMark()->name(), "spr_select");

    // The number and the lock take turns. Both directions are tried, so the result does not depend
    // on how the template starts.
    cell->SetLock(true);
    EXPECT_FALSE(num->activeSelf());
    EXPECT_TRUE(lock->activeSelf());
    cell->SetLock(false);
    EXPECT_TRUE(num->activeSelf());
    EXPECT_FALSE(lock->activeSelf());
}

}  // namespace
}  // namespace vx_test
