/*
 * Checks the file name that a screenshot is requested under and the path returned to the caller,
 * for desktop and mobile platforms.
 */
#include "Runtime/Engine/Utils/Scene/ScreenshotUtils.h"

#include <gtest/gtest.h>

#include "Runtime/Engine/App/App.h"
#include "Vantor/Render/ScreenCapture.h"

namespace Quorvik::Engine {
namespace {

TEST(ScreenshotUtilsTest, NameGetsTheJpgExtensionInThePersistentFolder) {
    struct Case {
        const char* platform;
        const char* name;
        const char* request;
    };
    // An existing extension is replaced and a missing one added. On the two mobile platforms the
    // capture is asked for a bare file name, elsewhere for the full path; the returned path is the
    // full one in both cases.
    const Case cases[] = {
        {"LinuxPlayer", "profile.png", "/data/profile.jpg"},
        {"LinuxPlayer", "profile", "/data/profile.jpg"},
        {"Android", "profile.png", "profile.jpg"},
        {"IPhonePlayer", "share", "share.jpg"},
    };
    App::SetPath(App::AppPath("uid", "/data"));
    for (const auto& c : cases) {
        Vantor::ScreenCapture::Clear();
        App::SetPlatform(App::AppPlatform(true, false, false, false, c.platform));
        std::string path = ScreenshotUtils::Shot(c.name);
        EXPECT_EQ(path.substr(0, 6), "/data/");
        EXPECT_EQ(path.substr(path.size() - 4), ".jpg");
        EXPECT_EQ(Vantor::ScreenCapture::Requests(), std::vector<std::string>{c.request}) << c.platform;
    }
    // Platform and path are process-wide, so the defaults are put back for later tests.
    App::SetPlatform(App::AppPlatform());
    App::SetPath(App::AppPath());
    Vantor::ScreenCapture::Clear();
}

}  // namespace
}  // namespace Quorvik::Engine
