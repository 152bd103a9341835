#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Vantor/Services/Mediation/ApsFake.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"
#include "Vantor/Services/Mediation/MobileAdsFake.h"
#include "Vantor/Services/Mediation/OdeeoFake.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

// Play's ads over the ad SDK and its fake networks.
class PlayAdsTest : public OfflineRun {
protected:
    void SetUp() override {
        OfflineRun::SetUp();
        Vantor::MediationNetworkFake::Max()->Reset();
        Vantor::OdeeoFake::Instance().Reset();
        Vantor::MobileAdsFake::Instance().Reset();
        Vantor::ApsFake::Instance().Reset();
    }
    void TearDown() override {
        Vantor::MediationNetworkFake::Max()->Reset();
        Vantor::OdeeoFake::Instance().Reset();
        Vantor::MobileAdsFake::Instance().Reset();
        Vantor::ApsFake::Instance().Reset();
        OfflineRun::TearDown();
    }
    // Level 1 with `--ads FILE`.
    std::string PlayWithAds(const std::string& file, const std::string& script) {
        PlayCommand::Arguments arguments;
        arguments.level = 1;
        arguments.ads = file;
        return RunPlay(std::move(arguments), script).out;
    }
    // A level-12 save, then the script at level 12 (with `--ads FILE` when given).
    std::string PlayAtLevelTwelve(const std::string& script, const std::string& file = "") {
        PlayCommand::Arguments arguments;
        arguments.level = 12;
        arguments.ads = file;
        RunPlay(arguments, "quit\n");
        std::string save = Stored();
        Replace(save, "\"levelsProgression\":1,", "\"levelsProgression\":12,");
        Store(save);
        return RunPlay(std::move(arguments), script).out;
    }
    // A file of ad settings documents in the data folder.
    std::string AdsFile(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(data);
        const auto path = (data / name).string();
        std::ofstream(path) << json;
        return path;
    }
    // The win of level 12 and its Next.
    static constexpr const char* WinLevelTwelve = "4 2\n0 5\n3 5\n2 4\n2 1\n1 2\npress ButtonNext\nwait 2\n";
    // Interstitials from the first level on.
    static constexpr const char* EarlyFromLevelOne = R"("early_inters_config": {"activationLevel": 1})";
};

TEST_F(PlayAdsTest, TheFirstPromptComesWithTheAdsStartedAndAShowPaysItsRevenue) {
    // The networks answer the first loads a few frames after the start.
    const std::string out = PlayLevelOne("wait 1\nads\nads show reward_default\nquit\n");
    std::size_t at = After(out, "Ads stage AllReady\n", 0);
    at = After(out, "Unit inter_main Interstitial Main Applovin Filled revenue 0.01 failure none\n", at);
    at = After(out, "Unit audio Audio Main Odeeo Filled revenue 0.01 failure none\n", at);
    // The anchor as authored, at the top right: the interface spans 1080 x 1920 around the
    // canvas's centre (edges at x 540, y 960); the icon's centre 100 left of the right edge and
    // 300 below the top (440, 660), its authored 120 x 120 around it.
    at = After(out, "Audio icon audio 380 600 120x120\n", at);
    at = After(out, "Rewarded <reward_default> shown\n", at);
    // The best-paying unit of the type asked for: the MAX main unit (AdMob's gives no revenue).
    After(out, "Revenue <rew_main> 0.01 USD AppLovin\n", at);
}

// On the Android fixture's screen the icon's anchor falls off whole units: each float of its
// rectangle prints in its own shortest form, not as the digits of the double it widens to.
TEST_F(PlayAdsTest, OnAPhoneTheAudioIconsRectanglePrintsEachFloatShortest) {
    PlayCommand::Arguments arguments;
    arguments.level = 1;
    arguments.device = std::string(TREVALO_FIXTURES) + "/vantor/device-android.json";
    const std::string out = RunPlay(std::move(arguments), "wait 1\nads\nquit\n").out;
    const std::size_t at = After(out, "Audio icon audio ", 0);
    EXPECT_EQ(LineFrom(out, at), "Audio icon audio 322.99066 713.3126 120x120") << out;
}

TEST_F(PlayAdsTest, AScriptedNoFillIsTheUnitsLastFailure) {
    const auto file = AdsFile("early.json", std::string("{") + EarlyFromLevelOne + "}");
    const std::string out = PlayWithAds(
        file, "wait 1\nads script inter_main nofill\nads show inter_default\nads show inter_default\nads\nquit\n");
    std::size_t at = After(out, "Unit <inter_main> answers nofill\n", 0);
    at = After(out, "Interstitial <inter_default> shown\n", at);
    at = After(out, "Revenue <inter_main> 0.01 USD AppLovin\n", at);
    // The main unit's reload finds no fill: another ready unit of the type pays the second show.
    at = After(out, "Interstitial <inter_default> shown\n", at + 1);
    at = After(out, "Revenue <", at);
    EXPECT_EQ(out.find("Revenue <inter_main>", at), std::string::npos) << out;
    at = After(out, "Unit inter_main Interstitial Main Applovin ", at);
    const std::string line = out.substr(at, out.find('\n', at) - at);
    EXPECT_EQ(line.substr(line.rfind(" failure ")), " failure NoFill") << out;
}

// What a run scripted goes with it: units told to dismiss answer as shipped in the next run.
TEST_F(PlayAdsTest, AScriptedUnitAnswersSoOnlyInItsOwnRun) {
    const std::string script = "wait 1\nads script rew_main dismiss\nads script rew_reserve dismiss\n"
                               "ads script rew_postbid dismiss\nads show reward_default\nquit\n";
    const std::string first = PlayWithAds("", script);
    After(first, "Unit <rew_postbid> answers dismiss\n", 0);
    const std::string second = PlayWithAds("", "wait 1\nads show reward_default\nquit\n");
    After(second, "Rewarded <reward_default", 0);
    EXPECT_EQ(second.find("not shown"), std::string::npos) << second;
}

TEST_F(PlayAdsTest, CheatsLogAndAppOpenAreOneLineEach) {
    const std::string out = PlayLevelOne("wait 1\nads cheat burn mi\nads cheat cpi pi 0.25\nads cheat bogus mi\n"
                                         "ads log on\nads cheat help\nads log off\nads cheat help\nads appopen\nads\nquit\n");
    // The first main interstitial is MAX's, and MAX units cannot burn.
    std::size_t at = After(out, "Cheat <burn mi>: False\n", 0);
    at = After(out, "Cheat <cpi pi 0.25>: True\n", at);
    at = After(out, "Cheat <bogus mi>: False\n", at);
    at = After(out, "Ads log on\n", at);
    at = After(out, "Ads log: burn\n\t<ad-unit-id> - Unload loaded ad from ad unit.\n", at);
    at = After(out, "Cheat <help>: True\n", at);
    at = After(out, "Ads log off\n", at);
    at = After(out, "Cheat <help>: True\n", at);
    EXPECT_EQ(out.find("Ads log: ", at), std::string::npos) << out;
    at = After(out, "App-open ad Skipped\n", at);
    After(out, "Early interstitials level 0 activation 9 stage none floor none\n", at);
}

TEST_F(PlayAdsTest, DoubleInterstitialsPayTwoRevenuesForOneRequest) {
    // The shipped ad configuration with double interstitials on.
    std::ifstream shipped(std::string(TREVALO_SOURCE_DIR) + "/Assets/Resources/Settings/OndrelSettings.json");
    std::stringstream text;
    text << shipped.rdbuf();
    auto settings = nlohmann::ordered_json::parse(text.str());
    auto ondrel = settings["ondrel"]["built"];
    ondrel["config"]["useDoubleInterstitials"] = true;
    const auto file = AdsFile("double.json", std::string("{") + EarlyFromLevelOne + R"(, "ondrel_config": )" +
                                                 ondrel.dump() + "}");
    const std::string out = PlayWithAds(file, "wait 1\nads show inter_default\nquit\n");
    After(out, "Interstitial <inter_default> shown\n", 0);
    std::size_t revenues = 0;
    for (std::size_t at = out.find("Revenue <"); at != std::string::npos; at = out.find("Revenue <", at + 1)) ++revenues;
    EXPECT_EQ(revenues, 2u) << out;
    After(out, "Revenue <inter_second> ", 0);
}

// A save past the interstitials' start level: the win's Next shows the level's interstitial and
// its revenue reaches the engine.
TEST_F(PlayAdsTest, AWinsNextAtLevelTwelveShowsTheInterstitialAndPaysItsRevenue) {
    // Progress 11 is past the shipped activation level (9), from the first prompt on: the ads
    // read the level once the profile is loaded, not only at the end of their start-up.
    const std::string out = PlayAtLevelTwelve("ads\n" + std::string(WinLevelTwelve) + "quit\n");
    std::size_t at = After(out, "Early interstitials level 11 activation 9 ", 0);
    at = After(out, "level 12  moves 2  coins 6  Completed", at);
    at = After(out, "Interstitial <inter_default+inter_postbid> shown\n", at);
    After(out, "Revenue <inter_", at);
}

TEST_F(PlayAdsTest, AnActivationLevelPastTheProgressKeepsTheWinsInterstitialAway) {
    const auto file = AdsFile("late.json", R"({"early_inters_config": {"activationLevel": 20}})");
    const std::string out = PlayAtLevelTwelve(std::string(WinLevelTwelve) + "ads\nquit\n", file);
    std::size_t at = After(out, "level 12  moves 2  coins 6  Completed", 0);
    at = After(out, "Interstitial <inter_default+inter_postbid> not shown\n", at);
    EXPECT_EQ(out.find("Revenue <inter_", at), std::string::npos) << out;
    // The win moved the progress on to 12, still below the activation level.
    After(out, "Early interstitials level 12 activation 19 stage none floor none\n", at);
}

// The start-up hook gave the manager its mediation object: its verbose switch reaches the MAX SDK.
TEST_F(PlayAdsTest, TheManagerReachesTheMaxSdkThroughTheMediationObjectOfTheStartUpHook) {
    PlayLevelOne("quit\n");
    const auto calls = Vantor::MediationNetworkFake::Max()->SdkCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), Vantor::MediationNetworkFake::SdkCall{"SetVerboseLogging", "false"}),
              calls.end());
}

TEST_F(PlayAdsTest, BadScriptsAndTypesAreOneLineEach) {
    const std::string out = PlayLevelOne("ads script inter_main fill\nads script inter_main fill -1\nads script x maybe\n"
                                         "ads script bogus_unit nofill\nads show nothing_default\nads bogus\nquit\n");
    const std::string usage = "Ads script needs UNIT and fill R (USD, 0 or more), nofill, offline, never, dismiss or showfail\n";
    std::size_t count = 0;
    for (std::size_t at = out.find(usage); at != std::string::npos; at = out.find(usage, at + 1)) ++count;
    EXPECT_EQ(count, 3u) << out;
    // A script for an id no unit has would answer nothing: refused.
    EXPECT_NE(out.find("No ad unit <bogus_unit>\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Unit <bogus_unit> answers"), std::string::npos) << out;
    EXPECT_NE(out.find("No interstitial or rewarded ad type <nothing_default>\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Ads needs nothing, none, loaded, script UNIT ANSWER, show TYPE, audio, appopen, cheat CODE or "
                       "log on|off\n"),
              std::string::npos) << out;
}

// `away` pauses the app: every ad provider hears it, Odeeo through its pause hook.
TEST_F(PlayAdsTest, AwayTellsTheAudioProviderOfThePauseAndTheReturn) {
    PlayLevelOne("away 1m\nquit\n");
    std::vector<std::string> pauses;
    for (const auto& call : Vantor::OdeeoFake::Instance().Calls())
        if (call.name == "onApplicationPause") pauses.push_back(call.argument);
    EXPECT_EQ(pauses, (std::vector<std::string>{"true", "false"}));
}

TEST_F(PlayAdsTest, AudioAdsStaySkippedAsShipped) {
    const std::string out = PlayLevelOne("ads audio\nquit\n");
    EXPECT_NE(out.find("Audio ad Skipped\n"), std::string::npos) << out;
}

TEST_F(PlayAdsTest, AnAdsFileEnablesAudioAndAnUnreadableOneLeavesTheShippedSettings) {
    std::filesystem::create_directories(data);
    const auto audio = (data / "audio.json").string();
    std::ofstream(audio) << R"({"audio_ads_config": {"enabled": true, "startLevel": 0, "levelStartDelaySeconds": 0, "cooldownSeconds": 0}})";
    // The placement is offered again after each close: a second audio ad plays too.
    const std::string played = PlayWithAds(audio, "wait 1\nads audio\nwait 1\nads audio\nquit\n");
    After(played, "Audio ad True\n", After(played, "Audio ad True\n", 0) + 1);
    std::size_t shows = 0;
    for (const auto& call : Vantor::OdeeoFake::Instance().Calls()) shows += call.name == "ShowAd";
    EXPECT_EQ(shows, 2u);
    const auto broken = (data / "broken.json").string();
    std::ofstream(broken) << "[1, 2";
    const std::string out = PlayWithAds(broken, "ads audio\nquit\n");
    EXPECT_NE(out.find("Ads file <" + broken + "> not read: not a JSON object; the shipped ad settings stay\n"),
              std::string::npos) << out;
    EXPECT_NE(out.find("Audio ad Skipped\n"), std::string::npos) << out;
}

// A no-fill leaves the placement standing: once its script fills again, the SDK offers it anew.
TEST_F(PlayAdsTest, AnAudioPlacementWithoutFillIsOfferedAgainOnceItsScriptFills) {
    const auto audio = AdsFile("audio.json", R"({"audio_ads_config": {"enabled": true, "startLevel": 0, )"
                                             R"("levelStartDelaySeconds": 0, "cooldownSeconds": 0}})");
    const std::string out = PlayWithAds(audio, "ads script audio fill 0.01\nwait 1\nads audio\nads script audio nofill\n"
                                               "wait 1\nads audio\nwait 1\nads audio\nads script audio fill 0.01\nwait 1\nads audio\nquit\n");
    // The second plays on the offer the first close made; its own close finds no fill.
    std::vector<std::string> answers;
    for (std::size_t at = out.find("Audio ad "); at != std::string::npos; at = out.find("Audio ad ", at + 1))
        answers.push_back(LineFrom(out, at));
    EXPECT_EQ(answers, (std::vector<std::string>{"Audio ad True", "Audio ad True", "Audio ad False", "Audio ad True"}))
        << out;
}

// A file nested past the bound is refused before anything walks it; play goes on as shipped.
TEST_F(PlayAdsTest, AnAdsFileNestedTooDeepIsRefusedAndPlayGoesOn) {
    constexpr std::size_t Levels = 300000;
    const auto file = AdsFile("deep.json", R"({"ondrel_config": {"x": )" + std::string(Levels, '[') +
                                               std::string(Levels, ']') + "}}");
    const std::string out = PlayWithAds(file, "ads\nquit\n");
    std::size_t at = After(out, "Ads file <" + file + "> not read: nested deeper than 64; the shipped ad settings stay\n", 0);
    After(out, "Early interstitials level 0 activation 9 ", at);
}

TEST_F(PlayAdsTest, EachRefusedDocumentOfAnAdsFileIsOneLineNamingItsKey) {
    const auto file = AdsFile("shapes.json", R"({"ondrel_config": 5, "postbid_config": {"Enabled": "yes"},)"
                                                 R"( "bogus": {}, "early_inters_config": {"activationLevel": 1}})");
    const std::string out = PlayWithAds(file, "ads\nquit\n");
    const std::string head = "Ads file <" + file + "> document <";
    for (const std::string& line : {head + "ondrel_config> not taken: not a JSON object\n",
                                   head + "postbid_config> not taken: its members do not read as the setting's object\n",
                                   head + "bogus> not taken: no ad setting reads this key\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << out;
    EXPECT_EQ(out.find(head + "early_inters_config>"), std::string::npos) << out;
    // The document that reads is taken.
    After(out, "Early interstitials level 0 activation 0 ", 0);
}

// A floor whose CPM is past the double's range is none, not "inf".
TEST_F(PlayAdsTest, AFloorWithoutAFiniteCpmIsNone) {
    const std::string out = PlayLevelOne("wait 1\nads log on\nads cheat cpi mi 1e306\nquit\n");
    After(out, "Ads log: Set floor CPM of unit inter_main to none.\n", 0);
    EXPECT_EQ(out.find("to inf."), std::string::npos) << out;
}

}  // namespace
}  // namespace Trevalo
