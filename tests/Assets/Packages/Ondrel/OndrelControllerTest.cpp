/*
 * Starts the Ondrel controller from a JSON document of ad units and checks the unit table, the
 * allow list, the show results and the early-interstitial plug-in. Initialize must run and frames
 * must be stepped before the controller is ready. Showing a unit uses the condition component's
 * show list for the length of the show and empties it afterwards. No-op units answer quickly,
 * while the last test uses a scripted provider that never answers, to reach the time-out. Settings
 * and saved discounts are cleared after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelCondition.h"
#include "Assets/Packages/Ondrel/OndrelController.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "QX/Ads/AdUnits.h"
#include "QX/Ads/Providers/NoAdsProviderFactory.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/QX/Support/QxFixture.h"
#include "tests/QX/Support/ScriptedAdsProvider.h"

namespace {

using namespace Quorvik::Third;
using Ids = std::vector<std::string>;

// Three interstitials (two early, one that waits for the game), two banners, one rewarded unit
// and one with a blank id; every unit is a no-op unit.
const char* const Document = R"({
  "config": {"postbid": {"Enabled": false}},
  "adUnits": {
    "banners": [{"type": "banner_default", "settings": {"AndroidId": "b1"}},
                {"type": "banner_default", "settings": {"AndroidId": "b2"}}],
    "inters": [{"type": "inter_first", "settings": {"AndroidId": "i1"}},
               {"type": "inter_default", "disableAutoLoad": true, "settings": {"AndroidId": "i3"}},
               {"type": "inter_first", "settings": {"AndroidId": "i2"}},
               {"type": "inter_blank", "settings": {"AndroidId": " "}}],
    "rewards": [{"type": "reward_default", "settings": {"AndroidId": "r1"}}]
  }
})";

class OndrelControllerTest : public QxFixture {
protected:
    void SetUp() override {
        QxFixture::SetUp();
        ASSERT_TRUE(Quorvik::Engine::JsonUtils::VantorObjectDecode(Document, document));
        auto* object = Vantor::SceneObject::Create("ondrel");
        // The provider factory and the condition sit on the same object as the controller and are
        // added before it, so both are present when it is initialized.
        object->AddComponent<QX::Ads::Providers::NoAdsProviderFactory>();
        condition = object->AddComponent<OndrelCondition>();
        controller = object->AddComponent<OndrelController>();
    }
    void TearDown() override {
        OndrelSettings::fallback = {};
        // The discounts are saved in preferences, which outlive the scene; left there, they would
        // change the multipliers another test starts from.
        Vantor::Prefs::DeleteKey(QX::Ads::EarlyInterstitials::EarlyIntersPriceFloorState::Key);
        QxFixture::TearDown();
    }
    void Start() {
        // The user id task is already complete, so start-up does not wait for it and two frames
        // are enough. Each result is appended, so a callback that fires twice would show as two
        // entries.
        controller->Initialize(document, "manager.ondrel.debug", [this](bool ok) { results.push_back(ok); },
                               Vantor::Tasks::FromResult(std::string("user")));
        Vantor::Player::Step(2);
    }

    OndrelManager::ConfigJson document;
    OndrelCondition* condition = nullptr;
    OndrelController* controller = nullptr;
    std::vector<bool> results;
};

TEST_F(OndrelControllerTest, StartUpBuildsTheTableTheAllowListAndTheCoreUnits) {
    EXPECT_FALSE(controller->Ready());
    // Starts as true and true so that the false pair can only come from the callback, which must
    // answer at once while the controller is not ready.
    std::pair<bool, bool> early{true, true};
    controller->ShowRewardUnit({"r1"}, "p", [&](std::pair<bool, bool> r) { early = r; });
    EXPECT_EQ(early, std::make_pair(false, false));

    Start();
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_TRUE(controller->Ready());
    const auto* table = controller->Units().first;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->BannerUnits("banner_default"), (Ids{"b1", "b2"}));
    // Units are grouped by type in document order, so i1 and i2 end up together although i3 stands
    // between them.
    EXPECT_EQ(table->InterUnits("inter_first"), (Ids{"i1", "i2"}));
    EXPECT_TRUE(table->InterUnits("inter_blank").empty());
    // The order is banners, interstitials, rewards. Unit i3 is missing because of
    // `disableAutoLoad`, while the blank id is still listed, even though the table above leaves it
    // out.
    EXPECT_EQ(condition->AllowUnits(), (Ids{"b1", "b2", "i1", "i2", " ", "r1"}));
    EXPECT_FALSE(controller->AllowInterUnit(Ids{"i3"}));
    // An empty request is allowed, in line with the allow list's rule that nothing asked for is
    // always contained.
    EXPECT_TRUE(controller->AllowInterUnit(Ids{}));

    // The core units are read back from the document that was passed to Initialize, not from the
    // controller.
    const auto& units = *document.config->adUnits;
    ASSERT_NE(units.Banner, nullptr);
    // The core has a single banner slot, and the first banner in the document takes it.
    EXPECT_EQ(units.Banner->AndroidId, "b1");
    ASSERT_EQ(units.Interstitials.size(), 4u);  // the blank one still reaches the core
    EXPECT_EQ(units.Interstitials[0]->Name, "inter_first");
    EXPECT_EQ(units.RewardedAds.at(0)->Name, "reward_default");

    const auto early_config = *controller->EarlyIntersConfig();
    EXPECT_EQ(early_config.EarlyUnitIds, (Ids{"i1", "i2"}));
    // The unit held back from automatic loading is the late one. The blank id appears in neither
    // list.
    EXPECT_EQ(early_config.LateUnitIds, (Ids{"i3"}));

    // Allowing the waiting unit puts it on the list once.
    controller->AllowInterUnit({"i3"}, true);
    EXPECT_TRUE(controller->AllowInterUnit(Ids{"i3"}));
    // One removal is enough to refuse i3 again, which would fail if allowing it had added it
    // twice.
    controller->AllowInterUnit({"i3"}, false);
    EXPECT_FALSE(controller->AllowInterUnit(Ids{"i3"}));
}

TEST_F(OndrelControllerTest, NoopUnitsGrantAtOnceAndTheShowListEmptiesAfterwards) {
    // Interstitials from the first level on, the early units serving its first stage.
    OndrelSettings::EarlyIntersConfig().activationLevel = 1;
    // An activation level of 1 turns into 0 when the configuration is built, so progress 0 below
    // is already enough for interstitials.
    OndrelSettings::EarlyIntersConfig().stages = {{0.0, 5}};
    Start();
    controller->SetGameProgress(0);
    EXPECT_TRUE(controller->ReadyRewardUnit({"r1"}));
    std::vector<std::pair<bool, bool>> rewards;
    controller->ShowRewardUnit({"r1"}, "shop", [&](std::pair<bool, bool> r) { rewards.push_back(r); });
    // The answers and the clean-up of the show list are read only after two frames, so both have
    // had time to happen.
    Vantor::Player::Step(2);
    EXPECT_EQ(rewards, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_TRUE(condition->ShowUnits().empty());

    std::vector<bool> inters;
    controller->ShowInterUnit({"i1"}, "level", [&](bool ok) { inters.push_back(ok); });
    Vantor::Player::Step(2);
    EXPECT_EQ(inters, std::vector<bool>{true});
    // The show list has to be empty again, because a leftover "i1" would keep other interstitials
    // from showing.
    EXPECT_TRUE(condition->ShowUnits().empty());
}

TEST_F(OndrelControllerTest, ActivationLevelIsTheLevelBeforeIt) {
    Start();
    // One is subtracted and the result is held at zero: 10 becomes 9, 2 becomes 1, and both 1 and
    // 0 become 0.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 0}, {2, 1}, {10, 9}};
    for (const auto& [level, activation] : cases) {
        OndrelSettings::ConfigEarlyIntersJson setting;
        setting.activationLevel = level;
        setting.priceFloorReductionMultiplier = 0.5;
        setting.stages = {{0.25, 3}};
        const auto config = controller->BuildEarlyIntersConfig(setting);
        EXPECT_EQ(config.ActivationLevel, activation) << level;
        EXPECT_EQ(config.PriceFloorReductionMultiplier, 0.5);
        ASSERT_EQ(config.Stages.size(), 1u);
        EXPECT_EQ(config.Stages[0].MaxLevel, 3);
    }
}

// The plug-in is registered at start-up and enabled with the core; a new setting reaches it and
// leaving at shutdown keeps its saved discounts.
TEST_F(OndrelControllerTest, TheEarlyInterstitialsPluginGatesTheActivationLevel) {
    auto& setting = OndrelSettings::EarlyIntersConfig();
    // Becomes 9 inside the plug-in, which is why progress 8 is refused and 9 is accepted below.
    setting.activationLevel = 10;
    setting.priceFloorReductionMultiplier = 0.5;
    setting.stages = {{0.25, 3}};
    Start();
    auto* plugin = controller->EarlyIntersPlugin();
    ASSERT_NE(plugin, nullptr);
    EXPECT_TRUE(plugin->IsEnabled());
    ASSERT_EQ(controller->Plugins().size(), 1u);
    EXPECT_EQ(controller->Plugins()[0], plugin);
    EXPECT_EQ(plugin->UnitStates().size(), 2u);  // i1 and i2
    std::vector<bool> inters;
    // The early units loaded in their stage (level 0) and may show whenever they are loaded.
    controller->SetGameProgress(8);
    controller->ShowInterUnit({"i1"}, "level", [&](bool ok) { inters.push_back(ok); });
    controller->SetGameProgress(9);
    controller->ShowInterUnit({"i1"}, "level", [&](bool ok) { inters.push_back(ok); });
    Vantor::Player::Step(2);
    // The callbacks answer in the order of the calls, and the refused show also gets its answer
    // instead of being dropped.
    EXPECT_EQ(inters, (std::vector<bool>{false, true}));

    setting.activationLevel = 20;
    // The running plug-in takes the new setting without a restart: level 20 is stored as 19.
    controller->UpdateEarlyIntersConfig(&setting);
    EXPECT_EQ(plugin->Config().ActivationLevel, 19);
    EXPECT_EQ(*controller->GetEarlyIntersReport(),
              "PriceFloorReductionMultiplier: 0.5\nEarly inters stages:\n[0] PriceFloor: 0.25, MaxLevel:3 \n");

    // Unregistering empties the plug-in list and disables the plug-in, but the object can still be
    // queried afterwards.
    controller->UnregisterPlugins();
    EXPECT_TRUE(controller->Plugins().empty());
    EXPECT_FALSE(plugin->IsEnabled());
    // Unit i1, which was shown once, is saved with the multiplier 0.5 from the setting; i2 was
    // never shown and keeps 1.0.
    EXPECT_EQ(Vantor::Prefs::GetString(QX::Ads::EarlyInterstitials::EarlyIntersPriceFloorState::Key),
              R"([{"AdUnitId":"i1","Multiplier":0.5},{"AdUnitId":"i2","Multiplier":1.0}])");
}

TEST_F(OndrelControllerTest, AgeRestrictionIsKept) {
    EXPECT_FALSE(controller->IsAgeRestricted);
    controller->SetIsAgeRestrictedUser(true);
    EXPECT_TRUE(controller->IsAgeRestricted);
    EXPECT_TRUE(controller->IsAgeRestrictedUser());
}

// A rewarded unit whose network never answers: the show ends as a time-out after the setting's
// 10 s and frees the monetization area.
TEST_F(OndrelControllerTest, ARewardedUnitThatNeverAnswersTimesOut) {
    Vantor::MediationNetworkFake network;
    auto* object = Vantor::SceneObject::Create("ondrel_scripted");
    auto* child = Vantor::SceneObject::Create("factory");
    // The factory sits on a child object here, so the controller has to find it below its own
    // object and not only beside itself.
    child->transform()->SetParent(object->transform());
    child->AddComponent<ScriptedAdsProviderFactory>()->provider = std::make_shared<ScriptedAdsProvider>(network);
    auto* scriptedCondition = object->AddComponent<OndrelCondition>();
    auto* scripted = object->AddComponent<OndrelController>();
    OndrelManager::ConfigJson value;
    ASSERT_TRUE(Quorvik::Engine::JsonUtils::VantorObjectDecode(
        R"({"config": {"postbid": {}}, "adUnits": {"banners": [{"type": "banner_default", "settings": {"AndroidId": "b1", "Provider": 1}}], "inters": [{"type": "inter_default", "settings": {"AndroidId": "i1", "Provider": 1}}], "rewards": [{"type": "reward_default", "settings": {"AndroidId": "r1", "Provider": 1}}]}})",
        value));
    // The result callback may be null, so readiness is asserted directly after one second of
    // stepping.
    scripted->Initialize(value, "manager.ondrel.debug", nullptr, Vantor::Tasks::FromResult(std::string("user")));
    Seconds(1);
    ASSERT_TRUE(scripted->Ready()) << Quorvik::Engine::EnumUtils::Name(scripted->InitializationStage());
    std::vector<std::pair<bool, bool>> answers;
    scripted->ShowRewardUnit({"r1"}, "shop", [&](std::pair<bool, bool> r) { answers.push_back(r); });
    // Nine seconds is still inside the 10 second limit, so no answer has arrived and the ads count
    // as busy.
    Seconds(9);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(scripted->IsAdsBusy());
    // Now 9 + 2 = 11 seconds have passed. The callback gets exactly one answer with both parts
    // false, and the busy state and show list are released, so a later ad is not blocked.
    Seconds(2);
    EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{false, false}}));
    EXPECT_FALSE(scripted->IsAdsBusy());
    EXPECT_TRUE(scriptedCondition->ShowUnits().empty());
}

}  // namespace
