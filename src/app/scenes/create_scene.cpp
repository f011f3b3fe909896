/*
 * Runs the creation scene from map load to teardown as chained routines, each helper ending on a
 * frame wait so that its work settles before the next step. Entry empties the resource cache,
 * loads the map, opens the window and then builds the preview through SetCurrentCharacter, which
 * later calls reuse to show another hunter. The stand and the model are the shared state: without
 * the stand nothing is shown, and the model is built on first use. Exit covers the screen, closes
 * the window and drops both, so the next entry starts afresh.
 */
#include "app/scenes/create_scene.h"

#include <memory>

#include "actors/actor_manager.h"
#include "app/scenes/scene_loading.h"
#include "core/base/app_links.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/item_tables.h"
#include "engine/layers.h"
#include "engine/resources.h"
#include "modes/environment_manager.h"
#include "presentation/animation_system.h"
#include "presentation/camera_manager.h"
#include "presentation/model.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/windows/create_window.h"
#include "ui/windows/loading_window.h"

engine::Routine VxCreateScene::OnEnter() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateLoadingWindow();
    co_await VxAppLinks::Current().CoScreenDissolveOut();

    if (VxResourceManager* resources = VxResourceManager::Instance()) resources->Clear();
    co_await engine::NextFrame{};

    if (VxEnvironmentManager* environment = VxEnvironmentManager::Instance())
        co_await environment->CoLoadScene(MAP_NAME);
    co_await engine::NextFrame{};
    co_await CoUnloadUnused();
    co_await CoReclaimMemory();

    // The window has to be open before the character is set up: its drag target is handed over
    // only in the call that builds the model, so a window opened later would not receive it.
    co_await CoOpenWindows();
    if (VxCameraManager* cameras = VxCameraManager::Instance()) cameras->SetActiveCamera(false);
    co_await CoSetupCharacter();

    co_await VxCoEndLoading(LOADING_TARGET);
    co_await CoUnloadUnused();
    co_await CoReclaimMemory();

    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->PlayBGM(BGM, 0.0f);
    co_await VxAppLinks::Current().CoScreenDissolveOut();
}

void VxCreateScene::Tick() {
    if (VxActorManager* actors = VxActorManager::Instance()) actors->Tick();
}

engine::Routine VxCreateScene::OnExit() {
    co_await CoCaptureAndSilence(EXIT_FADE);
    co_await CoCloseWindows();
    // With the stand gone, a SetCurrentCharacter call that arrives during the frame wait below
    // returns at once instead of building a new model.
    m_characterPos = nullptr;
    if (VxModel* model = m_model.get()) VxUtil::SafeDestroy(&model->gameObject());
    m_model = nullptr;
    co_await engine::NextFrame{};
}

engine::Routine VxCreateScene::CoOpenWindows() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateCCWindow();
    co_await engine::NextFrame{};
}

engine::Routine VxCreateScene::CoCloseWindows() {
    if (VxGui::Exists()) VxGui::Instance()->RemoveWindow(typeid(VxCreateWindow));
    co_await engine::NextFrame{};
}

engine::Routine VxCreateScene::CoSetupCharacter() {
    m_characterPos = engine::GameObject::Find(CHARACTER_POS);
    SetCurrentCharacter(FIRST_HUNTER);
    co_await engine::NextFrame{};
}

void VxCreateScene::SetCurrentCharacter(std::int32_t hunterId) {
    engine::GameObject* pos = m_characterPos.get();
    if (!pos) return;
    // Built once per entry; later calls keep this model and change only its weapon, layer and
    // animation.
    if (!m_model) {
        VxConfigData* config = VxConfig::CustomData();
        VxResourceManager* resources = VxResourceManager::Instance();
        engine::GameObject* clone =
            config && resources ? resources->GetClone(config->PATH_BASE_MODEL) : nullptr;
        // m_model is still empty here, so a later call tries the clone again.
        if (!clone) return;
        VxUtil::AttachChild(pos, clone);
        m_model = VxUtil::GetOrAddComponent<VxModel>(clone);
        m_model->Init(true);
        if (VxGui::Exists())
            if (VxCreateWindow* window = VxGui::Instance()->CreateWindow()) window->SetDragTarget(clone);
    }
    VxModel* model = m_model.get();
    engine::GameObject& obj = model->gameObject();
    VxDataManager* data = VxDataManager::Instance();
    const VxHunterData* hunter = data ? data->GetHunterData(hunterId) : nullptr;
    // A hunter row can only have come from data, so testing hunter also covers a missing data
    // manager.
    const VxItemData* weapon = hunter ? data->GetItemDataByString(hunter->defaultWeapon) : nullptr;
    if (weapon) {
        model->ChangeWeapon(weapon->Code);
        model->SetVisibleUnequipWeapon(true);
    }
    VxUtil::SetLayer(&obj, engine::LayerMask::NameToLayer(MODEL_LAYER), true);
    VxAnimationSystem* animation = VxUtil::GetOrAddComponent<VxAnimationSystem>(&obj);
    animation->Init();
    // Reached even when no weapon was found, so every call that has a model asks for the ready
    // animation again.
    animation->SetAnimation(READY_ANIMATION, true, 1.0f, READY_FADE, false, 0);
}
