// The engine's profile test kit first: its names are read before the game's namesakes exist.
#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUIPopupMeetVehicle.h"
#include "Assets/Scripts/GUI/Proposals/NewProgressVehicleProposal.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/GUI/GUIPopupBundleStarter.h"
#include "Assets/Scripts/GUI/GUIPopupTasks.h"
#include "Assets/Scripts/GUI/GUIScreenGame.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUITransitLevelLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUILayers.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Audio/AudioAsset.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Audio/AudioObject.h"
#include "Runtime/Engine/Camera/CameraListener.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Helpers/PrefsValue.h"
#include "Runtime/Engine/Pools/PoolExtension.h"
#include "Vantor/Audio/AudioListener.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"

namespace {

using namespace Quorvik::Engine;
using Calls = std::vector<std::string>;

// A map screen and a lobby HUD that note their steps.
class NotedMap : public GUIScreenMap {
public:
    // Returns the derived type, so a copy of this component keeps the noting overrides.
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<NotedMap>(*this); }
    // Shared by the map and the HUD, so their steps land in one list in the order they happen. It
    // points into the running fixture from SetUp to TearDown; while it is null, Note does nothing.
    static inline Calls* calls = nullptr;
    // The session flag of each map welcome, oldest first; the banks below are kept the same way
    // for each victory.
    static inline std::vector<bool> entries;
    static inline std::vector<VictoryBank> banks;
    void Victory(const VictoryBank& bank, Action callback) override {
        // Noted before the real method runs, so the list gives the order in which steps start, not
        // the order in which their callbacks finish.
        Note("Victory");
        banks.push_back(bank);
        GUIScreenMap::Victory(bank, std::move(callback));
    }
    void Progress(Action callback) override {
        Note("Progress");
        GUIScreenMap::Progress(std::move(callback));
    }
    void Welcome(bool sessionEntry, Action callback) override {
        Note("MapWelcome");
        entries.push_back(sessionEntry);
        GUIScreenMap::Welcome(sessionEntry, std::move(callback));
    }
    static void Note(const std::string& text) {
        if (calls) calls->push_back(text);
    }
};

class NotedHud : public GUIHudLobby {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<NotedHud>(*this); }
    void Welcome(std::function<void()> callback) override {
        NotedMap::Note("HudWelcome");
        GUIHudLobby::Welcome(std::move(callback));
    }
};

// Puts the real flow controller among the layers, screens and HUD it moves between. Layer shows
// and hides go into the same list as the map and HUD steps, so a test can compare the order across
// all of them.
class TransitionTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // Drops events gathered by the base set-up, so that a count of launch events starts from
        // zero.
        bus.Clear();
        NotedMap::calls = &calls;
        NotedMap::entries.clear();
        NotedMap::banks.clear();
        transit = View<GUILayerTransit>("GUILayerTransit");
        View<GUITransitLevelLayer>("GUITransitLevelLayer");
        splash = View<GUILayerSplash>("GUILayerSplash");
        map = View<NotedMap>("GUIScreenMap");
        hud = View<NotedHud>("GUIHudLobby");
        game = View<GUIScreenGame>("GUIScreenGame");
        layerShown = GUILayer::OnDidShow().Add([this](GUILayer* shown) {
            calls.push_back("Show " + shown->sceneObject()->name());
        });
        layerHidden = GUILayer::OnDidHide().Add([this](GUILayer* hidden) {
            calls.push_back("Hide " + hidden->sceneObject()->name());
        });
        // Lets the new views run their first frames; whatever they note while starting up is then
        // thrown away, so each test begins with an empty list.
        Step(5);
        calls.clear();
    }
    void TearDown() override {
        // The handlers come off before the views are destroyed, so nothing raised during
        // destruction can write into the list.
        GUILayer::OnDidShow().Remove(layerShown);
        GUILayer::OnDidHide().Remove(layerHidden);
        for (auto* object : objects) Vantor::Object::DestroyImmediate(object);
        objects.clear();
        NotedMap::calls = nullptr;
        FlowFixture::TearDown();
    }
    // Builds a named object with its canvas parts in place before the view itself is added. The
    // name matters: it is the text noted in the show and hide lines. The object goes into the list
    // that TearDown destroys, so the returned pointer must not be used after that.
    template <class T>
    T* View(const std::string& name) {
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name);
        object->AddComponent<Vantor::Canvas>();
        object->AddComponent<Vantor::CanvasGroup>();
        objects.push_back(object);
        return object->AddComponent<T>();
    }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) Vantor::Player::Step();
    }
    static void PassTutorial(bool pass) { Statistics()->TutorialPass(pass); }
    // Gives 0 when there is no level manager or no current level, so a check for a number above 0
    // also proves that a level is loaded.
    static int32_t Current() {
        auto* manager = Quorvik::Engine::GameLauncher::Manager<::LevelManager>();
        ProfileLevel* level = nullptr;
        return manager && manager->TryProfile(level) ? level->Number() : 0;
    }
    static bool LevelShown() { return GUIScreen::Active<GUIScreenGame>(); }
    // The lobby counts as shown only with both its map screen and its HUD active; the map alone is
    // not enough.
    static bool LobbyShown() { return GUIScreen::Active<GUIScreenMap>() && GUIHud::Active<GUIHudLobby>(); }
    // Wins the current level through the flow controller.
    void Win(const VictoryBank& bank) {
        // The continuation calls next at once, so nothing outside the controller holds the
        // transition back. The wait then covers the whole way to the next screen.
        layer->InitiateVictory(bank, [](std::function<void()> next) { next(); });
        StepUntil([this] { return !layer->InTransition(); }, 240);
    }
    size_t Count(const std::string& part) {
        size_t found = 0;
        // Counts lines, not occurrences: a line holding the text twice adds one.
        for (const auto& line : Logged())
            if (line.find(part) != std::string::npos) ++found;
        return found;
    }

    Calls calls;
    std::vector<Vantor::SceneObject*> objects;
    GUILayerTransit* transit = nullptr;
    GUILayerSplash* splash = nullptr;
    NotedMap* map = nullptr;
    NotedHud* hud = nullptr;
    GUIScreenGame* game = nullptr;
    Vantor::EventHandle layerShown, layerHidden;
};

TEST_F(TransitionTest, AFirstLaunchBeforeThePassStartsTheCurrentLevelAndHidesTheSplashAfterTheTransit) {
    PassTutorial(false);
    // Read before the launch, so the level that starts is compared with the progress the player
    // had beforehand.
    const int32_t progress = Statistics()->LevelsProgression();
    layer->GameLauncher_OnGameDidLaunch();
    // InTransition is also false while nothing has started, so the wait asks for the level screen
    // as well.
    StepUntil([this] { return LevelShown() && !layer->InTransition(); }, 240);
    ASSERT_TRUE(LevelShown());
    EXPECT_EQ(Current(), progress);
    EXPECT_FALSE(GUIHud::Active<GUIHudLobby>());
    EXPECT_FALSE(splash->IsOpen());
    EXPECT_FALSE(transit->IsOpen());
    // The splash goes only once the transit layer is up, and the transit goes last.
    const auto at = [this](const std::string& call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
    // A call that was never noted gets the index calls.size(), which is below no other index. A
    // missing transit show therefore fails this line, and a missing splash hide fails the next
    // one.
    EXPECT_LT(at("Show GUILayerTransit"), at("Hide GUILayerSplash"));
    EXPECT_LT(at("Hide GUILayerSplash"), at("Hide GUILayerTransit"));
    EXPECT_EQ(bus.Lines(::AnalyticsManager::EventGameLaunch).size(), 1u);
    // Ten more frames show that the launch event is not sent again later.
    Step(10);
    EXPECT_EQ(bus.Lines(::AnalyticsManager::EventGameLaunch).size(), 1u);
}

// The two music keys as the sound service would pool them.
class MusicManager : public Quorvik::Engine::AudioManager {
protected:
    std::vector<std::pair<std::string, Vantor::Ref<Quorvik::Engine::PoolReferTemplate>>> LoadPools() override {
        using namespace Quorvik::Engine;
        std::vector<std::pair<std::string, Vantor::Ref<PoolReferTemplate>>> pools;
        auto* parent = Vantor::SceneObject::Create("AudioPools");
        for (const char* key : {"main_music_core", "main_music_lobby"}) {
            auto asset = std::make_shared<AudioAsset>();
            // The same key names the asset, goes to the clip and labels the pool, and Playing
            // later asks for the sound by that text.
            asset->identity = key;
            asset->clip = std::make_shared<Vantor::AudioClip>(key, 60.0f);
            pools.emplace_back(key, PoolReferTemplate::Global(AudioObject::New(asset, parent->transform()), parent->transform(), 0));
        }
        return pools;
    }
};

class MusicTest : public TransitionTest {
protected:
    void SetUp() override {
        // The pause belongs to the listener class and not to one object, so a pause left by an
        // earlier test would reach this one.
        Vantor::AudioListener::SetPause(false);
        // Set before the base set-up, which creates the managers, and cleared only after the base
        // teardown, so that fixtures which follow do not get the audio objects.
        extraManagers = [](Vantor::Transform* parent) {
            Vantor::SceneObject::Create("Audio", parent)->AddComponent<MusicManager>();
            Vantor::SceneObject::Create("Listener")->AddComponent<Quorvik::Engine::CameraListener>();
        };
        TransitionTest::SetUp();
    }
    void TearDown() override {
        TransitionTest::TearDown();
        extraManagers = nullptr;
    }
    static bool Playing(const std::string& key) {
        // Answers false when there is no audio manager as well as when the key is silent, so a
        // test that expects silence has to check separately that the manager exists.
        auto* audio = Quorvik::Engine::GameLauncher::Manager<Quorvik::Engine::AudioManager>();
        return audio != nullptr && audio->IsPlaying(key);
    }
};

// Before the pass the game starts in the level with its music; the lobby's never starts.
TEST_F(MusicTest, AFirstLaunchBeforeThePassPlaysTheLevelMusicOnly) {
    PassTutorial(false);
    bool lobby = false;
    layer->GameLauncher_OnGameDidLaunch();
    StepUntil([this, &lobby] {
        // Sampled at each check and kept once true, so lobby music that started and stopped again
        // before the level came up would still be caught.
        lobby = lobby || Playing("main_music_lobby");
        return LevelShown() && !layer->InTransition();
    }, 240);
    // Without the manager the lobby check below would pass for the wrong reason.
    ASSERT_NE(Quorvik::Engine::GameLauncher::Manager<Quorvik::Engine::AudioManager>(), nullptr);
    EXPECT_TRUE(Playing("main_music_core"));
    EXPECT_FALSE(lobby);
}

TEST_F(TransitionTest, AWinDuringTheTutorialLeadsIntoTheNextLevel) {
    PassTutorial(false);
    layer->InitiateWelcome(nullptr);
    StepUntil([this] { return !layer->InTransition(); }, 240);
    const int32_t before = Current();
    // Guards the comparison below: with no level loaded the number would be 0.
    ASSERT_GT(before, 0);
    Win(VictoryBank::None);
    EXPECT_TRUE(LevelShown());
    EXPECT_EQ(Current(), before + 1);
    // The list was not cleared after the welcome, so this covers both the entry and the win: the
    // map was welcomed in neither.
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "MapWelcome") == calls.end());
}

TEST_F(TransitionTest, AWinAfterThePassReachesTheLobbyWithItsBankAndNoSessionEntry) {
    PassTutorial(true);
    layer->InitiateWelcome(nullptr);
    StepUntil([this] { return !layer->InTransition(); }, 240);
    ASSERT_TRUE(LobbyShown());
    // The first arrival is the session entry; the win below must add a false after this true.
    ASSERT_EQ(NotedMap::entries, (std::vector<bool>{true}));
    // The welcome launched the stored profile, which has not passed yet.
    PassTutorial(true);
    layer->InitiateLobbyToLevel(LevelType::Progress, Statistics()->LevelsProgression(), nullptr);
    StepUntil([this] { return !layer->InTransition(); }, 240);
    ASSERT_TRUE(LevelShown());
    // Forgets the first arrival, so the exact list at the end describes the win alone.
    calls.clear();
    const VictoryBank bank = VictoryBank::NewReward(CostValue::None, Cost({{MoneyType::Coins, 40}}), "victory_test");
    Win(bank);
    EXPECT_TRUE(LobbyShown());
    EXPECT_EQ(NotedMap::entries, (std::vector<bool>{true, false}));
    // The first bank came with the welcome and the second with the win, which is why the last one
    // is checked.
    ASSERT_EQ(NotedMap::banks.size(), 2u);
    EXPECT_EQ(NotedMap::banks.back().Source(), "victory_test");
    EXPECT_EQ(map->Bank().Source(), "victory_test");
    // The whole list is compared, so an extra layer change would fail it too. The transit layer is
    // gone before the victory starts, and the map is welcomed before the HUD.
    EXPECT_EQ(calls, (Calls{"Show GUILayerTransit", "Hide GUILayerTransit", "Victory", "Progress", "MapWelcome",
                            "HudWelcome"}));
}

TEST_F(TransitionTest, ASecondTransitionBeforeTheFirstsFinalIsRefused) {
    PassTutorial(true);
    layer->InitiateWelcome(nullptr);
    StepUntil([this] { return !layer->InTransition(); }, 240);
    PassTutorial(true);
    layer->InitiateLobbyToLevel(LevelType::Progress, Statistics()->LevelsProgression(), nullptr);
    StepUntil([this] { return !layer->InTransition(); }, 240);
    // The level was started from the progression value, so this number can stand for the
    // progression before the win.
    const int32_t before = Current();
    int continued = 0;
    // Both victories are asked for with no frame between them, so the first is still in transition
    // when the second arrives.
    layer->InitiateVictory(VictoryBank::None, [&continued](std::function<void()> next) {
        ++continued;
        next();
    });
    layer->InitiateVictory(VictoryBank::None, [&continued](std::function<void()> next) {
        ++continued;
        next();
    });
    StepUntil([this] { return !layer->InTransition(); }, 240);
    // The refused call must not run its continuation either; otherwise this would be 2.
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Count("Check logic, transition in progress InitiateVictory"), 1u);
    // One win moves the progression by one: from level 5 it would reach 6, and 7 would mean both
    // calls had counted.
    EXPECT_EQ(Statistics()->LevelsProgression(), before + 1);
}

// Proposals: the flow fixtures have the starter offer (row 3) due and, from level 2, the daily
// quests (row 6) to open with their popup.
class ProposalTest : public TransitionTest {
protected:
    // Runs a lobby arrival, closing each popup once shown; the popups in the order they showed.
    Calls Arrive(bool& ended) {
        Calls shown;
        ended = false;
        layer->GuiWelcomeLobby(Root(), nullptr, VictoryBank::None, false,
                               [](std::function<void()> next) { next(); }, [&ended] { ended = true; });
        // Ends as soon as the arrival reports its end; the 240 frames only keep a stuck chain from
        // looping forever, and ended then stays false for the caller to check.
        for (int frame = 0; frame < 240 && !ended; ++frame) {
            Vantor::Player::Step();
            GUIPopup* active = nullptr;
            // A popup is noted only when it is fully up. While one is still opening or closing it
            // is left alone, so its hide is not asked for halfway.
            if (GUIPopup::Active(active) && active->IsOpen() && !active->InTransition()) {
                shown.push_back(active->sceneObject()->name());
                GUIPopup::Hide(nullptr, nullptr);
            }
        }
        return shown;
    }
};

TEST_F(ProposalTest, TwoDueOffersShowOneAfterTheOtherInTheTablesOrder) {
    PassTutorial(true);
    Statistics()->LevelsProgression(2);
    // Created in the opposite order to the expected one, so the result cannot come from the order
    // of registration.
    View<GUIPopupTasks>("GUIPopupTasks");
    View<GUIPopupBundleStarter>("GUIPopupBundleStarter");
    Step(2);
    bool ended = false;
    const Calls shown = Arrive(ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(shown, (Calls{"GUIPopupBundleStarter", "GUIPopupTasks"}));
    // Being presented also marks the starter offer as seen in the player's statistics.
    EXPECT_TRUE(FeatureTypeExtension::Contains(Statistics()->SeenFeature(), FeatureType::OfferStarter));
}

TEST_F(ProposalTest, AnOfferWhosePopupIsNotRegisteredIsSkippedAndTheArrivalEnds) {
    PassTutorial(true);
    Statistics()->LevelsProgression(2);
    View<GUIPopupTasks>("GUIPopupTasks");
    Step(2);
    bool ended = false;
    const Calls shown = Arrive(ended);
    EXPECT_TRUE(ended);
    // The starter offer is tried once; the chain goes on to the daily quests.
    EXPECT_EQ(shown, (Calls{"GUIPopupTasks"}));
    EXPECT_EQ(Count("Check logic, doesn't exist GUIPopupBundleStarter"), 1u);
}

// Reaching level 4 makes a progress vehicle of level 3 buyable, though its coins are short: the
// arrival presents it in the meet popup, and it counts as presented once the popup is on screen.
TEST_F(ProposalTest, AProgressVehicleNewlyReachedIsPresentedInTheMeetPopup) {
    using Quorvik::Engine::PlayerPrefsUtils;
    PassTutorial(true);
    Statistics()->LevelsProgression(4);
    Statistics()->SeenFeature(FeatureType::Garage);
    GarageSettings::Vehicle setup;
    setup.type = VehicleType::YellowSedan;
    setup.conditionType = AccessCondition::Progress;
    // The condition is held as text; 3 is already met at level 4.
    setup.conditionValue = "3";
    setup.costType = MoneyType::Coins;
    setup.costValue = 100000;
    auto vehicle = ProfileGarageVehicle::New(setup, false, false);
    Root()->Segment<ProfileGarage>()->AppendItems<ProfileGarageVehicle>({vehicle});
    // Kept for comparison by address; the local vehicle holds the object until the test ends.
    ProfileGarageVehicle* sedan = vehicle.get();
    const std::string presented = "proposals.presentation.vehicle.YellowSedan";
    // If the mark were already set, finding it while the popup is up would prove nothing.
    ASSERT_FALSE(PlayerPrefsUtils::GetBool(presented, false));
    auto* meet = View<GUIPopupMeetVehicle>("GUIPopupMeetVehicle");
    Step(2);
    bool ended = false;
    ProfileGarageVehicle* shown = nullptr;
    bool markedAtShow = false;
    layer->GuiWelcomeLobby(Root(), nullptr, VictoryBank::None, false, [](std::function<void()> next) { next(); },
                           [&ended] { ended = true; });
    // Arrive is not used here because it closes each popup straight away, while the vehicle and
    // the mark have to be read before the hide.
    for (int frame = 0; frame < 240 && !ended; ++frame) {
        Vantor::Player::Step();
        GUIPopup* active = nullptr;
        if (GUIPopup::Active(active) && active->IsOpen() && !active->InTransition()) {
            if (active == meet) {
                shown = meet->Vehicle();
                // Read while the popup is still open, so a mark written only on closing would be
                // missed and fail the test.
                markedAtShow = PlayerPrefsUtils::GetBool(presented, false);
            }
            GUIPopup::Hide(nullptr, nullptr);
        }
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(shown, sedan);
    EXPECT_TRUE(markedAtShow);
    // Reads 0 when the counter was never written, so that case fails unless the setting itself is
    // 0.
    EXPECT_EQ(PlayerPrefsUtils::GetInt(NewProgressVehicleProposal::PrefsCounter, 0), AdsSettings::PresentationVehiclePerVictory());
}

}  // namespace
