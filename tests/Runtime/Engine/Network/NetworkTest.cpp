/*
 * Tests the network layer on top of a launched game: the local store in StandaloneManager, the
 * saving, loading and failure handling in NetworkManager, and sign-in through LoginManager. Two
 * fixtures choose the managers under the launcher, one with StandaloneManager and one with
 * ServerManager, whose static switches script its answers. A save passes through NetworkManager to
 * StandaloneManager, which commits the profile and the uid to Prefs together; tests make that
 * commit fail with FailSaves and reopen the file to see what is really stored. Some callbacks come
 * at once and others later on the main thread, so tests drain or step until they arrive.
 */
#include <sqlite3.h>

#include <thread>

#include "Runtime/Engine/Network/IApplicationManager.h"
#include "Runtime/Engine/Network/ICategoryManager.h"
#include "Runtime/Engine/Network/IDatabaseManager.h"
#include "Runtime/Engine/Network/IDeeplinkManager.h"
#include "Runtime/Engine/Network/Manager/NetworkManagerExtension.h"
#include "Vantor/Frame/Loop/Application.h"
#include "tests/Runtime/Engine/Profile/ProfileKit.h"
#include "tests/Runtime/Engine/Async/AsyncLaunched.h"

namespace ProfileTests {
namespace {

// A server-backed build: not standalone, with scriptable access, version and sign-in answers.
class ServerManager : public AbstractManager,
                      public IApplicationManager::IInterface,
                      public IAuthenticateManager::IInterface {
public:
    // Static, so a test can set the answers before the launcher has created the manager. They
    // outlive a test, which is why ServerTest::SetUp sets them again.
    static inline bool access = true;
    static inline bool actual = true;
    static inline bool signIn = true;
    static inline std::vector<std::string> asked;

    bool StandaloneBuild() override { return false; }
    bool AvailableAccess() override { return access; }
    bool ActualVersion() override { return actual; }
    std::shared_ptr<const ModeGame> Modes() override { return ModeGame::Empty(); }
    CurrencyValue::List Currencies() override { return {}; }
    void SignInUser(bool automatic, const IAuthenticateManager::User& user, IAuthenticateManager::Provider provider,
                    IAuthenticateManager::Callback callback) override {
        // Leaves one line per request, made of how it was started, the provider and the uid, such
        // as "auto GooglePlay p7".
        asked.push_back(std::string(automatic ? "auto " : "chosen ") + EnumUtils::Name(provider) + " " + user.first);
        // Success answers with another identity than the one asked for, "p7" becoming "server-p7",
        // so tests can tell whether the server's answer was the one stored. A refusal hands back
        // the user unchanged.
        if (signIn) callback(true, {"server-" + user.first, "Server Name"});
        else callback(false, user);
    }
    void SignOutUser() override { asked.push_back("out"); }
};

class StandaloneTest : public ProfileFixture {
protected:
    void SetUp() override {
        // Assigned before the base SetUp runs, so that the launcher is built with these managers.
        managers = [](Vantor::Transform* parent) {
            Vantor::SceneObject::Create("Network", parent)->AddComponent<NetworkManager>();
            Vantor::SceneObject::Create("Standalone", parent)->AddComponent<StandaloneManager>();
            Vantor::SceneObject::Create("Login", parent)->AddComponent<LoginManager>();
        };
        ProfileFixture::SetUp();
        Vantor::SceneManager::LoadScene("Game");
    }
    void TearDown() override {
        ProfileFixture::TearDown();
        // The list outlives this test, so the standard one is put back for the fixtures that
        // follow.
        managers = Standard;
    }
    static StandaloneManager* Storage() { return GameLauncher::Manager<StandaloneManager>(); }
};

class ServerTest : public ProfileFixture {
protected:
    void SetUp() override {
        ServerManager::access = true;
        ServerManager::actual = true;
        ServerManager::signIn = true;
        // Requests recorded by an earlier test would otherwise still be in the list.
        ServerManager::asked.clear();
        managers = [](Vantor::Transform* parent) {
            Vantor::SceneObject::Create("Network", parent)->AddComponent<NetworkManager>();
            Vantor::SceneObject::Create("Server", parent)->AddComponent<ServerManager>();
            Vantor::SceneObject::Create("Login", parent)->AddComponent<LoginManager>();
        };
        // No scene is loaded here, unlike in StandaloneTest: the tests load it themselves, after
        // setting the server's answers.
        ProfileFixture::SetUp();
        play = false;
    }
    void TearDown() override {
        ProfileFixture::TearDown();
        managers = Standard;
    }
    static LoginManager* Login() { return GameLauncher::Manager<LoginManager>(); }
};

TEST_F(StandaloneTest, OneSlotPerDeviceAndBothKeysInOneCommit) {
    StandaloneManager* storage = Storage();
    ASSERT_NE(storage, nullptr);
    bool saved = false;
    storage->SaveUser("A", "{text of A}", [&](bool ok) { saved = ok; });
    EXPECT_TRUE(saved);
    std::optional<std::string> loaded;
    // The uid does not choose a slot. Loading as B returns the text saved by A and also makes B
    // the stored uid.
    storage->LoadUser("B", [&](const std::optional<std::string>& text) { loaded = text; });
    EXPECT_EQ(loaded, std::string("{text of A}"));
    EXPECT_EQ(Vantor::Prefs::GetString(StandaloneManager::PrefsUid), "B");

    // A commit that fails leaves both keys as they were.
    Vantor::Prefs::FailSaves(true);
    storage->SaveUser("C", "{text of C}", [&](bool ok) { saved = ok; });
    EXPECT_FALSE(saved);
    EXPECT_EQ(Vantor::Prefs::GetString(StandaloneManager::PrefsUid), "B");
    EXPECT_EQ(Stored(), "{text of A}");
    Vantor::Prefs::FailSaves(false);

    bool deleted = false;
    // Deleting removes the profile but records the uid it was called with, so D replaces B.
    storage->DeleteUser("D", [&](bool ok) { deleted = ok; });
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(Vantor::Prefs::HasKey(StandaloneManager::PrefsProfile));
    EXPECT_EQ(Vantor::Prefs::GetString(StandaloneManager::PrefsUid), "D");
    storage->LoadUser("D", [&](const std::optional<std::string>& text) { loaded = text; });
    EXPECT_EQ(loaded, std::string());  // nothing stored reads as empty text, not none

    // An empty uid is the one refusal.
    storage->LoadUser("", [&](const std::optional<std::string>& text) { loaded = text; });
    EXPECT_EQ(loaded, std::nullopt);
    storage->SaveUser("", "x", [&](bool ok) { saved = ok; });
    EXPECT_FALSE(saved);
    storage->DeleteUser("", [&](bool ok) { deleted = ok; });
    EXPECT_FALSE(deleted);

    bool refused = false;
    // This manager has no sign-in: it answers with a failure and an empty user, not with the user
    // it was given.
    storage->SignInUser(true, {"u", "n"}, IAuthenticateManager::Provider::Apple,
                        [&](bool ok, const IAuthenticateManager::User& user) { refused = !ok && user.first.empty(); });
    EXPECT_TRUE(refused);
}

// Saves under the uid already stored: each done save is on disk, and a failed one leaves the
// last done text, under the same uid, in memory and on disk.
TEST_F(StandaloneTest, SavesUnderTheStoredUidAreDurableAndRollBack) {
    StandaloneManager* storage = Storage();
    ASSERT_NE(storage, nullptr);
    const std::string file = Vantor::Prefs::File();
    // Closing and opening again drops what Prefs holds in memory, so later reads show what reached
    // the file.
    auto reopen = [&] {
        Vantor::Prefs::Close();
        Vantor::Prefs::Open(file);
    };
    bool saved = false;
    storage->SaveUser("A", "{first}", [&](bool ok) { saved = ok; });
    ASSERT_TRUE(saved);
    // The second save finds its own uid already stored, so the profile text is the one thing that
    // changes.
    storage->SaveUser("A", "{second}", [&](bool ok) { saved = ok; });
    ASSERT_TRUE(saved);
    reopen();
    EXPECT_EQ(Vantor::Prefs::GetString(StandaloneManager::PrefsUid), "A");
    EXPECT_EQ(Stored(), "{second}");

    Vantor::Prefs::FailSaves(true);
    storage->SaveUser("A", "{third}", [&](bool ok) { saved = ok; });
    EXPECT_FALSE(saved);
    EXPECT_EQ(Vantor::Prefs::GetString(StandaloneManager::PrefsUid), "A");
    EXPECT_EQ(Stored(), "{second}");
    Vantor::Prefs::FailSaves(false);
    // Nothing of the failed save is left to ride on a later commit.
    Vantor::Prefs::SetString("test.other", "x");
    ASSERT_TRUE(Vantor::Prefs::Save());
    reopen();
    EXPECT_EQ(Vantor::Prefs::GetString(StandaloneManager::PrefsUid), "A");
    EXPECT_EQ(Stored(), "{second}");
}

// A profile row whose kind does not match its value is a damaged save, not a first start: its
// bytes stay in the file through a failed save and go to the backup key with the first one done.
TEST_F(StandaloneTest, AProfileRowOfAnotherKindReadsAsDamageAndIsKeptThroughAFailedSave) {
    StandaloneManager* storage = Storage();
    ASSERT_NE(storage, nullptr);
    const std::string file = Vantor::Prefs::File();
    bool saved = false;
    storage->SaveUser("A", "{kept}", [&](bool ok) { saved = ok; });
    ASSERT_TRUE(saved);
    // Prefs is closed while the file is edited through SQLite directly, and the reopening below
    // makes it read the edited row.
    Vantor::Prefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Just the kind changes. The bytes "{kept}" stay in the row, which now claims to hold another
    // type of value.
    const std::string sql = std::string("UPDATE prefs SET kind = 0 WHERE key = '") + StandaloneManager::PrefsProfile + "'";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    Vantor::Prefs::Open(file);
    // The damaged row still counts as a stored profile.
    EXPECT_TRUE(StandaloneManager::Stored());

    std::optional<std::string> loaded;
    // The load can answer in three ways that must stay apart: null for a refusal, empty text for
    // nothing stored, and here text that is neither empty nor the old save, so that the caller
    // sees damage.
    storage->LoadUser("A", [&](const std::optional<std::string>& text) { loaded = text; });
    ASSERT_TRUE(loaded.has_value());
    EXPECT_FALSE(loaded->empty());  // not a first start
    EXPECT_NE(*loaded, "{kept}");   // nor a save that reads

    Vantor::Prefs::FailSaves(true);
    storage->SaveUser("A", "{new}", [&](bool ok) { saved = ok; });
    EXPECT_FALSE(saved);
    Vantor::Prefs::FailSaves(false);
    // A later commit of an unrelated key must not carry any part of the failed save into the file.
    Vantor::Prefs::SetString("test.other", "x");
    ASSERT_TRUE(Vantor::Prefs::Save());
    Vantor::Prefs::Close();
    Vantor::Prefs::Open(file);
    std::string bytes;
    // Reads the raw bytes of a row whose kind does not fit, which shows that the old save can
    // still be recovered.
    ASSERT_TRUE(Vantor::Prefs::TryUnreadable(StandaloneManager::PrefsProfile, bytes));
    EXPECT_EQ(bytes, "{kept}");
    EXPECT_FALSE(Vantor::Prefs::HasKey(StandaloneManager::PrefsBackup));

    // The first save that succeeds writes the new text and moves the old bytes to the backup key,
    // where they read as a normal string again.
    storage->SaveUser("A", "{new}", [&](bool ok) { saved = ok; });
    ASSERT_TRUE(saved);
    EXPECT_EQ(Stored(), "{new}");
    EXPECT_EQ(Vantor::Prefs::GetString(StandaloneManager::PrefsBackup), "{kept}");
}

TEST_F(StandaloneTest, DeepLinksReachTheRegisteredHandler) {
    std::vector<std::string> links;
    // The link that opened the application is set before a handler exists; registering one
    // delivers it at once.
    Vantor::Application::SetAbsoluteURL("app://opened");
    IDeeplinkManager::NotifyLink([&](const Uri& uri) { links.push_back(uri.ToString()); });
    EXPECT_EQ(links, std::vector<std::string>{"app://opened"});
    Vantor::Player::OpenDeepLink("app://later");
    // Blank text and a link with a space and a control character are both dropped before they
    // reach the handler.
    Vantor::Player::OpenDeepLink("   ");
    Vantor::Player::OpenDeepLink("bad link\x01");
    EXPECT_EQ(links, (std::vector<std::string>{"app://opened", "app://later"}));
    // A null handler ends the registration, so the next link leaves the count at 2.
    IDeeplinkManager::NotifyLink(nullptr);
    Vantor::Player::OpenDeepLink("app://after");
    EXPECT_EQ(links.size(), 2u);
}

TEST_F(StandaloneTest, NetworkOperationsAndTheirFailures) {
    AsyncLaunched async;
    auto profile = std::make_shared<TestProfile>();
    bool called = false;
    // An empty uid, silently: at once, the profile untouched.
    GameLauncher::Manager<NetworkManager>()->LoadUser("", profile, true, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(profile->IsInit());
    // Nothing stored: no popup, and the profile reads no text.
    called = false;
    // This load is not silent, yet an empty store raises no popup; the profile is given empty text
    // and reports damage.
    GameLauncher::Manager<NetworkManager>()->LoadUser("u", profile, false, [&] { called = true; });
    EXPECT_FALSE(called);  // later, on the main thread
    EXPECT_TRUE(AsyncLaunched::DrainUntil([&called] { return called; }));
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(profile->HasDamage());
    // A backup of no profile does nothing at all.
    const size_t lines = Logged().size();
    // The number of log lines is compared because a skipped backup must not even log.
    GameLauncher::Manager<NetworkManager>()->BackupUser("u", nullptr);
    EXPECT_EQ(Logged().size(), lines);
    // Without a manager the extension forms only continue.
    called = false;
    // With no manager the continuation runs before the call returns, and nothing is saved.
    NetworkManagerExtension::ExtSaveUser(nullptr, "u", profile, false, [&] { called = true; });
    EXPECT_TRUE(called);
    int stops = 0;
    auto stop = GameLauncher::OnGameWillStop().Add([&] { ++stops; });
    // Without a manager there is no restart either, so the stop event is not raised.
    NetworkManagerExtension::ExtReloadUser(nullptr);
    EXPECT_EQ(stops, 0);

    // No profile to save, not silently: the popup, then the continuation and the restart.
    called = false;
    // The check inside the continuation proves the order: it runs while the stop count is still 0,
    // and the restart follows.
    GameLauncher::Manager<NetworkManager>()->SaveUser("u", nullptr, false, [&] {
        called = true;
        EXPECT_EQ(stops, 0);
    });
    // Draining brings up the popup but not the continuation, which waits until the popup is
    // pressed.
    Vantor::MainThread::Drain();
    EXPECT_FALSE(called);
    ASSERT_EQ(Popups().size(), 1u);
    Press();
    EXPECT_TRUE(called);
    EXPECT_EQ(stops, 1);
    // The handler refers to a local counter, so it must be removed before the test returns.
    GameLauncher::OnGameWillStop().Remove(stop);
}

TEST_F(StandaloneTest, WithTheDispatcherTheSavedTextIsTheProfileAtTheCall) {
    Async::Launch(App::Platform(), exit.Token());
    auto profile = std::make_shared<TestProfile>();
    profile->Init("u", "n");
    profile->coins->coins = 1;
    // Taken while the profile has 1 coin. The count becomes 2 right after the call, so the stored
    // text matches this one only if the save took its copy at the call.
    const std::string expected = *profile->ToRaw();
    bool done = false;
    GameLauncher::Manager<NetworkManager>()->SaveUser("u", profile, false, [&] { done = true; });
    // The main thread goes on changing the profile while the save travels.
    profile->coins->coins = 2;
    EXPECT_FALSE(done);
    // A save that is lost on the way fails the assertion below after ten seconds instead of
    // hanging the test.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < until) {
        Vantor::MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(Stored(), expected);
    // Undoes the launch at the top of the test, so that the dispatcher does not stay on for later
    // ones.
    Async::Reset();
}

// A save still on its way does not write its older text over a newer one a backup stored meanwhile.
TEST_F(StandaloneTest, AnOlderTextIsNotStoredOverANewerOne) {
    auto* network = GameLauncher::Manager<NetworkManager>();
    auto profile = std::make_shared<TestProfile>();
    profile->Init("u", "n");
    profile->coins->coins = 1;
    bool done = false;
    // This save belongs to the profile with 1 coin and has not finished when the backup below is
    // made.
    network->SaveUser("u", profile, false, [&] { done = true; });
    profile->coins->coins = 2;
    // A backup is stored before the call returns: the text with 2 coins can be read without a
    // step.
    network->BackupUser("u", profile);
    const std::string newer = *profile->ToRaw();
    EXPECT_EQ(Stored(), newer);
    // The older save still reports that it is done, although its text gives way to the newer one.
    StepUntil([&] { return done; });
    ASSERT_TRUE(done);
    EXPECT_EQ(Stored(), newer);
}

// Staged writes land in the same commit as the profile they belong to; a failed commit puts
// the old values back and keeps them for the profile's next commit, whoever asks for it.
TEST_F(StandaloneTest, StagedWritesLandInTheCommitOfTheirProfile) {
    auto* network = GameLauncher::Manager<NetworkManager>();
    auto profile = std::make_shared<TestProfile>();
    profile->Init("u", "n");
    auto other = std::make_shared<TestProfile>();
    other->Init("u", "n");
    int writes = 0;
    // The pair is a write and its undo. The undo deletes the key because the key had no value
    // before, and the counter shows how often the write was run.
    const NetworkManager::Staged mark{[&] {
                                          ++writes;
                                          Vantor::Prefs::SetString("test.mark", "granted");
                                      },
                                      [] { Vantor::Prefs::DeleteKey("test.mark"); }};
    Vantor::Prefs::FailSaves(true);
    bool done = false;
    network->SaveUser("u", profile, true, [&] { done = true; }, mark);
    StepUntil([&] { return done; });
    ASSERT_TRUE(done);
    // The write did run as part of the failed commit, so the missing key below is the work of the
    // undo.
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(Vantor::Prefs::HasKey("test.mark"));
    Vantor::Prefs::FailSaves(false);
    // Another profile's commit does not carry it.
    network->BackupUser("u", other);
    EXPECT_FALSE(Vantor::Prefs::HasKey("test.mark"));
    // The profile's next commit does, once.
    profile->coins->coins = 5;
    network->BackupUser("u", profile);
    // The second run comes from the write kept after the failure: nothing was staged again with
    // this backup.
    EXPECT_EQ(writes, 2);
    // Once committed, the write is no longer kept, so another backup of the same profile leaves
    // the count at 2.
    network->BackupUser("u", profile);
    EXPECT_EQ(writes, 2);
    const std::string file = Vantor::Prefs::File();
    // Reopening shows that the mark and the profile text are both in the file and not just in
    // memory.
    Vantor::Prefs::Close();
    Vantor::Prefs::Open(file);
    EXPECT_EQ(Vantor::Prefs::GetString("test.mark"), "granted");
    EXPECT_EQ(Stored(), *profile->ToRaw());
}

TEST_F(StandaloneTest, FacadesAnswerTheirDefaultsWithoutManagers) {
    // Destroying the launcher's object takes its managers away, so the calls below find none to
    // pass on to.
    Vantor::Object::DestroyImmediate(GameLauncher::Launcher()->sceneObject());
    EXPECT_TRUE(IApplicationManager::StandaloneBuild());
    EXPECT_TRUE(IApplicationManager::AvailableAccess());
    EXPECT_TRUE(IApplicationManager::ActualVersion());
    EXPECT_TRUE(IApplicationManager::Modes()->Maps().empty());
    EXPECT_TRUE(IApplicationManager::Currencies().empty());
    // The starting values here and below differ from the expected answers, so a callback that did
    // not run would fail the checks.
    std::optional<std::string> text = std::string("x");
    IDatabaseManager::LoadUser("u", [&](const std::optional<std::string>& answer) { text = answer; });
    EXPECT_EQ(text, std::nullopt);
    bool saved = true;
    IDatabaseManager::SaveUser("u", "t", [&](bool ok) { saved = ok; });
    EXPECT_FALSE(saved);
    IAuthenticateManager::User user;
    // The failure hands back the user as given, where StandaloneManager answers with an empty one.
    IAuthenticateManager::SignInUser(true, {"u", "n"}, IAuthenticateManager::Provider::Guest,
                                     [&](bool ok, const IAuthenticateManager::User& answer) {
                                         saved = ok;
                                         user = answer;
                                     });
    EXPECT_FALSE(saved);
    EXPECT_EQ(user, (IAuthenticateManager::User{"u", "n"}));
    bool called = false;
    // These two facades do not call back at all without a manager, so a caller cannot count on an
    // answer from them.
    ILoginManager::LoginSilent([&](bool, const IAuthenticateManager::User&) { called = true; });
    IProfileManager::PrepareAutomatic({"u", "n"}, [&](const IAuthenticateManager::User&) { called = true; });
    EXPECT_FALSE(called);
    std::string category = "x";
    ICategoryManager::Category([&](const std::string& answer) { category = answer; });
    EXPECT_EQ(category, "");
}

TEST_F(ServerTest, SignInConfirmsTheStoredIdentityAndARefusalKeepsIt) {
    Vantor::SceneManager::LoadScene("Game");
    // No record: a plain failure, no event.
    int logins = 0;
    // Counts login events, to show that a failed silent login raises none.
    auto login = LoginManager::OnLogin().Add([&](LoginManager*, LoginManager::User) { ++logins; });
    std::optional<std::pair<bool, LoginManager::User>> answer;
    auto remember = [&](bool ok, const LoginManager::User& user) { answer = std::make_pair(ok, user); };
    ILoginManager::LoginSilent(remember);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, std::make_pair(false, LoginManager::User()));
    EXPECT_EQ(logins, 0);

    // A record with a blank name: its uid and the guest's name, asked as a Guest sign-in.
    Vantor::Prefs::SetString(LoginManager::PrefsKey, R"({"system":"GooglePlay","uid":"p7","uname":" "})");
    ILoginManager::LoginSilent(remember);
    // The request uses the stored provider and uid, "GooglePlay" and "p7". The server's identity
    // then replaces the record with an empty system, so the next silent login asks as Guest with
    // "server-p7".
    EXPECT_EQ(ServerManager::asked.back(), "auto GooglePlay p7");
    EXPECT_EQ(*answer, std::make_pair(true, LoginManager::User{"server-p7", "Server Name"}));
    EXPECT_EQ(Vantor::Prefs::GetString(LoginManager::PrefsKey),
              R"({"system":"","uid":"server-p7","uname":"Server Name"})");
    EXPECT_EQ(logins, 1);
    ILoginManager::LoginSilent(remember);
    EXPECT_EQ(ServerManager::asked.back(), "auto Guest server-p7");

    // A refusal answers false and keeps the stored identity for the next start.
    ServerManager::signIn = false;
    // Remembered before the refusal, so the record can be compared as a whole afterwards.
    const std::string stored = Vantor::Prefs::GetString(LoginManager::PrefsKey);
    ILoginManager::LoginSilent(remember);
    EXPECT_EQ(*answer, std::make_pair(false, LoginManager::User()));
    EXPECT_EQ(Vantor::Prefs::GetString(LoginManager::PrefsKey), stored);
    // The refusal leaves no user logged in for this run, although the record stays on disk.
    EXPECT_FALSE(Login()->LoginUser().has_value());
    EXPECT_TRUE(LoggedLine("[LoginManager]:Login Automatic user error"));
    LoginManager::OnLogin().Remove(login);

    // Logging out when logged out raises nothing but still signs out.
    int logouts = 0;
    auto logout = LoginManager::OnLogout().Add([&](LoginManager*, LoginManager::User) { ++logouts; });
    // Clears the sign-in requests made above, so that "out" is the one entry expected.
    ServerManager::asked.clear();
    ILoginManager::Logout();
    EXPECT_EQ(logouts, 0);
    EXPECT_EQ(ServerManager::asked, std::vector<std::string>{"out"});
    LoginManager::OnLogout().Remove(logout);
}

TEST_F(ServerTest, TheLaunchWaitsWhileAccessIsUnavailable) {
    ServerManager::access = false;
    Vantor::SceneManager::LoadScene("Game");
    // The condition is never met, so this runs the 20 steps. A launch that keeps checking for
    // access must show one popup in that time, not one per check.
    StepUntil([] { return false; }, 20);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_NE(Popups()[0].find("system_unreachable_application_header"), std::string::npos);
    EXPECT_EQ(launched, 0);
    // Nothing is pressed here: the waiting launch notices by itself that access is back and goes
    // on in under 60 steps.
    ServerManager::access = true;
    EXPECT_LT(StepUntil([&] { return launched > 0; }), 60);

    // The update popup opens the store page before the restart.
    NetworkManager::ShowUpdateReload(nullptr);
    int stops = 0;
    auto stop = GameLauncher::OnGameWillStop().Add([&] { ++stops; });
    // One press does both things, and the log line stands as the sign that the store link was
    // followed.
    Press();
    EXPECT_TRUE(LoggedLine("[AppGlobal]:Check logic for global:<LinkGlobal>"));
    EXPECT_EQ(stops, 1);
    GameLauncher::OnGameWillStop().Remove(stop);
}

}  // namespace
}  // namespace ProfileTests
