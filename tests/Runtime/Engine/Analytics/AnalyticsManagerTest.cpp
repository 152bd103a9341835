/*
 * Checks which analytics events go out when profile and advertisement events are raised, in what
 * order and with which time. The fixture listens to the three send events and keeps what it hears
 * in shared lists, which the tests clear just before the action they examine. A test that expects
 * events calls Bus to rebuild the global scene with the event assets, and only then Start. The
 * profile's online time is set by hand, as the event times derive from it.
 */
#include "Runtime/Engine/Analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Events/EventGlobal.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Level/LevelManager.h"
#include "tests/Runtime/Engine/Profile/ProfileKit.h"

namespace ProfileTests {
namespace {

// Adds nothing to the base; it gives the tests a level manager to create and look up by type.
class TestLevelManager : public LevelManager {};

// A level's progress as the game's level state gives it.
class ProgressSegment : public ProfileSegment, public IProfileProgress {
public:
    std::string Identity() const override { return "level"; }
    std::string Category() const override { return "main"; }
    int32_t Number() const override { return 7; }
    std::string Info() const override { return "hard"; }
};

// The profile back end with the analytics manager and a level manager, and (unless a test
// says otherwise) the event bus of the events fixture in the global scene.
class AnalyticsManagerTest : public ProfileFixture {
protected:
    void SetUp() override {
        managers = [](Vantor::Transform* parent) {
            Standard(parent);
            Vantor::SceneObject::Create("Analytics", parent)->AddComponent<AnalyticsManager>();
            Vantor::SceneObject::Create("Level", parent)->AddComponent<TestLevelManager>();
        };
        ProfileFixture::SetUp();
        sequence.clear();
        // An entry is the event's identity, a colon and the value of its last raw pair. An
        // advertisement with the pairs types=level+bonus and placement=revive is kept as
        // reward_advertisement:revive.
        handles[0] = EventGlobal::OnSend.Add([this](const EventData& data) {
            raws.push_back(data.EnumerateRaws());
            sequence.push_back(data.Identity() + ":" + (data.EnumerateRaws().empty() ? "" : data.EnumerateRaws().back().second));
            times.push_back(data.Time());
        });
        // Progress events go into the same list as the general ones, because the tests check how
        // the two kinds are interleaved.
        handles[1] = EventProgressAsset::OnSend.Add([this](const EventData& data) {
            sequence.push_back(std::string("progress:") + EnumUtils::Name(data.Progress()));
        });
        handles[2] = EventUserAsset::OnSend.Add([this](const EventData& data) {
            for (const auto& raw : data.EnumerateRaws()) users.push_back(raw.first + "=" + raw.second);
        });
    }
    void TearDown() override {
        // The send events are static and outlive the fixture, and the handlers hold its this
        // pointer. Left in place, they would write into a destroyed object at the next send.
        EventGlobal::OnSend.Remove(handles[0]);
        EventProgressAsset::OnSend.Remove(handles[1]);
        EventUserAsset::OnSend.Remove(handles[2]);
        ProfileFixture::TearDown();
        managers = Standard;
    }
    // The global scene again, from the events fixture's index: the bus with its assets.
    void Bus() {
        // The order matters. The old scene goes first, and the event types are registered before
        // the database and scene are built from the new resource root. Resources already loaded
        // from the previous root are dropped so that they cannot be served again. The scene comes
        // last because it is launched from the database.
        Vantor::Object::DestroyImmediate(App::Scene()->sceneObject());
        EventGlobal::RegisterTypes();
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/events/Resources");
        Vantor::Resources::UnloadAll();
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        App::Scene()->sceneObject()->AddComponent<AsyncGlobal>();
        Vantor::Player::Step(3);
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(sequence.begin(), sequence.end(), entry)); }
    bool LoggedPart(const std::string& text) {
        for (const auto& line : Logged())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> sequence;
    // Only the general events fill times and raws, while progress events add to sequence alone, so
    // indexes match across the lists only when no progress event was sent.
    std::vector<int64_t> times;
    std::vector<std::vector<std::pair<std::string, std::string>>> raws;
    std::vector<std::string> users;
    Vantor::EventHandle handles[3];
};

TEST_F(AnalyticsManagerTest, TheStatusComesBeforeTheProgressEvent) {
    Bus();
    ASSERT_LT(Start(), 120);
    ASSERT_NE(Profile(), nullptr);
    // Without level progress the play step still reports its status, then logs.
    sequence.clear();
    ProfileManager::OnDidPlayUser().Raise(Profile());
    EXPECT_EQ(sequence, (std::vector<std::string>{"profile_status:play"}));
    EXPECT_TRUE(LoggedPart("Can't send progress Start"));

    ProgressSegment progress;
    // The manager is given the address of a local object, which therefore has to live until the
    // last event of the test is raised.
    GameLauncher::Manager<TestLevelManager>()->LoadLevel(&progress);
    sequence.clear();
    ProfileManager::OnDidPlayUser().Raise(Profile());
    ProfileManager::OnWillProgressUser().Raise(Profile());
    ProfileManager::OnDidProgressUser().Raise(Profile());
    // Play gives its status and then Start. The coming progress sends Finish alone, and the
    // completed one gives its status before the Start of the next stretch.
    EXPECT_EQ(sequence, (std::vector<std::string>{"profile_status:play", "progress:Start", "progress:Finish",
                                                  "profile_status:progress", "progress:Start"}));
}

TEST_F(AnalyticsManagerTest, TheTimerReportsMinutesOneToSixtyOncePerDevice) {
    Bus();
    ASSERT_LT(Start(), 120);
    TestProfile* profile = Profile();
    ASSERT_NE(profile, nullptr);
    struct Step {
        int seconds;
        int reported;  // -1: none
    };
    // The steps share one store of reported minutes. 119 seconds is still minute 1, already sent,
    // so nothing goes out. The jump to 3600 sends 60 alone without catching up on the minutes
    // between, and 3660 is minute 61, past the limit. Going back to 300 still sends 5, so minutes
    // are remembered one by one and not as a highest value.
    for (const Step& step : {Step{0, -1}, Step{59, -1}, Step{60, 1}, Step{119, -1}, Step{120, 2}, Step{3600, 60},
                             Step{3660, -1}, Step{3720, -1}, Step{300, 5}}) {
        SCOPED_TRACE(step.seconds);
        profile->coins->online = std::chrono::seconds(step.seconds);
        sequence.clear();
        times.clear();
        ProfileManager::OnUpdateUser().Raise(profile);
        if (step.reported < 0) {
            EXPECT_EQ(Count("profile_timer:" + std::to_string(step.seconds / 60)), 0);
        } else {
            ASSERT_EQ(sequence, (std::vector<std::string>{"profile_timer:" + std::to_string(step.reported)}));
            // The time of a timer event is the minute itself and not the seconds: 3600 seconds
            // give 60.
            EXPECT_EQ(times.back(), step.reported);
        }
        // The minute count is a whole division without the limit of 60, so 119 seconds give 1 and
        // 3660 give 61.
        EXPECT_EQ(AnalyticsManager::SessionsMinutes(), step.seconds / 60);
    }
}

TEST_F(AnalyticsManagerTest, WithoutABusNothingIsSentOrStored) {
    ASSERT_LT(Start(), 120);
    ASSERT_NE(Profile(), nullptr);
    // Three minutes would be reported if there were a bus. The missing key below shows that the
    // minute is not marked as sent either, so it is not lost for later.
    Profile()->coins->online = std::chrono::minutes(3);
    ProfileManager::OnUpdateUser().Raise(Profile());
    ProfileManager::OnDidPlayUser().Raise(Profile());
    ProfileManager::OnErrorUser().Raise(nullptr);
    EXPECT_TRUE(sequence.empty());
    EXPECT_FALSE(Vantor::Prefs::HasKey(AnalyticsManager::PREFS_TIMER_KEY));
}

TEST_F(AnalyticsManagerTest, AProfileErrorNeedsNoProfile) {
    Bus();
    ASSERT_LT(Start(), 120);
    sequence.clear();
    times.clear();
    ProfileManager::OnErrorUser().Raise(nullptr);
    EXPECT_EQ(sequence, (std::vector<std::string>{"profile_error:"}));
    // With no profile to take the online time from, the event carries time 0.
    EXPECT_EQ(times, (std::vector<int64_t>{0}));
}

TEST_F(AnalyticsManagerTest, AdvertisementWatchesAreReportedWithTheCurrentProfilesTime) {
    Bus();
    ASSERT_LT(Start(), 120);
    ASSERT_NE(Profile(), nullptr);
    Profile()->coins->online = std::chrono::seconds(95);
    sequence.clear();
    times.clear();
    raws.clear();
    using Raws = std::vector<std::pair<std::string, std::string>>;
    const AdvertisementManager::TypesInfo types{"level", "bonus"};
    // The reward status is not part of the event.
    AdvertisementManager::IReward::OnAdvertisement().Raise(nullptr, types, "revive", false);
    AdvertisementManager::IInter::OnAdvertisement().Raise(nullptr, types, "next");
    AdvertisementManager::IBanner::OnAdvertisement().Raise(nullptr, types, true);
    AdvertisementManager::IBanner::OnAdvertisement().Raise(nullptr, AdvertisementManager::TypesInfo{"menu"}, false);
    EXPECT_EQ(sequence, (std::vector<std::string>{"reward_advertisement:revive", "inter_advertisement:next",
                                                  "banner_advertisement:True", "banner_advertisement:False"}));
    // Advertisement events carry the online time in seconds, unlike the timer's minutes. The
    // raised events name no profile, so the 95 comes from the current one.
    EXPECT_EQ(times, (std::vector<int64_t>{95, 95, 95, 95}));
    ASSERT_EQ(raws.size(), 4u);
    EXPECT_EQ(raws[0], (Raws{{"types", "level+bonus"}, {"placement", "revive"}}));
    EXPECT_EQ(raws[3], (Raws{{"types", "menu"}, {"status", "False"}}));

    // Stopped with the game, the manager sends nothing more.
    auto* object = Vantor::SceneObject::Find("GameLauncher");
    auto* launcher = object != nullptr ? object->GetComponent<GameLauncher>() : nullptr;
    ASSERT_NE(launcher, nullptr);
    launcher->SetEnabled(false);
    sequence.clear();
    // The fixture's own handlers are still attached, so an empty list means that nothing was sent
    // and not that nobody listened.
    AdvertisementManager::IBanner::OnAdvertisement().Raise(nullptr, types, true);
    EXPECT_TRUE(sequence.empty());
}

TEST_F(AnalyticsManagerTest, UserPropertiesCarryTheAudioMuteSwitches) {
    // Replaces the set chosen in SetUp. This works because it happens before Start, which is when
    // the managers are created.
    managers = [](Vantor::Transform* parent) {
        Standard(parent);
        Vantor::SceneObject::Create("Analytics", parent)->AddComponent<AnalyticsManager>();
        Vantor::SceneObject::Create("Audio", parent)->AddComponent<AudioManager>();
    };
    Bus();
    ASSERT_LT(Start(), 120);
    ASSERT_NE(Profile(), nullptr);
    auto* audio = GameLauncher::Manager<AudioManager>();
    ASSERT_NE(audio, nullptr);
    // Only the sound is muted, so the two properties must differ; a swapped or shared switch would
    // show.
    audio->MuteSound(true);
    users.clear();
    ProfileManager::OnPrepareUser().Raise(Profile());
    EXPECT_NE(std::find(users.begin(), users.end(), "mute_sound=True"), users.end());
    EXPECT_NE(std::find(users.begin(), users.end(), "mute_ambient=False"), users.end());
    EXPECT_EQ(sequence.back(), "profile_status:prepare");
}

TEST_F(AnalyticsManagerTest, WithoutTheAudioManagerTheMuteGroupIsSkipped) {
    Bus();
    ASSERT_LT(Start(), 120);
    ASSERT_NE(Profile(), nullptr);
    users.clear();
    ProfileManager::OnPrepareUser().Raise(Profile());
    // The user name proves that the properties were sent at all; without it, the loop below would
    // also pass on an empty list.
    EXPECT_NE(std::find(users.begin(), users.end(), "user_name=" + Profile()->UserName()), users.end());
    for (const auto& user : users) EXPECT_EQ(user.find("mute_"), std::string::npos) << user;
}

}  // namespace
}  // namespace ProfileTests
