/*
 * Picks the SceneName call that fits the flags and skips work already done.
 */
#include "Runtime/Engine/Launcher/SceneMode.h"

namespace Quorvik::Engine {

Vantor::Routine SceneMode::Load() {
    if (nameScene.IsExist()) co_return;
    // useAddress counts only together with useAsync; a load at once goes by name.
    if (!useAsync) {
        nameScene.SceneLoad(modeScene);
        co_return;
    }
    if (useAddress)
        co_await nameScene.AddressAsyncLoad(modeScene);
    else
        co_await nameScene.SceneAsyncLoad(modeScene);
}

Vantor::Routine SceneMode::Unload() {
    if (!nameScene.IsExist()) co_return;
    if (useAddress)
        co_await nameScene.AddressAsyncUnload();
    else
        co_await nameScene.SceneAsyncUnload();
}

}  // namespace Quorvik::Engine
