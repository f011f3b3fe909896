/*
 * Swaps map scenes and keeps a camera, two backgrounds and a concept index in step with them.
 * CoLoadScene drives a change: it loads, restarts the scene's camera, drops the old backgrounds
 * and then chooses by scene name what is shown. The concept operations all end in SetConcept,
 * which needs the scroller made by CreateBackground2D, so they take effect only after a hunting
 * map has loaded. The stored scene name and concept index serve to skip repeated work.
 */
#include "modes/environment_manager.h"

#include <cmath>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/monster_tables.h"
#include "engine/layers.h"
#include "engine/log.h"
#include "engine/present/camera.h"
#include "engine/scene.h"
#include "model/character_info.h"
#include "model/my.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_resolution.h"
#include "presentation/scroll_background.h"

bool VxEnvironmentManager::Init() {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("bg root");
    VxUtil::AttachChildKeepScale(&gameObject(), root.get());
    m_bgRoot = root;
    CreateRenderTexture(1024, 512);
    return true;
}

void VxEnvironmentManager::CreateRenderTexture(int width, int height) {
    m_renderTexture =
        std::make_shared<engine::RenderTexture>(width, height, 24, engine::RenderTextureFormat::BGRA32);
}

engine::Routine VxEnvironmentManager::CoLoadScene(std::string sceneName) {
    // A repeated request leaves the camera and backgrounds alone. The name is stored only after
    // the load, so it still names the old scene while waiting.
    if (sceneName == m_sceneName) co_return;
    // The load takes effect at the end of the requesting frame; the frame after it sees the scene.
    const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
    if (load) {
        engine::WaitAsync loaded{load};
        co_await loaded;
    } else {
        co_await engine::NextFrame{};
    }

    engine::Camera* sceneCamera = nullptr;
    if (engine::GameObject* cameraObject = engine::GameObject::Find("scene_camera")) {
        // The object may be destroyed during the one-frame wait, so it is held by a Ref and tested
        // again before it is switched back on.
        engine::Ref<engine::GameObject> keep(cameraObject);
        cameraObject->SetActive(false);
        co_await engine::NextFrame{};
        if (keep) {
            keep->SetActive(true);
            VxUtil::GetOrAddComponent<VxCameraResolution>(keep.get());
            sceneCamera = keep->GetComponent<engine::Camera>();
        }
    }
    // Runs without a scene camera too, passing null, so the former scene's camera is not left in
    // the stack.
    if (VxCameraManager* cameras = VxCameraManager::Instance()) cameras->SetCameraStack(sceneCamera);

    m_sceneName = sceneName;
    VxUtil::SafeDestroy(m_background2D.get());
    VxUtil::SafeDestroy(m_uiBackground.get());
    // Undoes the hiding done by an earlier bridge map.
    if (m_bgRoot) m_bgRoot->SetActive(true);

    VxCameraManager* cameras = VxCameraManager::Instance();
    // The name only has to contain the constant, so a longer scene name built around it takes the
    // same branch.
    if (sceneName.find(HUNTING_MAP) != std::string::npos) {
        CreateBackground2D();
        if (cameras) cameras->SetActiveBgCamera(true);
    } else if (sceneName.find(BRIDGE_MAP) != std::string::npos) {
        // No concept is -1, so the next ChangeMap cannot take its concept for the one already
        // shown.
        m_conceptIndex = -1;
        if (m_bgRoot) m_bgRoot->SetActive(false);
    } else if (cameras) {
        cameras->SetActiveBgCamera(false);
    }
}

void VxEnvironmentManager::CreateBackground2D() {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* bg = resources ? resources->GetResource(BACKGROUND_2D) : nullptr;
    if (!bg) return;
    if (m_bgRoot) bg->transform().SetParent(&m_bgRoot->transform());
    m_background2D = bg;
    m_bgScroller = bg->GetComponentInChildren<VxBgScroller>(true);
    if (m_bgScroller) {
        VxCameraManager* cameras = VxCameraManager::Instance();
        engine::Camera* camera = cameras ? cameras->GCam() : nullptr;
        m_bgScroller->m_target = camera ? &camera->transform() : nullptr;
    }
}

// The old UI background goes even when the new resource is not found. The layer is set after
// attaching so that the new child receives it along with the rest of the root.
void VxEnvironmentManager::ChangeUIBackground(std::string_view name) {
    VxUtil::SafeDestroy(m_uiBackground.get());
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* bg =
        resources ? resources->GetResource(VxStringFormat::Format("map/{0}", name)) : nullptr;
    m_uiBackground = bg;
    if (bg) VxUtil::AttachChild(m_bgRoot.get(), bg);
    VxUtil::SetLayer(m_bgRoot.get(), engine::LayerMask::NameToLayer("UIBg"), true);
    if (VxCameraManager* cameras = VxCameraManager::Instance()) cameras->SetActiveBgCamera(true);
}

void VxEnvironmentManager::SetBackgroundTarget(engine::GameObject* target) {
    // Lasts as long as the current scroller: the next CreateBackground2D targets the game camera
    // again.
    if (m_bgScroller) m_bgScroller->m_target = target ? &target->transform() : nullptr;
}

VxBgScroller* VxEnvironmentManager::BgScroller() const {
    return m_bgScroller.get();
}

// Rounding up puts stages 1 to 20 in concept 1 and 21 to 40 in concept 2. Stage 240 gives q = 12
// and remainder 0, which has to wrap to 12, and stage 241 gives 13 and starts again at 1.
int VxEnvironmentManager::StageConcept(std::uint64_t stage) {
    const double q = std::ceil(static_cast<double>(stage) / 20.0);
    // q is at most 2^64 / 20; its remainder by 12 fits an int.
    return VxUtil::WrapIndex(static_cast<int>(std::fmod(q, 12.0)), 12);
}

// The results share the stage range: FIRE's 3 is also the concept of stages 41 to 60, so ChangeMap
// to one of those after a fire run has nothing to change.
int VxEnvironmentManager::ElementConcept(VxElementType element) {
    switch (element) {
        case VxElementType::FIRE:
            return 3;
        case VxElementType::WATER:
            return 11;
        case VxElementType::THUNDER:
            return 2;
        case VxElementType::HOLY:
            return 5;
        case VxElementType::DARK:
            return 4;
        default:
            return 1;
    }
}

void VxEnvironmentManager::ChangeMap(std::uint64_t stage) {
    const int conceptIndex = StageConcept(stage);
    if (conceptIndex != m_conceptIndex) SetConcept(conceptIndex);
}

void VxEnvironmentManager::ChangeWorldBossMap() {
    const VxCharacterInfo* character = VxMy::Instance() ? VxMy::Instance()->CharacterInfo() : nullptr;
    const VxDataManager* data = VxDataManager::IfExists();
    // The conditional yields a temporary; binding it to a const reference keeps it alive to the
    // end of the function.
    const auto& season = character ? character->m_dungeonInfo.m_worldBossSeason : nullptr;
    const VxDungeonWorldBossData* boss =
        season && data ? data->GetDungeonWorldBossData(static_cast<int>(season->m_seasonValue1)) : nullptr;
    // A non-null boss implies non-null data, so data needs no second test here.
    const VxMonsterData* monster = boss ? data->GetMonsterDataByName(boss->textA) : nullptr;
    if (!monster) engine::Log::Error("VxEnvironmentManager: no world boss monster row for the season");
    SetConcept(ElementConcept(monster ? monster->element : VxElementType::PHYSICAL));
}

void VxEnvironmentManager::SetConcept(int conceptIndex) {
    if (!m_bgScroller) {
        engine::Log::Warning("VxEnvironmentManager: no 2D background for map conceptIndex " +
                             std::to_string(conceptIndex));
        // The index is not stored, so a later ChangeMap to this concept tries again.
        return;
    }
    m_bgScroller->SetConceptIndex(conceptIndex);
    m_conceptIndex = conceptIndex;
}

void VxEnvironmentManager::SetVisibleMapType(bool isBoss) {
    engine::GameObject* objects = engine::GameObject::Find("SCENE_OBJECTS");
    if (!objects) return;
    VxUtil::SetActive(VxUtil::FindChild(objects, "STAGE_MAP", true), !isBoss);
    VxUtil::SetActive(VxUtil::FindChild(objects, "BOSS_MAP", true), isBoss);
}

void VxEnvironmentManager::Clear() {
    engine::SceneManager::LoadScene(EMPTY_MAP);
    // With the name forgotten, CoLoadScene loads even the map that was last shown. The backgrounds
    // stay until that load replaces them.
    m_sceneName.clear();
}
