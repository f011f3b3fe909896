// The weapon draw cinematic on its real template ("etc/gambleApp") with the falling weapons, and the loot
// drop effect, on the fake frame clock: the single and ten layouts, READY for one frame, END after the
// timeline, RESULT two seconds later; the fall's grade table and timing; the loot timeline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "../../ui/framework/gui_fixture.h"
#include "app/scenes/gamble_weapon.h"
#include "core/base/resource_manager.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/audio/audio.h"
#include "engine/layers.h"
#include "engine/present/camera.h"
#include "engine/present/command_buffer.h"
#include "engine/present/material.h"
#include "engine/present/renderer.h"
#include "engine/present/texture.h"
#include "engine/present/timeline.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "presentation/fall_weapon.h"
#include "presentation/flip_card.h"
#include "presentation/loot_drop_fx.h"
#include "presentation/particle_helpers.h"
#include "presentation/rtt_view_system.h"
#include "presentation/sound_manager.h"
#include "presentation/star_cluster_controller.h"
#include "presentation/ui_fx_capture.h"
#include "ui/framework/gui.h"
#include "ui/windows/gamble_result_window.h"

namespace vx_test {
namespace {

using S = VxGambleState;
// Fifty steps of this length make one second, so the step counts below read as times: 95 steps are
// 1.9 s and 120 steps are 2.4 s. Checks around a deadline leave a few steps on both sides, because
// a state change or a routine may lag by a frame.
constexpr float kDt = 0.02f;

// Loads the real draw template into the GUI fixture together with ten item rows. The loot, flip,
// view, capture and star tests build their own objects and use only the surroundings. A fatal
// failure in SetUp keeps gtest from running the test body, so the tests use the weapon pointer
// without checking it again.
class GamblePresentationTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
        dm = VxDataManager::Instance();
        // The rows must match Items(): codes 1001 to 1010, in the same order. A summon list built
        // there finds its model and tier through these rows.
        for (int i = 0; i < 10; ++i) {
            VxItemData* row = AddItemRow(*dm, 1001 + i, "weapon" + std::to_string(i));
            row->ModelName = "katana";
            // Tiers run from 1 to 7 and then start again: code 1003 gets 1 + 2 % 7 = 3, and code
            // 1008 gets 1 + 7 % 7 = 1. The ten-draw test relies on the third item being tier 3.
            row->Tier = 1 + i % 7;
        }
        app = VxResourceManager::Instance()->GetResource("etc/gambleApp");
        ASSERT_NE(app, nullptr);
        // The template gets one frame to start its components before the instance is fetched and
        // the tests look at its state.
        Step(1);  // started
        weapon = VxGambleWeapon::Instance();
        ASSERT_NE(weapon, nullptr);
    }
    // Makes n gains of one piece each with codes counting up from 1001. SetUp adds rows for ten
    // codes, so n above 10 would name items that have no row.
    static std::vector<VxGainedItemInfo> Items(int n) {
        std::vector<VxGainedItemInfo> out;
        for (int i = 0; i < n; ++i) {
            VxGainedItemInfo item;
            item.m_itemCode = 1001 + i;
            item.m_amount = 1;
            out.push_back(item);
        }
        return out;
    }
    // Tells whether a weapon model hangs under the falling object, by looking for "weapon" in the
    // names of its direct children. Deeper descendants are not searched, so a model parented one
    // level lower would count as missing.
    static bool HasWeapon(VxFallWeapon* fall) {
        engine::Transform& t = fall->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i)
            if (t.GetChild(i)->gameObject().name().find("weapon") != std::string::npos) return true;
        return false;
    }

    VxDataManager* dm = nullptr;
    engine::GameObject* app = nullptr;
    VxGambleWeapon* weapon = nullptr;
};

TEST_F(GamblePresentationTest, ATenDrawFillsTheSlotsInOrderAndRunsReadyStartEndResult) {
    // The ten slots are keyed from 1, not 0: at(3) is the slot of the third item. That is why the
    // short draw below finds its second item at(2) and nothing at(3).
    ASSERT_EQ(weapon->FallWeaponTen().size(), 10u);
    EXPECT_EQ(weapon->CurrentState(), S::MAX);
    weapon->SetSummonItems(Items(3));
    weapon->SetSummonItems(Items(10));  // twice in one frame: the second list, READY once
    EXPECT_EQ(weapon->CurrentState(), S::MAX) << "the change waits for the next step";
    // The step applies the pending change. That the list holds ten items afterwards, not three,
    // shows that the later call replaced the earlier one.
    Step(1, kDt);
    EXPECT_EQ(weapon->CurrentState(), S::READY);
    EXPECT_EQ(weapon->SummonItems().size(), 10u);
    VxFallWeapon* third = weapon->FallWeaponTen().at(3).get();
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(HasWeapon(third)) << "slot 3 shows the third item";
    EXPECT_TRUE(third->m_tierNormal->activeSelf()) << "tier 3";
    const int cinema = engine::LayerMask::NameToLayer("Cinema");
    // A negative number would mean that the layer is not defined, and the layer comparisons below
    // would then prove nothing.
    ASSERT_GE(cinema, 0);
    EXPECT_EQ(weapon->m_goSummonTen->layer(), cinema);
    EXPECT_EQ(weapon->m_goSummonOne->layer(), cinema);
    EXPECT_EQ(third->gameObject().layer(), cinema) << "the layouts' descendants too";
    Step(1, kDt);
    EXPECT_EQ(weapon->CurrentState(), S::START) << "READY lasts one frame";
    EXPECT_FALSE(weapon->m_goSummonOne->activeSelf());
    EXPECT_TRUE(weapon->m_goSummonTen->activeSelf());
    EXPECT_TRUE(third->IsFalling());
    ASSERT_TRUE(weapon->m_director->isPlaying());
    // Stopping the director stands for the timeline running out, so the test need not step through
    // its whole length. The state machine notices on the next step that the director no longer
    // plays.
    weapon->m_director->Stop();  // the timeline's end
    Step(1, kDt);
    EXPECT_EQ(weapon->CurrentState(), S::END);
    VxGui* gui = VxGui::Instance();
    // The result waits 2 s after END. These 95 steps stop at 1.9 s, and the ten after them reach
    // 2.1 s, so the window has to open between the two checks.
    Step(95, kDt);
    EXPECT_EQ(weapon->CurrentState(), S::END) << "1.9 s";
    EXPECT_EQ(gui->GambleResultWindow(), nullptr);
    Step(10, kDt);
    EXPECT_EQ(weapon->CurrentState(), S::RESULT);
    ASSERT_NE(gui->GambleResultWindow(), nullptr);
    // The test hands over nothing but the items. The kind therefore comes from the presentation
    // itself, while the count agrees with the ten items in the list.
    EXPECT_EQ(gui->GambleResultWindow()->Kind(), VxGambleKind::GAMBLE_WEAPON_DIAMOND);
    EXPECT_EQ(gui->GambleResultWindow()->Count(), 10);
}

TEST_F(GamblePresentationTest, ASingleDrawUsesTheSingleLayoutAndAShortDrawFillsOnlyItsSlots) {
    weapon->SetSummonItems(Items(1));
    // Two steps are needed: the first enters READY, the second enters START, which shows the
    // layout and starts the fall.
    Step(2, kDt);
    EXPECT_TRUE(weapon->m_goSummonOne->activeSelf());
    EXPECT_FALSE(weapon->m_goSummonTen->activeSelf());
    ASSERT_NE(weapon->FallWeaponOne(), nullptr);
    EXPECT_TRUE(HasWeapon(weapon->FallWeaponOne()));
    EXPECT_TRUE(weapon->FallWeaponOne()->IsFalling());

    // The second draw arrives while the first is still in START, so a new list has to restart the
    // sequence from there. Two items already use the layout of ten; the single layout is for
    // exactly one.
    weapon->SetSummonItems(Items(2));
    Step(2, kDt);
    EXPECT_TRUE(HasWeapon(weapon->FallWeaponTen().at(2).get()));
    EXPECT_FALSE(HasWeapon(weapon->FallWeaponTen().at(3).get())) << "no third item";
    EXPECT_FALSE(weapon->FallWeaponTen().at(3)->IsFalling());
    // Asking for the state that is already current must not enter it again or move on. The step
    // afterwards gives a wrongly queued change the chance to show itself.
    weapon->SetNextState(S::START);  // the current state: nothing
    Step(1, kDt);
    EXPECT_EQ(weapon->CurrentState(), S::START);
}

TEST_F(GamblePresentationTest, TheFallShowsTheGradesVariantsAndLandsAfterItsWait) {
    VxFallWeapon* fall = weapon->FallWeaponOne();
    ASSERT_NE(fall, nullptr);
    struct Case {
        int grade;
        bool normal, sr, ssr, fire;
    };
    // The columns are grade, then whether the normal, SR and SSR variants and the ground fire are
    // shown. Grades 0 and 3 are both normal, 4 is SR and 5 is SSR, with fire from 4 upwards.
    const Case cases[] = {{0, true, false, false, false},
                          {3, true, false, false, false},
                          {4, false, true, false, true},
                          {5, false, false, true, true}};
    // The same object goes through all the cases without a reset, so each one also checks that
    // SetTier hides what the previous grade had shown. Grade 5, for example, must turn the SR
    // variant off again.
    for (const Case& c : cases) {
        fall->SetTier(c.grade);
        EXPECT_EQ(fall->m_tierNormal->activeSelf(), c.normal) << c.grade;
        EXPECT_EQ(fall->m_fallN->activeSelf(), c.normal) << c.grade;
        EXPECT_EQ(fall->m_tierSR->activeSelf(), c.sr) << c.grade;
        EXPECT_EQ(fall->m_fallSR->activeSelf(), c.sr) << c.grade;
        EXPECT_EQ(fall->m_tierSSR->activeSelf(), c.ssr) << c.grade;
        EXPECT_EQ(fall->m_groundFire->activeSelf(), c.fire) << c.grade;
    }
    // The test calls Play itself instead of going through the state machine, so it has to make the
    // layout active by hand.
    weapon->m_goSummonOne->SetActive(true);  // as START shows it
    // The landing place is read before the fall begins, so that the final position is compared
    // with a value the movement cannot have touched.
    const engine::Vector3 landing = fall->m_endPostion;
    // The steps below are chosen around this wait: 120 of them make 2.4 s, just before it ends,
    // and ten more make 2.6 s, just after.
    EXPECT_FLOAT_EQ(fall->m_appearTime, 2.5f);
    VxSoundManager* sound = VxSoundManager::Instance();
    const std::string wind(VxFallWeapon::WIND_SOUND);
    const std::string impact(VxFallWeapon::IMPACT_SOUND);
    // Pool sizes serve as the record of played sounds. The template or an earlier use may have
    // filled the pools already, so silence is checked against these starting values and not
    // against zero.
    const std::size_t winds = sound->PoolSize(wind);
    const std::size_t impacts = sound->PoolSize(impact);
    fall->Play();
    Step(120, kDt);  // 2.4 s: still waiting
    EXPECT_FALSE(fall->m_fallTrailVFx->activeSelf());
    EXPECT_EQ(sound->PoolSize(wind), winds) << "no sound while waiting";
    Step(10, kDt);
    EXPECT_TRUE(fall->m_fallTrailVFx->activeSelf()) << "falling";
    EXPECT_GT(sound->PoolSize(wind), 0u) << "the wind sound starts the fall";

    // Played again during the fall: back at the start, hidden, waiting again.
    fall->Play();
    EXPECT_FALSE(fall->m_fallTrailVFx->activeSelf());
    EXPECT_EQ(fall->transform().position(), fall->m_startPosition);
    Step(120, kDt);
    EXPECT_FALSE(fall->m_fallTrailVFx->activeSelf()) << "the wait begins anew";
    Step(10, kDt);
    EXPECT_TRUE(fall->m_fallTrailVFx->activeSelf());
    // 2.6 s have passed since the second Play, more than the 1.25 s a fall takes. Had the
    // interrupted fall gone on in the background, its impact would have been heard by now.
    EXPECT_EQ(sound->PoolSize(impact), impacts);
    // About 0.1 s of the fall is already over, and 80 steps add 1.6 s, which is well past the 1.25
    // s it needs to land.
    Step(80, kDt);  // about 1.25 s of fall
    EXPECT_FALSE(fall->IsFalling());
    EXPECT_FALSE(fall->m_fallIdleVFx->activeSelf());
    EXPECT_GT(sound->PoolSize(impact), 0u) << "the impact sound";
    ASSERT_NE(fall->m_fallVFx.get(), nullptr);
    ASSERT_NE(fall->m_idleVFx.get(), nullptr);
    EXPECT_TRUE(fall->m_fallVFx->gameObject().activeSelf()) << "the impact effect";
    EXPECT_TRUE(fall->m_idleVFx->gameObject().activeSelf()) << "the idle glow";
    const engine::Vector3 at = fall->transform().position();
    // The place is compared across the ground only; the height is left out of this check.
    EXPECT_NEAR(at.x, landing.x, 1e-3);
    EXPECT_NEAR(at.z, landing.z, 1e-3);
}

TEST_F(GamblePresentationTest, TheLootDropShowsItsStagesOnItsTimelineAndTheEndFadesTheLight) {
    engine::GameObject* root = engine::GameObject::Create("loot").get();
    // Makes an empty child of the loot root to stand for one part of the effect. New objects start
    // out active, so a part found hidden later was hidden by the component or by the test.
    auto stage = [root](const char* name) {
        engine::GameObject* obj = engine::GameObject::Create(name).get();
        obj->transform().SetParent(&root->transform());
        return obj;
    };
    Loot_Drop_FX* fx = root->AddComponent<Loot_Drop_FX>();
    fx->lootStartFX = stage("start");
    fx->lootBaseFX = stage("base");
    fx->lootObjectFX = stage("object");
    fx->lootEndFX = stage("end");
    fx->loot_Object = stage("loot");
    fx->ground_Glow_Group = stage("glow");
    fx->loot_Rings_Group = stage("rings");
    fx->loot_Light = stage("light")->AddComponent<engine::Light>();
    // These three groups are hidden by the test, while the stage effects stay shown: the first
    // step has to hide those itself. The fields are filled before that step because the component
    // needs them when it starts.
    for (auto* hidden : {&fx->loot_Object, &fx->ground_Glow_Group, &fx->loot_Rings_Group})
        (*hidden)->SetActive(false);
    Step(1, kDt);
    EXPECT_FALSE(fx->lootStartFX->activeSelf());

    // The warm-up plays the drop silently and ends with every stage hidden.
    VxSoundManager* sound = VxSoundManager::Instance();
    const std::string collect(Loot_Drop_FX::COLLECT_SOUND);
    const std::string levelUp(Loot_Drop_FX::LEVEL_UP_SOUND);
    const std::size_t collects = sound->PoolSize(collect);
    const std::size_t levelUps = sound->PoolSize(levelUp);
    // Init is a routine and needs frames to run. The 90 steps give it 1.8 s, after which it must
    // report that it is ready and no longer playing.
    fx->StartRoutine(fx->Init());
    Step(90, kDt);
    EXPECT_TRUE(fx->IsReady());
    EXPECT_FALSE(fx->IsPlaying());
    for (auto* staged : {&fx->lootStartFX, &fx->lootBaseFX, &fx->lootObjectFX, &fx->lootEndFX})
        EXPECT_FALSE((*staged)->activeSelf());
    EXPECT_EQ(sound->PoolSize(collect), collects) << "no sound in the warm-up";
    EXPECT_EQ(sound->PoolSize(levelUp), levelUps);
    for (auto* hidden : {&fx->loot_Object, &fx->ground_Glow_Group, &fx->loot_Rings_Group})
        (*hidden)->SetActive(false);  // left shown by the warm-up; hidden again to watch the drop

    // The argument is a delay in seconds before the first stage, so the marks below count from
    // this call: nothing is shown at 0.46 s, and the glow is there by 0.58 s.
    fx->PlayDropFx(0.5f);
    struct Mark {
        float at;
        bool glow, start, base, object;
    };
    // Each wait resumes on the first frame past it, so a mark lags by at most one frame per wait.
    const Mark marks[] = {{0.46f, false, false, false, false}, {0.58f, true, false, false, false},
                          {0.68f, true, true, false, false},   {0.9f, true, true, true, false},
                          {1.76f, true, true, true, false},    {1.9f, true, true, true, true}};
    float now = 0;
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.at);
        // The time runs on from mark to mark and is not reset: the first mark takes about 23
        // steps, the second only about six more.
        while (now < m.at) {
            Step(1, kDt);
            now += kDt;
        }
        EXPECT_EQ(fx->ground_Glow_Group->activeSelf(), m.glow);
        EXPECT_EQ(fx->lootStartFX->activeSelf(), m.start);
        EXPECT_EQ(fx->lootBaseFX->activeSelf(), m.base);
        EXPECT_EQ(fx->lootObjectFX->activeSelf(), m.object);
    }
    EXPECT_TRUE(fx->IsPlaying());
    // The start effect is switched off by hand as a marker. With no delay, a restarted drop would
    // show it again within 0.2 s, so its absence after 0.4 s proves that the second call did
    // nothing.
    fx->lootStartFX->SetActive(false);
    fx->PlayDropFx(0.0f);  // ignored while showing
    Step(20, kDt);
    EXPECT_FALSE(fx->lootStartFX->activeSelf());

    fx->StopFx();
    Step(1, kDt);
    EXPECT_TRUE(fx->lootEndFX->activeSelf());
    EXPECT_FALSE(fx->ground_Glow_Group->activeSelf());
    // With the step before, about 26 steps or 0.52 s have passed. A fade from 2 to 0 in one second
    // gives 2 - 2 * 0.52 = 0.96 there, inside the tolerance around 1.
    Step(25, kDt);
    EXPECT_NEAR(fx->loot_Light->intensity, 1.0f, 0.1f) << "half way through the 1 s fade from 2 to 0";
    Step(30, kDt);
    EXPECT_NEAR(fx->loot_Light->intensity, 0.0f, 1e-4);
    // The steps since the end began add up to 1 + 25 + 30 + 80 = 136, or 2.72 s, which is past the
    // 2.5 s after which the end effect is hidden.
    Step(80, kDt);
    EXPECT_FALSE(fx->lootEndFX->activeSelf()) << "2.5 s after the end began";
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_GT(sound->PoolSize(collect), collects) << "the drop's sounds";
    EXPECT_GT(sound->PoolSize(levelUp), levelUps);

    // A second end fades the light again from 2.
    fx->StopFx();
    Step(2, kDt);
    EXPECT_GT(fx->loot_Light->intensity, 1.8f);
}

TEST_F(GamblePresentationTest, TheFlipTakesASecondAndShowsTheFrontAtNinetyDegrees) {
    engine::GameObject* card = engine::GameObject::Create("card").get();
    engine::GameObject* back = engine::GameObject::Create("back").get();
    engine::GameObject* front = engine::GameObject::Create("front").get();
    engine::GameObject* name = engine::GameObject::Create("name").get();
    back->transform().SetParent(&card->transform());
    front->transform().SetParent(&card->transform());
    name->transform().SetParent(&card->transform());
    // The card stays inactive while its parts are attached. The flip component then becomes active
    // with its fields set and the audio source already beside it, where it can pick it up.
    card->SetActive(false);
    auto* sound = card->AddComponent<engine::audio::AudioSource>();
    sound->clip = std::make_shared<engine::audio::AudioClip>();
    // The clip needs a length for the source to count as playing. One second easily covers the few
    // frames between the end of the slide-in and the check for the sound.
    sound->clip->length = 1.0f;
    VxFlipCard* flip = card->AddComponent<VxFlipCard>();
    flip->m_back = back;
    flip->m_front = front;
    flip->m_labName = name->AddComponent<engine::ui::Label>();
    card->SetActive(true);
    EXPECT_EQ(flip->m_cardSound.get(), sound) << "the card's own sound, taken at creation";
    name->SetActive(false);
    EXPECT_GE(flip->m_appearDelay, 0.0f);
    EXPECT_LE(flip->m_appearDelay, 1.0f);
    int completed = 0;
    flip->SetCompleteCallback([&completed] { ++completed; });
    // The x and z angles are kept; y turns to 90 and back to 0.
    card->transform().SetLocalEulerAngles(engine::Vector3(10, 30, 0));
    flip->Frip();
    EXPECT_TRUE(back->activeSelf());
    Step(20, kDt);  // 0.4 s: the first half turn
    EXPECT_FALSE(front->activeSelf());
    EXPECT_GT(card->transform().localEulerAngles().y, 60.0f);
    Step(6, kDt);  // past 0.5 s: the front at 90 degrees
    EXPECT_TRUE(front->activeSelf());
    EXPECT_FALSE(back->activeSelf());
    EXPECT_FALSE(flip->IsFlip);
    Step(20, kDt);
    EXPECT_EQ(completed, 0) << "0.92 s";
    EXPECT_FALSE(name->activeSelf()) << "the name waits for the end";
    Step(6, kDt);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(flip->IsFlip);
    EXPECT_TRUE(name->activeSelf());
    EXPECT_NEAR(card->transform().localEulerAngles().y, 0.0f, 1e-3);
    EXPECT_NEAR(card->transform().localEulerAngles().x, 10.0f, 1e-3);
    EXPECT_NEAR(card->transform().localEulerAngles().z, 0.0f, 1e-3);

    // The slide-in: 2000 units below its place, then 0.3 s of scaled time into it after its delay,
    // and the card's sound at the end. At time scale 0 it does not move.
    flip->m_appearDelay = 0.0f;
    // From a place at y = 100, the slide-in starts at 100 - 2000 = -1900, which is the height
    // expected while time stands still.
    card->transform().SetLocalPosition(engine::Vector3(0, 100, 0));
    engine::Time::SetTimeScale(0.0f);
    Step(1, kDt);
    flip->Appear();
    // The first flip had left this flag true, so Appear has to clear it for the card to count as
    // face down again.
    EXPECT_FALSE(flip->IsFlip);
    Step(20, kDt);
    EXPECT_NEAR(card->transform().localPosition().y, -1900.0f, 1e-3);
    EXPECT_FALSE(sound->isPlaying());
    engine::Time::SetTimeScale(1.0f);
    Step(2, kDt);
    EXPECT_LT(card->transform().localPosition().y, 0.0f);
    EXPECT_FALSE(sound->isPlaying());
    // Together with the two steps before, this makes 0.36 s of running time, past the 0.3 s slide,
    // so the card is in place and its sound has started.
    Step(16, kDt);
    EXPECT_NEAR(card->transform().localPosition().y, 100.0f, 1e-3);
    EXPECT_TRUE(sound->isPlaying());

    // At time scale 0 the flip holds too; without a callback it ends quietly.
    flip->SetCompleteCallback(nullptr);
    engine::Time::SetTimeScale(0.0f);
    Step(1, kDt);  // a frame of 0 s first: a routine's first step reads the frame time there is
    flip->Frip();
    Step(20, kDt);
    EXPECT_NEAR(card->transform().localEulerAngles().y, 0.0f, 1e-3);
    // The first flip had hidden the back. Frip shows it again at once, even while the turn itself
    // is held by the time scale.
    EXPECT_TRUE(back->activeSelf());
    engine::Time::SetTimeScale(1.0f);
    Step(60, kDt);
    EXPECT_TRUE(flip->IsFlip);
    EXPECT_EQ(completed, 1);
}

TEST_F(GamblePresentationTest, ModelViewsAreCreatedOncePerKindWithTheirTextureSizes) {
    VxRttViewSystem* views = VxRttViewSystem::Instance();
    ASSERT_NE(views, nullptr);
    views->Init();
    ASSERT_NE(views->ViewCamera(), nullptr);
    ASSERT_NE(views->Background(), nullptr);
    EXPECT_FALSE(views->ViewCamera()->gameObject().activeSelf());
    EXPECT_EQ(views->ViewCamera()->cullingMask, engine::LayerMask::GetMask({"RTT", "RTT_MODEL"}));
    int made = 0;
    // The links are shared by the whole program. This replacement counts mannequins in a local
    // variable of the test, so it must not outlive the test; the last line puts the default links
    // back.
    VxRttViewSystem::Links().createMannequin = [&made](const VxCharacterInfo&) -> engine::GameObject* {
        ++made;
        return engine::GameObject::Create("mannequin").get();
    };
    VxCharacterInfo character;
    views->CreateAvatar(character);
    views->CreateAvatar(character);
    views->CreateCharacterInfo(character);
    views->CreateEquipmentArmor(character);
    // The avatar asked for twice counts once, and the character and armour views add one each: 1 +
    // 1 + 1 = 3.
    EXPECT_EQ(made, 3) << "one mannequin per kind";
    VxItemData* sword = AddItemRow(*dm, 2001, "view sword");
    sword->ModelName = "katana";
    views->CreateEquipmentWeapon(*sword);
    VxRttView* weaponView = views->GetRttView(VxRttViewKind::EQUIPMENT_WEAPON);
    views->CreateEquipmentWeapon(*sword);
    EXPECT_EQ(views->GetRttView(VxRttViewKind::EQUIPMENT_WEAPON), weaponView) << "the same view";
    struct Case {
        VxRttViewKind kind;
        int width, height;
    };
    const Case cases[] = {{VxRttViewKind::CAHRACTER, 350, 450},
                          {VxRttViewKind::EQUIPMENT_ARMOR, 687, 510},
                          {VxRttViewKind::EQUIPMENT_WEAPON, 512, 512},
                          {VxRttViewKind::AVATAR, 2048, 1024}};
    for (const Case& c : cases) {
        VxRttView* view = views->GetRttView(c.kind);
        ASSERT_NE(view, nullptr) << ToString(c.kind);
        ASSERT_NE(view->RTT(), nullptr);
        EXPECT_EQ(view->RTT()->width, c.width) << ToString(c.kind);
        EXPECT_EQ(view->RTT()->height, c.height) << ToString(c.kind);
        EXPECT_EQ(view->RTT()->depth(), 16);
    }
    auto* item = dynamic_cast<VxRttViewItem*>(weaponView);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->ItemAvatar(), nullptr);
    EXPECT_EQ(item->ItemAvatar()->transform().childCount(), 1u) << "the second weapon replaced the first";

    views->SetActiveRttViwe(true);
    // Choosing a kind shows its view, hides the others checked here and points the one shared
    // camera at that view's texture.
    views->SetRttType(VxRttViewKind::AVATAR);
    EXPECT_TRUE(views->GetRttView(VxRttViewKind::AVATAR)->gameObject().activeSelf());
    EXPECT_FALSE(views->GetRttView(VxRttViewKind::CAHRACTER)->gameObject().activeSelf());
    EXPECT_EQ(views->ViewCamera()->targetTexture, views->GetRttView(VxRttViewKind::AVATAR)->RTT());
    views->Clear();
    EXPECT_EQ(views->GetRttView(VxRttViewKind::AVATAR), nullptr);
    VxRttViewSystem::Links() = {};
}

TEST_F(GamblePresentationTest, TheImageCaptureRecordsItsCopyEffectAndBlurPassesAndReusesItsTexture) {
    engine::GameObject* obj = engine::GameObject::Create("capture").get();
    obj->AddComponent<engine::ui::Texture>();
    VxUiFxCaptureImage* capture = obj->AddComponent<VxUiFxCaptureImage>();
    capture->m_fxMaterial = std::make_shared<engine::Material>();
    capture->m_applyAtOnce = false;  // keep the recorded commands to read them
    capture->Capture();
    ASSERT_NE(capture->SharedBuffer(), nullptr);
    // The recorded commands are read as text, in order. The screen must be copied before the
    // effect reads the copy, and the temporary texture is released last, so the checked positions
    // 1, 3, 5 and 8 also fix that order.
    const std::vector<std::string> plain = capture->SharedBuffer()->Describe();
    ASSERT_EQ(plain.size(), 9u);
    EXPECT_NE(plain[1].find("blit CurrentActive #_ScreenCopyTexture"), std::string::npos) << plain[1];
    EXPECT_NE(plain[3].find("_UseBlur"), std::string::npos) << plain[3];
    EXPECT_NE(plain[5].find("#_ScreenCopyTexture #_CaptureEffect1"), std::string::npos) << plain[5];
    EXPECT_NE(plain[8].find("release"), std::string::npos) << plain[8];
    const auto texture = capture->CaptureTexture();
    ASSERT_NE(texture, nullptr);

    // The first recording is emptied so that the next count covers the blurred capture alone.
    capture->SharedBuffer()->Clear();
    capture->m_enableBlur = true;
    capture->Capture();
    const std::vector<std::string> blurred = capture->SharedBuffer()->Describe();
    // Blur adds two commands for the second effect and four for each round of two passes. With
    // five rounds that is 9 + 2 + 4 * 5 = 31 commands.
    EXPECT_EQ(blurred.size(), plain.size() + 2 + 4 * VxUiFxCapture::BLUR_ITERATIONS)
        << "effect 2 and five two-pass rounds";
    EXPECT_EQ(capture->CaptureTexture(), texture) << "the second capture reuses the texture";

    capture->m_applyAtOnce = true;
    capture->Capture();
    EXPECT_EQ(capture->SharedBuffer()->commandCount(), 0) << "run at once and cleared";

    // The dissolve transitions show the capture through the dissolve material.
    auto* widget = obj->GetComponent<engine::ui::Texture>();
    ASSERT_NE(widget, nullptr);
    capture->m_dissolveMatrial = std::make_shared<engine::Material>();
    capture->StartRoutine(capture->CoDissolveOut());
    // The cutoff reaches 1.1 after about 0.55 s. At 0.4 s it is still below, and ten more steps
    // bring it to 0.6 s, where it must stand at exactly 1.1 without running over.
    Step(20, kDt);
    ASSERT_EQ(widget->material, capture->m_dissolveMatrial);
    EXPECT_EQ(widget->material->GetTexture("_MainTex"), capture->CaptureTexture());
    EXPECT_LT(widget->material->GetFloat("_DissolveCutoff"), 1.1f);
    Step(10, kDt);
    EXPECT_FLOAT_EQ(widget->material->GetFloat("_DissolveCutoff"), 1.1f) << "about 0.55 s";
    capture->StartRoutine(capture->CoDissolveIn());
    Step(20, kDt);
    EXPECT_GT(widget->material->GetFloat("_DissolveCutoff"), 0.0f);
    Step(10, kDt);
    EXPECT_FLOAT_EQ(widget->material->GetFloat("_DissolveCutoff"), 0.0f) << "0.5 s";
    capture->Release();
    EXPECT_EQ(capture->SharedBuffer(), nullptr);
    EXPECT_EQ(capture->CaptureTexture(), nullptr);
}

TEST_F(GamblePresentationTest, TheStarClusterEndsTierOneInGoldAndTierTwoInWhiteAtBrightnessOne) {
    engine::GameObject* obj = engine::GameObject::Create("stars").get();
    auto* renderer = obj->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterials = {std::make_shared<engine::Material>()};
    auto* stars = obj->AddComponent<VxStarClusterController>();
    stars->m_renderer = renderer;
    Step(1, kDt);
    // Both helpers read the renderer's material anew on each call, so they return what is shown at
    // that moment and not a copy from the start of the test.
    auto tint = [renderer] { return renderer->materials().front()->GetColor(VxStarClusterController::TINT); };
    auto multiplier = [renderer] {
        return renderer->materials().front()->GetFloat(VxStarClusterController::MULTIPLIER);
    };
    EXPECT_NEAR(tint().g, 1.0f, 1e-4) << "green at start";
    stars->SetSummonTier(1);
    Step(110, kDt);  // 2.2 s: the first pulse rises
    EXPECT_GT(multiplier(), 1.5f);
    Step(300, kDt);
    EXPECT_NEAR(tint().r, 1.0f, 1e-4);
    EXPECT_NEAR(tint().g, 207.0f / 255.0f, 1e-4) << "gold";
    EXPECT_NEAR(multiplier(), 1.0f, 1e-4);
    stars->SetSummonTier(2);
    Step(60, kDt);
    // Tier 0 is given in the middle of tier 2's animation. It must freeze the brightness where it
    // stands, not reset it, and a later call with tier 2 must still run to its end.
    stars->SetSummonTier(0);  // stops where it is
    const float held = multiplier();
    Step(20, kDt);
    EXPECT_FLOAT_EQ(multiplier(), held);
    stars->SetSummonTier(2);
    Step(260, kDt);
    EXPECT_NEAR(tint().b, 1.0f, 1e-4) << "white";
    EXPECT_NEAR(tint().g, 1.0f, 1e-4);
    EXPECT_NEAR(multiplier(), 1.0f, 1e-4);

    // A colour change during a fade starts from the tint shown at that moment.
    stars->ChangeColor(1);
    // White and gold differ clearly in blue, so blue shows how far the fade has come. The bounds
    // make sure that it is caught on the way; at either end the next check would prove nothing.
    Step(4, kDt);
    const float midBlue = tint().b;
    ASSERT_GT(midBlue, 0.2f);
    ASSERT_LT(midBlue, 0.8f) << "half way from white to gold";
    stars->ChangeColor(0);
    Step(1, kDt);
    EXPECT_NEAR(tint().b, midBlue, 0.15f) << "not restarted from gold";
    // White and gold both have full red, so red below 1 can only come from the move towards green,
    // whose red is 0.
    EXPECT_LT(tint().r, 1.0f) << "heading for green";
    Step(20, kDt);
    EXPECT_NEAR(tint().r, 0.0f, 1e-4);
    EXPECT_NEAR(tint().b, 134.0f / 255.0f, 1e-4);
}

TEST_F(GamblePresentationTest, TheDissolveFadesOutToExactlyOnePointOneAndInToExactlyZero) {
    engine::GameObject* obj = engine::GameObject::Create("dissolve").get();
    auto* widget = obj->AddComponent<engine::ui::Texture>();
    auto* dissolve = obj->AddComponent<VxUiFxCaptureDissolve>();
    dissolve->m_fxMaterial = std::make_shared<engine::Material>();
    dissolve->Capture();
    // The test never adds this component: Capture has to attach it and tie it to the GUI camera.
    const auto* stretch = obj->GetComponent<engine::ui::Stretch>();
    ASSERT_NE(stretch, nullptr) << "the capture is stretched over the screen";
    EXPECT_EQ(stretch->style, engine::ui::StretchStyle::Both);
    EXPECT_TRUE(stretch->enabled());
    ASSERT_NE(gui->GuiCamera(), nullptr);
    EXPECT_EQ(stretch->uiCamera.get(), gui->GuiCamera()) << "over the GUI camera's view";
    Step(1, kDt);  // applied at the end of the frame
    ASSERT_EQ(widget->material, dissolve->m_fxMaterial);
    EXPECT_EQ(dissolve->SharedBuffer()->executionCount(), 1);
    EXPECT_EQ(dissolve->SharedBuffer()->commandCount(), 0);
    dissolve->StartRoutine(dissolve->CoFadeOut());
    Step(5, kDt);
    EXPECT_LT(widget->material->GetFloat("_DissolveCutoff"), 1.1f);
    Step(5, kDt);
    EXPECT_FLOAT_EQ(widget->material->GetFloat("_DissolveCutoff"), 1.1f) << "about 0.14 s";
    dissolve->InitDissolve();
    Step(1, kDt);
    EXPECT_FLOAT_EQ(widget->material->GetFloat("_DissolveCutoff"), 0.0f) << "shown again at the frame's end";
    EXPECT_FALSE(widget->material->IsKeywordEnabled("_DISSOLVE_ON"));
    dissolve->StartRoutine(dissolve->CoFadeIn());
    // No frame has passed since the routine was started, so its opening part must run inside
    // StartRoutine. InitDissolve had just switched the keyword off, and without it the cutoff
    // would have no visible effect.
    EXPECT_TRUE(widget->material->IsKeywordEnabled("_DISSOLVE_ON")) << "the fade in dissolves";
    Step(30, kDt);
    EXPECT_GT(widget->material->GetFloat("_DissolveCutoff"), 0.0f);
    Step(25, kDt);
    EXPECT_FLOAT_EQ(widget->material->GetFloat("_DissolveCutoff"), 0.0f) << "about 1 s";
    dissolve->SetEnabled(false);
    EXPECT_EQ(widget->material, dissolve->m_fxMaterial) << "not captured on enable: disabling leaves it";
    // The component is enabled again before the flag is set, so this enabling makes no capture.
    // The next disabling then tests the flag's effect on its own.
    dissolve->SetEnabled(true);
    dissolve->m_captureOnEnable = true;
    dissolve->SetEnabled(false);
    EXPECT_EQ(widget->material, nullptr) << "captured on enable: disabling takes the material off";
    EXPECT_EQ(dissolve->SharedBuffer()->commandCount(), 0);
    dissolve->Release();
    EXPECT_EQ(widget->material, nullptr);
    EXPECT_EQ(dissolve->CaptureTexture(), nullptr);
}

}  // namespace
}  // namespace vx_test
