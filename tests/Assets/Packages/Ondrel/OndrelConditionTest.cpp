/*
 * Checks when the Ondrel condition component lets an ad show or load. Audio ads depend on game
 * progress, a cooldown, a settings switch and a controller, while the other ads depend on two
 * lists of unit ids with different matching rules. Tests move progress through the session values
 * and time through the fixture's clock. The settings fallback is static, so it is cleared after
 * every test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelCondition.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "QX/Ads/AdsController.h"
#include "QX/Ads/AdsSessionValues.h"
#include "Vantor/Core/SceneObject.h"
#include "tests/QX/Support/QxFixture.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace {

using namespace Quorvik::Third;
using QX::Ads::Tools::AdShowContext;

class OndrelConditionTest : public QxFixture {
protected:
    void TearDown() override {
        OndrelSettings::fallback = {};
        QxFixture::TearDown();
    }
};

TEST_F(OndrelConditionTest, AudioLevelsFollowTheStartAndFrequency) {
    QX::Ads::AdsSessionValues values;
    struct Case {
        int32_t start, frequency;
        std::vector<int32_t> met;
    };
    // From the start level on, every `frequency`-th level is met: start 5 and frequency 3 give 5,
    // 8 and 11. A frequency of 0 or below acts like 1, so every level from 5 counts.
    const Case cases[] = {{5, 3, {5, 8, 11}}, {5, 1, {5, 6, 7, 8, 9, 10, 11, 12}},
                          {5, 0, {5, 6, 7, 8, 9, 10, 11, 12}}, {5, -2, {5, 6, 7, 8, 9, 10, 11, 12}}};
    for (const Case& c : cases) {
        OndrelAudioLevelCondition condition(values, c.start, c.frequency);
        std::vector<int32_t> met;
        // The condition is built once and the progress changes underneath it, so it must read the
        // session values on each call. Starting at -1 also covers levels below zero.
        for (int32_t p = -1; p <= 12; ++p) {
            values.SetGameProgress(p);
            if (condition.IsMet("p")) met.push_back(p);
        }
        EXPECT_EQ(met, c.met) << c.frequency;
    }
}

TEST_F(OndrelConditionTest, ShowAndAllowLists) {
    auto* condition = Vantor::SceneObject::Create("ondrel")->AddComponent<OndrelCondition>();
    const auto inter = AdShowContext::Interstitial("p", false);
    const AdShowContext audio("p", AdShowContext::UsagePurpose::Audio, false);
    // An empty show list restricts nothing, so both units pass before anything is added.
    EXPECT_TRUE(condition->CanShowAdUnit("a", inter));
    EXPECT_TRUE(condition->CanShowAdUnit("b", inter));
    const std::vector<std::string> a{"a"}, ab{"a", "b"}, none;
    // Once the list holds "a", an interstitial for "b" is refused, while the audio context for "b"
    // still passes. A null list adds nothing.
    condition->AddShowUnits(&a);
    condition->AddShowUnits(nullptr);
    EXPECT_TRUE(condition->CanShowAdUnit("a", inter));
    EXPECT_FALSE(condition->CanShowAdUnit("b", inter));
    EXPECT_TRUE(condition->CanShowAdUnit("b", audio));
    // One match is enough here: only "a" was added, yet {"a", "b"} counts as contained. Removing
    // both empties the list, and "b" may show again.
    EXPECT_TRUE(condition->ContainsShowUnits(ab));
    condition->RemoveShowUnits(&ab);
    EXPECT_FALSE(condition->ContainsShowUnits(ab));
    EXPECT_TRUE(condition->CanShowAdUnit("b", inter));

    EXPECT_FALSE(condition->AddAllowUnits(nullptr));
    // The result tells whether the list grew: {"a"} adds one, {"a", "b"} adds only "b", and {"a"}
    // again adds nothing. Ids are therefore kept without duplicates.
    EXPECT_TRUE(condition->AddAllowUnits(&a));
    EXPECT_TRUE(condition->AddAllowUnits(&ab));
    EXPECT_FALSE(condition->AddAllowUnits(&a));
    EXPECT_EQ(condition->AllowUnits(), ab);
    EXPECT_TRUE(condition->CanAutoloadAdUnit("b"));
    EXPECT_FALSE(condition->CanAutoloadAdUnit("c"));
    // The allow list needs every id to be present, unlike the show list. An empty request is met
    // trivially, a null one is not.
    EXPECT_TRUE(condition->ContainsAllowUnits(&none));
    EXPECT_FALSE(condition->ContainsAllowUnits(nullptr));
    EXPECT_TRUE(condition->RemoveAllowUnits(&a));
    EXPECT_FALSE(condition->RemoveAllowUnits(&a));
    EXPECT_FALSE(condition->RemoveAllowUnits(nullptr));
    // Only "b" is left after the removal, so asking for both fails.
    EXPECT_FALSE(condition->ContainsAllowUnits(&ab));

    EXPECT_TRUE(condition->CanShowInterstitial("p"));
    EXPECT_TRUE(condition->CanShowDoubleInterstitial("p"));
    EXPECT_FALSE(condition->CanShowAppOpenAd("p"));
}

TEST_F(OndrelConditionTest, AudioNeedsTheControllerTheSwitchAndEveryMember) {
    Quorvik::Engine::DevCapture capture;
    OndrelSettings::fallback.audioAds.enabled = true;
    OndrelSettings::fallback.audioAds.cooldownSeconds = 30.0f;
    auto* object = Vantor::SceneObject::Create("ondrel");
    auto* condition = object->AddComponent<OndrelCondition>();
    // Before Configure, and without a controller, audio stays off.
    EXPECT_FALSE(condition->CanPlayAudioAds("p"));
    condition->Configure();
    const auto texts = capture.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return t.find("Skip audio conditions, AdsController is missing") != std::string::npos;
    }));
    EXPECT_FALSE(condition->CanPlayAudioAds("p"));

    auto* controller = object->AddComponent<QX::Ads::AdsController>();
    // Configure has to run again because the first call found no controller and skipped the audio
    // conditions.
    condition->Configure();
    auto& values = controller->SessionValues();
    values.SetGameProgress(4);
    // Progress 4 is refused and 5 is accepted, so level 5 is the first with audio ads under these
    // settings.
    EXPECT_FALSE(condition->CanPlayAudioAds("p"));
    values.SetGameProgress(5);
    EXPECT_TRUE(condition->CanPlayAudioAds("p"));
    values.AudioAdShown("p");
    Seconds(10);
    EXPECT_FALSE(condition->CanPlayAudioAds("p"));  // the audio cooldown
    // The total is now 10 + 25 = 35 seconds, past the 30 second cooldown set above.
    Seconds(25);
    EXPECT_TRUE(condition->CanPlayAudioAds("p"));
    // The switch is read on every call.
    OndrelSettings::fallback.audioAds.enabled = false;
    EXPECT_FALSE(condition->CanPlayAudioAds("p"));
}

}  // namespace
