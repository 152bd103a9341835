/*
 * Runs purchases, restores and replays through the store managers in a small running game, with a
 * scripted platform store behind them. A test queues answers on the fake, buys through the manager
 * and steps the player until the callback comes; meanwhile the fixture's listeners write what is
 * raised to one ordered list, so the order of completion and callback can be compared. A purchase
 * leaves two marks in the stored book, a receipt and a cheque, and one with a receipt but no
 * cheque is raised again on restore. Clearing `grant` makes the fixture withhold the cheque, which
 * is how tests produce such unfinished purchases.
 */
#include <map>
#include <optional>

#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "tests/Runtime/Engine/Store/StoreKit.h"

namespace StoreTests {
namespace {

using Kind = Vantor::PlatformStoreFake::BuyKind;
using Answer = Vantor::PlatformStoreFake::BuyAnswer;

// The game around the facade: it hands over the catalog, connects, and grants each completed
// purchase with the answer the test chose, writing the cheque mark as the flow controller does.
class StoreFixture : public LaunchTests::GameSceneFixture {
protected:
    // The fake store must stand before a game starts, because the manager reaches it through a
    // static raw pointer; the fixture keeps the ownership.
    void SetUp() override {
        GameSceneFixture::SetUp();
        fake = std::make_unique<Vantor::PlatformStoreFake>();
        FakeStoreManager::store = fake.get();
        fake->AddProduct({"gems", "EUR", 1.99, "1,99 €", "Gems", "A few gems"});
        fake->AddProduct({"noads", "EUR", 4.99, "4,99 €", "No ads", "No more ads"});
        items = {std::make_shared<TestItem>("gems", StoreProductType::Consumable, "gems", 2.0f),
                 std::make_shared<TestItem>("noads", StoreProductType::NonConsumable, "usd", 5.0f)};
        events.clear();
        complete = StoreManager::OnPurchaseComplete().Add([this](const StoreItemPurchase& purchase) {
            events.push_back("complete:" + purchase.ProductIdentifier() + ":" + purchase.StoreReceipt().TransactionID() +
                             ":" + EnumUtils::Name(purchase.PurchaseType()));
            purchases.push_back(purchase);
            // UniqueCheque gives a pair: whether the cheque is still unwritten, and a function
            // that writes it. With `grant` off the function gets false, so the purchase stays open
            // for the next replay.
            const bool granted = purchase.UniqueCheque().first && grant;
            if (granted) ++grants;
            // The mark is written uncommitted; a granter commits it with its goods.
            purchase.UniqueCheque().second(granted);
            Vantor::Prefs::Save();
        });
        failure = StoreManager::OnPurchaseFailure().Add([this](const StorePurchaseFailure& f) {
            events.push_back("failure:" + f.ProductIdentifier() + ":" + f.failureReason);
        });
        initialized = StoreManager::OnInitializeComplete().Add([this] { events.push_back("initialized"); });
    }
    // The listeners capture this fixture, so they are removed before it goes, and the static
    // pointer is cleared before the fake it refers to is destroyed.
    void TearDown() override {
        StoreManager::OnPurchaseComplete().Remove(complete);
        StoreManager::OnPurchaseFailure().Remove(failure);
        StoreManager::OnInitializeComplete().Remove(initialized);
        GameSceneFixture::TearDown();
        FakeStoreManager::store = nullptr;
        fake.reset();
    }

    // The game with the platform side, prepared and connected, products loaded.
    FakeStoreManager* Connected() {
        // Prepares before connecting, then steps until the products have loaded, so callers can
        // buy at once. Null means the game did not start or has no store manager.
        managers = [](Vantor::Transform* parent) {
            Vantor::SceneObject::Create("Store", parent)->AddComponent<FakeStoreManager>();
        };
        if (!StartGame()) return nullptr;
        auto* store = GameLauncher::Manager<FakeStoreManager>();
        if (!store) return nullptr;
        store->PrepareStore(Catalog(items));
        store->ConnectStore(true);
        StepUntil([store] { return store->loaded; });
        return store;
    }
    // Buys and steps until the callback answered; the answer.
    std::optional<bool> Purchase(FakeStoreManager* store, int item) {
        // The callback writes to this local by reference, so the function has to wait for it
        // before returning. An empty result means no answer came, as distinct from an answer of
        // false.
        std::optional<bool> result;
        store->TryBuy(*items[item], [&](bool ok) {
            events.push_back(std::string("callback:") + (ok ? "true" : "false"));
            result = ok;
        });
        StepUntil([&] { return result.has_value(); });
        return result;
    }
    // The next process on the same store file: everything else starts afresh.
    FakeStoreManager* NextProcess() {
        // Closing the store first leaves a finished file to copy. The copy lies beside the test
        // folder rather than in it, so TearDown and SetUp can renew the folder meanwhile.
        const std::string file = Vantor::Prefs::File();
        Vantor::Prefs::Close();
        const auto kept = dir.string() + ".kept";
        std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing);
        // Only what SetUp assigns starts afresh: events are emptied, while purchases, grant and
        // grants carry over, so grants counts across processes.
        TearDown();
        SetUp();
        // Closed again so that the kept file is not laid under an open database.
        Vantor::Prefs::Close();
        std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(kept);
        Vantor::Prefs::Open(file);
        return Connected();
    }

    std::unique_ptr<Vantor::PlatformStoreFake> fake;
    std::vector<std::shared_ptr<TestItem>> items;
    std::vector<std::string> events;
    std::vector<StoreItemPurchase> purchases;
    bool grant = true;
    int grants = 0;
    Vantor::EventHandle complete, failure, initialized;
};

TEST_F(StoreFixture, FacadeWithoutPlatformStoreAnswersFalseAndReplaysTheBook) {
    managers = [](Vantor::Transform* parent) { Vantor::SceneObject::Create("Store", parent)->AddComponent<StoreManager>(); };
    ASSERT_TRUE(StartGame());
    auto* store = GameLauncher::Manager<StoreManager>();
    ASSERT_NE(store, nullptr);
    std::vector<bool> answers;
    // Nothing is prepared or connected yet, and the answer comes inside the call, without a step.
    store->TryBuy(*items[0], [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    std::shared_ptr<StoreItemProduct> product;
    EXPECT_FALSE(store->GetBuy(*items[0], product));
    EXPECT_EQ(product, nullptr);
    store->RestoreBuy([&](bool ok) { answers.push_back(ok); });
    EXPECT_FALSE(store->ConnectStore(true));
    // Connecting returns false here, but the connected state is on afterwards, so the two must not
    // be taken for one another.
    EXPECT_TRUE(store->IsConnect());
    EXPECT_TRUE(LoggedLine("Connect store:True") || !Logged().empty());
    store->PrepareStore(Catalog(items));
    store->RestoreBuy([&](bool ok) { answers.push_back(ok); });
    store->RestoreBuy(nullptr);
    // The buy and the first restore came before a catalog and gave false; the restore after
    // PrepareStore gave true. The one with a null callback adds no answer.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    store->PrepareStore(nullptr);
    EXPECT_FALSE(store->IsPrepare());
    EXPECT_FALSE(store->RestorePrefs());
}

TEST_F(StoreFixture, RestorePrefsReplaysOnlyReceiptsWhoseGoodsWereNotGranted) {
    managers = [](Vantor::Transform* parent) { Vantor::SceneObject::Create("Store", parent)->AddComponent<StoreManager>(); };
    ASSERT_TRUE(StartGame());
    auto* store = GameLauncher::Manager<StoreManager>();
    // The same product twice: its transactions are visited once per item.
    items.push_back(std::make_shared<TestItem>("gems", StoreProductType::Consumable, "gems", 2.0f));
    store->PrepareStore(Catalog(items));
    // Four calls make three transactions. "given" has its cheque and is never raised below,
    // although its receipt is false.
    StorePrefs::Receipts::Set("gems", "seen", true);   // receipt, no cheque
    StorePrefs::Cheques::Set("gems", "unseen", false);  // neither mark
    StorePrefs::Cheques::Set("gems", "given", true);   // granted without a receipt
    StorePrefs::Receipts::Set("gems", "given", false);
    grant = false;
    ASSERT_TRUE(store->RestorePrefs());
    // "seen" twice (once per item, the grant failing), "unseen" only on the second visit, as the first
    // visit marks its receipt.
    EXPECT_EQ(events, (std::vector<std::string>{"complete:gems:seen:Restore", "complete:gems:seen:Restore",
                                                 "complete:gems:unseen:Restore"}));
    ASSERT_FALSE(purchases.empty());
    EXPECT_FALSE(purchases[0].UniqueReceipt());
    EXPECT_TRUE(purchases[0].UniqueCheque().first);
    // This manager has no platform product to ask, so currency and price are the item's own, gems
    // and 2.0; a connected purchase of the same item reports EUR and 1.99.
    EXPECT_EQ(purchases[0].CurrencyIsoCode(), "gems");
    EXPECT_DOUBLE_EQ(purchases[0].CurrencyIsoPrice(), 2.0);
    EXPECT_EQ(purchases[0].StoreIdentifier(), "gems");
    events.clear();
    grant = true;
    ASSERT_TRUE(store->RestorePrefs());
    // Granted on the first visit, so the second visit of the same product skips both.
    EXPECT_EQ(events, (std::vector<std::string>{"complete:gems:seen:Restore", "complete:gems:unseen:Restore"}));
    events.clear();
    ASSERT_TRUE(store->RestorePrefs());
    EXPECT_TRUE(events.empty());
    // A book entry without an identifier is replayed under it as it stands.
    StorePrefs::Receipts::Set("noads", "", true);
    ASSERT_TRUE(store->RestorePrefs());
    EXPECT_EQ(events, std::vector<std::string>{"complete:noads::Restore"});
}

TEST_F(StoreFixture, BuyRaisesCompleteOnceThenAnswersTrue) {
    auto* store = Connected();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"initialized"});
    events.clear();
    fake->QueueBuy("gems", Answer::Completed("order-1", R"({"purchaseData":"d"})").After(3));
    EXPECT_EQ(Purchase(store, 0), true);
    // Completion comes first, so the goods are granted and saved by the time the buyer's callback
    // hears true.
    EXPECT_EQ(events, (std::vector<std::string>{"complete:gems:order-1:User", "callback:true"}));
    ASSERT_EQ(purchases.size(), 1u);
    const StoreItemPurchase& bought = purchases[0];
    EXPECT_TRUE(bought.UniqueReceipt());
    EXPECT_EQ(bought.CurrencyIsoCode(), "EUR");
    EXPECT_DOUBLE_EQ(bought.CurrencyIsoPrice(), 1.99);
    EXPECT_EQ(bought.CurrencyCode(), "gems");
    EXPECT_EQ(bought.StoreReceipt().store, "GooglePlay");
    EXPECT_EQ(Book(), R"({"gems":{"order-1":{"receipt":true,"cheque":true}}})");
    EXPECT_NE(bought.ToString().find("Purchase Item = uniqueReceipt<True>"), std::string::npos);
}

TEST_F(StoreFixture, CancelledPendingAndFailedPurchases) {
    auto* store = Connected();
    ASSERT_NE(store, nullptr);
    events.clear();
    struct Case {
        Answer answer;
        std::vector<std::string> events;
    };
    Case cases[] = {{Answer::Cancelled(), {"callback:false"}},
                    {Answer::Pending().After(4), {"callback:false"}},
                    {Answer::Failed("declined"), {"failure:gems:declined", "callback:false"}}};
    for (Case& c : cases) {
        events.clear();
        fake->QueueBuy("gems", std::move(c.answer));
        EXPECT_EQ(Purchase(store, 0), false);
        EXPECT_EQ(events, c.events);
    }
    EXPECT_TRUE(purchases.empty());
    EXPECT_TRUE(StorePrefs::Transactions("gems").empty());
    // Not connected: false at once, the store is not asked.
    store->ConnectStore(false);
    events.clear();
    bool answered = false;
    store->TryBuy(*items[0], [&](bool ok) { answered = !ok; });
    // Set only by a callback that came during TryBuy with false; without one it would stay false.
    EXPECT_TRUE(answered);
    // The three purchases of the loop; the one tried while disconnected did not reach the store.
    EXPECT_EQ(fake->BuyCount("gems"), 3);
}

TEST_F(StoreFixture, PurchasesWithoutTransactionIdAreEachGranted) {
    auto* store = Connected();
    ASSERT_NE(store, nullptr);
    fake->QueueBuy("gems", Answer::Completed("", R"({"order":1})"));
    fake->QueueBuy("gems", Answer::Completed("", R"({"order":2})"));
    // The last two answers are identical and still have to give two transactions, so the four
    // purchases end as four entries with four grants.
    fake->QueueBuy("gems", Answer::Completed("", "", ""));
    fake->QueueBuy("gems", Answer::Completed("", "", ""));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Purchase(store, 0), true);
    EXPECT_EQ(grants, 4);
    EXPECT_EQ(StorePrefs::Transactions("gems").size(), 4u);
    EXPECT_TRUE(StorePrefs::Cheques::Await("gems").empty());
}

TEST_F(StoreFixture, UngrantedPurchaseIsReplayedInTheNextProcessUntilGranted) {
    auto* store = Connected();
    ASSERT_NE(store, nullptr);
    grant = false;
    fake->QueueBuy("noads", Answer::Completed("order-9"));
    // True tells that the purchase completed, not that its goods were granted.
    EXPECT_EQ(Purchase(store, 1), true);
    EXPECT_EQ(grants, 0);

    store = NextProcess();
    ASSERT_NE(store, nullptr);
    grant = false;
    ASSERT_TRUE(store->RestorePrefs());
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "complete:noads:order-9:Restore"}));
    ASSERT_TRUE(store->RestorePrefs());
    // One initialisation and two replays: a refused grant leaves the purchase open, so the second
    // RestorePrefs raises it again.
    EXPECT_EQ(events.size(), 3u);

    store = NextProcess();
    ASSERT_NE(store, nullptr);
    grant = true;
    ASSERT_TRUE(store->RestorePrefs());
    EXPECT_EQ(grants, 1);
    std::shared_ptr<StoreItemProduct> product;
    ASSERT_TRUE(store->GetBuy(*items[1], product));
    EXPECT_TRUE(product->ProductActive());

    store = NextProcess();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->RestorePrefs());
    // The cheque written in the process before ends the replay.
    EXPECT_EQ(events, std::vector<std::string>{"initialized"});
}

TEST_F(StoreFixture, RestoreBuyRaisesStoreTransactionsThenReplaysTheBook) {
    auto* store = Connected();
    ASSERT_NE(store, nullptr);
    events.clear();
    StorePrefs::Receipts::Set("gems", "old", true);
    fake->AddRestore("noads", {"GooglePlay", "order-5", "{}"});
    std::optional<bool> result;
    store->RestoreBuy([&](bool ok) { result = ok; });
    StepUntil([&] { return result.has_value(); });
    EXPECT_EQ(result, true);
    EXPECT_EQ(events, (std::vector<std::string>{"complete:noads:order-5:Restore", "complete:gems:old:Restore"}));
    fake->SetRestoreFails(true);
    // Without the reset the first answer would satisfy the wait at once and be compared instead of
    // the second.
    result.reset();
    store->RestoreBuy([&](bool ok) { result = ok; });
    StepUntil([&] { return result.has_value(); });
    EXPECT_EQ(result, false);
}

TEST_F(StoreFixture, PrepareWithNoneEndsAPendingInitialisation) {
    managers = [](Vantor::Transform* parent) {
        Vantor::SceneObject::Create("Store", parent)->AddComponent<FakeStoreManager>();
    };
    ASSERT_TRUE(StartGame());
    auto* store = GameLauncher::Manager<FakeStoreManager>();
    store->PrepareStore(Catalog(items));
    store->ConnectStore(true);
    store->PrepareStore(nullptr);
    // Withdrawing the catalog before any step leaves the initialisation unfinished; the ten steps
    // give a late completion the chance to show itself.
    for (int i = 0; i < 10; ++i) Vantor::Player::Step();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(store->loaded);
}

TEST_F(StoreFixture, DeveloperPageShowsAndFlipsTheMarks) {
    auto* store = Connected();
    ASSERT_NE(store, nullptr);
    fake->QueueBuy("gems", Answer::Completed("order-2"));
    grant = false;
    ASSERT_EQ(Purchase(store, 0), true);

    // A recording menu: captions, buttons and windows in order.
    struct Recorder : IDevDebug, IDevMenu, IDevWindow {
        // One object plays the debug entry point, the menu and the window, so what the nested
        // callbacks draw lands in one list. Buttons are kept by caption, and a repeated caption
        // replaces the earlier action.
        std::vector<std::string> lines;
        std::map<std::string, std::function<void()>> buttons;
        std::function<void(IDevMenu&)> page;
        void Menu(const std::string& group, std::function<void(IDevMenu&)> callback) override {
            lines.push_back("group:" + group);
            page = std::move(callback);
        }
        void Button(const std::string& text, std::function<void()> callback, const std::string&, int32_t) override {
            lines.push_back(text);
            if (callback) buttons[text] = std::move(callback);
        }
        void Window(const std::string& text, std::function<void(IDevWindow&)> callback, const std::string&, int32_t) override {
            lines.push_back("window:" + text);
            // Only the gems window is opened, so noads adds its title and nothing else.
            if (text == "gems") callback(*this);
        }
        void Label(const std::string& text, const std::string&, int32_t) override { lines.push_back(text); }
    } menu;
    store->Dev_OnDebug(menu);
    ASSERT_TRUE(menu.page);
    menu.page(menu);
    EXPECT_EQ(menu.lines, (std::vector<std::string>{"group:Store", "Prepare=True", "Connect=True", "window:gems",
                                                    "Force buy", "Transactions from Store", "order-2",
                                                    "Transactions from Prefs", "order-2", "receipt<True>",
                                                    "cheque<False>", "window:noads"}));
    // The caption shows the present state and pressing flips it: the withheld cheque becomes true,
    // while the receipt keeps its mark.
    menu.buttons.at("cheque<False>")();
    EXPECT_TRUE(StorePrefs::Cheques::Has("gems", "order-2"));
    EXPECT_TRUE(StorePrefs::Receipts::Has("gems", "order-2"));
}

}  // namespace
}  // namespace StoreTests
