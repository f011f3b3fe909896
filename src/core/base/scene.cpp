/*
 * Holds the waiting, unloading and fade-out steps that scenes share in their enter and exit
 * routines, and stops a scene's routines when it is destroyed.
 */
#include "core/base/scene.h"

#include <memory>

#include "core/base/app_links.h"
#include "engine/resources.h"

engine::Routine VxScene::CoFrameSkip(int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
}

void VxScene::OnDestroy() {
    StopAllRoutines();
    VxBehaviour::OnDestroy();
}

engine::Routine VxScene::CoUnloadUnused() {
    std::shared_ptr<engine::AsyncOperation> unload = engine::Resources::UnloadUnusedAssets();
    if (unload) co_await engine::WaitAsync{unload};
    co_await engine::NextFrame{};
}

engine::Routine VxScene::CoReclaimMemory() {
    engine::GC::Collect();
    engine::GC::WaitForPendingFinalizers();
    co_await engine::NextFrame{};
}

engine::Routine VxScene::CoCaptureAndSilence(float fadeSeconds) {
    co_await VxAppLinks::Current().CoCapture();
    VxAppLinks::Current().StopMusic(fadeSeconds);
    // The wait covers the whole fade; clearing the sounds sooner would cut the music off midway.
    co_await engine::WaitSeconds{fadeSeconds};
    VxAppLinks::Current().ClearSounds();
}
