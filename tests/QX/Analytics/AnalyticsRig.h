/*
 * Gives the analytics tests a wired tracker and a readable record of what it sends. SetUp fills
 * the catalogue in code, a test may alter data, and Build then hands that catalogue to the tracker
 * and initialises it. Firebase() and Adjust() turn the calls held by the two fakes into lines of
 * text and empty them, so a second read returns only newer calls. The fakes are shared instances,
 * which is why they are reset both before and after a test.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "QX/Analytics/AdjustEventTracker.h"
#include "QX/Analytics/AnalyticsData.h"
#include "QX/Analytics/BasicEventTracker.h"
#include "QX/Analytics/FirebaseEventTracker.h"
#include "QX/Analytics/LevelStats.h"
#include "QX/Analytics/LevelStatsTracker.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Services/Adjust/AdjustFake.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"
#include "tests/QX/Support/QxFixture.h"

// A front tracker built as the shipped template builds it, over a catalogue of the test's own,
// with a preferences store in a file of its own and both services' fakes emptied.
class AnalyticsRig : public QxFixture {
protected:
    using Flags = QX::Analytics::AffectedAnalytics;

    void SetUp() override {
        QxFixture::SetUp();
        // The process id keeps test processes that run at the same time from sharing a store; the
        // remove after it clears a file left by an earlier process with the same id.
        file = (std::filesystem::temp_directory_path() / ("analytics_rig_" + std::to_string(::getpid()) + ".db")).string();
        std::filesystem::remove(file);
        Vantor::Prefs::Open(file);
        Vantor::AdjustFake::Instance().Reset();
        Vantor::FirebaseFake::Instance().Reset();
        data = std::make_shared<QX::Analytics::AnalyticsData>();
        auto event = [](Flags flags, const char* name, const char* token) { return QX::Analytics::AnalyticEvent(flags, name, token); };
        const Flags both = Flags::Firebase | Flags::Adjust;
        // Tokens here are six characters long and differ from one another, so a line of Adjust
        // text points to one event.
        data->eventMonetizationAdNotShown = event(both, "ad_not_shown", "tnshow");
        data->eventMonetizationAdRevenue = event(both, "ad_revenue", "trevnu");
        data->eventMonetizationAdClick = event(both, "ad_click", "tclick");
        data->eventLevelStarted = event(Flags::Firebase, "level_start", "tstart");
        data->eventLevelStats = event(Flags::Firebase, "level_stats", "tstats");
        data->eventLevelExited = event(Flags::Firebase, "level_exit", "texits");
        data->eventLevelFinished = event(Flags::Firebase, "level_finish", "tfinsh");
        data->eventButtonTap = event(Flags::Adjust, "button_tap", "tbuttn");
        // Has a name and a token, yet its flags name no service.
        data->eventSessionStart = event(Flags::Nothing, "session_start", "tsessn");
        data->eventHintUse = event(Flags::Firebase, "hint_use", "thintu");
        data->eventFirstInterstitialSave = event(Flags::Firebase, "first_inter", "tfirst");
        data->eventAdWatchInterstitial = event(Flags::Firebase, "ad_watch_int", "twatch");
        data->eventAdWatchRewardedAd = event(Flags::Firebase, "ad_watch_rw", "twatrw");
        // Level 6 has no entry, and 5 and 120 show both sides of the two-digit name:
        // complete_level_05 and complete_level_120.
        data->levelReachedData = {{both, 5, "tlvl05"}, {both, 7, "tlvl07"}, {both, 120, "tlv120"}};
        data->interstitialAdWatchMilestones = {{both, 1, "tint01"}, {both, 25, "tint25"}};
        data->rewardedAdWatchMilestones = {{both, 1, "trew01"}};
        // Leaves Adjust out for banners although the revenue event above names both services.
        data->bannerMonetizationTrackers = Flags::Firebase;
    }
    void TearDown() override {
        Vantor::AdjustFake::Instance().Reset();
        Vantor::FirebaseFake::Instance().Reset();
        QxFixture::TearDown();
        // Closed before the file is removed, since some systems refuse to delete a file that is
        // open.
        Vantor::Prefs::Close();
        std::filesystem::remove(file);
    }

    // Builds the tracker (with or without level statistics) and initialises it.
    QX::Analytics::BasicEventTracker* Build(bool withStats = true) {
        auto* object = Vantor::SceneObject::Create("BasicEventTracker");
        tracker = object->AddComponent<QX::Analytics::BasicEventTracker>();
        tracker->analyticsData = data;
        if (withStats) {
            stats = object->AddComponent<QX::Analytics::LevelStats>();
            statsTracker = object->AddComponent<QX::Analytics::LevelStatsTracker>();
        }
        // The service trackers are not passed to the front tracker by hand; they sit on children
        // of its object and are in place before Initialize runs.
        auto* firebase = Vantor::SceneObject::Create("Firebase", object->transform())->AddComponent<QX::Analytics::FirebaseEventTracker>();
        firebase->revenueTracker = std::make_shared<QX::Analytics::FirebaseImpressionRevenueTracker>();
        auto* adjust = Vantor::SceneObject::Create("Adjust", object->transform())->AddComponent<QX::Analytics::AdjustEventTracker>();
        adjust->revenueTracker = std::make_shared<OndrelMobile::Analytics::AdjustRevenueTracker>();
        tracker->Initialize();
        return tracker;
    }

    // "LogEvent NAME k=v …" of each Firebase event since the last call.
    std::vector<std::string> Firebase() {
        std::vector<std::string> lines;
        for (const auto& call : Vantor::FirebaseFake::Instance().Calls()) lines.push_back(call.Text());
        Vantor::FirebaseFake::Instance().ClearCalls();
        return lines;
    }
    // "NAME ARGUMENT" of each Adjust call since the last call.
    std::vector<std::string> Adjust() {
        std::vector<std::string> lines;
        for (const auto& call : Vantor::AdjustFake::Instance().Calls()) lines.push_back(call.name + " " + call.argument);
        Vantor::AdjustFake::Instance().ClearCalls();
        return lines;
    }

    std::string file;
    std::shared_ptr<QX::Analytics::AnalyticsData> data;
    // Raw pointers to components of the scene object, not freed here. They are null until Build,
    // and the two stats pointers stay null after Build(false).
    QX::Analytics::BasicEventTracker* tracker = nullptr;
    QX::Analytics::LevelStats* stats = nullptr;
    QX::Analytics::LevelStatsTracker* statsTracker = nullptr;
};
