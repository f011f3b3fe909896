// Every model, effect, aim line and sound the actor manager and the units name loads from the real content/ folder, holding the
// children the code looks up.
#include <gtest/gtest.h>

#include "../app/core/app_fixture.h"
#include "actors/actor_manager.h"
#include "actors/item_actor.h"
#include "actors/unit_actor.h"
#include "app/core/resource_manager.h"
#include "app/util/string_format.h"
#include "app/util/util.h"
#include "combat/buff_states.h"
#include "engine/present/animator.h"
#include "engine/present/renderer.h"
#include "presentation/model.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

class ActorContentTest : public vxtest::AppFixture {
protected:
    ActorContentTest() { resourceRoot = vxtest::BuiltContent(); }
};

TEST_F(ActorContentTest, EveryNamedModelAndSoundLoads) {
    VxResourceManager* resources = VxResourceManager::Instance();
    for (const char* path : VxActorManager::MODELS) {
        SCOPED_TRACE(path);
        EXPECT_NE(resources->GetClone(path), nullptr);
    }
    engine::GameObject* holder = resources->GetClone(VxActorManager::DROP_HOLDER);
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(VxUtil::FindChild(holder, "REPLACEME", true), nullptr);
    engine::GameObject* orb = resources->GetClone(VxActorManager::EXP_ORB);
    ASSERT_NE(orb, nullptr);
    EXPECT_NE(VxUtil::FindChild(orb, "root", true), nullptr);
    std::vector<const char*> effects(VxUnitActor::EFFECTS.begin(), VxUnitActor::EFFECTS.end());
    effects.insert(effects.end(), VxUnitActor::CC_EFFECTS.begin(), VxUnitActor::CC_EFFECTS.end());
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        EXPECT_NE(resources->GetClone(VxStringFormat::Format(VxVisualFxManager::VFX_FORMAT, name)), nullptr);
    }
    for (const char* path : VxUnitActor::AIM_LINES) {
        SCOPED_TRACE(path);
        engine::GameObject* line = resources->GetClone(path);
        ASSERT_NE(line, nullptr);
        EXPECT_NE(line->GetComponentInChildren<engine::LineRenderer>(true), nullptr);
    }
    // The body a TURNS state puts on: animated by state name, with a skinned mesh to burn from.
    engine::GameObject* turned =
        resources->GetClone(VxStringFormat::Format(VxUnitActor::TURNS_MODEL_FORMAT, VxTurnsState::MODEL));
    ASSERT_NE(turned, nullptr);
    EXPECT_NE(turned->GetComponentInChildren<engine::Animator>(true), nullptr);
    EXPECT_NE(turned->GetComponentInChildren<engine::SkinnedMeshRenderer>(true), nullptr);
    EXPECT_EQ(turned->GetComponentInChildren<VxModel>(true), nullptr) << "the unit keeps its own model";
    std::vector<const char*> sounds(VxActorManager::SOUNDS.begin(), VxActorManager::SOUNDS.end());
    sounds.insert(sounds.end(), VxUnitActor::SOUNDS.begin(), VxUnitActor::SOUNDS.end());
    sounds.insert(sounds.end(), VxUnitActor::CC_SOUNDS.begin(), VxUnitActor::CC_SOUNDS.end());
    for (const char* name : sounds) {
        SCOPED_TRACE(name);
        auto clip = VxSoundManager::Instance()->GetResource(VxStringFormat::Format(VxSoundManager::FX_FORMAT, name));
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length, 0.0f);
    }
}

TEST_F(ActorContentTest, DroppedItemsAndOrbsLiveInTheirListsUntilTheirTimeOrTheClear) {
    VxActorManager* manager = VxActorManager::Instance();
    ASSERT_TRUE(manager->Init());
    VxItemActor* item = manager->CreateItem(41, 0, engine::Vector3{1, 0, 2});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform().position(), (engine::Vector3{1, 0, 2}));
    ASSERT_NE(item->m_modelRoot.get(), nullptr);
    EXPECT_EQ(item->m_modelRoot->transform().childCount(), 1u);  // the chest hangs there
    EXPECT_EQ(item->m_nextState, VxItemActorState::DROP);
    VxExpActor* orb = manager->CreateExp(7, engine::Vector3{});
    ASSERT_NE(orb, nullptr);
    EXPECT_NE(orb->m_modelRoot.get(), nullptr);
    EXPECT_EQ(orb->m_nextState, VxExpActorState::STAY);
    manager->PickupExp(8, 0);  // no such orb
    manager->PickupItem(41, 0.5f);
    manager->PickupAllExp();
    EXPECT_EQ(orb->m_nextState, VxExpActorState::PICKUP);
    Step(8, 0.1f);
    EXPECT_EQ(item->m_nextState, VxItemActorState::PICKUP);
    EXPECT_EQ(manager->ItemCount(), 1);
    manager->SetAllItemActorLifeTime(0.1f);  // the first life time given stays
    Step(14, 0.1f);  // past the 2 s
    EXPECT_EQ(manager->ItemCount(), 0);
    EXPECT_EQ(manager->ExpCount(), 1);
    manager->Clear(false);
    EXPECT_EQ(manager->ExpCount(), 0);
}

}  // namespace
