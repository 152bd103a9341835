/*
 * Checks the whole revenue path inside a launched game: a unit's paid event passes the controller,
 * waits in the manager's queue and is raised as an engine event during the frame loop. SetUp fills
 * the static fallback settings and registers a controller template and a "Game" scene; nothing is
 * built until the test loads that scene. The test then waits for the launcher to offer the manager
 * and for the manager's own start-up, since units exist only after that.
 */
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

#include <string>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelCondition.h"
#include "Assets/Packages/Ondrel/OndrelController.h"
#include "Assets/Packages/Ondrel/OndrelManager.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "QX/Ads/AdUnits.h"
#include "QX/Ads/Providers/NoAdsProviderFactory.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Json/JsonUtils.h"

namespace {

using namespace Quorvik::Engine;
using Quorvik::Third::OndrelController;
using Quorvik::Third::OndrelManager;
using Quorvik::Third::OndrelSettings;

const char* const Document = R"({
  "config": {"postbid": {"Enabled": false}},
  "adUnits": {
    "banners": [{"type": "banner_default", "settings": {"AndroidId": "b1"}}],
    "inters": [{"type": "inter_default", "settings": {"AndroidId": "i1"}}],
    "rewards": [{"type": "reward_default", "settings": {"AndroidId": "r1"}}]
  }
})";

// The ad SDK manager launched by the game launcher over no-op units.
class OndrelRevenueTest : public LaunchTests::LaunchFixture {
protected:
    // Prepares everything by name, ahead of the scene load that uses it.
    void SetUp() override {
        LaunchFixture::SetUp();
        // Written to the fallback because no settings asset is loaded. It has to be in place
        // before the manager starts and reads its configuration.
        ASSERT_TRUE(JsonUtils::VantorObjectDecode(Document, OndrelSettings::fallback.ondrel));
        Vantor::Templates::Register("Test/OndrelController", [] {
            auto* object = Vantor::SceneObject::Create("OndrelController");
            object->AddComponent<QX::Ads::Providers::NoAdsProviderFactory>();
            object->AddComponent<Quorvik::Third::OndrelCondition>();
            object->AddComponent<OndrelController>();
            return object;
        });
        // The callback builds the scene's objects when the scene is loaded. The manager is created
        // as a child of the transform that the launcher holds as parentManagers.
        Vantor::SceneManager::Register("Game", 1, [](Vantor::Scene) {
            auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            auto* parent = Vantor::SceneObject::Create("Managers");
            launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
            auto* manager = Vantor::SceneObject::Create("Ondrel", parent->transform())->AddComponent<OndrelManager>();
            manager->controllerTemplate = "Test/OndrelController";
        });
    }
    void TearDown() override {
        OndrelSettings::fallback = {};
        Vantor::Templates::Unregister("Test/OndrelController");
        LaunchFixture::TearDown();
    }
};

// A paid impression of a unit goes through the controller and the manager's queue to the
// engine's drain routine, which raises one revenue event per impression, in order.
TEST_F(OndrelRevenueTest, EachPaidImpressionBecomesOneEngineRevenueEvent) {
    Vantor::SceneManager::LoadScene("Game");
    // The wait is bounded and may end without success, so the assertion after it decides.
    StepUntil([] { return GameLauncher::Manager<OndrelManager>() != nullptr; }, 120);
    auto* manager = GameLauncher::Manager<OndrelManager>();
    ASSERT_NE(manager, nullptr);
    // The launcher can return the manager before its start-up has finished, so a second wait is
    // needed before the controller and its units are used.
    StepUntil([manager] { return manager->IsThirdLaunch(); }, 600);
    ASSERT_TRUE(manager->IsThirdLaunch());
    ASSERT_NE(manager->Instance(), nullptr);
    ASSERT_NE(manager->Instance()->AdUnits(), nullptr);
    auto unit = manager->Instance()->AdUnits()->MainRewardedAd.at(0);

    std::vector<AdvertisementConst::RevenueInfo> seen;
    // The handler writes to a local list by reference. It is removed below before the first ASSERT
    // on the results, because a failed ASSERT returns at once and would leave the handler attached
    // to a dead list.
    auto handle = AdvertisementManager::IImpression::OnRevenue().Add(
        [&seen](AdvertisementManager*, const AdvertisementConst::RevenueInfo& info) { seen.push_back(info); });
    // Different amounts make the order visible, and 0.25 and 0.5 are exact in binary.
    for (double revenue : {0.25, 0.5}) {
        QX::Ads::Info::RevenuePaidInfo paid;
        paid.Ad = QX::Ads::Ad::Rewarded;
        paid.AdUnitIdentifier = "r1";
        paid.Revenue = revenue;
        // Raised on the unit itself and not on the manager, so the controller's subscription is
        // part of what is tested. Both events fall into the same frame.
        unit->RevenuePaid.Raise(paid);
    }
    StepUntil([&seen] { return seen.size() >= 2; }, 600);
    // Extra frames after the second event give a duplicate the chance to arrive; it would raise
    // the count above 2.
    Vantor::Player::Step(120);
    AdvertisementManager::IImpression::OnRevenue().Remove(handle);
    ASSERT_EQ(seen.size(), 2u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].system, "Ondrel") << i;
        EXPECT_EQ(seen[i].type, "reward_default") << i;
        EXPECT_EQ(seen[i].adId, "r1") << i;
    }
    EXPECT_DOUBLE_EQ(seen[0].value, 0.25);
    EXPECT_DOUBLE_EQ(seen[1].value, 0.5);
}

}  // namespace
