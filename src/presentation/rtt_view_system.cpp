#include "presentation/rtt_view_system.h"

#include <string>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/tables/item_tables.h"
#include "engine/layers.h"
#include "engine/present/camera.h"
#include "engine/present/texture.h"
#include "engine/transform.h"
#include "engine/ui/tween.h"

namespace {

int Layer(std::string_view name) {
    return engine::LayerMask::NameToLayer(name);
}

void DestroyObject(engine::Ref<engine::GameObject>& obj) {
    VxUtil::SafeDestroy(obj);
    obj = nullptr;
}

}  // namespace

void VxRttView::CreateRtt(int width, int height) {
    m_renderTexture =
        std::make_shared<engine::RenderTexture>(width, height, 16, engine::RenderTextureFormat::ARGB32);
}

void VxRttViewCharacter::Clear() {
    DestroyObject(m_mannequin);
    VxRttView::Clear();
}

void VxRttViewCharacter::CreateMannequin(const VxCharacterInfo& character) {
    const VxRttViewLinks& links = VxRttViewSystem::Links();
    engine::GameObject* model = links.createMannequin ? links.createMannequin(character) : nullptr;
    if (!model) return;
    model->SetName(std::string(VxRttViewSystem::MODEL_NAME));
    model->transform().SetRotation(engine::Quaternion::Euler(engine::Vector3(0, 180, 0)));
    VxUtil::SetLayer(model, Layer(VxRttViewSystem::MODEL_LAYER), true);
    model->transform().SetParent(&transform(), true);
    m_mannequin = model;
}

void VxRttViewCharacter::UpdateCostume() {
    const VxRttViewLinks& links = VxRttViewSystem::Links();
    if (engine::GameObject* model = m_mannequin.get(); model && links.updateCostume)
        links.updateCostume(*model);
}

void VxRttViewItem::Clear() {
    DestroyObject(m_itemAvatar);
    VxRttView::Clear();
}

void VxRttViewItem::CreateItemAvatar(const VxItemData& item) {
    if (!m_itemAvatar) {
        engine::Ref<engine::GameObject> root =
            engine::GameObject::Create(std::string(VxRttViewSystem::MODEL_NAME));
        auto* spin = root->AddComponent<engine::ui::TweenRotation>();
        spin->from = engine::Vector3(0, 360, 0);
        spin->to = engine::Vector3(0, 0, 0);
        spin->duration = SPIN_SECONDS;
        spin->style = engine::ui::TweenStyle::Loop;
        VxUtil::AttachChild(&gameObject(), root.get());
        m_itemAvatar = root;
    }
    VxUtil::DestroyChildren(m_itemAvatar.get());
    // The left-hand model, else the right-hand one.
    const std::string& name = !item.ModelName.empty() ? item.ModelName : item.SubModelName;
    VxResourceManager* resources = VxResourceManager::Instance();
    if (engine::GameObject* model =
            resources ? resources->GetClone(VxStringFormat::Format(WEAPON_TEMPLATE, name)) : nullptr) {
        VxUtil::AttachChild(m_itemAvatar.get(), model);
        model->transform().SetRotation(engine::Quaternion::Euler(engine::Vector3(-90, 0, 0)));
    }
    VxUtil::SetLayer(m_itemAvatar.get(), Layer(VxRttViewSystem::MODEL_LAYER), true);
}

void VxRttViewSystem::Init() {
    CreateCamera();
    CreateBG();
}

void VxRttViewSystem::CreateCamera() {
    if (m_camera) return;
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* obj = resources ? resources->GetClone(CAMERA_TEMPLATE) : nullptr;
    if (!obj) return;
    obj->SetName("rtt_view_camera");
    obj->transform().SetPositionAndRotation(engine::Vector3(CAMERA_X, CAMERA_Y, CAMERA_Z),
                                            engine::Quaternion::identity);
    engine::Camera* camera = obj->GetComponent<engine::Camera>();
    if (!camera) camera = obj->AddComponent<engine::Camera>();
    camera->cullingMask = engine::LayerMask::GetMask({RTT_LAYER, MODEL_LAYER});
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0, 0, 0, 1);
    camera->orthographic = true;
    camera->orthographicSize = 1.5f;
    camera->targetTexture = nullptr;
    obj->transform().SetParent(&transform(), true);
    camera->SetEnabled(false);
    obj->SetActive(false);
    m_camera = camera;
}

void VxRttViewSystem::CreateBG() {
    if (m_background) return;
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* scene = resources ? resources->GetClone(SCENE_TEMPLATE) : nullptr;
    if (!scene) return;
    scene->SetName("rtt_view_scene");
    VxUtil::SetLayer(scene, Layer(RTT_LAYER), true);
    VxUtil::AttachChild(&gameObject(), scene);
    scene->SetActive(false);
    m_background = scene;
}

void VxRttViewSystem::SetActiveRttViwe(bool on) {
    VxUtil::SetActive(m_background.get(), on);
    if (engine::Camera* camera = m_camera.get()) camera->gameObject().SetActive(on);
}

void VxRttViewSystem::SetRttType(VxRttViewKind kind) {
    for (auto& [k, view] : m_views)
        if (VxRttView* v = view.get()) v->gameObject().SetActive(k == kind);
    engine::Camera* camera = m_camera.get();
    if (!camera) return;
    if (VxRttView* view = GetRttView(kind)) camera->targetTexture = view->RTT();
    camera->SetEnabled(true);
    camera->Render();
}

void VxRttViewSystem::SetCameraY(float y, float size) {
    engine::Camera* camera = m_camera.get();
    if (!camera) return;
    camera->transform().SetPosition(engine::Vector3(CAMERA_X, y, CAMERA_Z));
    camera->orthographicSize = size;
}

VxRttView* VxRttViewSystem::GetRttView(VxRttViewKind kind) const {
    auto it = m_views.find(kind);
    return it == m_views.end() ? nullptr : it->second.get();
}

template <class View>
View* VxRttViewSystem::NewView(VxRttViewKind kind) {
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create(ToString(kind));
    VxUtil::AttachChild(&gameObject(), obj.get());
    View* view = obj->AddComponent<View>();
    const auto& size = TEXTURE_SIZES[static_cast<std::size_t>(kind)];
    view->CreateRtt(size[0], size[1]);
    m_views[kind] = view;
    return view;
}

void VxRttViewSystem::CreateCharacterView(VxRttViewKind kind, const VxCharacterInfo& character) {
    if (GetRttView(kind)) return;
    NewView<VxRttViewCharacter>(kind)->CreateMannequin(character);
}

void VxRttViewSystem::CreateEquipmentWeapon(const VxItemData& item) {
    auto* view = dynamic_cast<VxRttViewItem*>(GetRttView(VxRttViewKind::EQUIPMENT_WEAPON));
    if (!view) view = NewView<VxRttViewItem>(VxRttViewKind::EQUIPMENT_WEAPON);
    view->CreateItemAvatar(item);
}

void VxRttViewSystem::UpdateParts() {
    for (VxRttViewKind kind : {VxRttViewKind::CAHRACTER, VxRttViewKind::AVATAR})
        if (auto* view = dynamic_cast<VxRttViewCharacter*>(GetRttView(kind))) {
            view->UpdateCostume();
            VxUtil::SetLayer(&view->gameObject(), Layer(MODEL_LAYER), true);
        }
}

void VxRttViewSystem::Clear() {
    for (auto& [kind, view] : m_views)
        if (VxRttView* v = view.get()) {
            v->Clear();
            VxUtil::SafeDestroy(&v->gameObject());
        }
    m_views.clear();
    DestroyObject(m_background);
    if (engine::Camera* camera = m_camera.get()) VxUtil::SafeDestroy(&camera->gameObject());
    m_camera = nullptr;
}
