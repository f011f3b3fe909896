/*
 * Hands each popup request to the matching function in Links() once Linked has found it set;
 * game-master messages must pass a scene test first.
 */
#include "guide/order_popup_system.h"

#include "core/base/scene_manager.h"
#include "engine/log.h"

namespace {

// Calling an empty std::function throws, so callers test here first; name only tells the error
// line which link is unset.
template <class Fn>
bool Linked(const Fn& fn, const char* name) {
    if (fn) return true;
    engine::Log::Error(std::string("VxOrderPopupSystem: the order popup window is not linked (") + name +
                       ")");
    return false;
}

}  // namespace

void VxOrderPopupSystem::AddOrderMsg(const std::string& name, const std::string& message,
                                     std::int32_t itemId) {
    if (Linked(Links().addOrderMsg, "addOrderMsg")) Links().addOrderMsg(name, message, itemId);
}

void VxOrderPopupSystem::AddItemInfo(std::int32_t itemId, double amount) {
    if (Linked(Links().addItemInfo, "addItemInfo")) Links().addItemInfo(itemId, amount);
}

void VxOrderPopupSystem::AddSimpleMessage(const std::string& caption, const std::string& message,
                                          bool isVisibleBoard) {
    if (Linked(Links().addSimpleMessage, "addSimpleMessage"))
        Links().addSimpleMessage(caption, message, isVisibleBoard);
}

void VxOrderPopupSystem::AddGmMessage(const std::string& message) {
    const VxSceneManager* scenes = VxSceneManager::IfExists();
    // Tested before the link, so a message dropped for its scene logs no error. A missing scene
    // manager counts as another scene.
    if (!scenes || scenes->GetCurrentSceneType() != VxSceneType::MASTER) return;
    if (Linked(Links().addGmMessage, "addGmMessage")) Links().addGmMessage(message);
}
