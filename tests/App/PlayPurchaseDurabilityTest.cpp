#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>

#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Runtime/Engine/Store/StorePrefs.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"
#include "tests/Runtime/Engine/ChildProcess.h"

namespace Trevalo {
namespace {

constexpr const char* DirVariable = "TREVALO_PURCHASE_DURABILITY_DIR";
constexpr const char* Product = "tv_coins_small";
constexpr int32_t Pack = 500;

std::filesystem::path PrefsFile(const std::filesystem::path& data) { return data / "persistent" / "prefs.sqlite"; }

// An endless play script: buys with time passing between, so the autosave runs among the buys;
// the marker file appears once the first buy has been read.
class Buying : public std::streambuf {
public:
    explicit Buying(std::string marker) : marker(std::move(marker)) {}

protected:
    int_type underflow() override {
        if (++lines == 2) std::ofstream(marker) << "1\n";
        line = lines % 3 == 0 ? "wait 2\n" : std::string("buy ") + Product + "\n";
        setg(line.data(), line.data(), line.data() + line.size());
        return traits_type::to_int_type(line.front());
    }

private:
    std::string marker;
    std::string line;
    int64_t lines = 0;
};

class PlayPurchaseDurabilityTest : public OfflineRun {
protected:
    std::string Run(const std::string& script) { return PlayLevelOne(script); }

    struct Stored {
        bool intact = false;
        int32_t coins = -1;
        int32_t granted = 0;  // transactions whose cheque is true
        int32_t waiting = 0;  // transactions whose cheque is false
    };

    // The stored state as the next start finds it.
    Stored Read() {
        Stored stored;
        sqlite3* db = nullptr;
        // Read-write, as the next start opens it: a journal the kill left behind is rolled back first.
        if (sqlite3_open_v2(PrefsFile(data).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* check = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
                sqlite3_step(check) == SQLITE_ROW)
                stored.intact = std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
            sqlite3_finalize(check);
        }
        sqlite3_close(db);
        Vantor::Prefs::Open(PrefsFile(data).string());
        const std::string text = Vantor::Prefs::GetString(Quorvik::Engine::StandaloneManager::PrefsProfile);
        const std::string book = Vantor::Prefs::GetString(Quorvik::Engine::StorePrefs::BookKey);
        Vantor::Prefs::Close();
        MoneyTypeExtension::Currencies();
        DataTrevalo document;
        if (document.TryJsonString(text) && document.bank)
            for (const auto& money : document.bank->valuesMoney)
                if (money.Type<MoneyType>() == MoneyType::Coins) stored.coins = money.Precision();
        std::shared_ptr<Quorvik::Engine::JsonObject> marks;
        if (!book.empty() && Quorvik::Engine::JsonUtils::ObjectDecode(book, marks) && marks) {
            const Quorvik::Engine::JsonValue* product = marks->Find(Product);
            if (product && product->IsObject())
                for (const auto& [id, transaction] : *product->AsObject()) {
                    const Quorvik::Engine::JsonValue* cheque =
                        transaction.IsObject() ? transaction.AsObject()->Find("cheque") : nullptr;
                    ++(cheque && cheque->Boolean() ? stored.granted : stored.waiting);
                }
        }
        return stored;
    }
};

}  // namespace

// Run only as the child of the test below: buys in a loop until it is killed.
TEST(PlayPurchaseChild, DISABLED_BuysInALoop) {
    const char* folder = std::getenv(DirVariable);
    ASSERT_NE(folder, nullptr);
    const std::filesystem::path data = folder;
    Buying script((data / "started.log").string());
    std::istream in(&script);
    OfflineRun::PlayAsChild(data, in);
}

// Each part is its own run of kills with its own instants, so the parts run side by side
// and none of them nears the test time-out under a sanitizer.
class PlayPurchaseKillTest : public PlayPurchaseDurabilityTest, public ::testing::WithParamInterface<int> {};

// Killed at random instants while it buys, the store reads, and the bank holds the goods of
// exactly the transactions the book marks granted; a restore then grants the rest once.
TEST_P(PlayPurchaseKillTest, KilledWhileBuyingTheBankHoldsExactlyTheGrantedPurchases) {
    ASSERT_NE(Run("quit\n").find("level 1"), std::string::npos);
    const int32_t start = Read().coins;
    ASSERT_GE(start, 0);
    std::mt19937 random(5252 + GetParam());
    // Many instants: a kill may land in the purchase's receipt, its grant, the book's write or the
    // autosave, and each must leave the bank and the book agreeing.
    constexpr int Kills = 10;
    for (int round = 0; round < Kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::filesystem::remove(data / "started.log");
        const pid_t child = TestProcess::SpawnSelf("PlayPurchaseChild.DISABLED_BuysInALoop",
                                                   {std::string(DirVariable) + "=" + data.string()});
        ASSERT_GT(child, 0);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until && !std::filesystem::exists(data / "started.log"))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 250)(random)));
        ASSERT_TRUE(TestProcess::Kill(child)) << "the child ended on its own";

        const Stored stored = Read();
        EXPECT_TRUE(stored.intact);
        EXPECT_EQ(stored.coins, start + Pack * stored.granted) << stored.granted << " granted, " << stored.waiting << " waiting";
    }
    // What the book still waits for comes back with a restore, once.
    const Stored before = Read();
    const std::string out = Run("restore\nrestore\nrestore\nquit\n");
    const Stored after = Read();
    EXPECT_EQ(after.waiting, 0) << out;
    EXPECT_EQ(after.granted, before.granted + before.waiting);
    EXPECT_EQ(after.coins, start + Pack * after.granted) << out;
}

// Three parts of ten kills: thirty instants in all.
INSTANTIATE_TEST_SUITE_P(Parts, PlayPurchaseKillTest, ::testing::Range(0, 3));

// A kill between the receipt's read and its write leaves an empty book entry: the first restore
// marks its receipt, the second grants it, and no later restore grants it again.
TEST_F(PlayPurchaseDurabilityTest, AnEmptyBookEntryIsGrantedAfterTwoRestoresAndNeverTwice) {
    ASSERT_NE(Run("quit\n").find("level 1"), std::string::npos);
    const int32_t start = Read().coins;
    Vantor::Prefs::Open(PrefsFile(data).string());
    Vantor::Prefs::SetString(Quorvik::Engine::StorePrefs::BookKey, std::string("{\"") + Product + "\":{\"play-1\":{}}}");
    Vantor::Prefs::Save();
    Vantor::Prefs::Close();
    const std::string out = Run("restore\nrestore\nrestore\nquit\n");
    const std::size_t first = out.find("Restore: done, 0 restored\n");
    ASSERT_NE(first, std::string::npos) << out;
    const std::size_t second = out.find("Restore: done, 1 restored\n", first);
    ASSERT_NE(second, std::string::npos) << out;
    EXPECT_NE(out.find("Restore: done, 0 restored\n", second), std::string::npos) << out;
    const Stored stored = Read();
    EXPECT_EQ(stored.coins, start + Pack);
    EXPECT_EQ(stored.granted, 1);
    EXPECT_EQ(stored.waiting, 0);
}

}  // namespace Trevalo
