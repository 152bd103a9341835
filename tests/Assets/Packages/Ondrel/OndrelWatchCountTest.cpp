/*
 * Checks how ad shows move the lifetime watch counts, once with an analytics tracker and once with
 * a null one. SetUp opens a temporary preference file and builds the controller; the tests store a
 * reward count of 4 before calling Start, so it is in place when the controller initializes.
 * ShowBoth then plays an interstitial and a reward, and the counts are read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelCondition.h"
#include "Assets/Packages/Ondrel/OndrelController.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "QX/Ads/Providers/NoAdsProviderFactory.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/QX/Support/CountingTracker.h"
#include "tests/QX/Support/QxFixture.h"

namespace {

using namespace Quorvik::Third;

// ShowBoth asks for i1 and r1 by these ids, so the two have to change together.
const char* const Document = R"({
  "config": {"postbid": {"Enabled": false}},
  "adUnits": {
    "banners": [{"type": "banner_default", "settings": {"AndroidId": "b1"}}],
    "inters": [{"type": "inter_default", "settings": {"AndroidId": "i1"}}],
    "rewards": [{"type": "reward_default", "settings": {"AndroidId": "r1"}}]
  }
})";

class OndrelWatchCountTest : public QxFixture {
protected:
    void SetUp() override {
        QxFixture::SetUp();
        // The process id keeps test processes running side by side off each other's file; the
        // remove below clears one left under a reused id.
        file = (std::filesystem::temp_directory_path() / ("ondrel_watch_" + std::to_string(::getpid()) + ".db")).string();
        std::filesystem::remove(file);
        Vantor::Prefs::Open(file);
        ASSERT_TRUE(Quorvik::Engine::JsonUtils::VantorObjectDecode(Document, document));
        auto* object = Vantor::SceneObject::Create("ondrel");
        object->AddComponent<QX::Ads::Providers::NoAdsProviderFactory>();
        object->AddComponent<OndrelCondition>();
        controller = object->AddComponent<OndrelController>();
    }
    void TearDown() override {
        // Static state outlives the fixture, so it is reset before the next test.
        OndrelSettings::fallback = {};
        QxFixture::TearDown();
        Vantor::Prefs::Close();
        std::filesystem::remove(file);
    }
    void Start(QX::Analytics::IAnalyticsTracker* tracker) {
        // Interstitials from the first level on.
        OndrelSettings::EarlyIntersConfig().activationLevel = 1;
        controller->Initialize(document, "manager.ondrel.debug", [](bool) {}, Vantor::Tasks::FromResult(std::string("user")),
                               tracker);
        Vantor::Player::Step(2);
        controller->SetGameProgress(0);
    }
    // Both result callbacks are ignored: the tests judge a show by the counts, after two frames
    // for each.
    void ShowBoth() {
        controller->ShowInterUnit({"i1"}, "level", [](bool) {});
        Vantor::Player::Step(2);
        controller->ShowRewardUnit({"r1"}, "shop", [](std::pair<bool, bool>) {});
        Vantor::Player::Step(2);
    }

    std::string file;
    OndrelManager::ConfigJson document;
    OndrelController* controller = nullptr;
    CountingTracker counts;
};

TEST_F(OndrelWatchCountTest, WithATrackerShowsRaiseTheStoredCounts) {
    Vantor::Prefs::SetInt("LifetimeRewardedAdWatchCount", 4);
    Start(&counts);
    EXPECT_EQ(controller->LifetimeRewardedAdsWatchCount(), 4);  // the stored count, not 0
    ShowBoth();
    EXPECT_EQ(counts.inters, std::vector<int32_t>{1});
    EXPECT_EQ(counts.rewards, std::vector<int32_t>{5});
    EXPECT_EQ(controller->LifetimeRewardedAdsWatchCount(), 5);
    EXPECT_EQ(controller->LifetimeInterstitialWatchCount(), 1);

    controller->UnregisterPlugins();
    // A second reward show would make the count 6; after the unregistering it stays at 5.
    ShowBoth();
    EXPECT_EQ(controller->LifetimeRewardedAdsWatchCount(), 5);
}

TEST_F(OndrelWatchCountTest, WithoutATrackerNothingIsCounted) {
    Vantor::Prefs::SetInt("LifetimeRewardedAdWatchCount", 4);
    Start(nullptr);
    ShowBoth();
    // The controller reports 0 while the preference keeps its 4, so the stored number is neither
    // taken over nor raised.
    EXPECT_EQ(controller->LifetimeRewardedAdsWatchCount(), 0);
    EXPECT_EQ(Vantor::Prefs::GetInt("LifetimeRewardedAdWatchCount"), 4);
}

}  // namespace
