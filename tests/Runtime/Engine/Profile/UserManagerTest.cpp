#include "Runtime/Engine/Profile/Manager/UserManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Profile/DataProfile.h"
#include "Runtime/Engine/Profile/User.h"
#include "Runtime/Engine/Profile/UserProfile.h"
#include "tests/Runtime/Engine/Profile/ProfileKit.h"

namespace ProfileTests {
namespace {

// The game's root user: a record of its own identity, read back into a buffer of the same.
class TestUser : public UserProfile {
public:
    TestUser() {
        auto record = std::make_shared<DataProfile>();
        record->userUid = "u1";
        record->userName = "Nb";
        data = record;
        buffer = record->Clone();
    }
};

class TestUserManager : public UserManager {
public:
    using UserManager::launchGame;
    using UserManager::launchSequence;
    using UserManager::launchUser;
    using UserManager::setupAutoReload;
    using UserManager::setupAutoSave;
    using UserManager::userProfile;
    static inline int made = 0;

protected:
    std::shared_ptr<UserProfile> NewUser() override {
        ++made;
        return std::make_shared<TestUser>();
    }
};

// The offline back end answering as a store build when asked.
class TestBackEnd : public StandaloneManager {
public:
    static inline bool standalone = true;
    bool StandaloneBuild() override { return standalone; }
};

// A game scene with the network manager, the offline back end and the user manager; no flow
// of its own: each test drives the user manager.
class UserManagerTest : public ProfileFixture {
protected:
    void SetUp() override {
        managers = [](Vantor::Transform* parent) {
            Vantor::SceneObject::Create("Network", parent)->AddComponent<NetworkManager>();
            Vantor::SceneObject::Create("Standalone", parent)->AddComponent<TestBackEnd>();
            Vantor::SceneObject::Create("Users", parent)->AddComponent<TestUserManager>();
        };
        ProfileFixture::SetUp();
        GameLauncher::OnGameDidLaunch().Remove(didLaunch);
        TestUserManager::made = 0;
        for (auto* event : {&UserManager::OnNewUser, &UserManager::OnLaunchUser, &UserManager::OnWillPlayUser,
                            &UserManager::OnDidPlayUser, &UserManager::OnWillRestartUser,
                            &UserManager::OnDidRestartUser, &UserManager::OnWillProgressUser,
                            &UserManager::OnDidProgressUser, &UserManager::OnBackupUser}) {
            const std::string name = Names(event);
            handles.emplace_back(event, event->Add([this, name](UserProfile*) { events.push_back(name); }));
        }
    }
    void TearDown() override {
        for (auto& [event, handle] : handles) event->Remove(handle);
        ProfileFixture::TearDown();
        managers = Standard;
        TestBackEnd::standalone = true;
    }
    static std::string Names(UserManager::Event* event) {
        if (event == &UserManager::OnNewUser) return "New";
        if (event == &UserManager::OnLaunchUser) return "Launch";
        if (event == &UserManager::OnWillPlayUser) return "WillPlay";
        if (event == &UserManager::OnDidPlayUser) return "DidPlay";
        if (event == &UserManager::OnWillRestartUser) return "WillRestart";
        if (event == &UserManager::OnDidRestartUser) return "DidRestart";
        if (event == &UserManager::OnWillProgressUser) return "WillProgress";
        if (event == &UserManager::OnDidProgressUser) return "DidProgress";
        return "Backup";
    }

    static TestUserManager* Users() { return GameLauncher::Manager<TestUserManager>(); }
    // Loads the game scene and steps until the launcher has launched.
    int Boot() {
        Vantor::SceneManager::LoadScene("Game");
        return StepUntil([] { return Users() != nullptr && Users()->launchGame; }, 120);
    }
    // Plays: the game's step ends at once.
    void Play() {
        Users()->PlayUser([](UserProfile*, UserManager::Done done) { done(nullptr); });
    }
    void Away(double seconds) {
        Vantor::Player::Pause(true);
        Pass(seconds);
        Vantor::Player::Pause(false);
    }

    std::vector<std::pair<UserManager::Event*, Vantor::EventHandle>> handles;
    std::vector<std::string> events;
};

TEST_F(UserManagerTest, PlayLaunchesTheUserAndLogsItsArrival) {
    ASSERT_LT(Boot(), 120);
    TestUserManager* users = Users();
    EXPECT_EQ(users->Name(), "UserManager");
    EXPECT_FALSE(users->IsUserLaunch());
    Play();
    EXPECT_EQ(events, (std::vector<std::string>{"New", "Launch", "WillPlay", "DidPlay"}));
    EXPECT_TRUE(users->IsUserPlay());
    EXPECT_EQ(Lines("[UserManager]:<NEW>:<u1>=<Nb>").size(), 1u);
    EXPECT_EQ(Lines("[UserManager]:<LAUNCH>:<u1>=<Nb>").size(), 1u);
    UserProfile* user = nullptr;
    ASSERT_TRUE(users->TryUser(user));
    EXPECT_EQ(user->Data()->CountSessions(), 1);
    EXPECT_EQ(UserManager::User<TestUser>(), user);

    // A launched user plays again after a save tagged "PLAY".
    events.clear();
    Play();
    EXPECT_EQ(events, (std::vector<std::string>{"Backup", "WillPlay", "DidPlay"}));
    EXPECT_EQ(Lines("[UserManager]:<PLAY>=<True>:<u1>=<").size(), 1u);
}

TEST_F(UserManagerTest, BackgroundSavesPastThePeriodWithTheTextLength) {
    ASSERT_LT(Boot(), 120);
    Play();
    const std::string text = Users()->userProfile->WriteJson();
    ASSERT_FALSE(text.empty());
    Vantor::Player::Pause(true);  // within the period: no save
    Vantor::Player::Pause(false);
    EXPECT_TRUE(Lines("[UserManager]:<BACKGROUND>").empty());
    Pass(6);
    Vantor::Player::Pause(true);
    const std::string line = "[UserManager]:<BACKGROUND>=<True>:<u1>=<" + std::to_string(text.size()) + "b>";
    EXPECT_EQ(Lines(line).size(), 1u);
    EXPECT_EQ(Stored(), text);
    // No frame updates happen in the background.
    const TimeSpan online = Users()->userProfile->TimeSessionsOnline();
    Pass(30);
    Vantor::Player::Step();
    EXPECT_EQ(Users()->userProfile->TimeSessionsOnline(), online);
    Vantor::Player::Pause(false);
}

TEST_F(UserManagerTest, AStandaloneBuildReloadsOnReturnOnlyWhenTheClockWentBack) {
    ASSERT_LT(Boot(), 120);
    Play();
    EXPECT_EQ(Users()->setupAutoReload, -1.0f);
    EXPECT_EQ(Users()->setupAutoSave, 5.0f);
    int stops = 0;
    auto stop = GameLauncher::OnGameWillStop().Add([&] { ++stops; });
    Away(3600);
    EXPECT_EQ(stops, 0);
    Away(-30);
    EXPECT_EQ(stops, 1);
    GameLauncher::OnGameWillStop().Remove(stop);
}

TEST_F(UserManagerTest, AStoreBuildAlsoReloadsAfterALongAbsence) {
    TestBackEnd::standalone = false;
    ASSERT_LT(Boot(), 120);
    Play();
    EXPECT_EQ(Users()->setupAutoReload, 120.0f);
    EXPECT_EQ(Users()->setupAutoSave, 10.0f);
    int stops = 0;
    auto stop = GameLauncher::OnGameWillStop().Add([&] { ++stops; });
    Away(119);
    EXPECT_EQ(stops, 0);
    Away(121);
    EXPECT_EQ(stops, 1);
    GameLauncher::OnGameWillStop().Remove(stop);
    // Not playing: no reload.
    ASSERT_LT(Boot(), 120);
    Away(-30);
    EXPECT_EQ(stops, 1);
}

TEST_F(UserManagerTest, NextSequenceOnAnUnlaunchedUserProgressesWhateverRestartSays) {
    ASSERT_LT(Boot(), 120);
    int finals = 0;
    Users()->NextSequence(true, [&](UserProfile* user, UserManager::Save save) {
        EXPECT_NE(user, nullptr);
        save([&](UserManager::Done step) { step([&] { ++finals; }); });
    });
    EXPECT_EQ(events, (std::vector<std::string>{"New", "Launch", "WillProgress", "DidProgress"}));
    EXPECT_EQ(finals, 1);
    EXPECT_TRUE(Users()->IsUserLaunch());
    EXPECT_TRUE(Users()->launchSequence);
    EXPECT_TRUE(Lines("[UserManager]:<RESTART>").empty());
    EXPECT_FALSE(Stored().empty());  // saved by the finish step, without a backup event

    // Launched, restart is a restart with its own save.
    events.clear();
    Users()->NextSequence(true, [&](UserProfile*, UserManager::Save save) {
        save([&](UserManager::Done step) { step(nullptr); });
    });
    EXPECT_EQ(events, (std::vector<std::string>{"WillRestart", "Backup", "DidRestart"}));
    EXPECT_EQ(Lines("[UserManager]:<RESTART>=<True>:<u1>=<").size(), 1u);
    events.clear();
    Users()->NextSequence(false, [&](UserProfile*, UserManager::Save save) {
        save([&](UserManager::Done step) { step(nullptr); });
    });
    EXPECT_EQ(events, (std::vector<std::string>{"WillProgress", "Backup", "DidProgress"}));
}

TEST_F(UserManagerTest, UpdatesAccrueOnlineTimeAndAutosave) {
    ASSERT_LT(Boot(), 120);
    EXPECT_FALSE(Users()->UpdateUser(TimeSpan::zero()));  // not playing yet
    Play();
    UserProfile* user = Users()->userProfile.get();
    const TimeSpan before = user->TimeSessionsOnline();
    Wait(3);
    EXPECT_EQ(user->TimeSessionsOnline() - before, std::chrono::seconds(3));
    EXPECT_TRUE(Lines("[UserManager]:<AUTOSAVE>").empty());
    Wait(3);
    EXPECT_EQ(Lines("[UserManager]:<AUTOSAVE>=<True>:<u1>=<").size(), 1u);

    // The developer pair's action clears the launch flags before its finish runs.
    std::pair<TestUser*, UserManager::Reset> pair;
    ASSERT_TRUE(Users()->DebugUser(pair));
    EXPECT_EQ(pair.first, user);
    bool finished = false;
    pair.second([&] {
        finished = true;
        EXPECT_FALSE(Users()->IsUserPlay());
    });
    EXPECT_TRUE(finished);
    EXPECT_FALSE(Users()->launchUser);
    std::pair<DataProfile*, UserManager::Reset> none;
    EXPECT_FALSE(Users()->DebugUser(none));
}

// ---- the user tree and its records ----

class UserTreeTest : public ::testing::Test {
protected:
    void SetUp() override { capture = std::make_unique<DevCapture>(); }
    void TearDown() override { capture.reset(); }
    std::vector<std::string> Texts() {
        Vantor::MainThread::Drain();
        return capture->Texts();
    }
    std::unique_ptr<DevCapture> capture;
};

// A record that cannot be written.
class Broken : public DataProfile {
public:
    std::string WriteData() const override { return ""; }
    std::shared_ptr<Data> NewData() const override { return std::make_shared<Broken>(); }
};

TEST_F(UserTreeTest, RecordsCloneThroughTheirJsonForm) {
    DataProfile record;
    record.userUid = "u1";
    record.secondsOnline = 42;
    record.avatarName = "Fox";
    EXPECT_EQ(record.WriteData(),
              R"({"deviceUid":"","deviceName":"","versionFirstSession":"","versionLastSession":"","secondsOnline":42,)"
              R"("secondsOffline":0,"countSessions":0,"timestampFirstSession":0,"timestampLastSession":0,)"
              R"("userUid":"u1","userName":"","userPlatform":"","avatarUid":"","avatarName":"Fox"})");
    auto copy = record.Clone();
    DataProfile* profile = nullptr;
    ASSERT_TRUE(copy->TryAs(profile));
    EXPECT_NE(profile, &record);
    EXPECT_EQ(profile->UserUid(), "u1");
    EXPECT_EQ(profile->SecondsOnline(), 42);
    EXPECT_EQ(profile->WriteData(), record.WriteData());
    EXPECT_EQ(copy->As<Broken>(), nullptr);
    // Read overwrites what the text has and keeps the rest.
    EXPECT_EQ(record.ReadData(R"({"userName":"Nb","countSessions":3})"), &record);
    EXPECT_EQ(record.UserName(), "Nb");
    EXPECT_EQ(record.CountSessions(), 3);
    EXPECT_EQ(record.SecondsOnline(), 42);
    EXPECT_EQ(record.ReadData("not json"), &record);
    EXPECT_EQ(record.UserUid(), "u1");

    Broken broken;
    EXPECT_EQ(broken.Clone(), nullptr);
    size_t lines = 0;
    for (const auto& text : Texts())
        if (text.find("Error clone data <") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1u);
}

TEST_F(UserTreeTest, NodesReadAndWriteCopiesAndFindEachOther) {
    struct Leaf : User {
        std::vector<std::string>* log = nullptr;
        std::string name;
        void Launch(DateTime date) override {
            log->push_back("launch " + name);
            User::Launch(date);
        }
        void Update(DateTime date, TimeSpan delta, bool offline) override {
            log->push_back("update " + name);
            User::Update(date, delta, offline);
        }
    };
    std::vector<std::string> log;
    auto root = std::make_shared<UserProfile>();
    auto child = std::make_shared<Leaf>();
    child->log = &log;
    child->name = "node";
    child->root = root.get();
    root->nodes.push_back(child);
    auto list = std::make_shared<UserList<Leaf>>();
    for (const char* name : {"a", "b"}) {
        auto leaf = std::make_shared<Leaf>();
        leaf->log = &log;
        leaf->name = name;
        list->list.push_back(leaf);
    }
    root->leafs.push_back(list);

    // Without a buffer reading leaves no record, and writing gives nothing.
    root->ReadJson(R"({"userUid":"u1"})");
    EXPECT_EQ(root->data, nullptr);
    EXPECT_EQ(root->WriteJson(), "");
    root->buffer = std::make_shared<DataProfile>();
    root->ReadJson(R"({"userUid":"u1","secondsOnline":60,"timestampFirstSession":1000})");
    ASSERT_NE(root->Data(), nullptr);
    EXPECT_NE(root->data, root->buffer);
    EXPECT_EQ(root->UserUid(), "u1");
    root->ReadData(root->data);
    EXPECT_EQ(root->TimeSessionsOnline(), std::chrono::seconds(60));
    EXPECT_EQ(root->DateSessionFirst(), DateUtils::ExtUnixTimestamp(int64_t{1000}));

    // Launch: the away time, the session count, then every node and leaf in order.
    root->Launch(DateUtils::ExtUnixTimestamp(int64_t{1100}));
    EXPECT_TRUE(root->IsLaunch());
    EXPECT_EQ(root->timeOfflineReturn, std::chrono::seconds(40));
    EXPECT_EQ(root->TimeSessionsOffline(), std::chrono::seconds(40));
    EXPECT_EQ(root->Data()->CountSessions(), 1);
    EXPECT_EQ(root->timestamp, 1100);
    EXPECT_EQ(log, (std::vector<std::string>{"update node", "update a", "update b", "launch node", "launch a",
                                             "launch b"}));
    root->Update(DateUtils::ExtUnixTimestamp(int64_t{1110}), std::chrono::seconds(10), false);
    EXPECT_EQ(root->TimeSessionsOnline(), std::chrono::seconds(70));
    // An overflowing span is left as it was.
    root->Update(DateUtils::ExtUnixTimestamp(int64_t{1110}), TimeSpan(std::numeric_limits<int64_t>::max()), false);
    EXPECT_EQ(root->TimeSessionsOnline(), std::chrono::seconds(70));
    auto written = std::dynamic_pointer_cast<DataProfile>(root->WriteData());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->SecondsOnline(), 70);
    EXPECT_EQ(written->SecondsOffline(), 40);
    EXPECT_EQ(written->versionLastSession, App::Info().Version());

    // Lookups: up the roots, down one level of nodes.
    Leaf* found = nullptr;
    EXPECT_TRUE(root->TryNode(found));
    EXPECT_EQ(found, child.get());
    UserProfile* profile = nullptr;
    EXPECT_TRUE(child->TryRoot(profile));
    EXPECT_EQ(profile, root.get());
    EXPECT_EQ(child->As<UserProfile>(), root.get());
    EXPECT_EQ(child->As<Leaf>(), child.get());
    EXPECT_EQ(root->As<Leaf>(), child.get());
    EXPECT_EQ(list->list[0]->As<UserProfile>(), nullptr);  // leaf users have no root here
    EXPECT_EQ(root->Data<Broken>(), nullptr);
}

TEST_F(UserTreeTest, AnUpdateBeforeLaunchLogsAndStillCounts) {
    UserProfile profile;
    profile.Update(DateUtils::ExtUnixTimestamp(int64_t{5}), std::chrono::seconds(2), true);
    EXPECT_EQ(profile.TimeSessionsOffline(), std::chrono::seconds(2));
    EXPECT_EQ(profile.timestamp, 5);
    size_t lines = 0;
    for (const auto& text : Texts())
        if (text.find("[UserProfile]:Check logic profile must be launch <") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1u);
}

}  // namespace
}  // namespace ProfileTests
