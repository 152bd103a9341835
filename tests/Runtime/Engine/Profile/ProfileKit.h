/*
 * Supplies the profile tests with a small two-section profile and a fixture that runs the whole
 * game start-up around it. Values travel from the segments through ToData into the JSON records
 * and the preference store, and return through FromData. The fixture registers the scenes, and
 * each launch event runs Flow, which signs in, prepares the profile and plays it. Time is under
 * the test's control: the device clock is a fixed instant plus one static shift, and frames take
 * no time unless a test changes that. Restart imitates a new process by tearing everything down
 * and carrying over just the store file and the clock.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Json/JsonClass.h"
#include "Runtime/Engine/Native/Native.h"
#include "Runtime/Engine/Native/NativePluginJava.h"
#include "Runtime/Engine/Network/ILoginManager.h"
#include "Runtime/Engine/Network/IProfileManager.h"
#include "Runtime/Engine/Network/LoginManager.h"
#include "Runtime/Engine/Network/Manager/NetworkManager.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Runtime/Engine/Profile/IProfileStatistics.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Promo/PromoUtils.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Services/Native/NativeJavaFake.h"
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

namespace ProfileTests {

using namespace Quorvik::Engine;

// The two sections' records and the save document around them.
class DataCoins : public JsonClass<DataCoins> {
public:
    // The flag given to the base is the record's validity: a default-built record starts as not
    // valid, one built from values as valid. FromData relies on it through IsValid() to tell a
    // section that was read from one that was not.
    DataCoins() : JsonClass(false) {}
    DataCoins(int32_t coins, std::string note) : JsonClass(true), coins(coins), note(std::move(note)) {}
    int32_t coins = 0;
    std::string note;
    static void JsonFields(JsonAttribute::Table<DataCoins>& table) {
        table.Json("coins", &DataCoins::coins);
        table.Json("note", &DataCoins::note);
    }
};

class DataLevel : public JsonClass<DataLevel> {
public:
    DataLevel() : JsonClass(false) {}
    DataLevel(int32_t level, std::vector<int32_t> stars) : JsonClass(true), level(level), stars(std::move(stars)) {}
    int32_t level = 0;
    std::vector<int32_t> stars;
    static void JsonFields(JsonAttribute::Table<DataLevel>& table) {
        table.Json("level", &DataLevel::level);
        table.Json("stars", &DataLevel::stars);
    }
};

class DataRoot : public JsonClass<DataRoot> {
public:
    DataRoot() : JsonClass(false) {}
    explicit DataRoot(bool valid) : JsonClass(valid) {}
    std::string uid, name;
    int64_t timestamp = 0;
    std::string version, category;
    std::shared_ptr<DataCoins> coins;
    std::shared_ptr<DataLevel> level;
    // The saved document lists its keys in the order of this table, and the first-start test
    // compares that order literally, so moving an entry changes its result.
    static void JsonFields(JsonAttribute::Table<DataRoot>& table) {
        table.Json("uid", &DataRoot::uid);
        table.Json("name", &DataRoot::name);
        table.Json("timestamp", &DataRoot::timestamp);
        table.Json("version", &DataRoot::version);
        table.Json("category", &DataRoot::category);
        table.Json("coins", &DataRoot::coins);
        table.Json("level", &DataRoot::level);
    }
};

class CoinsSegment : public ProfileSegment, public IProfileStatistics {
public:
    int32_t coins = 0;
    std::string note;
    // The counters and times below have no field in DataCoins, so they are not saved: each new
    // segment, from Init or FromData, starts them at zero.
    int32_t updates = 0;
    TimeSpan online{}, offline{};
    int32_t sessions = 0;
    // The base goes first, then the same delta is added to exactly one of the two sums, so online
    // and offline together make up all the time this section was given.
    void Update(ProfileUser<>* profile, TimeSpan date, TimeSpan delta, bool isOffline) override {
        ProfileSegment::Update(profile, date, delta, isOffline);
        ++updates;
        (isOffline ? offline : online) += delta;
    }
    int32_t CountSessions() const override { return sessions; }
    TimeSpan TimeSessionsOffline() const override { return offline; }
    TimeSpan TimeSessionsOnline() const override { return online; }
    void LaunchSession(DateTime) override { ++sessions; }
};

class LevelSegment : public ProfileSegment {
public:
    // The starting level is 1 while the DataLevel record defaults to 0. As FromData copies valid
    // records only, a section that did not read leaves 1 here, which is how a test tells the two
    // defaults apart.
    int32_t level = 1;
    std::vector<int32_t> stars;
};

// The test's profile root: two sections saved as one document; a section that does not read
// logs a line and starts from its defaults.
class TestProfile : public ProfileUser<DataRoot> {
public:
    std::shared_ptr<CoinsSegment> coins = std::make_shared<CoinsSegment>();
    std::shared_ptr<LevelSegment> level = std::make_shared<LevelSegment>();

    // New segments replace the old ones, so nothing from an earlier use of the object remains.
    // They must be made before the base Init, which receives these very pointers as its list of
    // sections.
    void Init(const std::string& uid, const std::string& name) override {
        coins = std::make_shared<CoinsSegment>();
        level = std::make_shared<LevelSegment>();
        ProfileUser<>::Init(StackLog::Empty(), uid, name, App::Info().Version(),
                            DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow()), "", {coins, level});
    }
    // Each section is judged by itself, so a bad level leaves the coins as read. Problems are
    // collected in the log, which goes to the base Init together with the sections. The data
    // pointer is used unchecked and must not be null.
    void FromData(const std::shared_ptr<DataRoot>& data) override {
        StackLog log;
        coins = std::make_shared<CoinsSegment>();
        level = std::make_shared<LevelSegment>();
        if (data->coins && data->coins->IsValid()) {
            coins->coins = data->coins->coins;
            coins->note = data->coins->note;
        } else {
            log.Log("Section coins did not read");
        }
        if (data->level && data->level->IsValid()) {
            level->level = data->level->level;
            level->stars = data->level->stars;
        } else {
            log.Log("Section level did not read");
        }
        ProfileUser<>::Init(log, data->uid, data->name, data->version, data->timestamp, data->category,
                            {coins, level});
    }
    // Builds a new document with copies of the section values, so changing a segment afterwards
    // does not alter a document that was already handed out.
    std::shared_ptr<DataRoot> ToData() const override {
        auto data = std::make_shared<DataRoot>(true);
        data->uid = uid;
        data->name = name;
        data->timestamp = DateUtils::ExtUnixTimestamp(Date());
        data->version = version;
        data->category = category;
        data->coins = std::make_shared<DataCoins>(coins->coins, coins->note);
        data->level = std::make_shared<DataLevel>(level->level, level->stars);
        return data;
    }
};

// The using lines make these inherited members public, so a test can set a reload limit or pretend
// that a sequence is running without going through the manager's own flow.
class TestProfileManager : public ProfileManager {
public:
    using ProfileManager::launchSequence;
    using ProfileManager::launchUser;
    using ProfileManager::setupAutoReload;
    using ProfileManager::setupAutoSave;

protected:
    // Profiles created by the manager come from here, which is what lets the fixture's Profile()
    // cast the current user to TestProfile.
    Profile NewUser() override { return std::make_shared<TestProfile>(); }
};

// The game of one test: the game scene (build index 0) with the four managers and the interface
// scene, a flow that signs in, prepares and plays as the game's flow controller does, the fake
// native popup, and a device clock that follows the virtual clock plus a shift.
class ProfileFixture : public LaunchTests::LaunchFixture {
protected:
    // Static because the device clock's lambda captures nothing; it therefore outlives a test, and
    // SetUp has to zero it.
    static inline std::chrono::system_clock::duration shift{};
    static constexpr const char* PopupManager = "QKPopupManager";

    // The game scene's managers, in order, with that profile manager.
    template <class Profiles>
    static void StandardWith(Vantor::Transform* parent) {
        Vantor::SceneObject::Create("Network", parent)->AddComponent<NetworkManager>();
        Vantor::SceneObject::Create("Standalone", parent)->AddComponent<StandaloneManager>();
        Vantor::SceneObject::Create("Login", parent)->AddComponent<LoginManager>();
        Vantor::SceneObject::Create("Profile", parent)->AddComponent<Profiles>();
    }
    // A fixture may set other ones before SetUp.
    static void Standard(Vantor::Transform* parent) { StandardWith<TestProfileManager>(parent); }
    // The scene builder reads this each time the Game scene loads, so it must be set before that.
    // Being static, it also stays for later tests: a fixture that changes it has to put Standard
    // back, as the saving child does.
    static inline std::function<void(Vantor::Transform*)> managers = Standard;

    void SetUp() override {
        LaunchFixture::SetUp();
        // No dispatcher: its hops run inline, so the whole start-up is exact frame by frame.
        Async::Reset();
        shift = {};
        // Frames take no time: time passes only where a test says so, to the tick.
        Vantor::Player::virtualClock()->SetFrameSeconds(0.0);
        // The clock moves through shift alone, so running a frame does not advance it and results
        // do not depend on the real date.
        DateGlobal::SetDeviceClock([] { return std::chrono::system_clock::from_time_t(1767225600) + shift; });
        Native::Reset();
        // The fake is created before Native::Launch and released after Native::Reset in TearDown,
        // so it stands for as long as the native layer is in use.
        popup = std::make_unique<Vantor::NativeJavaFake>(NativePluginJava::JavaNativeName, std::string("1.0.0"));
        Native::Launch(App::AppPlatform(true, false, true, false, "Android"));
        popup->AddManager(Full(PopupManager), std::map<std::string, std::optional<std::string>>{});
        // The consent prompts are another flow's: handled elsewhere here.
        TrackNative::ExternalConsent(true);
        Vantor::SceneManager::Register("Game", 0, [](Vantor::Scene) {
            auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            launcher->sceneUI = Additive("GUI");
            auto* parent = Vantor::SceneObject::Create("Managers");
            launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
            managers(parent->transform());
        });
        Vantor::SceneManager::Register("GUI", 1, [](Vantor::Scene) {
            Vantor::SceneObject::Create("GUILauncher")->AddComponent<GUILauncher>()->sceneGame = Additive("Game");
        });
        // Restart calls SetUp on the same object, so both counters count within one simulated
        // process, not over the whole test.
        launched = 0;
        played = 0;
        didLaunch = GameLauncher::OnGameDidLaunch().Add([this] { Flow(); });
    }
    void TearDown() override {
        // The handler captures this and goes first, so nothing raised during the rest of the
        // teardown can begin another Flow.
        GameLauncher::OnGameDidLaunch().Remove(didLaunch);
        DateGlobal::SetDeviceClock(nullptr);
        LaunchFixture::TearDown();
        Native::Reset();
        popup.reset();
        PromoUtils::SetKey(std::nullopt);
    }

    // The game's start-up: sign in, prepare, then play (the game's step ends at once).
    void Flow() {
        // Counted before the sign-in, so launched includes starts that get no further, while
        // played grows only when the play step is reached.
        ++launched;
        ILoginManager::LoginSilent([this](bool ok, const IAuthenticateManager::User& user) {
            if (!ok) return NetworkManager::ErrorUser();
            IProfileManager::PrepareAutomatic(user, [this](const IAuthenticateManager::User&) {
                // With play false the start ends here: the profile is prepared but not played, and
                // Start runs to its limit.
                if (!play) return;
                if (auto* manager = Manager()) manager->PlaySequence([this](ProfileUser<>*, ProfileManager::Done done) {
                    ++played;
                    done(nullptr);
                });
            });
        });
    }

    // Starts the game and steps until it plays (or `limit` frames).
    int Start(int limit = 120) {
        // After a restart inside the game the scene and launcher are already there, and loading
        // again would begin a second launch; then only the stepping remains. Tests take a result
        // below the limit as proof that the game played.
        if (Vantor::SceneManager::sceneCount() == 0 || !GameLauncher::Launcher()) Vantor::SceneManager::LoadScene("Game");
        // Comparing with the earlier count, not with zero, makes the second Start of one process
        // wait for a new play.
        const int before = played;
        return StepUntil([&] { return played > before; }, limit);
    }
    // A second process on the same data folder: everything but the saved store is gone, and
    // the clock goes on from where it was.
    void Restart() {
        // The path is remembered before the teardown and used again after SetUp. The store is
        // closed before its file is copied, and the copy lies beside the test's folder under the
        // process id, out of the teardown's reach.
        const std::string file = Vantor::Prefs::File();
        Vantor::Prefs::Close();
        const std::filesystem::path kept = std::filesystem::temp_directory_path() /
                                           ("trevalo_profile_kept_" + std::to_string(::getpid()) + ".sqlite");
        std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing);
        const DateTime before = DateGlobal::UtcNow();
        const bool keepPlay = play;
        TearDown();
        SetUp();
        play = keepPlay;
        // SetUp has just zeroed the shift, so the difference is the time already passed: a first
        // process that waited 6 s gives a shift of 6 s.
        shift = std::chrono::duration_cast<std::chrono::system_clock::duration>(before - DateGlobal::UtcNow());
        // The store must be closed while its file is replaced, and opened again to read the saved
        // content.
        Vantor::Prefs::Close();
        std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(kept);
        Vantor::Prefs::Open(file);
    }
    // The device clock moves on (or back) without a frame.
    static void Pass(double seconds) {
        // Negative seconds set the clock back. With no frame run, the game notices the change at
        // its next step, pause or return.
        shift += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    }
    // Time passes, then one frame runs.
    static void Wait(double seconds) {
        // The shift comes before the frame, so that frame sees the whole span at once: Wait(6) is
        // one step of 6 s, not many small ones.
        Pass(seconds);
        Vantor::Player::Step();
    }

    static TestProfileManager* Manager() { return GameLauncher::Manager<TestProfileManager>(); }
    // Gives null when there is no manager, no current user or a user of another type. The pointer
    // is borrowed, so fetch it again after a restart or a new preparation.
    static TestProfile* Profile() {
        auto* manager = Manager();
        return manager ? dynamic_cast<TestProfile*>(manager->CurrentUser().get()) : nullptr;
    }
    static std::string Stored() { return Vantor::Prefs::GetString(StandaloneManager::PrefsProfile); }
    static std::string Full(const std::string& manager) { return NativePluginJava::JavaPackageName + "." + manager; }
    std::vector<std::string> Popups() { return popup->Keys(Full(PopupManager)); }
    void Press() { popup->Send(PopupManager, "", std::string("cancel")); }
    // Lines logged with the given beginning.
    std::vector<std::string> Lines(const std::string& head) {
        // A search from the back limited to position 0 can match only at the start, so text that
        // merely contains the head is not counted.
        std::vector<std::string> found;
        for (const auto& line : Logged())
            if (line.rfind(head, 0) == 0) found.push_back(line);
        return found;
    }

    std::unique_ptr<Vantor::NativeJavaFake> popup;
    Vantor::EventHandle didLaunch;
    int launched = 0;
    int played = 0;
    bool play = true;
};

}  // namespace ProfileTests
