#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "tests/Runtime/Engine/Profile/ProfileKit.h"

extern char** environ;

namespace ProfileTests {
namespace {

constexpr const char* DirVariable = "TREVALO_PROFILE_SAVE_DIR";
constexpr const char* FromVariable = "TREVALO_PROFILE_SAVE_FROM";

// The note of save number n: its length and letters change with n, so a torn or mixed document
// cannot pass for a whole one.
std::string Note(int32_t n) { return std::string(static_cast<size_t>(512 + (n % 40) * 997), static_cast<char>('a' + n % 26)); }

// The saving side: the storage managers only, saving one profile in a loop through the network
// manager, and reporting each save that answered committed.
class ProfileSaveChild : public ProfileFixture {
protected:
    void SetUp() override {
        managers = [](Vantor::Transform* parent) {
            Vantor::SceneObject::Create("Network", parent)->AddComponent<NetworkManager>();
            Vantor::SceneObject::Create("Standalone", parent)->AddComponent<StandaloneManager>();
        };
        ProfileFixture::SetUp();
    }
    void TearDown() override {
        ProfileFixture::TearDown();
        managers = Standard;
    }
};

// Run only as the child of the test below, which names the data folder.
TEST_F(ProfileSaveChild, DISABLED_SavesInALoop) {
    const char* folder = std::getenv(DirVariable);
    const char* from = std::getenv(FromVariable);
    ASSERT_TRUE(folder && from);
    const std::string dir = folder;
    Vantor::Prefs::Close();
    Vantor::Prefs::Open(dir + "/prefs.sqlite");
    Vantor::SceneManager::LoadScene("Game");
    NetworkManager* network = GameLauncher::Manager<NetworkManager>();
    ASSERT_NE(network, nullptr);
    const int report = ::open((dir + "/saved.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ASSERT_GE(report, 0);
    auto profile = std::make_shared<TestProfile>();
    profile->Init("durable", "Saver");
    for (int32_t n = std::atoi(from);; ++n) {
        profile->coins->coins = n;
        profile->coins->note = Note(n);
        profile->level->stars.assign(static_cast<size_t>(n % 7), n);
        bool done = false;
        network->SaveUser("durable", profile, true, [&] { done = true; });
        while (!done) Vantor::MainThread::Drain();
        if (Vantor::Prefs::GetString(StandaloneManager::PrefsProfile) == *profile->ToRaw()) {
            const std::string line = std::to_string(n) + "\n";
            if (::write(report, line.data(), line.size()) < 0) break;
        }
    }
}

TEST(ProfileDurabilityTest, KilledWhileSavingEveryNextStartReadsOneSavedDocument) {
    const std::string dir = (std::filesystem::temp_directory_path() /
                             ("trevalo_durable_" + std::to_string(::getpid())))
                                .string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string prefs = dir + "/prefs.sqlite";
    const std::string log = dir + "/saved.log";
    App::SetInfo(App::AppInfo(App::Platform()));
    std::mt19937 random(12345);
    int32_t next = 1;
    int32_t committed = 0;  // the last save the child saw committed
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::filesystem::remove(log);
        const std::string dirEnv = std::string(DirVariable) + "=" + dir;
        const std::string fromEnv = std::string(FromVariable) + "=" + std::to_string(next);
        std::vector<std::string> args = {"/proc/self/exe", "--gtest_also_run_disabled_tests",
                                         "--gtest_filter=ProfileSaveChild.DISABLED_SavesInALoop"};
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<std::string> envs = {dirEnv, fromEnv};
        for (char** e = environ; *e; ++e) envs.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& env : envs) envp.push_back(env.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);

        // Once it saves, let it run a random moment and kill it mid-stride.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until &&
               (!std::filesystem::exists(log) || std::filesystem::file_size(log) == 0))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own";
        // The folder its fixture made, which it never got to remove.
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                    ("trevalo_launch_" + std::to_string(child) + "_DISABLED_SavesInALoop"));

        int32_t reported = committed;
        std::ifstream lines(log);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && lines.good()) reported = std::stoi(line);
        ASSERT_GE(reported, next) << "the child saved nothing";

        // The next start: the store opens cleanly and holds one whole document the child saved,
        // the last one it saw committed or the one after.
        Vantor::Prefs::Open(prefs);
        EXPECT_FALSE(std::filesystem::exists(prefs + ".corrupt"));
        TestProfile read;
        read.FromRaw(Vantor::Prefs::GetString(StandaloneManager::PrefsProfile));
        Vantor::Prefs::Close();
        ASSERT_FALSE(read.HasError());
        const int32_t n = read.coins->coins;
        EXPECT_TRUE(n == reported || n == reported + 1) << n << " after " << reported;
        EXPECT_EQ(read.coins->note, Note(n));
        EXPECT_EQ(read.level->stars, std::vector<int32_t>(static_cast<size_t>(n % 7), n));
        EXPECT_EQ(read.UserId(), "durable");
        committed = n;
        next = n + 1;
    }
    App::SetInfo(App::AppInfo());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ProfileTests
