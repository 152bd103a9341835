/*
 * Names a screenshot file, requests the capture and returns the full path on every platform.
 */
#include "Runtime/Engine/Utils/Scene/ScreenshotUtils.h"

#include <filesystem>

#include "Runtime/Engine/App/App.h"
#include "Vantor/Render/ScreenCapture.h"

namespace Quorvik::Engine {

std::string ScreenshotUtils::Shot(const std::string& filename) {
    std::filesystem::path name(filename);
    // Text after the last dot is replaced, not extended: "a.png" becomes "a.jpg", and "shot.v1"
    // becomes "shot.jpg".
    name.replace_extension(Extension);
    std::string path = (std::filesystem::path(App::Path().AbsolutePersistent()) / name).string();
    const std::string& platform = App::Platform().Runtime();
    // Phones place a bare name in the persistent folder themselves.
    bool mobile = platform == "Android" || platform == "IPhonePlayer";
    Vantor::ScreenCapture::CaptureScreenshot(mobile ? name.string() : path);
    return path;
}

}  // namespace Quorvik::Engine
