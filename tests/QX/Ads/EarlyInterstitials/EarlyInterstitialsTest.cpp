/*
 * Checks the early interstitials plug-in on a started controller with scripted ad units and a
 * preference store kept in a temporary folder. The player level picks a stage with a price floor,
 * shows multiply that floor down, and the multipliers are saved as JSON text under one key. Live
 * registers the plug-in before the controller starts and its destructor plays a normal shutdown,
 * so a test that makes two of them in a row sees what the next run reads back. The remaining tests
 * cover the stage lookup, the reader of the saved text, and the show and autoload conditions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "QX/Ads/EarlyInterstitials/EarlyIntersPriceFloorState.h"
#include "QX/Ads/EarlyInterstitials/EarlyInterstitialsPlugin.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/QX/Support/ControllerRig.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using namespace QX::Ads::EarlyInterstitials;
using Tools::AdShowContext;

namespace {

// Stages given out of order: {10: 0.2} then {5: 0.5}.
EarlyInterstitialsConfig Schedule(double reduction = 0.9) {
    EarlyInterstitialsConfig config;
    config.EarlyUnitIds = {"e1"};
    config.LateUnitIds = {"late"};
    // Each pair is a price floor and the level where its stage ends, that level excluded. Once
    // sorted, levels below 5 get 0.5, levels 5 to 9 get 0.2, and from 10 on no stage applies.
    config.Stages = {{0.2, 10}, {0.5, 5}};
    config.PriceFloorReductionMultiplier = reduction;
    config.ActivationLevel = 2;
    return config;
}

}  // namespace

class EarlyInterstitialsTest : public QxFixture {
protected:
    void SetUp() override {
        QxFixture::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // database.
        folder = std::filesystem::temp_directory_path() / ("early_inters_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Vantor::Prefs::Open((folder / "prefs.db").string());
        // A folder left by an earlier process with the same id could still hold saved multipliers,
        // which would shift the starting floors.
        Vantor::Prefs::DeleteAll();
    }
    void TearDown() override {
        Vantor::Prefs::DeleteAll();
        Vantor::Prefs::Save();
        // The database is closed before its folder is removed, so no file in it is still open at
        // that point.
        Vantor::Prefs::Close();
        std::filesystem::remove_all(folder);
        QxFixture::TearDown();
    }
    // A started controller at `level` with the plug-in registered before its start.
    struct Live {
        // The level is set before the plug-in is registered and started, so the first floor a unit
        // receives already belongs to that level's stage. The default schedule is passed in
        // unsorted on purpose.
        Live(int32_t level, EarlyInterstitialsConfig config = Schedule()) {
            rig.config->adUnits->Interstitials = {Unit("e1"), Unit("late")};
            rig.controller->preloadAdsOnStart = false;
            rig.controller->SetGameProgress(level);
            plugin = std::make_unique<EarlyInterstitialsPlugin>(*rig.controller, std::move(config));
            rig.controller->RegisterPlugin(plugin.get());
            rig.Initialize();
            Vantor::Player::Step(3);
        }
        // As the game leaves: the saved discounts stay for the next run.
        ~Live() {
            // This has to come before the unregistering: without it, taking the plug-in off erases
            // the saved discounts and leaves an empty list.
            plugin->KeepSavedStatesOnDisable();
            rig.controller->UnregisterPlugin(plugin.get());
        }
        std::shared_ptr<ScriptedInterstitialAdUnit> Early() { return rig.Find<ScriptedInterstitialAdUnit>("e1"); }
        // Declared before the plug-in because members are destroyed in reverse order: the plug-in
        // is built on this rig's controller and must go first.
        ControllerRig rig;
        std::unique_ptr<EarlyInterstitialsPlugin> plugin;
    };
    // Gives nullopt both when no floor was ever sent and when the last one sent was a removal. A
    // test that must tell these apart looks at the floors list itself.
    static std::optional<double> LastFloor(const std::shared_ptr<ScriptedInterstitialAdUnit>& unit) {
        return unit->floors.empty() ? std::nullopt : unit->floors.back();
    }

    std::filesystem::path folder;
};

TEST_F(EarlyInterstitialsTest, StagesSortAndDecideTheEarlyLevels) {
    auto config = Schedule();
    config.SortStages();
    struct Case {
        int32_t level;
        std::optional<double> floor;
    };
    // Level 5 already falls in the second stage and level 10 in none, which pins the end levels as
    // exclusive. A level counts as early exactly when it has a stage.
    for (const auto& c : std::vector<Case>{{3, 0.5}, {5, 0.2}, {9, 0.2}, {10, std::nullopt}}) {
        const auto* stage = config.GetStage(c.level);
        EXPECT_EQ(stage ? std::optional<double>(stage->PriceFloor) : std::nullopt, c.floor) << c.level;
        EXPECT_EQ(config.IsEarlyLevel(c.level), c.floor.has_value()) << c.level;
    }
    // Unit ids match without regard to case, and a config without a flags map answers None.
    EXPECT_TRUE(config.IsEarlyUnit("E1"));
    EXPECT_TRUE(config.IsLateUnit("LATE"));
    EXPECT_EQ(config.GetUnitFlags("e1"), EarlyInterstitialUnitFlags::None);
}

TEST_F(EarlyInterstitialsTest, ShowsDiscountTheFloorAStageChangeResetsItAndItIsKeptAcrossRuns) {
    {
        Live live(3);
        ASSERT_TRUE(live.rig.controller->IsInitialized());
        auto unit = live.Early();
        EXPECT_EQ(LastFloor(unit), 0.5);
        // Two completed shows at a reduction of 0.9 give a multiplier of 0.9 * 0.9 = 0.81, and so
        // a floor of 0.5 * 0.81 = 0.405.
        for (int i = 0; i < 2; ++i) live.plugin->OnAdShown(*unit, "level", AdCallbackResult::Completed());
        ASSERT_TRUE(LastFloor(unit));
        EXPECT_NEAR(*LastFloor(unit), 0.405, 1e-12);
        // A match at position 0 makes this a prefix test, which leaves open how the last digits of
        // the product are written.
        EXPECT_EQ(Vantor::Prefs::GetString(EarlyIntersPriceFloorState::Key).rfind(R"([{"AdUnitId":"e1","Multiplier":0.81)", 0), 0u);
        // The late unit has no state and gets no floor.
        EXPECT_TRUE(live.rig.Find<ScriptedInterstitialAdUnit>("late")->floors.empty());
    }
    {
        SCOPED_TRACE("a restart restores the multiplier");
        // Clearing the log makes the checks below see messages of the second run only.
        log->Clear();
        Live live(3);
        EXPECT_NEAR(*LastFloor(live.Early()), 0.405, 1e-12);
        EXPECT_TRUE(log->Has("[EarlyInterstitials] Loaded units states.\ne1 — multiplier=0.81"));
        // Level 5 enters the next stage, which resets the multiplier: the floor is the full 0.2,
        // not 0.2 * 0.81 = 0.162, and the reset is saved at once.
        live.rig.controller->SetGameProgress(5);
        EXPECT_EQ(LastFloor(live.Early()), 0.2);
        EXPECT_TRUE(log->Has("Early interstitials stage changed"));
        EXPECT_EQ(Vantor::Prefs::GetString(EarlyIntersPriceFloorState::Key), R"([{"AdUnitId":"e1","Multiplier":1.0}])");
        // Past the stages: no floor.
        live.rig.controller->SetGameProgress(12);
        EXPECT_EQ(LastFloor(live.Early()), std::nullopt);
    }
}

TEST_F(EarlyInterstitialsTest, ADisableErasesTheDiscountsAndAShutdownKeepsThem) {
    {
        Live live(3);
        live.plugin->OnAdShown(*live.Early(), "level", AdCallbackResult::Completed());
        live.plugin->KeepSavedStatesOnDisable();
        live.rig.controller->UnregisterPlugin(live.plugin.get());
        EXPECT_EQ(Vantor::Prefs::GetString(EarlyIntersPriceFloorState::Key), R"([{"AdUnitId":"e1","Multiplier":0.9}])");
    }
    Live live(3);
    EXPECT_NEAR(*LastFloor(live.Early()), 0.45, 1e-12);
    // No request to keep the states precedes this one, so it is a real disable: the saved list is
    // emptied and the unit's floor is taken away.
    live.rig.controller->UnregisterPlugin(live.plugin.get());
    EXPECT_EQ(Vantor::Prefs::GetString(EarlyIntersPriceFloorState::Key), "[]");
    EXPECT_EQ(LastFloor(live.Early()), std::nullopt);
    EXPECT_TRUE(log->Has("Removing price floor of early ad units"));
}

TEST_F(EarlyInterstitialsTest, AnUnreadableSavedTextStartsWithoutDiscounts) {
    // Written before Live exists, because the saved states are read while the plug-in starts.
    Vantor::Prefs::SetString(EarlyIntersPriceFloorState::Key, "{");
    Live live(3);
    EXPECT_TRUE(live.rig.controller->IsInitialized());
    EXPECT_TRUE(log->Has("[EarlyInterstitials] Saved units states not read (not JSON); starting without discounts."));
    EXPECT_EQ(LastFloor(live.Early()), 0.5);
    // The broken text is replaced with a fresh entry at 1.0, so the next start can read it.
    EXPECT_EQ(Vantor::Prefs::GetString(EarlyIntersPriceFloorState::Key), R"([{"AdUnitId":"e1","Multiplier":1.0}])");
}

TEST_F(EarlyInterstitialsTest, TheSavedReaderKeepsOnlyWellFormedFiniteEntries) {
    struct Case {
        std::string text;
        bool reads;
        std::vector<std::string> ids;
    };
    // A text that is not an array, nests too deep or exceeds the size limit is refused as a whole.
    // Inside a good array, bad entries are dropped one by one: 1e999 does not fit a double, and
    // ids or multipliers of the wrong type are skipped, so only "d" survives. The last text is two
    // bytes over the limit, since the brackets come on top of the spaces.
    const std::vector<Case> cases = {
        {R"([{"AdUnitId":"a","Multiplier":0.5},{"AdUnitId":"b","Multiplier":1}])", true, {"a", "b"}},
        {"[]", true, {}},
        {"{", false, {}},
        {R"({"AdUnitId":"a","Multiplier":1})", false, {}},
        {R"([{"AdUnitId":"a","Multiplier":1e999},{"AdUnitId":5,"Multiplier":1},{"Multiplier":1},"x",[1],)"
         R"({"AdUnitId":"c","Multiplier":"1"},{"AdUnitId":"d","Multiplier":0.25}])",
         true, {"d"}},
        {std::string(20, '[') + std::string(20, ']'), false, {}},
        {"[" + std::string(EarlyIntersPriceFloorState::MaxTextBytes, ' ') + "]", false, {}},
    };
    for (const auto& c : cases) {
        std::vector<EarlyIntersPriceFloorState::SaveData> entries;
        std::string error;
        EXPECT_EQ(EarlyIntersPriceFloorState::TryRead(c.text, entries, error), c.reads) << c.text.substr(0, 60);
        std::vector<std::string> ids;
        for (const auto& entry : entries) ids.push_back(entry.AdUnitId);
        EXPECT_EQ(ids, c.ids) << c.text.substr(0, 60);
    }
}

TEST_F(EarlyInterstitialsTest, ConditionsByUnitTypeAndLevel) {
    auto config = Schedule();
    config.EarlyUnitIds = {"e1", "keep"};
    // The id differs in case from the configured "keep", so the flag lookup has to ignore case as
    // well.
    config.UnitFlagsMap = std::vector<EarlyInterstitialsConfig::UnitFlagsEntry>{
        {"KEEP", EarlyInterstitialUnitFlags::KeepWorkingAfterEarlyScopeOver}};
    Live live(3, config);
    auto* conditions = live.plugin->ExtraConditions();
    ASSERT_TRUE(conditions);
    const auto inter = AdShowContext::Interstitial("level", false);
    const auto rewarded = AdShowContext::RewardedAd("shop", false);
    struct Case {
        int32_t level;
        std::string id;
        bool show, autoload;
    };
    // While the level is early, a late unit may load but not show. After the stages, an early unit
    // may still show what it has but no longer loads by itself, unless its flag keeps it working.
    // A unit in neither list is not limited.
    const std::vector<Case> cases = {
        {3, "late", false, true}, {3, "e1", true, true},    {3, "other", true, true},
        {12, "late", true, true}, {12, "e1", true, false}, {12, "keep", true, true},
    };
    for (const auto& c : cases) {
        live.rig.controller->SetGameProgress(c.level);
        EXPECT_EQ(conditions->CanShowAdUnit(c.id, inter), c.show) << c.level << " " << c.id;
        EXPECT_EQ(conditions->CanAutoloadAdUnit(c.id), c.autoload) << c.level << " " << c.id;
        // The limits concern interstitials only; a rewarded context passes at each of these
        // levels.
        EXPECT_TRUE(conditions->CanShowAdUnit(c.id, rewarded));
    }
    EXPECT_TRUE(log->Has("[EarlyInterstitialsConditions] CanShowAdUnit late => False (unitType=Late, isEarlyLevel=True, mute=False)"));
    // The activation level of 2 is inclusive.
    for (auto [level, allowed] : std::vector<std::pair<int32_t, bool>>{{1, false}, {2, true}}) {
        live.rig.controller->SetGameProgress(level);
        EXPECT_EQ(conditions->CanShowInterstitial("level"), allowed) << level;
    }
    // Below the activation level the controller skips the interstitial.
    live.rig.controller->SetGameProgress(1);
    std::vector<std::string> results;
    live.rig.controller->ShowInterstitial("level", [&](const AdCallbackResult& r) { results.push_back(Outcome(r)); });
    // The result is expected without stepping a frame, so the skip must reach the callback within
    // the call.
    EXPECT_EQ(results, std::vector<std::string>{"Skipped"});
}
