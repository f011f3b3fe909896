/*
 * Builds a unit's body and weapons from resource clones and then drives them through references
 * looked up in the finished tree. The creators attach a body first; ChangeCostume or Init follows
 * and collects the renderers, dummy points and weapon bone that the visibility, scale and effect
 * methods use. Those lookups describe the tree as it was at the last Init, so a change of body has
 * to be followed by another one. The HP bar and the HUD anchor share m_hpBar, and a model
 * therefore tracks one or the other. Weapon scaling and the flicker run as coroutines, and a new
 * request stops the one before it.
 */
#include "presentation/model.h"

#include <string>

#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/item_tables.h"
#include "engine/layers.h"
#include "engine/present/renderer.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"
#include "presentation/agent_dummy.h"
#include "presentation/scene_behaviours.h"
#include "presentation/toon_shader.h"
#include "presentation/visual_fx_manager.h"

namespace {

const VxItemData* ItemRow(std::int32_t itemCode) {
    VxDataManager* data = VxDataManager::Instance();
    return data ? data->GetItemData(itemCode) : nullptr;
}

// Tries the item's own row first, then the default weapon named by hunter row 1. The result is
// null when neither lookup finds a row, and ChangeWeapon then leaves the bones empty.
const VxItemData* WeaponRow(std::int32_t itemCode) {
    if (const VxItemData* row = ItemRow(itemCode)) return row;
    VxDataManager* data = VxDataManager::Instance();
    const VxHunterData* hunter = data ? data->GetHunterData(1) : nullptr;
    return hunter ? data->GetItemDataByString(hunter->defaultWeapon) : nullptr;
}

engine::GameObject* Clone(std::string_view path) {
    VxResourceManager* resources = VxResourceManager::Instance();
    return resources ? resources->GetClone(path) : nullptr;
}

engine::GameObject* CloneWeapon(const std::string& modelName, int layer) {
    engine::GameObject* clone = Clone(std::string(VxModel::WEAPON_FORMAT) + modelName);
    if (clone) VxUtil::SetLayer(clone, layer, true);
    return clone;
}

std::string BaseBodyPath() {
    VxConfigData* config = VxConfig::CustomData();
    return config ? config->PATH_BASE_MODEL : std::string();
}

// Reads past the end give 0. With costumes {101}, the weapon slot (0) reads 101 and the body slot
// (3) reads 0.
std::int32_t Slot(const std::vector<std::int32_t>& costumes, std::size_t slot) {
    return slot < costumes.size() ? costumes[slot] : 0;
}

// Attaches the body but doesn't run Init, so each creator must do so, directly or through
// ChangeCostume. If no body can be cloned, the model is still returned, without one.
VxModel* NewModelWithBody(std::string_view bodyPath) {
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create(VxModel::MODEL_OBJECT);
    VxModel* model = obj->AddComponent<VxModel>();
    if (engine::GameObject* body = Clone(bodyPath)) VxUtil::AttachChildKeepScale(obj.get(), body);
    return model;
}

}  // namespace

// ---- creation -----------------------------------------------------------------------------------

VxModel* VxModel::CreateHunterModel(const std::vector<std::int32_t>& costumes) {
    VxModel* model = NewModelWithBody(BaseBodyPath());
    model->ChangeCostume(costumes);
    return model;
}

VxModel* VxModel::CreateBridgeGuardianModel() {
    VxModel* model = NewModelWithBody(GUARDIAN_BODY);
    model->Init(true);
    return model;
}

// Sets up the shader controller that Init refreshes and the look methods forward to, and six zero
// codes, which stand for the base body when ChangeCostume compares the body slot.
void VxModel::Awake() {
    VxBehaviour::Awake();
    m_shader = VxUtil::GetOrAddComponent<VxShaderCtroller>(&gameObject());
    m_costumeIndexes.assign(COSTUME_SLOTS, 0);
}

// ---- building -----------------------------------------------------------------------------------

bool VxModel::Init(bool refresh) {
    // The list is rebuilt from nothing because a costume change replaces the body and weapons
    // whose renderers it held.
    m_renderers.clear();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
        renderer->receiveShadows = false;
        m_renderers.emplace_back(renderer);
    }
    m_dummy = GetComponentInChildren<VxAgentDummy>(true);
    if (refresh)
        if (VxShaderCtroller* shader = m_shader.get()) shader->Refresh();
    m_weaponBone = VxUtil::FindChild(&gameObject(), RIGHT_WEAPON_BONE, true);
    // Both references lead to the right weapon bone: m_weaponBone carries the effects, while
    // m_weaponTransform is the one scaled, shown and hidden.
    if (engine::GameObject* bone = m_weaponBone.get()) m_weaponTransform = &bone->transform();
    // Looked up until one is found and then kept; a later Init searches again only if the
    // reference is empty.
    if (!m_saveTransform) m_saveTransform = GetComponentInChildren<VxSaveTransform>(true);
    return true;
}

// The order matters: body, weapon, stored codes, Init, then visibility and layer. Each step works
// on what the earlier ones left in the tree.
void VxModel::ChangeCostume(const std::vector<std::int32_t>& costumes) {
    engine::GameObject* self = &gameObject();
    const std::int32_t body = Slot(costumes, BODY_SLOT);
    // Compared with the stored codes before they are overwritten below. A new model holds 0 here,
    // so a list with body code 0 keeps the base body it was created with, and a repeated code
    // doesn't rebuild the body.
    if (body != Slot(m_costumeIndexes, BODY_SLOT)) {
        VxUtil::DestroyChildren(self);
        const VxItemData* row = ItemRow(body);
        const std::string path = row && !row->ModelName.empty()
                                     ? std::string(HUNTER_BODY_FORMAT) + row->ModelName
                                     : BaseBodyPath();
        if (engine::GameObject* clone = Clone(path)) VxUtil::AttachChildKeepScale(self, clone);
    }
    // Runs after the body swap, because the weapon bones belong to the body and have to be found
    // in the new one.
    ChangeWeapon(Slot(costumes, WEAPON_SLOT));
    m_costumeIndexes.assign(COSTUME_SLOTS, 0);
    for (std::size_t i = 0; i < COSTUME_SLOTS; ++i) m_costumeIndexes[i] = Slot(costumes, i);
    // Runs once the weapons are attached, so that their renderers are collected and their
    // materials refreshed along with the body's.
    Init(true);
    SetVisibleUnequipWeapon(false);
    // Applied last to cover everything cloned above; ChangeWeapon gave its clones the layer the
    // object had before this line.
    VxUtil::SetLayer(self, engine::LayerMask::NameToLayer(HUNTER_LAYER), true);
}

// Empties both weapon bones, then fills them from one item row: ModelName goes to the left bone
// and SubModelName to the right. The sheathed copy is made from SubModelName too, so an item
// without one ends after the left weapon.
void VxModel::ChangeWeapon(std::int32_t itemCode) {
    engine::GameObject* self = &gameObject();
    m_leftWeapon = VxUtil::FindChild(self, LEFT_WEAPON_BONE, true);
    m_rightWeapon = VxUtil::FindChild(self, RIGHT_WEAPON_BONE, true);
    VxUtil::DestroyChildren(m_leftWeapon.get());
    VxUtil::DestroyChildren(m_rightWeapon.get());

    const VxItemData* row = WeaponRow(itemCode);
    if (!row) return;
    const int layer = self->layer();
    if (!row->ModelName.empty() && m_leftWeapon)
        if (engine::GameObject* left = CloneWeapon(row->ModelName, layer))
            VxUtil::AttachChildKeepScale(m_leftWeapon.get(), left);
    if (row->SubModelName.empty()) return;
    if (m_rightWeapon)
        if (engine::GameObject* right = CloneWeapon(row->SubModelName, layer))
            VxUtil::AttachChildKeepScale(m_rightWeapon.get(), right);

    m_unequipWeapon = VxUtil::FindChild(self, UNEQUIP_WEAPON, true);
    engine::GameObject* holder = m_unequipWeapon.get();
    if (!holder) return;
    VxUtil::DestroyChildren(holder);
    if (engine::GameObject* copy = CloneWeapon(row->SubModelName, layer)) {
        VxUtil::AttachChildKeepScale(holder, copy);
        // Half a turn about the copy's own Y axis, made after attaching so that it adds to the
        // orientation the copy has under the holder.
        copy->transform().Rotate(engine::Vector3(0.0f, 180.0f, 0.0f), engine::Space::Self);
    }
    // The sheathed copy starts hidden, since the weapon is in the hand until
    // SetVisibleUnequipWeapon(true).
    holder->SetActive(false);
}

bool VxModel::IsEqualCostumeIndex(std::size_t slot, std::int32_t code) const {
    return slot < m_costumeIndexes.size() && m_costumeIndexes[slot] == code;
}

// ---- weapons ------------------------------------------------------------------------------------

void VxModel::SetVisibleWeapon(bool visible) {
    if (engine::Transform* weapon = m_weaponTransform.get()) weapon->gameObject().SetActive(visible);
}

void VxModel::SetVisibleUnequipWeapon(bool visible) {
    engine::GameObject* holder = m_unequipWeapon.get();
    if (!holder) return;
    holder->SetActive(visible);
    if (engine::GameObject* bone = m_rightWeapon.get()) bone->SetActive(!visible);
}

void VxModel::SetWeaponScale(float scale, float duration, float timeScale) {
    // Two eases running together would both write the bone's scale every frame, so the old one has
    // to stop first.
    StopRoutine(m_weaponScaleRoutine);
    m_weaponScaleRoutine = StartRoutine(WeaponScaleRoutine(scale, duration, timeScale));
}

engine::Routine VxModel::WeaponScaleRoutine(float scale, float duration, float timeScale) {
    // A local reference keeps the ease on the bone it started with, even if Init points
    // m_weaponTransform at another one meanwhile.
    engine::Ref<engine::Transform> weapon = m_weaponTransform;
    if (!weapon) co_return;
    // Starts from the scale of the moment, so an ease that replaces another carries on from where
    // that one stopped.
    const engine::Vector3 from = weapon->localScale();
    const engine::Vector3 to(scale, scale, scale);
    float time = 0.0f;
    float w = 1.0f;
    if (duration > 0.0f) {
        do {
            time += VxTime::deltaTime() * timeScale;
            // w is left unclamped to end the loop, and clamped only for the blend. From scale 1 to
            // 2 over 0.5 s at timeScale 1, 0.25 s gives w = 0.5 and scale 1.5; at timeScale 2 the
            // same point comes after 0.125 s.
            w = time / duration;
            weapon->SetLocalScale(from + (to - from) * engine::Mathf::Clamp01(w));
            // The bone can be destroyed while the routine is suspended, which is why the loop
            // condition and the last write test the reference again.
            co_await engine::NextFrame{};
        } while (w < 1.0f && weapon);
    }
    if (weapon) weapon->SetLocalScale(to);
}

void VxModel::SetWeaponVisualFx(const std::string& name, float life) {
    // The old effects go before the manager and bone are checked, so a call that can't create new
    // ones still clears them. The manager is handed the same list, which the next call destroys
    // from.
    for (const auto& fx : m_weaponFx) VxUtil::SafeDestroy(fx.get());
    m_weaponFx.clear();
    VxVisualFxManager* effects = VxVisualFxManager::Instance();
    engine::GameObject* bone = m_weaponBone.get();
    if (!effects || !bone) return;
    effects->CreateVisualFxMeshFx(bone, name, life, m_weaponFx);
}

void VxModel::ResetAllFx() {
    DeactiveRimLight();
    SetWeaponScale(1.0f, RESET_WEAPON_SCALE_SECONDS, 1.0f);
    SetVisibleWeapon(true);
}

// ---- visibility and shadow ----------------------------------------------------------------------

void VxModel::SetVisibleRenderers(bool visible, bool destroyAttached) {
    if (!visible && destroyAttached) {
        // Attached effects are searched for beside the model, under its parent; without a parent
        // the model's own children are searched.
        engine::Transform* parent = transform().parent();
        VxUtil::DestroyChildrenByName(parent ? &parent->gameObject() : &gameObject(), ATTACHED_FX);
    }
    for (const auto& ref : m_renderers)
        if (engine::Renderer* renderer = ref.get()) renderer->SetEnabled(visible);
    if (!visible) SetVisibleHpBar(false);
}

void VxModel::SetVisibleShadow(bool visible) {
    if (engine::GameObject* shadow = m_shadow.get()) shadow->SetActive(visible);
}

void VxModel::RefreshShadow() {
    if (VxShaderCtroller* shader = m_shader.get()) shader->RefreshShadow();
}

void VxModel::RestoreSaveTranform() {
    if (VxSaveTransform* saved = m_saveTransform.get()) saved->RestoreTransform();
}

engine::GameObject* VxModel::GetDummy(std::string_view name) const {
    VxAgentDummy* dummy = m_dummy.get();
    return dummy ? dummy->GetDummy(name) : nullptr;
}

// ---- shader looks -------------------------------------------------------------------------------

void VxModel::ActionDamaged() {
    if (VxShaderCtroller* shader = m_shader.get()) shader->ActionDamaged();
}

void VxModel::ActionFreeze(float duration) {
    if (VxShaderCtroller* shader = m_shader.get()) shader->ActionFreeze(duration);
}

void VxModel::ActionDisappear() {
    if (VxShaderCtroller* shader = m_shader.get()) shader->ActionDisappear();
}

void VxModel::ActiveAppear() {
    if (VxShaderCtroller* shader = m_shader.get()) shader->ActionApear();
}

// Forwards to ActionDisappear2, a different controller call from the one ActionDisappear uses, so
// the two are not interchangeable.
void VxModel::ActiveDisappear() {
    if (VxShaderCtroller* shader = m_shader.get()) shader->ActionDisappear2();
}

void VxModel::ActiveRimLight(engine::Color colour) {
    if (VxShaderCtroller* shader = m_shader.get()) shader->ActiveRimLight(colour);
}

void VxModel::DeactiveRimLight() {
    if (VxShaderCtroller* shader = m_shader.get()) shader->DeactiveRimLight();
}

// ---- HP bar -------------------------------------------------------------------------------------

bool VxModel::MakeHpBar(std::string_view path, float height) {
    // A HUD anchor counts as well, because it is kept in the same field: once GetHUDObj has made
    // one, no bar is added.
    if (m_hpBar) return false;
    engine::GameObject* bar = Clone(path);
    if (!bar) return false;
    bar->SetName(HP_BAR_NAME);
    m_hpBar = bar;
    engine::Transform* parent = transform().parent();
    if (!parent) return false;
    VxUtil::AttachChild(parent, bar);
    bar->transform().SetLocalPosition(engine::Vector3(0.0f, height, 0.0f));
    m_hpSlider = bar->GetComponentInChildren<engine::ui::Slider>(true);
    VxUtil::SetLayer(bar, engine::LayerMask::NameToLayer(HP_BAR_LAYER), true);
    return true;
}

void VxModel::CreateHpBar(engine::Color colour, float height, bool big) {
    if (!MakeHpBar(big ? HP_BAR_BIG : HP_BAR, height)) return;
    if (auto* sprite = VxUtil::FindChildComponent<engine::ui::Sprite>(m_hpBar.get(), HP_BAR_SPRITE))
        sprite->color = colour;
    // Starts hidden; SetHpRate shows it at the first rate that is neither 0 nor 1.
    m_hpBar->SetActive(false);
}

void VxModel::CreateHpBarEx(float height, int kind) {
    if (!MakeHpBar(kind == 1 ? HP_BAR_YELLOW : HP_BAR_RED, height)) return;
    m_hpBar->SetActive(true);
    // Without this flag, SetHpRate would hide the bar at full or zero health.
    m_isHpBarAlways = true;
}

// The anchor hangs under the model itself, while the bars are attached to its parent. It brings no
// slider, so SetHpRate needs one from SetHpSlider before it has an effect.
void VxModel::CreateHUDHp(float height) {
    engine::Ref<engine::GameObject> anchor = engine::GameObject::Create(HUD_ANCHOR);
    VxUtil::AttachChild(&gameObject(), anchor.get());
    anchor->transform().SetLocalPosition(engine::Vector3(0.0f, height, 0.0f));
    m_hpBar = anchor;
}

engine::GameObject* VxModel::GetHUDObj() {
    // An HP bar that already exists is returned as it is; the anchor is made only when the field
    // is empty.
    if (!m_hpBar) CreateHUDHp(HUD_HEIGHT);
    return m_hpBar.get();
}

void VxModel::SetHpSlider(engine::ui::Slider* slider) {
    m_hpSlider = slider;
}

void VxModel::SetVisibleHpBar(bool visible) {
    if (engine::GameObject* bar = m_hpBar.get()) bar->SetActive(visible);
}

void VxModel::SetHpRate(float rate) {
    engine::GameObject* bar = m_hpBar.get();
    engine::ui::Slider* slider = m_hpSlider.get();
    if (!bar || !slider) return;
    if (!m_isHpBarAlways) {
        // The comparison is exact: 0.5 or 0.99 shows the bar, while 0 and 1 hide it. The slider
        // below gets its value in both cases.
        const bool shown = rate != 0.0f && rate != 1.0f;
        bar->SetActive(shown);
        slider->gameObject().SetActive(shown);
    }
    slider->SetValue(rate);
}

// ---- flicker and development bar ----------------------------------------------------------------

void VxModel::ActiveFlicker(engine::Vector3 direction) {
    // A flicker cut short is not resumed: the new one writes positions measured from the local
    // origin, not from where the model stands at that moment.
    StopRoutine(m_flickerRoutine);
    m_flickerRoutine = StartRoutine(FlickerRoutine(direction));
}

// Moves the model out along the direction during the begin time and back during the end time.
// Missing config gives zeros, which skip both loops and leave just the final reset.
engine::Routine VxModel::FlickerRoutine(engine::Vector3 direction) {
    VxConfigData* config = VxConfig::CustomData();
    const float begin = config ? config->m_modelFlickerBeginTime : 0.0f;
    const float end = config ? config->m_modelFlickerEndTime : 0.0f;
    const float distance = config ? config->m_modelFlickerDistance : 0.0f;
    engine::Transform& self = transform();
    engine::Transform* parent = self.parent();
    // The direction is in world space but the offset is written as a local position, so the
    // parent's rotation is undone first. Under a parent turned 90 degrees about Y, world (1, 0, 0)
    // becomes local (0, 0, 1).
    const engine::Vector3 local =
        parent ? engine::Quaternion::Inverse(parent->rotation()) * direction : direction;
    const engine::Vector3 offset = local * distance;
    float time = 0.0f;
    float w = 1.0f;
    if (begin > 0.0f) {
        do {
            time += VxTime::deltaTime();
            w = time / begin;
            self.SetLocalPosition(offset * engine::Mathf::Clamp01(w));
            co_await engine::NextFrame{};
        } while (w < 1.0f);
    }
    time = 0.0f;
    if (end > 0.0f) {
        do {
            time += VxTime::deltaTime();
            w = time / end;
            // The same blend in reverse: with a distance of 0.2, halfway through the end time
            // leaves an offset of 0.1.
            self.SetLocalPosition(offset * (1.0f - engine::Mathf::Clamp01(w)));
            co_await engine::NextFrame{};
        } while (w < 1.0f);
    }
    // Returns the model exactly to its parent's origin, whatever local position it had before the
    // flicker, so a model placed elsewhere under its parent would not get its place back.
    self.SetLocalPosition(engine::Vector3::zero);
}

#if VX_DEVELOPMENT_TOOLS
engine::GameObject* VxModel::CreateDebugBar() {
    engine::GameObject* bar = Clone(DEBUG_BAR);
    if (!bar) return nullptr;
    engine::Transform* parent = transform().parent();
    if (!parent) {
        // The clone already exists by now, so it is destroyed to keep it from staying loose in the
        // scene.
        VxUtil::SafeDestroy(bar);
        return nullptr;
    }
    VxUtil::AttachChild(parent, bar);
    VxUtil::SetLayer(bar, engine::LayerMask::NameToLayer(HP_BAR_LAYER), true);
    bar->transform().SetLocalPosition(engine::Vector3(0.0f, DEBUG_BAR_HEIGHT, 0.0f));
    // No field keeps this bar: each successful call makes another one, and the caller has to hold
    // on to it.
    return bar;
}
#endif
