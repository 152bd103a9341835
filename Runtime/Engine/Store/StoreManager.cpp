/*
 * Implements the store facade as it behaves without a platform store. State is two fields, the
 * catalog set by `PrepareStore` and the flag set by `ConnectStore`, and both are cleared on awake
 * and on destroy. The four events are function-local statics, so they belong to the process and
 * not to one manager. `RestorePrefs` ties the facade to the book: it walks the catalog, asks
 * `StorePrefs` for transactions still awaiting goods and raises a purchase event for those that
 * pass the checks. The debug menu reads the same state and calls the same virtual operations, so
 * it also works on a derived manager.
 */
#include "Runtime/Engine/Store/StoreManager.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Store/StorePrefs.h"
#include "Runtime/Engine/Values/ColorUtils.h"

namespace Quorvik::Engine {

// Built on first use, so code in other source files, such as the book, can ask for it without
// depending on the order of static initialisation.
const std::string& StoreManager::Sender() {
    static const std::string sender = Dev::LogSender("Store", ColorUtils::Red);
    return sender;
}

// The event outlives every manager: subscribers stay attached after `DestroyManager` and hear the
// next manager too, so they must detach themselves.
Vantor::Event<>& StoreManager::OnInitializeComplete() {
    static Vantor::Event<> event;
    return event;
}
Vantor::Event<const std::string&>& StoreManager::OnInitializeFailure() {
    static Vantor::Event<const std::string&> event;
    return event;
}
Vantor::Event<const StoreItemPurchase&>& StoreManager::OnPurchaseComplete() {
    static Vantor::Event<const StoreItemPurchase&> event;
    return event;
}
Vantor::Event<const StorePurchaseFailure&>& StoreManager::OnPurchaseFailure() {
    static Vantor::Event<const StorePurchaseFailure&> event;
    return event;
}

void StoreManager::Log(const std::string& text) const {
    if (auto* log = Dev::Log()) log->Message(Sender(), text);
}

void StoreManager::AwakeManager() {
    storeCatalog = nullptr;
    storeConnect = false;
    AbstractManager::AwakeManager();
    // The old registration goes first, so a repeated awake leaves one menu and not two. The new
    // one captures `this`, which is why `DestroyManager` has to remove it before the manager goes
    // away.
    Dev::OnDebugRemove(debugHandle);
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { Dev_OnDebug(debug); });
}

void StoreManager::DestroyManager() {
    storeCatalog = nullptr;
    storeConnect = false;
    Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
    AbstractManager::DestroyManager();
}

bool StoreManager::IsPrepare() const { return storeCatalog != nullptr; }
bool StoreManager::IsConnect() const { return storeConnect; }

// Looks at the field once per frame and not at `IsPrepare`, so an override of that method does not
// affect the wait. If a catalog is already set it finishes without waiting a frame.
Vantor::Routine StoreManager::WaitStorePrepare() {
    while (storeCatalog == nullptr) co_await Vantor::NextFrame{};
}

Vantor::Routine StoreManager::WaitStoreConnect() {
    while (!storeConnect) co_await Vantor::NextFrame{};
}

// A null catalog is a valid argument and takes the store back to unprepared. The connect flag is
// left alone in both cases, and nothing here starts a connection.
void StoreManager::PrepareStore(std::shared_ptr<StoreCatalog> catalog) {
    if (catalog) {
        // `Log` tests for a log as well, but by then its argument would have been built; testing
        // here saves composing the description when nobody reads it.
        if (Dev::Log()) Log("Prepare catalog:\n<" + catalog->Description() + ">");
        // A pending initialisation of the platform side ends here.
        if (sceneObject() != nullptr) StopAllCoroutines();
        storeCatalog = std::move(catalog);
        return;
    }
    if (sceneObject() != nullptr) StopAllCoroutines();
    storeCatalog = nullptr;
    Log("Prepare catalog:-");
}

// Remembers the wish even when it cannot be met yet. With no catalog, `ConnectStore(true)` sets
// the flag but returns false; since `PrepareStore` does not come back here, the caller connects
// again after preparing to get true.
bool StoreManager::ConnectStore(bool connect) {
    storeConnect = connect;
    Log("Connect store:" + StringExtension::ExtToString(storeConnect));
    const bool resolve = storeConnect && IsPrepare();
    Log("Connect resolve:" + StringExtension::ExtToString(resolve));
    return resolve;
}

bool StoreManager::GetBuy(const IStoreItemCatalog&, std::shared_ptr<StoreItemProduct>& product) {
    // Cleared before the answer, so a pointer left from an earlier call is not taken for this
    // item's product.
    product = nullptr;
    return false;
}

void StoreManager::TryBuy(const IStoreItemCatalog&, Callback callback) {
    if (callback) callback(false);
}

void StoreManager::RestoreBuy(Callback callback) {
    // Without a callback nothing is replayed; a caller that wants just the replay uses
    // `RestorePrefs`.
    if (!callback) return;
    callback(RestorePrefs());
}

// The result tells whether a catalog was there to walk, not whether anything was replayed: a
// catalog with no awaiting transactions still gives true.
bool StoreManager::RestorePrefs() {
    if (!IsPrepare()) return false;
    // A copy: a catalog handed over by a subscriber during the pass does not change it.
    const std::shared_ptr<StoreCatalog> catalog = storeCatalog;
    for (const auto& item : catalog->Items()) {
        const std::string product = item->ProductIdentifier();
        // The list of identifiers is taken once per product, so marks that subscribers write while
        // handling an event do not disturb this loop.
        for (const auto& transaction : StorePrefs::Cheques::Await(product)) {
            // There is no platform listing to ask here, so the catalog's code and price fill both
            // the store's and the catalog's currency fields.
            StoreItemPurchase purchase = StoreItemProduct::Purchase(
                StorePurchaseType::Restore, product, item->ProductType(), item->CurrencyCode(),
                static_cast<double>(item->CurrencyPrice()), item->CurrencyCode(), item->CurrencyPrice(), product,
                StorePurchaseReceipt("", transaction, ""));
            if (purchase.UniqueReceipt() || !purchase.UniqueCheque().first) continue;
            Log("Restore cheque <" + product + ">:<" + transaction + ">");
            FireOnPurchaseComplete(purchase);
        }
    }
    return true;
}

void StoreManager::FireOnInitializeComplete() { OnInitializeComplete().Raise(); }
void StoreManager::FireOnInitializeFailure(const std::string& reason) { OnInitializeFailure().Raise(reason); }
void StoreManager::FireOnPurchaseComplete(const StoreItemPurchase& purchase) { OnPurchaseComplete().Raise(purchase); }
void StoreManager::FireOnPurchaseFailure(const StorePurchaseFailure& failure) {
    // Subscribers receive a reference to this local copy, which stays valid for the whole raise
    // whatever a handler does to the caller's object.
    const StorePurchaseFailure copy = failure;
    OnPurchaseFailure().Raise(copy);
}

void StoreManager::Dev_OnDebug(IDevDebug& debug) {
    debug.Menu(Group, [this](IDevMenu& menu) {
        menu.Button("Prepare=" + StringExtension::ExtToString(IsPrepare()), nullptr);
        menu.Button("Connect=" + StringExtension::ExtToString(IsConnect()), nullptr);
        // `IsPrepare` and `IsConnect` are virtual and may answer from other state, so the pointer
        // is tested as well before it is used below.
        if (!IsPrepare() || !IsConnect() || !storeCatalog) return;
        for (const auto& item : storeCatalog->Items()) {
            // The page and its buttons run later, so `item` is captured by value and does not
            // refer to the loop variable.
            menu.Window(item->ProductIdentifier(), [this, item](IDevWindow& window) {
                window.Button("Force buy", [this, item] {
                    TryBuy(*item, [this](bool result) { Log("Force buy:<" + StringExtension::ExtToString(result) + ">"); });
                });
                std::shared_ptr<StoreItemProduct> product;
                if (!GetBuy(*item, product) || !product) return;
                window.Button("Transactions from Store", nullptr);
                for (const auto& id : product->TransactionsStore()) window.Button(id, nullptr);
                window.Button("Transactions from Prefs", nullptr);
                for (const auto& id : product->TransactionsPrefs()) {
                    window.Button(id, nullptr);
                    // Each button shows the mark as it was when the page was built.
                    const auto receipt = product->PrefsReceipts(id);
                    // `first` is the opposite of the mark. When it is true the mark is unset, the
                    // button shows false and a press writes true; pressing again on the same page
                    // writes true once more.
                    const bool receiptSet = !receipt.first;
                    window.Button("receipt<" + StringExtension::ExtToString(receiptSet) + ">",
                                  [write = receipt.second, receiptSet] { write(!receiptSet); });
                    const auto cheque = product->PrefsCheques(id);
                    const bool chequeSet = !cheque.first;
                    window.Button("cheque<" + StringExtension::ExtToString(chequeSet) + ">",
                                  [write = cheque.second, chequeSet] { write(!chequeSet); });
                }
            });
        }
    });
}

}  // namespace Quorvik::Engine
