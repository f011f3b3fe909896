#pragma once
// VxRttViewSystem: models in the interface. One camera, one background scene and one view per
// VxRttViewKind; each view owns its render texture and its model, and the camera renders into the
// texture of the one active view. VxRttView is the base of the views; VxRttViewCharacter holds a
// mannequin of a character, VxRttViewItem a spinning weapon model.
//
// Decisions:
// - The mannequins come from the actor manager through Links() (the main layer installs it); without it
//   a character view has its texture and no model.
// - A weapon whose model cannot be loaded leaves the item view's root empty.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "engine/enum_names.h"
#include "engine/object.h"
#include "engine/present/camera.h"
#include "engine/ref.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine
class VxCharacterInfo;
class VxItemData;

#define VX_RTT_VIEW_KINDS(X) X(CAHRACTER, 0) X(EQUIPMENT_ARMOR) X(EQUIPMENT_WEAPON) X(AVATAR) X(MAX)
ENGINE_ENUM(VxRttViewKind, std::int32_t, VX_RTT_VIEW_KINDS)

struct VxRttViewLinks {
    // A display-only copy of the character; none when it cannot be made.
    std::function<engine::GameObject*(const VxCharacterInfo&)> createMannequin;
    // Re-dresses a mannequin in the current character's costume.
    std::function<void(engine::GameObject& mannequin)> updateCostume;
    // A display-only figure dressed in the costume codes (equipment slot order); none when it cannot be made.
    std::function<engine::GameObject*(const std::vector<std::int32_t>& codes)> createMannequinFromCodes;
    // A display-only copy of the current character; none without one.
    std::function<engine::GameObject*()> createCurrentMannequin;
    // The current character's equipped codes, one per slot of its current preset (0 for an empty one);
    // false without a current character.
    std::function<bool(std::vector<std::int32_t>& codes)> currentEquippedCodes;
    // The costume codes of a duel side's hunter record under key: the player's own arena hunter, or the
    // opponent's battle hunter; false when the record is missing.
    std::function<bool(bool opponent, int key, std::vector<std::int32_t>& codes)> duelCostumeCodes;
};

class VxRttView : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxRttView, engine::MonoBehaviour)

public:
    virtual void Clear() { m_renderTexture.reset(); }
    void CreateRtt(int width, int height);
    const std::shared_ptr<engine::RenderTexture>& RTT() const { return m_renderTexture; }

protected:
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
};

class VxRttViewCharacter : public VxRttView {
    ENGINE_COMPONENT(VxRttViewCharacter, VxRttView)

public:
    void Clear() override;
    void CreateMannequin(const VxCharacterInfo& character);
    void UpdateCostume();
    engine::GameObject* Mannequin() const { return m_mannequin.get(); }

private:
    engine::Ref<engine::GameObject> m_mannequin;
};

class VxRttViewItem : public VxRttView {
    ENGINE_COMPONENT(VxRttViewItem, VxRttView)

public:
    static constexpr std::string_view WEAPON_TEMPLATE = "model/weapon/{0}";
    static constexpr float SPIN_SECONDS = 10.0f;

    void Clear() override;
    void CreateItemAvatar(const VxItemData& item);
    engine::GameObject* ItemAvatar() const { return m_itemAvatar.get(); }

private:
    engine::Ref<engine::GameObject> m_itemAvatar;
};

class VxRttViewSystem : public VxMonoSingletonGeneratable<VxRttViewSystem> {
    ENGINE_COMPONENT(VxRttViewSystem, engine::MonoBehaviour)

public:
    static constexpr std::string_view CAMERA_TEMPLATE = "camera/rtt_camera";
    static constexpr std::string_view SCENE_TEMPLATE = "etc/rtt_scene";
    static constexpr std::string_view RTT_LAYER = "RTT";
    static constexpr std::string_view MODEL_LAYER = "RTT_MODEL";
    static constexpr std::string_view MODEL_NAME = "rtt_model";
    static constexpr std::array<std::string_view, 2> RESOURCES = {CAMERA_TEMPLATE, SCENE_TEMPLATE};
    static constexpr float CAMERA_X = 0, CAMERA_Y = 1, CAMERA_Z = -10;
    // Texture width and height by kind.
    static constexpr std::array<std::array<int, 2>, 4> TEXTURE_SIZES = {
        {{350, 450}, {687, 510}, {512, 512}, {2048, 1024}}};

    static VxRttViewLinks& Links() {
        static VxRttViewLinks links;
        return links;
    }

    void Init();
    void CreateCamera();
    void CreateBG();
    void SetActiveRttViwe(bool on);
    void SetRttType(VxRttViewKind kind);
    void SetCameraY(float y, float size);
    VxRttView* GetRttView(VxRttViewKind kind) const;
    void CreateCharacterInfo(const VxCharacterInfo& character) {
        CreateCharacterView(VxRttViewKind::CAHRACTER, character);
    }
    void CreateEquipmentArmor(const VxCharacterInfo& character) {
        CreateCharacterView(VxRttViewKind::EQUIPMENT_ARMOR, character);
    }
    void CreateAvatar(const VxCharacterInfo& character) {
        CreateCharacterView(VxRttViewKind::AVATAR, character);
    }
    void CreateEquipmentWeapon(const VxItemData& item);
    void UpdateParts();
    void Clear();

    engine::Camera* ViewCamera() const { return m_camera.get(); }
    engine::GameObject* Background() const { return m_background.get(); }

private:
    void CreateCharacterView(VxRttViewKind kind, const VxCharacterInfo& character);
    template <class View>
    View* NewView(VxRttViewKind kind);

    engine::Ref<engine::GameObject> m_background;
    engine::Ref<engine::Camera> m_camera;
    std::map<VxRttViewKind, engine::Ref<VxRttView>> m_views;
};
