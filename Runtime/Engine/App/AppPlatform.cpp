/*
 * Gathers the running platform's facts from explicit arguments or the device profile, then derives
 * the async and deeplink flags from the platform name and editor flag.
 */
#include "Runtime/Engine/App/AppPlatform.h"

#include "Vantor/Device/Device.h"

namespace Quorvik::Engine {

App::AppPlatform::AppPlatform(bool isRuntime, bool isEditor, bool isDebug, bool isBatch, std::string platform,
                              bool isAsync)
    : isRuntime(isRuntime), platform(std::move(platform)), isEditor(isEditor), isDebug(isDebug), isBatch(isBatch) {
    Derive();
    // Set after Derive, which would otherwise overwrite the caller's choice.
    this->isAsync = isAsync;
}

App::AppPlatform::AppPlatform(bool isRuntime, std::function<bool()> modePlay, std::function<bool()> modeBusy)
    : isRuntime(isRuntime), modePlay(std::move(modePlay)), modeBusy(std::move(modeBusy)) {
    const auto& device = Vantor::Device::Profile();
    platform = device.platform;
    isEditor = device.isEditor;
    isDebug = device.isEditor || device.isDebugBuild;
    isBatch = device.isBatchMode;
    // Derive reads platform and isEditor, so both must be set by now.
    Derive();
}

void App::AppPlatform::Derive() {
    // "WebGLPlayer" is async only in the editor; other platforms always are.
    isAsync = platform == "WebGLPlayer" ? isEditor : true;
    isDeeplink = platform == "IPhonePlayer" || platform == "Android";
}

}  // namespace Quorvik::Engine
