#include "app/scenes/standby_scene.h"

#include "model/game_info.h"
#include "net/client/net.h"
#include "wire/messages/dungeon_type.h"

engine::Routine VxStandbyScene::OnEnter() {
    co_await engine::NextFrame{};
    StartRoutine(CoKnockStage(), "CoKnockStage");
}

engine::Routine VxStandbyScene::CoKnockStage() {
    co_await engine::NextFrame{};
    if (VxGameInfo* game = VxGameInfo::Instance()) game->InitAdRemainTime();
    if (VxNet* net = VxNet::Instance()) net->REQ_KNOCK_DUNGEON(VxDungeonType::STAGE);
}

engine::Routine VxStandbyScene::OnExit() {
    co_await engine::NextFrame{};
}
