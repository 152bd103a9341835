/*
 * Runs the complete game start-up and checks what reaches the preference store, when it gets there
 * and what the player is shown. Most tests start the game through the fixture, move the clock or
 * raise an application event, then compare the log lines, the stored document and the current
 * profile. The tests cover damaged data, the save and backup periods, clock changes, failed
 * commits and the order of the sequence events. Saves finish over several frames, so a test steps
 * until a condition holds before it compares.
 */
#include <chrono>
#include <fstream>
#include <functional>

#include "Runtime/Engine/Json/JsonUtils.h"
#include "tests/Runtime/Engine/Profile/ProfileKit.h"

namespace ProfileTests {
namespace {

using ProfileManagerTest = ProfileFixture;

// Text that does not decode to an object gives an empty list, so expecting seven keys also proves
// that the stored text is a readable document.
std::vector<std::string> Keys(const std::string& text) {
    std::vector<std::string> keys;
    if (auto object = JsonUtils::ObjectDecode(text))
        for (const auto& [key, value] : *object) keys.push_back(key);
    return keys;
}

// The first half pins what a new player leaves in the store, the second that a changed value comes
// back in a new process. The uid must stay the same across both, or the second start would be
// another player.
TEST_F(ProfileManagerTest, FirstStartPreparesAndSavesAndTheNextProcessLoadsIt) {
    ASSERT_LT(Start(), 120);
    const auto [uid, name] = App::Info().Guest();
    // Nothing stored is a new player: a new profile, not a damaged one replaced.
    for (const char* step : {"begin ", "new ", "complete "})
        EXPECT_EQ(Lines(std::string("[TestProfileManager]:Prepare automatic ") + step),
                  std::vector<std::string>{std::string("[TestProfileManager]:Prepare automatic ") + step + uid});
    EXPECT_TRUE(Lines("[TestProfileManager]:Prepare automatic validate ").empty());
    EXPECT_TRUE(Lines("[TestProfileManager]:Progress ").empty());
    // No backup key may exist here: it would mean the empty store had been taken for damage.
    EXPECT_FALSE(Vantor::Prefs::HasKey(StandaloneManager::PrefsBackup));
    EXPECT_EQ(Keys(Stored()), (std::vector<std::string>{"uid", "name", "timestamp", "version", "category", "coins", "level"}));
    EXPECT_EQ(Vantor::Prefs::GetString(StandaloneManager::PrefsUid), uid);
    // The guest identity, from no sign-in provider.
    EXPECT_EQ(Vantor::Prefs::GetString(LoginManager::PrefsKey),
              R"({"system":"","uid":")" + uid + R"(","uname":")" + name + R"("})");
    EXPECT_TRUE(Popups().empty());
    ASSERT_NE(Profile(), nullptr);
    EXPECT_TRUE(Manager()->IsUserPlay());
    EXPECT_FALSE(Profile()->HasError());

    // A change saved by the autosave survives into the next process, with no popup.
    Profile()->coins->coins = 42;
    // Six seconds in one frame is past the 5 s autosave period, so the change to 42 is saved
    // without any explicit call.
    Wait(6);
    StepUntil([&] { return !Lines("[NetworkManager]:Save <").empty() && Lines("[NetworkManager]:Save <").size() >= 3; });
    const std::string saved = Stored();
    Restart();
    ASSERT_LT(Start(), 120);
    EXPECT_TRUE(Popups().empty());
    ASSERT_NE(Profile(), nullptr);
    EXPECT_EQ(Profile()->coins->coins, 42);
    EXPECT_EQ(Profile()->UserId(), uid);
    EXPECT_TRUE(Lines("[TestProfileManager]:Progress damage begin ").empty());
    EXPECT_EQ(Vantor::Prefs::GetString(LoginManager::PrefsKey),
              R"({"system":"","uid":")" + uid + R"(","uname":")" + name + R"("})");
    EXPECT_FALSE(Vantor::Prefs::HasKey(StandaloneManager::PrefsBackup));
}

TEST_F(ProfileManagerTest, GarbageIsKeptAsItWasAndAFreshProfileSaved) {
    // The length 18 takes in the literal's closing zero byte after its 17 characters. The backup
    // must thus return a control byte, a byte that is not valid UTF-8 and an embedded zero
    // unchanged.
    const std::string garbage = std::string("{\"uid\":\x01\xff garbage", 18);
    Vantor::Prefs::SetString(StandaloneManager::PrefsProfile, garbage);
    // The damage is committed before the start, so the manager meets it as data left by an earlier
    // process.
    ASSERT_TRUE(Vantor::Prefs::Save());
    ASSERT_LT(Start(), 120);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Vantor::Prefs::GetString(StandaloneManager::PrefsBackup), garbage);
    EXPECT_EQ(Keys(Stored()).size(), 7u);
    EXPECT_EQ(Lines("[StandaloneManager]:Damaged profile kept under <manager.standalone.profile.backup>").size(), 1u);
    EXPECT_FALSE(Profile()->HasError());

    // Later damage never replaces the first backup; the store keeps it across processes.
    Vantor::Prefs::SetString(StandaloneManager::PrefsProfile, "null");
    ASSERT_TRUE(Vantor::Prefs::Save());
    Restart();
    ASSERT_LT(Start(), 120);
    EXPECT_EQ(Vantor::Prefs::GetString(StandaloneManager::PrefsBackup), garbage);
    EXPECT_EQ(Keys(Stored()).size(), 7u);
}

TEST_F(ProfileManagerTest, AnUnreadablePrefsFileStaysSetAside) {
    // The store has to be closed while its file is overwritten. Opening it then moves the
    // unreadable file to the .corrupt name, and the start goes on with an empty store.
    const std::string file = Vantor::Prefs::File();
    Vantor::Prefs::Close();
    { std::ofstream(file, std::ios::binary) << "not a database, not at all, just some bytes"; }
    Vantor::Prefs::Open(file);
    ASSERT_LT(Start(), 120);
    EXPECT_EQ(Keys(Stored()).size(), 7u);
    std::ifstream aside(file + ".corrupt", std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "not a database, not at all, just some bytes");
}

TEST_F(ProfileManagerTest, OneUnreadableSectionKeepsTheOthersValues) {
    const auto [uid, name] = App::Info().Guest();
    // The level is a string where the record has a number, so that section alone fails, while the
    // coins section and the outer fields are sound.
    const std::string text = R"({"uid":")" + uid + R"(","name":")" + name +
                             R"(","timestamp":1700000000,"version":"1.0","category":"","coins":{"coins":7,"note":"kept"},"level":{"level":"three","stars":[]}})";
    Vantor::Prefs::SetString(StandaloneManager::PrefsProfile, text);
    ASSERT_TRUE(Vantor::Prefs::Save());
    ASSERT_LT(Start(), 120);
    ASSERT_NE(Profile(), nullptr);
    EXPECT_EQ(Profile()->coins->coins, 7);
    EXPECT_EQ(Profile()->coins->note, "kept");
    // The segment's own default is 1; a 0 here would mean the failed record had been copied after
    // all.
    EXPECT_EQ(Profile()->level->level, 1);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(launched, 1);  // no restart
    // The section's problem line is logged as a warning.
    const auto logged = Logged();
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) { return line.find("Section level did not read") != std::string::npos; }),
              1);  // once, by the upgrade that rewrites the section from its defaults
    EXPECT_TRUE(Lines("[TestProfileManager]:Progress repair begin ").empty());
    // The backup is the whole document as it was before the repair, not just the section that
    // failed.
    EXPECT_EQ(Vantor::Prefs::GetString(StandaloneManager::PrefsBackup), text);
    // The repaired document holds the section at its defaults and the rest as read.
    auto stored = JsonUtils::ObjectDecode(Stored());
    ASSERT_TRUE(stored);
    // Encoding one section again compares its fields exactly, while the timestamp and version of
    // the document, which may differ, stay out of it.
    EXPECT_EQ(JsonUtils::ObjectEncode(*stored->Find("coins")->AsObject()), R"({"coins":7,"note":"kept"})");
    EXPECT_EQ(JsonUtils::ObjectEncode(*stored->Find("level")->AsObject()), R"({"level":1,"stars":[]})");
}

// Save and backup lines are counted separately, because the autosave runs on frames and the backup
// on leaving the game.
TEST_F(ProfileManagerTest, AutosaveBackupAndQuitFollowTheirPeriods) {
    ASSERT_LT(Start(), 120);
    auto saves = [&] { return Lines("[NetworkManager]:Save <").size(); };
    auto backups = [&] { return Lines("[NetworkManager]:Backup <").size(); };
    const size_t before = saves();
    Wait(5);  // exactly the period: no save
    // A condition that is never true simply runs five frames; no time passes in them, so the clock
    // stays exactly on the period.
    StepUntil([] { return false; }, 5);
    EXPECT_EQ(saves(), before);
    Wait(0.001);  // the first frame past it
    StepUntil([&] { return saves() > before; });
    EXPECT_EQ(saves(), before + 1);

    // The first pause comes 3 s after the autosave and writes nothing; the second comes 6 s after
    // it and writes one backup.
    Pass(3);
    Vantor::Player::Pause(true);
    EXPECT_EQ(backups(), 0u);
    Vantor::Player::Pause(false);
    Pass(3);
    Vantor::Player::Pause(true);
    EXPECT_EQ(backups(), 1u);
    Vantor::Player::Pause(false);

    // Quitting while a sequence runs writes no backup; quitting in play backs up whatever the period.
    Vantor::Player::Step();
    // Clearing the flag makes the manager look busy with a sequence. The terminate event is raised
    // by hand, so the game goes on and the flag can be set back for the real quit.
    Manager()->launchSequence = false;
    GameLauncher::OnGameTerminate().Raise();
    EXPECT_EQ(backups(), 1u);
    Manager()->launchSequence = true;
    // No time has passed since the last backup, so finding 77 in the store shows that quitting in
    // play does not wait for the period.
    Profile()->coins->coins = 77;
    Vantor::Player::Quit(0);
    EXPECT_EQ(backups(), 2u);
    EXPECT_EQ(JsonUtils::ObjectEncode(*JsonUtils::ObjectDecode(Stored())->Find("coins")->AsObject()),
              R"({"coins":77,"note":""})");
}

// Held changes reach the store only with the progress sequence's save: before it no autosave and
// no background, memory-warning or quit backup writes the profile; after it both run again.
TEST_F(ProfileManagerTest, HeldChangesWaitForTheProgressSave) {
    ASSERT_LT(Start(), 120);
    auto saves = [&] { return Lines("[NetworkManager]:Save <").size(); };
    auto backups = [&] { return Lines("[NetworkManager]:Backup <").size(); };
    auto coins = [] { return JsonUtils::ObjectEncode(*JsonUtils::ObjectDecode(Stored())->Find("coins")->AsObject()); };
    const std::string before = coins();
    const size_t saved = saves();
    Manager()->HoldSaves();
    Profile()->coins->coins = 77;
    // Each trigger below follows a 6 s step, longer than the period, so the hold is the only
    // reason left for nothing being written.
    Wait(6);
    StepUntil([] { return false; }, 5);
    Pass(6);
    Vantor::Player::Pause(true);
    Vantor::Player::Pause(false);
    Pass(6);
    Vantor::Player::LowMemory();
    // Raised directly, this stands for quitting without ending the game, which the rest of the
    // test still needs.
    GameLauncher::OnGameTerminate().Raise();
    EXPECT_EQ(saves(), saved);
    EXPECT_EQ(backups(), 0u);
    EXPECT_EQ(coins(), before);

    bool finished = false;
    // The calls are nested: the game's step answers with a closing part, and that part answers
    // with a final action. The flag is set by the last of them, so it marks the end of the whole
    // sequence.
    Manager()->ProgressSequence([&](ProfileUser<>*, ProfileManager::StepDone done) {
        done([&](ProfileManager::Done finish) { finish([&] { finished = true; }); });
    });
    StepUntil([&] { return finished; });
    // The test never releases the hold itself; the sequence does so along with its save.
    EXPECT_FALSE(Manager()->IsSavesHeld());
    EXPECT_EQ(coins(), R"({"coins":77,"note":""})");
    Pass(6);
    Vantor::Player::Pause(true);
    EXPECT_EQ(backups(), 1u);
    Vantor::Player::Pause(false);
    Wait(6);
    StepUntil([&] { return saves() > saved + 1; });
    // One save belongs to the progress sequence and one to the autosave after it; the backup in
    // between has its own log line and is not counted.
    EXPECT_EQ(saves(), saved + 2);
}

TEST_F(ProfileManagerTest, ReturnRestartsAfterTheClockWentBackOrALongAbsence) {
    ASSERT_LT(Start(), 120);
    int stops = 0;
    // The stop event is counted, since a restart shows there at once, before any frame of the new
    // launch.
    auto stop = GameLauncher::OnGameWillStop().Add([&] { ++stops; });
    // Standalone: a long absence alone does not restart.
    Vantor::Player::Pause(true);
    Pass(3600);
    Vantor::Player::Pause(false);
    EXPECT_EQ(stops, 0);
    // The clock set back does.
    Vantor::Player::Pause(true);
    // After the 3600 s forward, 30 s back still leaves the clock 3570 s later than at the launch.
    // The restart must therefore come from comparing with a later moment than the launch.
    Pass(-30);
    Vantor::Player::Pause(false);
    EXPECT_EQ(stops, 1);
    ASSERT_LT(Start(), 120);
    EXPECT_EQ(launched, 2);

    // Set after the restart, which built a new manager. The absences of 119 s and 121 s lie on
    // either side of the 120 s limit, so just the second one restarts.
    Manager()->setupAutoReload = 120.0f;
    Vantor::Player::Pause(true);
    Pass(119);
    Vantor::Player::Pause(false);
    EXPECT_EQ(stops, 1);
    Vantor::Player::Pause(true);
    Pass(121);
    Vantor::Player::Pause(false);
    EXPECT_EQ(stops, 2);
    GameLauncher::OnGameWillStop().Remove(stop);
}

// The clock set back between two frames is owed as a launch's would be, and the set-back frame
// gives the sections nothing, so the session time is not lowered and the debt is charged once.
// The fixture's frames take no time: the later 10 s are a step of the clock and pay 10 s of it.
TEST_F(ProfileManagerTest, AClockSetBackWhilePlayingIsOwed) {
    ASSERT_LT(Start(), 120);
    ASSERT_NE(Profile(), nullptr);
    EXPECT_EQ(Profile()->ClockBehind(), TimeSpan::zero());
    const TimeSpan played = Profile()->TimeSessions();
    // Going back 30 s creates a debt of 30 s and adds nothing to the session time.
    Wait(-30);
    EXPECT_EQ(Profile()->ClockBehind(), std::chrono::seconds(30));
    EXPECT_EQ(Profile()->TimeSessions(), played);
    // The 10 s forward go wholly to the debt, 30 - 10 = 20, so the session time still stands where
    // it was.
    Wait(10);
    EXPECT_EQ(Profile()->ClockBehind(), std::chrono::seconds(20));
    EXPECT_EQ(Profile()->TimeSessions(), played);
}

// Of each frame's step only the frame's own time is played; the rest (a return from the
// background, a clock moved on) pays the debt before any of it reaches the sections.
TEST_F(ProfileManagerTest, OnlyAFramesOwnTimeLeavesTheDebtUnpaid) {
    using std::chrono::hours;
    using std::chrono::milliseconds;
    using std::chrono::minutes;
    using std::chrono::seconds;
    ASSERT_LT(Start(), 120);
    ASSERT_NE(Profile(), nullptr);
    // In each row, behind is the debt that should remain of the 3 h and played is the growth of
    // the session time.
    const struct {
        const char* name;
        std::function<void()> step;
        TimeSpan behind, played;
    } rows[] = {
        {"return from the background",
         [] {
             Vantor::Player::Pause(true);
             // The step is 3 h 10 min: 3 h clear the debt and the remaining 10 min reach the
             // sections. The clock jump in the next row must give the same result without a pause.
             Pass(3 * 3600 + 600);
             Vantor::Player::Pause(false);
             Vantor::Player::Step();
         },
         TimeSpan::zero(), minutes(10)},
        {"clock jump", [] { Wait(3 * 3600 + 600); }, TimeSpan::zero(), minutes(10)},
        {"600 frames of 1/60 s",
         [] {
             // Here the frame time equals the clock step, so all of it counts as played: 600
             // frames of 1/60 s make 10 s and the debt stays at 3 h. The frame time must go back
             // to 0, or the next row's 10 s would partly count as played.
             Vantor::Player::virtualClock()->SetFrameSeconds(1.0 / 60.0);
             for (int i = 0; i < 600; ++i) Wait(1.0 / 60.0);
             Vantor::Player::virtualClock()->SetFrameSeconds(0.0);
         },
         hours(3), seconds(10)},
        {"one 10 s step", [] { Wait(10); }, hours(3) - seconds(10), TimeSpan::zero()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The debt is set anew for each row, but the profile is the same one, so the session time
        // is measured as a difference.
        Profile()->ClockBehind(hours(3));
        const TimeSpan before = Profile()->TimeSessions();
        row.step();
        // A sixtieth of a second is not a whole number of clock ticks, and the rounding adds up
        // over 600 frames; hence the tolerance of 1 ms.
        EXPECT_LE(std::chrono::abs(Profile()->ClockBehind() - row.behind), milliseconds(1));
        EXPECT_LE(std::chrono::abs(Profile()->TimeSessions() - before - row.played), milliseconds(1));
    }
}

TEST_F(ProfileManagerTest, AFailedCommitShowsThePopupAndNeverCountsAsSaved) {
    ASSERT_LT(Start(), 120);
    Profile()->coins->coins = 5;
    Wait(6);
    StepUntil([&] { return Lines("[NetworkManager]:Save <").size() >= 3; });
    // This snapshot holds 5 coins and is what the store must still contain after the failed
    // commit.
    const std::string before = Stored();
    const size_t saves = Lines("[NetworkManager]:Save <").size();

    Vantor::Prefs::FailSaves(true);
    Profile()->coins->coins = 99;
    Wait(6);
    StepUntil([&] { return !Popups().empty(); });
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0],
              R"({"title":"system_error_application_header","message":"system_error_application_description",)"
              R"("cancel":"system_error_application_button","default":null})");
    EXPECT_EQ(Stored(), before);
    // The continuation waits for the button, then the game restarts.
    StepUntil([] { return false; }, 5);
    // The save's log line is not written while the popup is open, so the count does not move yet.
    EXPECT_EQ(Lines("[NetworkManager]:Save <").size(), saves);
    int stops = 0;
    auto stop = GameLauncher::OnGameWillStop().Add([&] { ++stops; });
    // Commits must work again before the button is pressed, because the press restarts the game
    // and that start needs the store.
    Vantor::Prefs::FailSaves(false);
    Press();
    EXPECT_EQ(Lines("[NetworkManager]:Save <").size(), saves + 1);
    EXPECT_EQ(stops, 1);
    GameLauncher::OnGameWillStop().Remove(stop);
    ASSERT_LT(Start(), 120);
    // The restarted game reads the store, so the 99 that lived only in memory is gone and the last
    // committed 5 returns.
    EXPECT_EQ(Profile()->coins->coins, 5);

    // Nothing of the failed commit reached the file either.
    Restart();
    // Stored() earlier asked the open store; after Restart the same check reads the file afresh.
    EXPECT_EQ(Stored(), before);
}

TEST_F(ProfileManagerTest, SequencesSaveBeforeOrAfterTheGamesStepAndRaiseTheirEvents) {
    std::vector<std::string> order;
    std::vector<std::pair<ProfileManager::Event*, Vantor::EventHandle>> handles;
    const std::pair<ProfileManager::Event*, const char*> events[] = {
        {&ProfileManager::OnUnloadUser(), "unload"},        {&ProfileManager::OnLoadUser(), "load"},
        {&ProfileManager::OnWillPlayUser(), "will play"},   {&ProfileManager::OnDidPlayUser(), "did play"},
        {&ProfileManager::OnWillRestartUser(), "will restart"}, {&ProfileManager::OnDidRestartUser(), "did restart"},
        {&ProfileManager::OnWillProgressUser(), "will progress"}, {&ProfileManager::OnDidProgressUser(), "did progress"},
        {&ProfileManager::OnPrepareUser(), "prepare"}};
    // The event pointer is kept beside its handle, so the loop at the end can remove each handler
    // from the event it belongs to. The name is copied into the lambda, which outlives the loop
    // variable.
    for (const auto& [event, name] : events)
        handles.emplace_back(event, event->Add([&order, name = std::string(name)](ProfileUser<>*) { order.push_back(name); }));
    // A save raises none of the listed events, so its log line is caught instead and pushed to the
    // same list, which gives it a place in the order.
    auto save = Vantor::Debug::AddThreaded([&order](const std::string& text, const std::string&, Vantor::LogType) {
        if (text.find("[NetworkManager]:Save <") != std::string::npos) order.push_back("save");
    });
    ASSERT_LT(Start(), 120);
    // Work queued for the main thread is run before comparing, so that an entry arriving late
    // would still show up in the list.
    Vantor::MainThread::Drain();
    // The new profile is saved before it is announced as prepared; loading and playing come after
    // that.
    EXPECT_EQ(order, (std::vector<std::string>{"save", "prepare", "unload", "load", "will play", "did play"}));

    // The game's steps: each asks for its closing part, which finishes with a final action.
    auto step = [&order](ProfileUser<>*, ProfileManager::StepDone done) {
        order.push_back("step");
        done([&order](ProfileManager::Done finish) {
            order.push_back("closing");
            finish([&order] { order.push_back("final"); });
        });
    };
    // The two sequences differ in where the save stands: a restart saves before the game's step,
    // progress saves after it and before the closing part.
    for (const bool restart : {true, false}) {
        SCOPED_TRACE(restart ? "restart" : "progress");
        order.clear();
        if (restart) Manager()->RestartSequence(step);
        else Manager()->ProgressSequence(step);
        StepUntil([&] { return order.size() >= 5 && order.back() == "final"; });
        Vantor::MainThread::Drain();
        if (restart)
            EXPECT_EQ(order, (std::vector<std::string>{"save", "will restart", "step", "closing", "did restart", "final"}));
        else
            EXPECT_EQ(order, (std::vector<std::string>{"will progress", "step", "save", "closing", "did progress", "final"}));
        EXPECT_TRUE(Manager()->IsUserPlay());
    }
    // An unloaded profile is launched first: the launch ends before the closing part.
    for (const bool restart : {true, false}) {
        SCOPED_TRACE(restart ? "restart after a launch" : "progress after a launch");
        Profile()->Unload(nullptr);
        // The list is cleared after the direct Unload, so the unload seen below comes from the
        // launch inside the sequence, not from that call.
        order.clear();
        if (restart) Manager()->RestartSequence(step);
        else Manager()->ProgressSequence(step);
        StepUntil([&] { return !order.empty() && order.back() == "final"; });
        Vantor::MainThread::Drain();
        // With a launch in front, the restart makes no save of its own before the step, while
        // progress still saves after it.
        if (restart)
            EXPECT_EQ(order, (std::vector<std::string>{"unload", "load", "will restart", "step", "closing", "did restart",
                                                       "final"}));
        else
            EXPECT_EQ(order, (std::vector<std::string>{"unload", "load", "will progress", "step", "save", "closing",
                                                       "did progress", "final"}));
        EXPECT_TRUE(Manager()->IsUserPlay());
    }
    Vantor::Debug::RemoveThreaded(save);
    // The handlers refer to the local list, so they must be removed before it goes out of scope.
    for (const auto& [event, handle] : handles) event->Remove(handle);
}

TEST_F(ProfileManagerTest, APreparationOverTheLoadedProfileUnloadsItFirst) {
    ASSERT_LT(Start(), 120);
    ProfileUser<>* loaded = Manager()->CurrentUser().get();
    ASSERT_TRUE(loaded != nullptr && loaded->IsLoad());
    // What reads the loaded profile must hear of its unload while it still stands.
    std::vector<std::string> order;
    // The entry reads "unload loaded" only if the event names the old profile and the manager
    // still holds it. A replacement made before the event would give "unload other".
    auto unload = ProfileManager::OnUnloadUser().Add([&](ProfileUser<>* user) {
        order.push_back(user == loaded && Manager()->CurrentUser().get() == loaded ? "unload loaded" : "unload other");
    });
    auto prepare = ProfileManager::OnPrepareUser().Add([&](ProfileUser<>*) { order.push_back("prepare"); });
    bool done = false;
    // Called directly, without the fixture's Flow, so the preparation is not followed by a play
    // and the order holds just two entries.
    IProfileManager::PrepareAutomatic(App::Info().Guest(), [&](const auto&) { done = true; });
    StepUntil([&] { return done; });
    ProfileManager::OnUnloadUser().Remove(unload);
    ProfileManager::OnPrepareUser().Remove(prepare);
    ASSERT_TRUE(done);
    EXPECT_NE(Manager()->CurrentUser().get(), loaded);
    EXPECT_EQ(order, (std::vector<std::string>{"unload loaded", "prepare"}));
}

TEST_F(ProfileManagerTest, InteractivePreparationLetsTheCallerKeepOrClear) {
    ASSERT_LT(Start(), 120);
    Profile()->coins->coins = 8;
    Wait(6);
    StepUntil([&] { return Lines("[NetworkManager]:Save <").size() >= 3; });
    const auto user = App::Info().Guest();
    // Keep has to come first: it leaves the stored 8 coins in place, so the clear turn still finds
    // a stored profile to ask about.
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keep" : "clear");
        bool asked = false, stored = false, done = false;
        Manager()->PrepareInteractive(user, [&](bool isStored, const ProfileManager::UserPair&, ProfileManager::Answer answer) {
            asked = true;
            stored = isStored;
            // Preparation waits for this answer; done is set by the continuation given with it,
            // not by the question.
            answer(keep, [&](const ProfileManager::UserPair&) { done = true; });
        });
        StepUntil([&] { return done; });
        EXPECT_TRUE(asked);
        EXPECT_TRUE(stored);
        ASSERT_TRUE(done);
        // Keeping gives the stored 8 back, clearing gives a new profile whose coins start at 0.
        EXPECT_EQ(Profile()->coins->coins, keep ? 8 : 0);
        // The lines of both turns stay in the log, so begin is counted on the first turn, after
        // one preparation, and clear on the second.
        EXPECT_EQ(Lines(std::string("[TestProfileManager]:Prepare interactive ") + (keep ? "begin " : "clear ")).size(), 1u);
    }
}

}  // namespace
}  // namespace ProfileTests
