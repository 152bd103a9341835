/*
 * Checks the rules that decide when ads may appear and the session state behind them, from the
 * monetization area and cooldowns to the first-session banner lock and the ad shown on return from
 * background. The tests build the objects directly and drive them with calls, stepped time and
 * player focus or pause events, using a test controller where one is needed. Conditions keep
 * reading the session values they were given, so a show recorded later still counts. Several
 * refused or unsupported calls leave a "Check logic" line, which the tests count.
 */
#include <gtest/gtest.h>

#include "QX/Ads/AdsPluginBase.h"
#include "QX/Ads/AdsPrepareStepRegistry.h"
#include "QX/Ads/AdsSessionValues.h"
#include "QX/Ads/Conditions/CompositeAdCondition.h"
#include "QX/Ads/Conditions/CompositeAdsConditions.h"
#include "QX/Ads/Conditions/CooldownAdCondition.h"
#include "QX/Ads/Conditions/StubAdCondition.h"
#include "QX/Ads/FirstSessionLockBannerCondition.h"
#include "QX/Ads/MonetizationAreaHandling.h"
#include "QX/Ads/MonetizationScope.h"
#include "QX/Ads/Tools/ShowAdOnReturnFromBackground.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Time.h"
#include "tests/QX/Support/QxFixture.h"
#include "tests/QX/Support/TestAdsController.h"

using namespace QX::Ads;

class SessionAndConditionsTest : public QxFixture {};

TEST_F(SessionAndConditionsTest, AreaRaisesOnFirstEnterAndEveryMatchedLeave) {
    MonetizationAreaHandling area;
    int changes = 0;
    area.Changed += [&] { ++changes; };
    std::vector<std::pair<int, bool>> seen;
    // Notes the change count and the area state after each step, so one comparison covers the
    // whole sequence.
    auto step = [&](bool enter) {
        enter ? area.EnterArea() : area.LeaveArea();
        seen.emplace_back(changes, area.IsInArea());
    };
    step(true);
    step(true);
    step(false);
    step(false);
    // The counter runs 1, 2, 1, 0. The second enter raises nothing, but both leaves do, which
    // gives the change counts 1, 1, 2, 3; the area closes only when the counter is back at 0.
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{1, true}, {1, true}, {2, true}, {3, false}}));

    // An unmatched leave is refused: the counter stays 0, so the next enter opens the area.
    step(false);
    EXPECT_EQ(area.Counter(), 0);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(log->Count("Check logic"), 1);
    step(true);
    EXPECT_TRUE(area.IsInArea());
    EXPECT_EQ(changes, 4);
    // Closes the area again, so that the scope below is what opens it.
    area.LeaveArea();
    {
        MonetizationScope scope(area);
        EXPECT_TRUE(area.IsInArea());
        // The move hands over the duty to leave. If the moved-from scope left as well, the single
        // enter would be matched by two leaves.
        MonetizationScope moved(std::move(scope));
    }
    EXPECT_FALSE(area.IsInArea());
    EXPECT_EQ(area.Counter(), 0);
}

TEST_F(SessionAndConditionsTest, SessionValuesAndCooldownRule) {
    AdsSessionValues values;
    // Day and progress use -1 for not set, while the session starts at 0, which does not count as
    // the first session.
    EXPECT_EQ(values.RetentionDay(), -1);
    EXPECT_EQ(values.GameProgress(), -1);
    EXPECT_EQ(values.Session(), 0);
    EXPECT_FALSE(AdsSessionValuesExtensions::IsFirstSession(values));
    EXPECT_FALSE(values.TriggeredAdPlacement());

    // The braces hold the cooldown in seconds, the ad type it counts from and the name used in the
    // log line.
    Conditions::CooldownAdCondition cooldown(values, {30.0f, Ad::Interstitial, "inter"});
    EXPECT_TRUE(log->Has("CooldownAdCondition created, Cooldown=30, AfterAdType=Interstitial"));
    EXPECT_TRUE(cooldown.IsMet("p"));  // never shown
    // Moves the clock before the show, so that time since the start, 15 s at the next check,
    // differs from the 10 s since the show.
    Seconds(5);
    values.InterstitialShown("p");
    Seconds(10);
    EXPECT_FALSE(cooldown.IsMet("p"));
    EXPECT_TRUE(log->Has("[CooldownAdCondition inter] => False | timeFromLastShow=10>cooldown=30"));
    // That makes 10 + 21 = 31 s since the show, just past the cooldown of 30.
    Seconds(21);
    EXPECT_TRUE(cooldown.IsMet("p"));

    // After Banner: never met, one "Check logic" line per evaluation.
    log->Clear();
    Conditions::CooldownAdCondition banner(values, {1.0f, Ad::Banner, "banner"});
    EXPECT_FALSE(banner.IsMet("p"));
    EXPECT_EQ(log->Count("Check logic"), 1);

    values.InterstitialTriggered("level");
    values.RewardedAdShown("r");
    values.AppOpenAdShown("o");
    values.SetPostbidConsecutiveRewardShows(3);
    values.SetPostbidConsecutiveInterstitialShows(2);
    values.SetGameProgress(7);
    // Reset clears the interstitial and rewarded show times and the consecutive reward count. The
    // app-open time, the triggered placement and the game progress survive it.
    values.Reset();
    EXPECT_EQ(values.GetLastTimeAdWasShown(Ad::Interstitial), AdsSessionValues::NeverShown);
    EXPECT_EQ(values.GetLastTimeAdWasShown(Ad::Rewarded), AdsSessionValues::NeverShown);
    EXPECT_NE(values.GetLastTimeAdWasShown(Ad::AppOpen), AdsSessionValues::NeverShown);
    EXPECT_EQ(values.PostbidConsecutiveRewardShows(), 0);
    EXPECT_EQ(values.TriggeredAdPlacement(), "level");
    EXPECT_EQ(values.GameProgress(), 7);
    // Clears the earlier lines so that the count covers just the next call: a banner has no
    // consecutive shows, so it answers 0 and logs once.
    log->Clear();
    EXPECT_EQ(AdsSessionValuesExtensions::GetPostbidConsecutiveShows(values, Ad::Banner), 0);
    EXPECT_EQ(log->Count("Check logic"), 1);
}

namespace {

// Gives the same answer to each question it overrides and counts the questions, which shows
// whether a chain went on past a refusal.
struct RecordingConditions : Conditions::IAdsConditions {
    bool answer = true;
    int asked = 0;
    int configured = 0;
    bool CanShowInterstitial(const Placement&) override { return Ask(); }
    bool CanShowDoubleInterstitial(const Placement&) override { return Ask(); }
    bool CanShowAppOpenAd(const Placement&) override { return Ask(); }
    bool CanPlayAudioAds(const Placement&) override { return Ask(); }
    bool CanShowAdUnit(const std::string&, const Tools::AdShowContext&) override { return Ask(); }
    void Configure() override { ++configured; }
    bool Ask() {
        ++asked;
        return answer;
    }
};

}  // namespace

TEST_F(SessionAndConditionsTest, ConditionChainStopsAtTheFirstRefusal) {
    Conditions::CompositeAdsConditions chain;
    // With no conditions in the chain, nothing refuses.
    EXPECT_TRUE(chain.CanShowInterstitial("p"));
    RecordingConditions deny, after;
    deny.answer = false;
    // The chain gets plain pointers to locals, so the conditions have to stay alive for as long as
    // it is asked.
    chain.Add(&deny);
    chain.Add(&after);
    EXPECT_FALSE(chain.CanShowInterstitial("p"));
    EXPECT_FALSE(chain.CanShowAdUnit("id", Tools::AdShowContext::AppOpen("p")));
    EXPECT_EQ(after.asked, 0);
    EXPECT_TRUE(chain.CanAutoloadAdUnit("id"));  // the default answer
    // Unlike the questions, Configure does not stop at a condition that refuses: it reaches both,
    // 1 + 1 = 2.
    chain.Configure();
    EXPECT_EQ(deny.configured + after.configured, 2);
    // The same condition may be in the chain twice and is then asked twice. With deny removed, two
    // entries are left and asked goes from 0 to 2.
    chain.Add(&after);
    chain.Remove(&deny);
    EXPECT_TRUE(chain.CanPlayAudioAds("p"));
    EXPECT_EQ(after.asked, 2);
    EXPECT_EQ(chain.Count(), 2u);

    auto yes = std::make_shared<Conditions::StubAdCondition>(true);
    auto no = std::make_shared<Conditions::StubAdCondition>(false);
    // Every condition has to be met, so an empty list is met as well.
    EXPECT_TRUE(Conditions::CompositeAdCondition({}).IsMet("p"));
    EXPECT_TRUE(Conditions::CompositeAdCondition({yes, yes}).IsMet("p"));
    EXPECT_FALSE(Conditions::CompositeAdCondition({yes, no}).IsMet("p"));
}

namespace {

// Counts the hook calls, so a repeated Enable or Disable can be told from a real change of state.
class CountingPlugin : public AdsPluginBase {
public:
    using AdsPluginBase::AdsPluginBase;
    int enables = 0;
    int disables = 0;
    using AdsPluginBase::AdUnits;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Carries an id next to its order, since two steps of equal order could not be told apart
// otherwise.
struct Step : IAdsControllerPrepareStep {
    explicit Step(float order, int id) : order(order), id(id) {}
    float Order() const override { return order; }
    Vantor::Task<void> InitializeAsync(std::shared_ptr<AdsControllerConfig>) override { return {}; }
    float order;
    int id;
};

}  // namespace

TEST_F(SessionAndConditionsTest, PluginEnablesOnceAndPrepareStepsSortByOrder) {
    auto* controller = Vantor::SceneObject::Create("ads")->AddComponent<TestAdsController>();
    CountingPlugin plugin(*controller);
    plugin.Enable();
    plugin.Enable();
    // The hook runs only on the change from disabled to enabled; the second call does nothing and
    // adds no log line.
    EXPECT_EQ(plugin.enables, 1);
    EXPECT_EQ(log->Count("Enabled plugin $CountingPlugin"), 1);
    EXPECT_TRUE(plugin.IsEnabled());
    EXPECT_FALSE(plugin.Mute());
    EXPECT_EQ(plugin.AdUnits(), controller->AdUnits());
    plugin.Disable();
    plugin.Disable();
    EXPECT_EQ(plugin.disables, 1);
    EXPECT_EQ(log->Count("Disabled plugin $CountingPlugin"), 1);

    AdsPrepareStepRegistry::Register([] { return std::make_shared<Step>(5.0f, 1); });
    // A null factory is ignored, so four registrations give three steps.
    AdsPrepareStepRegistry::Register(nullptr);
    AdsPrepareStepRegistry::Register([] { return std::make_shared<Step>(0.0f, 2); });
    AdsPrepareStepRegistry::Register([] { return std::make_shared<Step>(5.0f, 3); });
    auto steps = AdsPrepareStepRegistry::CreateAll();
    ASSERT_EQ(steps.size(), 3u);
    std::vector<int> ids;
    for (const auto& s : steps) ids.push_back(static_cast<Step&>(*s).id);
    // Order 0 comes first, and the two steps of order 5 keep their registration order, 1 before 3.
    // A sort that is not stable would not guarantee that.
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3}));
    EXPECT_NE(AdsPrepareStepRegistry::CreateAll()[0], steps[0]);  // new objects per call
}

namespace {

// Overrides just the session number; the other values behave as in the base.
struct FirstSession : AdsSessionValues {
    int32_t Session() const override { return IAdsSessionValues::FIRST_SESSION; }
};

}  // namespace

TEST_F(SessionAndConditionsTest, FirstSessionLockHoldsTheBannerForItsGameTime) {
    auto* controller = Vantor::SceneObject::Create("ads")->AddComponent<TestAdsController>();
    auto created = controller->IsBannerEnabled().GetDependency(true);  // the controller's own vote
    controller->config->bannerFirstSessionLockDuration = 4;
    Vantor::Time::SetTimeScale(0.5f);  // game time: 4 s of it take 8 s

    // This temporary is gone at the end of the statement, and outside the first session it must
    // not hold the banner back.
    FirstSessionLockBannerCondition(*controller->sessionValues, controller->config, *controller).Enable();
    EXPECT_TRUE(controller->IsBannerEnabled().Value());  // not the first session: no lock

    // The controller and the lock get the same object, so both see a first session, and the
    // pointer keeps it alive while the lock refers to it.
    auto first = std::make_shared<FirstSession>();
    controller->sessionValues = first;
    FirstSessionLockBannerCondition lock(*first, controller->config, *controller);
    lock.Enable();
    EXPECT_FALSE(controller->IsBannerEnabled().Value());
    // At scale 0.5, 7.5 s are 3.75 s of game time, still under 4. One more second makes 8.5 s, or
    // 4.25 s of game time, and the lock has ended.
    Seconds(7.5);
    EXPECT_FALSE(controller->IsBannerEnabled().Value());
    Seconds(1);
    EXPECT_TRUE(controller->IsBannerEnabled().Value());
}

TEST_F(SessionAndConditionsTest, ReturnFromBackgroundShowsOnceAfterAPause) {
    // The expected text is what the test controller records for a show: the ad format, a colon and
    // the placement.
    struct Case {
        Tools::ReturnAdFormat format;
        const char* shown;
    };
    const Case cases[] = {{Tools::ReturnAdFormat::AppOpen, "app_open:resume"},
                          {Tools::ReturnAdFormat::Interstitial, "interstitial:resume"}};
    for (const auto& c : cases) {
        // Each row gets its own host, destroyed at the end, so the tool of an earlier row cannot
        // react to the next row's events.
        auto* host = Vantor::SceneObject::Create("ads");
        auto* controller = host->AddComponent<TestAdsController>();
        auto* tool = host->AddComponent<Tools::ShowAdOnReturnFromBackground>();
        tool->placement = "resume";
        tool->format = c.format;
        Vantor::Player::Focus(false);
        Vantor::Player::Focus(true);  // focus without a pause: nothing
        EXPECT_TRUE(controller->shows.empty());
        Vantor::Player::Pause(true);
        Vantor::Player::Focus(false);
        Vantor::Player::Pause(false);  // a resume alone changes nothing
        EXPECT_TRUE(controller->shows.empty());
        // Regained focus after the pause triggers the show. Losing and regaining it once more adds
        // nothing, because that pause has been used up.
        Vantor::Player::Focus(true);
        Vantor::Player::Focus(false);
        Vantor::Player::Focus(true);
        EXPECT_EQ(controller->shows, std::vector<std::string>{c.shown});
        Vantor::Object::DestroyImmediate(host);
    }
    // The earlier hosts are destroyed and this object has no controller of its own, so the tool
    // finds none and logs it.
    auto* lone = Vantor::SceneObject::Create("lone")->AddComponent<Tools::ShowAdOnReturnFromBackground>();
    (void)lone;
    EXPECT_TRUE(log->Has("Check logic, no ads controller"));
}
