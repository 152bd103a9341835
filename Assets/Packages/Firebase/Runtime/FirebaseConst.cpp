/*
 * Supplies the native library names and builds the desktop configuration's path by joining its
 * file name to the app's absolute streaming folder, asked for again on each call.
 */
#include "Assets/Packages/Firebase/Runtime/FirebaseConst.h"

#include <filesystem>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPath.h"

namespace Quorvik::Third {

const std::vector<std::string>& FirebaseConst::PackageFirebaseBundles() {
    // Built on the first call and kept for the program's run, so the returned reference stays
    // valid for callers that hold it.
    static const std::vector<std::string> names = {
        "FirebaseCppApp",       "FirebaseCppInstallations", "FirebaseCppAnalytics",
        "FirebaseCppDynamicLinks", "FirebaseCppFirestore",   "FirebaseCppFunctions",
        "FirebaseCppMessaging", "FirebaseCppRemoteConfig",  "FirebaseCppStorage"};
    return names;
}

std::string FirebaseConst::PathGoogleFirebaseFolder() { return Quorvik::Engine::App::Path().AbsoluteStreaming(); }

std::string FirebaseConst::PathGoogleFirebaseDesktopJson() {
    return (std::filesystem::path(PathGoogleFirebaseFolder()) / "google-services-desktop.json").string();
}

}  // namespace Quorvik::Third
