#include "app/scenes/select_scene.h"

#include "core/base/app_trace.h"
#include "model/my.h"
#include "net/client/net.h"

engine::Routine VxSelectScene::OnEnter() {
    co_await engine::NextFrame{};
    // The change completes while the selection still waits its frame.
    StartRoutine(CoSelectCharacter(), "CoSelectCharacter");
}

engine::Routine VxSelectScene::CoSelectCharacter() {
    co_await engine::NextFrame{};
    VxMy* my = VxMy::Instance();
    VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    if (!character) {
        // Only an account with a character reaches this scene; without one there is nothing to select.
        VxAppTrace("VxSelectScene: no character to select");
        co_return;
    }
    if (VxNet* net = VxNet::Instance()) net->REQ_SELECT_CHARACTER(character->m_characterId);
}

engine::Routine VxSelectScene::OnExit() {
    co_await engine::NextFrame{};
}
