#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Helpers/PrefsValue.h"
#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Json/JsonObject.h"

namespace Quorvik::Engine {

// The transaction book: per catalog product and transaction two marks, "receipt" (seen) and
// "cheque" (goods granted), as one JSON document under "global.store.book". Nothing is cached:
// every operation reads the stored text and every access writes it back in one commit, but for the uncommitted cheque `Write`.
class StorePrefs {
public:
    static constexpr const char* BookKey = "global.store.book";
    static constexpr const char* BackupKey = "global.store.book.backup";
    static constexpr const char* LegacyKey = "store.manager.";
    static constexpr const char* MarkReceipt = "receipt";
    static constexpr const char* MarkCheque = "cheque";

    static const PrefsValue<std::string>& PrefsBook();

    // The older per-product key's record: the product's transaction identifiers.
    struct LegacyRecord {
        std::vector<std::string> transactions;
        static void JsonFields(JsonAttribute::Table<LegacyRecord>& table) {
            table.Json("transactions", &LegacyRecord::transactions);
        }
    };

    class Receipts {
    public:
        static bool Has(const std::string& productIdentifier);
        static bool Has(const std::string& productIdentifier, const std::string& transactionIdentifier);
        static void Set(const std::string& productIdentifier, const std::string& transactionIdentifier, bool value);
    };

    class Cheques {
    public:
        static bool Has(const std::string& productIdentifier);
        static bool Has(const std::string& productIdentifier, const std::string& transactionIdentifier);
        static void Set(const std::string& productIdentifier, const std::string& transactionIdentifier, bool value);
        // The same write without a commit of its own: the caller commits it with what it stands
        // for (a purchase's goods in the saved profile).
        static void Write(const std::string& productIdentifier, const std::string& transactionIdentifier, bool value);
        // Goods granted in live state whose mark waits for the commit that carries them: while
        // `holder` (what holds the goods) lives, the transaction counts as granted, so a replay
        // before that commit does not grant it again. Not stored: a stop loses both.
        static void Hold(const std::string& productIdentifier, const std::string& transactionIdentifier,
                         std::weak_ptr<const void> holder);
        // The product's transactions whose goods are not granted, book order.
        static std::vector<std::string> Await(const std::string& productIdentifier);
    };

    static std::vector<std::string> Transactions(const std::string& productIdentifier);

private:
    using Marks = std::pair<bool, bool>;  // (receipt, cheque)
    using Raw = std::vector<std::pair<std::string, std::shared_ptr<JsonObject>>>;

    static std::shared_ptr<JsonObject> GetTransactions(const std::string& productIdentifier);
    static void SetTransactions(const std::string& productIdentifier, const JsonObject& transactions);
    // Each reads and writes the book back, committed unless `save` is false.
    static Marks GetTransaction(const std::string& productIdentifier, const std::string& transactionIdentifier,
                                bool save = true);
    static void SetTransaction(const std::string& productIdentifier, const std::string& transactionIdentifier, Marks marks,
                               bool save = true);
    static Marks GetTransaction(const JsonObject& transaction);
    static void SetTransaction(JsonObject& transaction, Marks marks);
    static Raw RawTransactions(const std::string& productIdentifier);
    // Adds the legacy key's transactions the product does not hold (both marks set) and deletes
    // the key, without saving: the caller commits both with the book. False when there was none.
    static bool LegacyTransactions(const std::string& productIdentifier, JsonObject& transactions);
    // Reads the product's object, lets `change` edit it, migrates, and commits the whole book.
    template <typename Change>
    static std::shared_ptr<JsonObject> Access(const std::string& productIdentifier, Change change, bool save);
    static std::shared_ptr<JsonObject> ReadBook(bool& damaged, std::string& stored);
    static void WriteBook(const JsonObject& book, bool damaged, const std::string& stored, bool save);
    static std::shared_ptr<JsonObject> Transaction(const JsonObject& transactions, const std::string& transactionIdentifier);
};

}  // namespace Quorvik::Engine
