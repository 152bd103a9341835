/*
 * Checks that a store migration holds when the process is killed partway: a parent test repeatedly
 * starts this same binary as a child, kills it while it loops and reopens the database it left.
 * The two processes share a temporary folder, whose path travels in an environment variable and
 * which holds the database and a marker file. The child writes the marker once its first migration
 * has succeeded, and the parent starts its random delay only after waiting for it.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "tests/Runtime/Engine/ChildProcess.h"
#include "tests/Runtime/Engine/Store/StoreKit.h"

namespace StoreTests {
namespace {

constexpr const char* DirVariable = "TREVALO_STORE_MIGRATE_DIR";
constexpr const char* Legacy = "store.manager.noads";
constexpr const char* LegacyText = R"({"transactions":["order-1"]})";

// Asking a fresh product whether it is active is what runs the migration here, so both processes
// call this: the child to migrate, the parent to recover.
bool Active() {
    Vantor::PlatformStoreFake::Product listed;
    listed.id = "noads";
    return FakeProduct(listed, StoreProductType::NonConsumable, nullptr).ProductActive();
}

// Run only as the child of the test below: puts an update's legacy key back (one commit) and
// migrates it, over and over, until it is killed.
TEST(StoreMigrateChild, DISABLED_MigratesInALoop) {
    const char* folder = std::getenv(DirVariable);
    ASSERT_NE(folder, nullptr);
    const std::string dir = folder;
    Vantor::Prefs::Open(dir + "/prefs.sqlite");
    for (int64_t n = 0;; ++n) {
        Vantor::Prefs::SetString(Legacy, LegacyText);
        Vantor::Prefs::DeleteKey(StorePrefs::BookKey);
        Vantor::Prefs::Save();
        // Leaving the loop ends the process, which the parent's Kill assertion then reports.
        if (!Active()) return;
        if (n == 0) std::ofstream(dir + "/started.log") << "1\n";
    }
}

TEST(StoreDurabilityTest, KilledDuringMigrationTheNonConsumableStaysActive) {
    const std::string dir = (std::filesystem::temp_directory_path() /
                             ("trevalo_store_migrate_" + std::to_string(::getpid())))
                                .string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::mt19937 random(4242);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The database stays from round to round, but an old marker would end the wait below
        // before the new child had migrated.
        std::filesystem::remove(dir + "/started.log");
        const pid_t child = TestProcess::SpawnSelf("StoreMigrateChild.DISABLED_MigratesInALoop",
                                                   {std::string(DirVariable) + "=" + dir});
        ASSERT_GT(child, 0);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until && !std::filesystem::exists(dir + "/started.log"))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
        ASSERT_TRUE(TestProcess::Kill(child)) << "the child ended on its own";

        // The next start: the grant is there whatever moment the child died at.
        Vantor::Prefs::Open(dir + "/prefs.sqlite");
        EXPECT_TRUE(Active());
        EXPECT_FALSE(Vantor::Prefs::HasKey(Legacy));
        EXPECT_TRUE(StorePrefs::Cheques::Has("noads", "order-1"));
        Vantor::Prefs::Close();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace StoreTests
