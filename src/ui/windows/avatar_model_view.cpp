/*
 * Connects a preview widget to the shared render view of the player's character. SetUp creates the
 * view and links its texture and drag control; Dress, Model and Hide then look the view up again
 * through AvatarView. No state is kept here, so those three do nothing or return null until a view
 * exists.
 */
#include "ui/windows/avatar_model_view.h"

#include <vector>

#include "actors/mannequin.h"
#include "core/util/util.h"
#include "engine/layers.h"
#include "engine/ui/sprite.h"
#include "model/my.h"
#include "presentation/rtt_view_system.h"
#include "ui/windows/create_window.h"

namespace {

// The cast also yields null if the view registered under AVATAR is of another class.
VxRttViewCharacter* AvatarView() {
    VxRttViewSystem* views = VxRttViewSystem::IfExists();
    return views ? dynamic_cast<VxRttViewCharacter*>(views->GetRttView(VxRttViewKind::AVATAR)) : nullptr;
}

}  // namespace

void VxAvatarModelView::TurnOnBackground() {
    VxRttViewSystem* views = VxRttViewSystem::Instance();
    if (!views) return;
    views->Init();
    views->SetActiveRttViwe(true);
}

VxDragRotation* VxAvatarModelView::SetUp(engine::GameObject* texture, engine::GameObject* rotation,
                                         float cameraY) {
    VxRttViewSystem* views = VxRttViewSystem::Instance();
    const VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    // Fetched before the guard, so the caller receives the drag control even when there is no
    // character to show.
    VxDragRotation* drag = VxDragRotation::On(rotation);
    if (!views || !character) return drag;
    views->Init();
    views->CreateAvatar(*character);
    views->SetCameraY(cameraY, CAMERA_SIZE);
    views->SetRttType(VxRttViewKind::AVATAR);
    VxRttViewCharacter* view = AvatarView();
    if (texture) {
        VxUtil::SetActive(texture, true);
        // A missing view clears the texture, so the widget does not keep an earlier picture.
        if (auto* widget = texture->GetComponent<engine::ui::Texture>())
            widget->mainTexture = view ? view->RTT() : nullptr;
    }
    // The drag target is renewed on each set-up, since it must be the mannequin the view holds
    // now.
    if (drag) drag->m_goTarget = view ? view->Mannequin() : nullptr;
    return drag;
}

void VxAvatarModelView::Dress(const VxCostumePreview::Codes& preview) {
    VxRttViewCharacter* view = AvatarView();
    engine::GameObject* model = view ? view->Mannequin() : nullptr;
    VxMannequin* mannequin = model ? model->GetComponent<VxMannequin>() : nullptr;
    if (!mannequin) return;
    mannequin->UpdateCostume(std::vector<std::int32_t>(preview.begin(), preview.end()), true);
    // The layer is set after the costume change, so that it also covers objects present only since
    // that change.
    VxUtil::SetLayer(model, engine::LayerMask::NameToLayer(VxRttViewSystem::MODEL_LAYER), true);
}

void VxAvatarModelView::Hide() {
    if (VxRttViewCharacter* view = AvatarView()) view->gameObject().SetActive(false);
}

engine::GameObject* VxAvatarModelView::Model() {
    VxRttViewCharacter* view = AvatarView();
    return view ? view->Mannequin() : nullptr;
}
