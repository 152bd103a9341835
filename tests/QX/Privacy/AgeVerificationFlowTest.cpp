/*
 * Runs the age check of a start-up from end to end against fakes. The flow loads the rules from
 * the cache file, finds the user's region, asks the platform for an age band, turns it into a
 * group and a treatment, and passes that to the ads controller and to Adjust. Tests script the
 * platform's answers first, run the flow, then read the log, the controller's calls and Adjust's
 * setting. Failures let the start-up go on with nothing applied, while a blocked entry holds it
 * for good. The Apple request and the error names are tested on their own.
 */
#include <string>
#include <vector>

#include "QX/Privacy/AgeSignalsApi.h"
#include "QX/Privacy/AgeVerificationDebug.h"
#include "QX/Privacy/AgeVerificationFailPopup.h"
#include "QX/Privacy/AgeVerificationFlow.h"
#include "QX/Privacy/DefaultAgeVerificationUi.h"
#include "QX/Privacy/PlatformAgeVerificationFlows.h"
#include "Vantor/Services/Native/AndroidJavaObject.h"
#include "Vantor/Services/Privacy/AgeSignalsFake.h"
#include "tests/QX/Privacy/PrivacyFixture.h"
#include "tests/QX/Support/TestAdsController.h"

namespace {

using namespace QX::Privacy;
using Fake = Vantor::AgeSignalsFake;
constexpr auto Allowed = RestrictionMode::Allowed;
constexpr auto Blocked = RestrictionMode::Blocked;

// Keeps every call in order rather than the last value, so a test can tell one call from several
// and from none.
class RecordingController : public TestAdsController {
public:
    void SetIsAgeRestrictedUser(bool value) override { told.push_back(value); }
    std::vector<bool> told;
};

// The treatments the tests expect follow from these values. In the US everyone may enter, targeted
// ads start at C and AdjustCoppa is lifted from B. In KP only D may enter, and the two fields left
// out read as B. The defaults differ from all Allowed, so applying them is visible.
const std::string Rules = R"({
    "Regions": {
        "us": {"EligibilitySources": "Jurisdiction", "AppEntry": "A", "TargetedAds": "C", "AdjustCoppa": "B"},
        "KP": {"EligibilitySources": "Jurisdiction", "AppEntry": "D"},
        "GB": {"AppEntry": "D"}
    },
    "Defaults": {"AppEntry": "Allowed", "TargetedAds": "Blocked", "AdjustCoppa": "Allowed"}
})";

class AgeVerificationFlowTest : public PrivacyFixture {
protected:
    void SetUp() override {
        PrivacyFixture::SetUp();
        // No rules address: the cache serves.
        WriteFile(CacheFile(), Rules);
        controller = Vantor::SceneObject::Create("ads")->AddComponent<RecordingController>();
    }
    void TearDown() override {
        // The flow goes first, while the fake and the fixture it may still use are alive; the
        // blocked entry test leaves one unfinished here.
        flow.reset();
        fake.reset();
        PrivacyFixture::TearDown();
    }
    void Android() {
        SetPlatform("Android");
        fake = std::make_unique<Fake>();
    }
    // Runs a start-up's flow to its end.
    void Run() {
        // A new flow for each call, so a test can play several start-ups in a row. A failed ASSERT
        // below leaves only this helper, not the test that called it.
        flow = std::make_unique<AgeVerificationFlow>(std::make_shared<PrivacyConfig>(), controller);
        auto task = flow->OnLaunchFlow();
        ASSERT_TRUE(Finish(task));
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }
    // Empty means that Adjust was not told at all, which differs from being told false.
    std::optional<bool> Coppa() const { return Vantor::AdjustFake::Instance().CoppaCompliance(); }

    RecordingController* controller = nullptr;
    std::unique_ptr<Fake> fake;
    std::unique_ptr<AgeVerificationFlow> flow;
};

TEST_F(AgeVerificationFlowTest, AnUnsupportedPlatformSkipsWithoutTouchingAnything) {
    Run();
    // Compares the whole log: the flow stops before it loads the rules or looks for a region.
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Start age verification flow", "Skipped age verification: platform not supported"}));
    EXPECT_TRUE(controller->told.empty());
    EXPECT_FALSE(Coppa().has_value());
}

TEST_F(AgeVerificationFlowTest, ForcedOnTheStubTheDefaultsApply) {
    // Forcing gets past the platform check, but the stub still has no age to give. Its answer is
    // Unknown, so the defaults apply although the region is overridden to US.
    AgeVerificationDebug::SetForceAgeRegulations(true);
    AgeVerificationDebug::SetOverrideJurisdiction("US");
    Run();
    EXPECT_TRUE(log->Has("Override platform age eligibility: true"));
    EXPECT_TRUE(log->Has("Override Jurisdiction region with debug value: ?? -> US"));
    EXPECT_TRUE(log->Has("Age request complete: {IsRegulatoryArea: False, TreatmentGroup: Unknown, IsError: False, "
                         "Comment: Unsupported platform, age verification flow skipped}"));
    EXPECT_TRUE(log->Has("Age treatment: {AppEntry: Allowed, TargetedAds: Blocked, AdjustCoppa: Allowed}"));
    // Blocked targeted ads mean an age-restricted user, hence true. The check of Adjust also
    // proves that it was told, since an empty optional does not equal false.
    EXPECT_EQ(controller->told, std::vector<bool>{true});
    EXPECT_EQ(Coppa(), false);
}

TEST_F(AgeVerificationFlowTest, NoStoreCountryLooksUpQuestionMarksAndSkips) {
    AgeVerificationDebug::SetForceAgeRegulations(true);
    Run();
    EXPECT_TRUE(log->Has("Jurisdiction returned region ??"));
    EXPECT_TRUE(log->Has("Jurisdiction region is not regulated"));
    EXPECT_TRUE(log->Has("Reached placeholder for GeoIp"));
    EXPECT_TRUE(log->Has("Skipped age verification: user region doesn't match any known regulations"));
    EXPECT_TRUE(controller->told.empty());
}

TEST_F(AgeVerificationFlowTest, AndroidAgeBandsSelectTheirGroupsAndTreatments) {
    Android();
    // An answer holds the outcome, whether the area is regulated, the user's status, the age
    // bounds with -1 for none, and an error code. The band gives the group: 12 is A, 13 to 15 is
    // B, 18 and up is D. Group B's treatment in the US equals the defaults, so only the expected
    // response text tells those rows apart.
    const struct {
        const char* name;
        Fake::AgeAnswer answer;
        const char* response;
        AgeTreatment treatment;
    } cases[] = {
        {"verified adult", {Fake::Outcome::Success, true, 0, 18, -1}, "{IsRegulatoryArea: True, TreatmentGroup: D, IsError: False, Comment: }",
         {Allowed, Allowed, Allowed}},
        {"supervised 13 to 15", {Fake::Outcome::Success, true, 1, 13, 15}, "TreatmentGroup: B,", {Allowed, Blocked, Allowed}},
        {"verified 12", {Fake::Outcome::Success, true, 0, 12, 12}, "TreatmentGroup: A,", {Allowed, Blocked, Blocked}},
        {"no status", {Fake::Outcome::Success, true, -1, 18, -1},
         "{IsRegulatoryArea: True, TreatmentGroup: Unknown, IsError: True, Comment: User status was }", {Allowed, Blocked, Allowed}},
        {"approval pending", {Fake::Outcome::Success, true, 2, 18, -1}, "Comment: User status was SupervisedApprovalPending}",
         {Allowed, Blocked, Allowed}},
        {"outside regulation", {Fake::Outcome::Success, false, 0, 18, -1}, "Comment: Not in a regulatory area}", {Allowed, Blocked, Allowed}},
        {"network error", {Fake::Outcome::Failed, false, -1, -1, -1, -3}, "IsError: False, Comment: Not in a regulatory area}",
         {Allowed, Blocked, Allowed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so what the previous one left is cleared first.
        log->Clear();
        controller->told.clear();
        fake->ScriptAge(c.answer);
        fake->ScriptCountry({Fake::Outcome::Success, std::string("US")});
        Run();
        EXPECT_TRUE(log->Has("Determined user region: US"));
        EXPECT_TRUE(log->Has(c.response)) << testing::PrintToString(log->Messages());
        EXPECT_TRUE(log->Has("Age treatment: " + c.treatment.ToString()));
        EXPECT_EQ(controller->told, std::vector<bool>{c.treatment.TargetedAds == Blocked});
        EXPECT_EQ(Coppa(), c.treatment.AdjustCoppa == Blocked);
    }
    // The log was last cleared before the network error case, so this counts that case alone: the
    // error is logged once, though the response does not report it as an error.
    EXPECT_EQ(log->Count("Error Code -3 (NETWORK_ERROR)"), 1);
    // Every request's Java objects were released.
    EXPECT_EQ(Vantor::AndroidJavaObject::Live(), 0);
}

TEST_F(AgeVerificationFlowTest, TheFakeAnswerReachesJavaOnlyWhenForced) {
    Android();
    fake->ScriptCountry({Fake::Outcome::Success, std::string("us")});
    // Group B stands for ages 13 to 15. Without forcing, the override only replaces the group
    // after the platform has answered; with forcing, the band is also given to Java as its fake
    // answer.
    AgeVerificationDebug::SetOverrideTreatmentGroup(AgeTreatmentGroup::B);
    Run();
    auto calls = fake->Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "setFakeResponse(13, 15)"), 0);
    EXPECT_TRUE(log->Has("Override age treatment group: Unknown -> B"));
    AgeVerificationDebug::SetForceAgeRegulations(true);
    Run();
    calls = fake->Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "setFakeResponse(13, 15)"), 1);
    EXPECT_TRUE(log->Has("TreatmentGroup: B,"));
    EXPECT_TRUE(log->Has("Age treatment: {AppEntry: Allowed, TargetedAds: Blocked, AdjustCoppa: Allowed}"));
    // The fake's list covers both runs, so 2 is one release for each run, and the single
    // setFakeResponse above belongs to the second.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "release AgeVerificationRequest"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "release StorefrontRequest"), 2);
}

TEST_F(AgeVerificationFlowTest, PlatformRequestsThatNeverAnswerEndAtTheirTimeWithTheDefaults) {
    Android();
    fake->ScriptCountry({Fake::Outcome::Never});
    AgeVerificationDebug::SetOverrideJurisdiction("US");
    fake->ScriptAge({Fake::Outcome::Never});
    Run();
    EXPECT_TRUE(log->Has("Jurisdiction returned region ??"));
    EXPECT_TRUE(log->Has("TreatmentGroup: Unknown, IsError: True, Comment: Age request timed out}"));
    EXPECT_TRUE(log->Has("Age treatment: {AppEntry: Allowed, TargetedAds: Blocked, AdjustCoppa: Allowed}"));
}

TEST_F(AgeVerificationFlowTest, ACancelledRequestFailsOpen) {
    Android();
    fake->ScriptAge({Fake::Outcome::Canceled});
    // Run also asserts that the task succeeds, so the cancellation is caught within the flow. It
    // differs from a time-out, after which the defaults are applied.
    Run();
    EXPECT_TRUE(log->Has("OperationCanceled"));
    EXPECT_FALSE(log->Has("Age treatment:"));
    EXPECT_TRUE(controller->told.empty());
    EXPECT_FALSE(Coppa().has_value());
}

TEST_F(AgeVerificationFlowTest, NoRulesThatReadFailOpen) {
    // With the cache gone too, no source is left and the loader throws. The flow catches this, and
    // the failure is the last one recorded.
    std::filesystem::remove(CacheFile());
    AgeVerificationDebug::SetForceAgeRegulations(true);
    Run();
    EXPECT_TRUE(log->Has("Failed to load age regulations config"));
    ASSERT_FALSE(NonFatals().empty());
    EXPECT_EQ(NonFatals().back(), "Failed to load age regulations config");
    EXPECT_TRUE(controller->told.empty());
    EXPECT_FALSE(Coppa().has_value());
}

TEST_F(AgeVerificationFlowTest, ABlockedEntryShowsTheBlockPopupAndNeverCompletes) {
    Android();
    fake->ScriptCountry({Fake::Outcome::Success, std::string("KP")});
    // Ages 16 to 17 are group C, below the D that KP asks for entry.
    fake->ScriptAge({Fake::Outcome::Success, true, 0, 16, 17});
    // Started by hand, since Run expects the task to complete.
    flow = std::make_unique<AgeVerificationFlow>(std::make_shared<PrivacyConfig>(), controller);
    auto task = flow->OnLaunchFlow();
    EXPECT_TRUE(StepUntil([&] { return log->Has("Age treatment:"); }));
    // The condition is never true, so this just lets 5 seconds pass, in which a flow that wrongly
    // went on could complete.
    StepUntil([] { return false; }, 5.0);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(log->Has("Age treatment: {AppEntry: Blocked, TargetedAds: Allowed, AdjustCoppa: Allowed}"));
    EXPECT_EQ(controller->told, std::vector<bool>{false});
    // The controller is told before the popup, but Adjust is not, even though its field is
    // Allowed: the flow stops in between.
    EXPECT_FALSE(Coppa().has_value());
    EXPECT_EQ(Vantor::SceneManager::PersistentScene().GetRootObjects().size(), 1u);
}

TEST_F(AgeVerificationFlowTest, AStoredGroupOutOfRangeIsNoOverride) {
    // Written straight to Prefs to get a value no group has, as they end at D = 4.
    Vantor::Prefs::SetInt("OverrideTreatmentGroup", 9);
    EXPECT_FALSE(AgeVerificationDebug::OverrideTreatmentGroup().has_value());
    EXPECT_TRUE(log->Has("Stored treatment group 9 is out of range, no override"));
}

TEST_F(AgeVerificationFlowTest, TheAppleFlowAsksAgainAfterTheFailPopupUntilItCanTell) {
    SetPlatform("IPhonePlayer");
    fake = std::make_unique<Fake>();
    Fake::AppleSide apple;
    // The first answer has no age bounds, so no group can be told from it; the second, 16 to 17,
    // gives C.
    apple.ranges = {{4, -1, -1}, {0, 16, 17}};
    fake->ScriptApple(apple);
    IosAgeVerificationFlow ios(std::make_shared<DefaultAgeVerificationUi>("AgeVerificationFailPopup", "AgeVerificationFailPopup",
                                                                          "AgeVerificationBlockPopup"));
    auto task = ios.RequestUserAge();
    ASSERT_TRUE(StepUntil([] { return Vantor::SceneManager::PersistentScene().GetRootObjects().size() == 1; }));
    auto* popup = Vantor::SceneManager::PersistentScene().GetRootObjects()[0]->GetComponent<AgeVerificationFailPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(task.IsCompleted());
    // Closing the popup is what sends the second request; until then the task stays open.
    popup->closeButton->PressClick(nullptr);
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.Result().TreatmentGroup, AgeTreatmentGroup::C);
    // Support is asked for once, and only the range request is repeated.
    EXPECT_EQ(fake->Calls(), (std::vector<std::string>{"isDeclaredAgeSupported", "requestAgeRange(13, 16, 18)", "requestAgeRange(13, 16, 18)"}));
}

TEST(AgeSignalsApiTest, ErrorCodesReadByName) {
    EXPECT_STREQ(AgeSignalsApi::NativeException(-3).what(), "Error Code -3 (NETWORK_ERROR)");
    EXPECT_STREQ(AgeSignalsApi::NativeException(-100).what(), "Error Code -100 (INTERNAL_ERROR)");
    // A code without a name keeps its number in the text, so it can still be identified from a
    // log.
    EXPECT_STREQ(AgeSignalsApi::NativeException(-42).what(), "Error Code -42 (UNKNOWN_ERROR)");
}

}  // namespace
