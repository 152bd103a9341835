/*
 * Exercises the ad manager component from its plain conversions up to a running controller, and
 * finally the bundle that carries a configuration document. Most tests share a fixture that
 * decodes a document, registers a controller template and creates the manager. Start() then runs
 * the asynchronous initialisation by stepping frames, so a test changes the document, the template
 * name or the fallback settings before calling it. Revenue and failures travel through queues: an
 * event goes in, a frame passes, and a Process call hands the records out once. Settings,
 * mediation object and window are static, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelCondition.h"
#include "Assets/Packages/Ondrel/OndrelBundle.h"
#include "Assets/Packages/Ondrel/OndrelController.h"
#include "Assets/Packages/Ondrel/OndrelMediationAppLovin.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Resources/AssetRegistry.h"
#include "Assets/Packages/Ondrel/OndrelManager.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "QX/Ads/Providers/NoAdsProviderFactory.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/QX/Support/QxFixture.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"
#include "QX/Privacy/AgeVerificationDebug.h"
#include "Vantor/Prefs/Prefs.h"

namespace {

using namespace Quorvik::Third;
using QX::Ads::Ad;
using QX::Ads::AdFailure;
using QX::Ads::AdFailureReason;
using Reason = Quorvik::Engine::AdvertisementConst::ErrorReason;
using Format = Quorvik::Engine::AdvertisementConst::AdFormat;
using Types = Quorvik::Engine::AdvertisementConst::TypesInfo;

TEST(OndrelManagerConvertTest, FormatsReasonsAndNames) {
    // The manager is created but not initialised, so everything in this test runs without a
    // controller.
    auto* manager = Vantor::SceneObject::Create("ondrel")->AddComponent<OndrelManager>();
    // Audio and AppOpen have no engine format and map to None, as does 9, a number cast into the
    // enum to check that an unexpected value does not fail.
    const std::pair<Ad, Format> formats[] = {{Ad::Banner, Format::Banner},
                                             {Ad::Interstitial, Format::Interstitial},
                                             {Ad::Rewarded, Format::Reward},
                                             {Ad::Audio, Format::None},
                                             {Ad::AppOpen, Format::None},
                                             {static_cast<Ad>(9), Format::None}};
    for (const auto& [ad, format] : formats) EXPECT_EQ(manager->InfoFormat(ad), format);
    EXPECT_EQ(manager->InfoAd(Ad::Rewarded), "reward");
    // The name follows the format: a kind that maps to None gets an empty name, not an error.
    EXPECT_EQ(manager->InfoAd(Ad::Audio), "");
    // Raw numbers are cast to the enum so that values without an engine counterpart are covered as
    // well. For example 4 becomes FailedToLoad and 10 becomes NoFill, while -1 and 11 fall back to
    // Unspecified.
    const std::pair<int, Reason> reasons[] = {{0, Reason::NotInitialized}, {1, Reason::NoConnection}, {2, Reason::Unspecified},
                                              {3, Reason::Unspecified},    {4, Reason::FailedToLoad},   {5, Reason::FailedToDisplay},
                                              {6, Reason::Unspecified},    {9, Reason::Unspecified},    {10, Reason::NoFill},
                                              {11, Reason::Unspecified},   {-1, Reason::Unspecified}};
    for (const auto& [reason, expected] : reasons)
        EXPECT_EQ(manager->InfoReason(static_cast<AdFailureReason>(reason)), expected) << reason;
    EXPECT_EQ(manager->InfoSystem(std::nullopt), "Ondrel");
    // Text holding nothing but white space counts as missing, just like an absent value, so the
    // default system name is used.
    EXPECT_EQ(manager->InfoSystem(std::string(" \t")), "Ondrel");
    EXPECT_EQ(manager->InfoSystem(std::string("MAX")), "MAX");
    // The second argument is the fallback: an empty network name yields it, a filled one is kept.
    EXPECT_EQ(manager->InfoNetwork(std::string(""), "Ondrel"), "Ondrel");
    EXPECT_EQ(manager->InfoNetwork(std::string("net"), "Ondrel"), "net");

    // A record with as little as possible filled in shows the defaults. The blank mediation name
    // becomes "Ondrel", and the network, which was not set, takes that same name.
    QX::Ads::Info::RevenuePaidInfo paid;
    paid.Ad = Ad::Audio;
    paid.Mediation = " ";
    paid.Revenue = 0.5;
    const auto revenue = manager->InfoRevenue(paid);
    EXPECT_EQ(revenue.system, "Ondrel");
    EXPECT_EQ(revenue.adNetwork, "Ondrel");
    EXPECT_EQ(revenue.format, Format::None);
    EXPECT_EQ(revenue.adFormat, "");
    EXPECT_EQ(revenue.type, "");
    // With no controller to look the unit up, both unit numbers are -1, which keeps them apart
    // from a real zero.
    EXPECT_EQ(revenue.unitRetry, -1);
    EXPECT_EQ(revenue.unitCount, -1);
    // An age restriction has no engine reason of its own and becomes Unspecified, while the
    // numeric code 7 and the unit id pass through unchanged.
    const auto error = manager->InfoError(Ad::Interstitial, "i1", AdFailure(AdFailureReason::AgeRestricted, 7, std::nullopt, {}, std::nullopt));
    EXPECT_EQ(error.reason, Reason::Unspecified);
    EXPECT_EQ(error.error, 7);
    EXPECT_EQ(error.adId, "i1");
    // Without a controller every request gets its neutral answer.
    EXPECT_FALSE(manager->RewardTypes().values);
    // The flag turns true only if the callback arrives with both arguments false. No frame is
    // stepped, so the callback has to run before RewardWatch returns; a caller waiting for it is
    // not left hanging.
    bool called = false;
    manager->RewardWatch({"reward_default"}, "p", [&](bool shown, bool status) { called = !shown && !status; });
    EXPECT_TRUE(called);
    EXPECT_EQ(manager->BannerPoints({"banner_default"}).width, 0.0f);
    EXPECT_FALSE(manager->IsAgeRestricted());
}

// The postbid section is present so that tests can edit it through a non-null pointer. Two reward
// types make it possible to check order and lookup by type. The AndroidId values are the unit ids
// the tests expect back.
const char* const Document = R"({
  "config": {"postbid": {"Enabled": false}},
  "adUnits": {
    "banners": [{"type": "banner_default", "settings": {"AndroidId": "b1"}}],
    "inters": [{"type": "inter_default", "settings": {"AndroidId": "i1"}}],
    "rewards": [{"type": "reward_default", "settings": {"AndroidId": "r1"}},
                {"type": "reward_other", "settings": {"AndroidId": "r2"}}]
  }
})";

// Holds the decoded document and the manager for each test; the controller appears when Start()
// succeeds.
class OndrelManagerTest : public QxFixture {
protected:
    void SetUp() override {
        QxFixture::SetUp();
        Vantor::MainThread::Bind();
        // A failed ASSERT leaves SetUp early, so the document is decoded before anything that
        // depends on it is built.
        ASSERT_TRUE(Quorvik::Engine::JsonUtils::VantorObjectDecode(Document, document));
        // The manager finds its controller by template name. The callback builds a new object for
        // each instantiation, with the provider factory and the condition added ahead of the
        // controller.
        Vantor::Templates::Register("Test/OndrelController", [] {
            auto* object = Vantor::SceneObject::Create("OndrelController");
            object->AddComponent<QX::Ads::Providers::NoAdsProviderFactory>();
            object->AddComponent<OndrelCondition>();
            object->AddComponent<OndrelController>();
            return object;
        });
        manager = Vantor::SceneObject::Create("ondrel")->AddComponent<OndrelManager>();
        // Tests may still replace the name, because the template is looked up during start-up and
        // not here.
        manager->controllerTemplate = "Test/OndrelController";
        // Remembered because a test may install its own mediation object; TearDown restores this
        // one.
        mediation = OndrelMediation::Instance;
    }
    // Undoes the static changes before the base fixture is torn down, so that edited settings, a
    // window or a mediation object do not leak into the next test.
    void TearDown() override {
        OndrelMediation::Instance = mediation;
        Quorvik::Engine::App::SetWindow(nullptr);
        OndrelSettings::fallback = {};
        OndrelManager::sessionValues = nullptr;
        Vantor::Templates::Unregister("Test/OndrelController");
        QxFixture::TearDown();
    }
    // Runs the initialisation to its end and returns its result. A start that has not finished
    // after 40 frames counts as failed.
    bool Start() {
        // Empty means still running, which keeps an unfinished start apart from one that finished
        // with false.
        std::optional<bool> done;
        // The lambda captures nothing and gets its data as parameters. Parameters are kept in the
        // coroutine frame, whereas captures would live in the temporary lambda object, which is
        // gone once this statement ends. The document is taken by value, so the fixture's copy
        // stays as it was.
        [](OndrelManager* m, OndrelManager::ConfigJson v, std::optional<bool>& out) -> Vantor::Task<void> {
            out = co_await m->ThirdManagerInit(v, {});
        }(manager, document, done);
        // The coroutine may suspend, and stepping the player is what lets it go on. The loop stops
        // as soon as a result is there.
        for (int i = 0; i < 40 && !done; ++i) Vantor::Player::Step(1);
        return done.value_or(false);
    }

    OndrelManager::ConfigJson document;
    OndrelManager* manager = nullptr;
    std::shared_ptr<IOndrelMediation> mediation;
};

// Start-up reports failure through its result, without a controller being left behind when the
// template is missing.
TEST_F(OndrelManagerTest, AMissingTemplateOrConfigurationFailsTheStartUp) {
    manager->controllerTemplate = "Test/Missing";
    EXPECT_FALSE(Start());
    EXPECT_EQ(manager->Instance(), nullptr);
    // The good template name is put back first, so that the second failure can come from the
    // missing configuration alone.
    manager->controllerTemplate = "Test/OndrelController";
    document.config = nullptr;
    EXPECT_FALSE(Start());
}

// The controller object goes to the root of the manager's own scene, whichever scene is active.
TEST_F(OndrelManagerTest, TheControllerIsMadeAtTheRootOfTheManagersScene) {
    // Creating a scene does not make it the active one. The manager is moved there before the
    // start, which makes its scene and the active scene differ.
    auto other = Vantor::SceneManager::CreateScene("Managers");
    Vantor::SceneManager::MoveSceneObjectToScene(manager->sceneObject(), other);
    ASSERT_TRUE(Start());
    auto* controller = manager->Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->transform()->parent(), nullptr);
    EXPECT_TRUE(controller->sceneObject()->scene() == other);
    EXPECT_FALSE(controller->sceneObject()->scene() == Vantor::SceneManager::GetActiveScene());
    // The instance keeps the plain name of the template's object, with no suffix added.
    EXPECT_EQ(controller->sceneObject()->name(), "OndrelController");
}

TEST_F(OndrelManagerTest, RequestsByTypeReachTheControllerAndRevenueIsQueuedOnce) {
    // Interstitials from the first level on.
    OndrelSettings::fallback.earlyInters.activationLevel = 1;
    ASSERT_TRUE(Start());
    ASSERT_NE(manager->Instance(), nullptr);
    // Types are listed in document order.
    EXPECT_EQ(manager->RewardTypes().Values(), (std::vector<std::string>{"reward_default", "reward_other"}));
    // Ids follow the order of the request, not of the document, and an unknown type is skipped:
    // "reward_other", "missing", "reward_default" gives "r2", "r1".
    EXPECT_EQ(manager->RewardUnits({"reward_other", "missing", "reward_default"}), (std::vector<std::string>{"r2", "r1"}));
    EXPECT_TRUE(manager->RewardAllow({"reward_default"}));
    EXPECT_TRUE(manager->RewardExist({"reward_default"}));
    // Results are collected in a list instead of a flag, so a callback that fires twice would show
    // up as a second entry.
    std::vector<std::pair<bool, bool>> rewards;
    manager->RewardWatch({"reward_default"}, "shop", [&](bool a, bool b) { rewards.emplace_back(a, b); });
    // The result arrives through the frame loop, so frames have to pass before it is checked.
    Vantor::Player::Step(2);
    EXPECT_EQ(rewards, (std::vector<std::pair<bool, bool>>{{true, true}}));
    std::vector<bool> inters;
    manager->InterWatch({"inter_default"}, "level", [&](bool shown) { inters.push_back(shown); });
    Vantor::Player::Step(2);
    EXPECT_EQ(inters, std::vector<bool>{true});
    // The lookup also works backwards, from a unit id to the type it was configured under.
    EXPECT_EQ(manager->InfoType(Ad::Rewarded, "r2"), "reward_other");

    // Two revenues in one frame are queued (after one update pass, at once without an update
    // queue), in order, and drained once.
    (void)manager->ProcessRevenue();
    // The events carry just the kind and the unit id. The manager adds the rest, which is why the
    // second record, for "r2", comes out with type "reward_other".
    QX::Ads::Info::RevenuePaidInfo a, b;
    a.Ad = b.Ad = Ad::Rewarded;
    a.AdUnitIdentifier = "r1";
    b.AdUnitIdentifier = "r2";
    manager->Ondrel_OnRevenuePaid(a);
    manager->Ondrel_OnRevenuePaid(b);
    Vantor::Player::Step(1);
    const auto drained = manager->ProcessRevenue();
    ASSERT_EQ(drained.size(), 2u);
    EXPECT_EQ(drained[0].adId, "r1");
    EXPECT_EQ(drained[1].type, "reward_other");
    // Draining empties the queue, so a second call in the same frame returns nothing.
    EXPECT_TRUE(manager->ProcessRevenue().empty());

    // Failures: a unit's through LoadError (once), one without a unit with an empty id.
    (void)manager->ProcessErrors();
    const AdFailure failure(AdFailureReason::FailedToLoad, 3, std::string("net"), {}, std::nullopt);
    // The first interstitial in the document, unit "i1".
    auto unit = manager->Instance()->AdUnits()->MainInterstitial.at(0);
    // Three signals go in and two records come out. The general event that names a unit adds no
    // record, since the same failure is also reported by the load-failed call below. The event
    // with a null unit has no such second path and is recorded directly.
    manager->Instance()->AnyAdErrorOccured.Raise(std::string("p"), Ad::Interstitial, unit.get(), failure);
    manager->Instance()->Unit_OnLoadFailed(unit.get(), failure);
    manager->Instance()->AnyAdErrorOccured.Raise(std::string("p"), Ad::Rewarded, nullptr, failure);
    Vantor::Player::Step(1);
    const auto errors = manager->ProcessErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].adId, "i1");
    EXPECT_EQ(errors[0].format, Format::Interstitial);
    EXPECT_EQ(errors[0].reason, Reason::FailedToLoad);
    // Without a unit there is no id to report, but the format is still known from the ad kind in
    // the event.
    EXPECT_EQ(errors[1].adId, "");
    EXPECT_EQ(errors[1].format, Format::Reward);
}

// A handler that throws must not stop later records from being delivered, nor cause its own record
// to be delivered again.
TEST_F(OndrelManagerTest, AThrowingRevenueHandlerLosesOnlyItsRecord) {
    ASSERT_TRUE(Start());
    (void)manager->ProcessRevenue();
    for (const char* id : {"r1", "r2"}) {
        QX::Ads::Info::RevenuePaidInfo paid;
        paid.Ad = Ad::Rewarded;
        paid.AdUnitIdentifier = id;
        manager->Ondrel_OnRevenuePaid(paid);
    }
    // Both records are queued by now and come out in one drain.
    Vantor::Player::Step(1);
    std::vector<std::string> seen;
    auto& event = Quorvik::Engine::AdvertisementManager::IImpression::OnRevenue();
    // The handler refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    auto handle = event.Add([&](Quorvik::Engine::AdvertisementManager*, const Quorvik::Engine::AdvertisementConst::RevenueInfo& r) {
        seen.push_back(r.adId);
        (void)manager->ProcessErrors();  // calling the manager during a drain does not deadlock
        // The id is stored before the throw, so "r1" is seen although its handler fails.
        if (seen.size() == 1) throw std::runtime_error("handler");
    });
    // The drain has already taken both records out of the queue. If the exception escaped from the
    // firing call, this loop would end and "r2" would be lost.
    for (const auto& record : manager->ProcessRevenue()) manager->IImpression_FireOnRevenue(manager, record);
    // The second pass checks that the failed record was not put back: the list stays at "r1",
    // "r2".
    for (const auto& record : manager->ProcessRevenue()) manager->IImpression_FireOnRevenue(manager, record);
    event.Remove(handle);
    EXPECT_EQ(seen, (std::vector<std::string>{"r1", "r2"}));
}

TEST_F(OndrelManagerTest, DeveloperMenus) {
    // The values are set before the start because the pages show what the controller was started
    // with. They also test number output: 1.0 is printed as "1" and 0.1f as "0.1", without the
    // extra digits of a float.
    document.config->postbid->PostbidCoefficient = 1.0;
    document.config->postbid->ReductionPercentage = 0.1f;
    OndrelSettings::fallback.earlyInters.priceFloorReductionMultiplier = 0.9;
    OndrelSettings::fallback.earlyInters.stages = {{0.25, 10}};
    ASSERT_TRUE(Start());
    Quorvik::Engine::DevRecorder recorder;
    manager->Dev_OnDebug(recorder);
    EXPECT_EQ(recorder.Pages(), (std::vector<std::string>{"Ondrel", "Age Verification"}));
    const auto entries = recorder.PageTexts("Ondrel");
    // No settings asset is loaded: the documents are the fallback, so there is none.
    const std::vector<std::string> tail{"Setup<True>", "Normal Revenue<True>", "Normal Error<True>", "Config=False"};
    // The entries ahead of "Setup<True>" are not fixed by this test, so the known run of four is
    // located by its first text.
    auto setup = std::find(entries.begin(), entries.end(), "Setup<True>");
    ASSERT_NE(setup, entries.end());
    EXPECT_EQ(std::vector<std::string>(setup, setup + 4), tail);
    // The window buttons close the page, so they are taken from the end of the list.
    const std::vector<std::string> windows(entries.end() - 3, entries.end());
    EXPECT_EQ(windows, (std::vector<std::string>{"Postbid", "Audio Ads", "Early Inters"}));
    // Numbers in the engine's invariant shortest form.
    EXPECT_EQ(recorder.WindowTexts("Ondrel", "Postbid"),
              (std::vector<std::string>{"Enabled: False", "PostbidCoefficient: 1", "DiscountThreshold: 1",
                                        "InterstitialReductionLimit: 0", "ReductionPercentage: 0.1",
                                        "DefaultRewardedPriceFloor: ", "RewardedReductionLimit: 0",
                                        "ConsecutiveShowLimit: 0"}));
    // The document has no audio ads configuration for the controller, and the window says so
    // instead of listing fields.
    EXPECT_EQ(recorder.WindowTexts("Ondrel", "Audio Ads"), std::vector<std::string>{"Audio ads config is not available"});
    // The multiplier and all stages share one text entry with line breaks inside; the stage {0.25,
    // 10} is printed with its index.
    EXPECT_EQ(recorder.WindowTexts("Ondrel", "Early Inters"),
              (std::vector<std::string>{"GameProgress: 0", "PriceFloorReductionMultiplier: 0.9\nEarly inters stages:\n"
                                                           "[0] PriceFloor: 0.25, MaxLevel:10 \n"}));

    using QX::Privacy::AgeVerificationDebug;
    // The override is static, so it is cleared here to begin the cycle at "none", and cleared
    // again at the end.
    AgeVerificationDebug::SetOverrideJurisdiction("");
    std::vector<std::string> seen;
    // Six clicks go round a cycle of five: none, US, BR, AU, BY and back to none.
    for (int i = 0; i < 6; ++i) {
        // The page is read again in each round because the button's label contains the current
        // value, and the click is addressed by that label.
        const auto page = recorder.PageTexts("Age Verification");
        ASSERT_EQ(page.size(), 4u);
        seen.push_back(page[1]);
        ASSERT_TRUE(recorder.Click("Age Verification", page[1]));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Override Jurisdiction = none", "Override Jurisdiction = US",
                                              "Override Jurisdiction = BR", "Override Jurisdiction = AU",
                                              "Override Jurisdiction = BY", "Override Jurisdiction = none"}));
    AgeVerificationDebug::SetOverrideJurisdiction("XX");
    // A region outside the cycle leads back to the empty one, so an unknown override can still be
    // clicked away.
    EXPECT_EQ(AgeVerificationDebug::NextRegion("XX"), "");
    AgeVerificationDebug::SetOverrideJurisdiction("");
    // The group cycle also passes through "no override": from empty it goes to Unknown, and after
    // D it returns to empty.
    EXPECT_EQ(AgeVerificationDebug::NextGroup(std::nullopt), QX::Privacy::AgeTreatmentGroup::Unknown);
    EXPECT_EQ(AgeVerificationDebug::NextGroup(QX::Privacy::AgeTreatmentGroup::D), std::nullopt);
}

// The reported banner area starts as the default bottom banner of the safe area, in points, and
// only grows: a layout converted to points replaces it when it is wider and taller.
TEST_F(OndrelManagerTest, BannerPointsStartAtTheDefaultBannerAndNeverShrink) {
    auto profile = Vantor::Device::Profile();
    profile.screenWidth = 1080;
    profile.screenHeight = 2400;
    // The safe area begins at y = 100 and is as wide as the screen.
    profile.safeArea = {0, 100, 1080, 2200};
    Vantor::Device::SetProfile(profile);
    Quorvik::Engine::App::AppWindow::NativeScreen screen;
    // Layout sizes are multiplied by this density, so 320 x 50 becomes 640 x 100.
    screen.density = 2.0f;
    Quorvik::Engine::App::SetWindow(std::make_shared<Quorvik::Engine::App::AppWindow>(screen));
    auto sdk = std::make_shared<Vantor::MediationNetworkFake>();
    // Installed before the start, so that the banner layouts come from the fake network the test
    // controls.
    OndrelMediation::Instance = std::make_shared<OndrelMediationAppLovin>(sdk);

    ASSERT_TRUE(Start());
    // No layout has been reported yet: the default 320 x 50 banner at density 2 gives 640 x 100,
    // placed at the safe area's y of 100.
    EXPECT_EQ(manager->Native(), Vantor::Rect(0, 100, 640, 100));
    // An unknown type gets an empty rectangle, not the default banner.
    EXPECT_EQ(manager->BannerPoints({"missing"}), Vantor::Rect());
    struct Case {
        Vantor::Rect layout;
        float width, height;  // the reported size in points
    };
    // The rows run in order against one cached size, so each result depends on the rows before it.
    // 400 x 50 converts to 800 x 100, which is wider than 640 x 100 but not taller, and is
    // ignored. 400 x 60 converts to 800 x 120 and replaces it.
    const Case cases[] = {
        {{0, 0, 320, 50}, 640, 100},   // the same size: the cached one stays
        {{0, 0, 400, 50}, 640, 100},   // wider only
        {{0, 0, 400, 60}, 800, 120},   // larger both ways
        {{0, 0, 320, 50}, 800, 120},   // smaller again: never shrinks
    };
    for (const auto& c : cases) {
        // "b1" is the unit configured for "banner_default", which is how the layout reaches the
        // request by type.
        sdk->SetBannerLayout("b1", c.layout);
        const auto points = manager->BannerPoints({"banner_default"});
        EXPECT_EQ(points.width, c.width) << c.layout.width;
        EXPECT_EQ(points.height, c.height) << c.layout.height;
    }
}

// A new bundle starts with an empty document, and reading fills it from JSON or reports why it
// could not.
TEST(OndrelBundleTest, CarriesAnOndrelConfigDocument) {
    ASSERT_TRUE(OndrelBundle::Register());
    ASSERT_TRUE(OndrelEditor::Register());
    OndrelBundle bundle;
    EXPECT_EQ(bundle.Config().config, nullptr);
    EXPECT_TRUE(bundle.Config().adUnits.rewards.empty());
    std::string error;
    // The outer "config" is the bundle's own field and the inner one is a part of the document
    // stored in it, hence the doubled name.
    const auto data = nlohmann::ordered_json::parse(
        R"({"config": {"config": {"useReserveAdChannel": true},
                       "adUnits": {"rewards": [{"type": "reward_default", "settings": {"AndroidId": "r1"}}]}}})");
    ASSERT_TRUE(OndrelBundle::Read(data, bundle, error)) << error;
    ASSERT_NE(bundle.Config().config, nullptr);
    EXPECT_TRUE(bundle.Config().config->useReserveAdChannel);
    ASSERT_EQ(bundle.Config().adUnits.rewards.size(), 1u);
    EXPECT_EQ(bundle.Config().adUnits.rewards[0].settings->AndroidId, "r1");
    // An array where the document object is expected makes the read return false, with a message
    // that names the field.
    OndrelBundle bad;
    EXPECT_FALSE(OndrelBundle::Read(nlohmann::ordered_json::parse(R"({"config": [1]})"), bad, error));
    EXPECT_EQ(error, "config does not read");
    // The editor asset type builds from any data and holds nothing.
    EXPECT_NE(Vantor::AssetRegistry::Create(OndrelEditor::TypeName, nlohmann::ordered_json::object(), error), nullptr);
}

}  // namespace
