/*
 * Keeps the transaction book as JSON text in the prefs. Nearly all operations go through `Access`,
 * which decodes the whole book, lets a small function edit one product's object, merges the legacy
 * record and writes everything back. Lookups take this path too, so reading also writes. Beside
 * the stored book stands `Holds`, an in-memory table of goods granted but not yet marked;
 * `Cheques::Has` and `Cheques::Await` combine the two, while the receipt side looks at the book
 * alone.
 */
#include "Runtime/Engine/Store/StorePrefs.h"

#include <map>

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Json/JsonExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Store/StoreManager.h"
#include "Vantor/Prefs/Prefs.h"

namespace Quorvik::Engine {

namespace {

// The held transactions by product; main thread only, as the prefs are.
std::map<std::string, std::map<std::string, std::weak_ptr<const void>>>& Holds() {
    // Product, then transaction, then holder. The pointers are weak, so an entry here does not
    // keep the goods' holder alive.
    static std::map<std::string, std::map<std::string, std::weak_ptr<const void>>> holds;
    return holds;
}

// The product's held transactions whose holder still lives; the others are let go.
std::map<std::string, std::weak_ptr<const void>>* Held(const std::string& productIdentifier) {
    auto& holds = Holds();
    const auto found = holds.find(productIdentifier);
    if (found == holds.end()) return nullptr;
    // Expired entries are swept on lookup, for the product asked about. An emptied product is
    // removed as well, so a non-null result means at least one live hold. The pointer leads into
    // the shared table and must not be kept across later calls.
    std::erase_if(found->second, [](const auto& hold) { return hold.second.expired(); });
    if (!found->second.empty()) return &found->second;
    holds.erase(found);
    return nullptr;
}

bool Held(const std::string& productIdentifier, const std::string& transactionIdentifier) {
    const auto* held = Held(productIdentifier);
    return held && held->contains(transactionIdentifier);
}

}  // namespace

const PrefsValue<std::string>& StorePrefs::PrefsBook() {
    static const PrefsValue<std::string> value = PrefsValue<>::String(BookKey);
    return value;
}

// Always returns a usable book. No stored text means a fresh book and no damage; text that does
// not decode to an object gives a fresh book with `damaged` set, and `stored` carries the original
// for the backup.
std::shared_ptr<JsonObject> StorePrefs::ReadBook(bool& damaged, std::string& stored) {
    stored = PrefsBook().Value();
    damaged = false;
    if (stored.empty()) return JsonObject::New();
    std::shared_ptr<JsonObject> book;
    if (JsonUtils::ObjectDecode(stored, book) && book) return book;
    damaged = true;
    return JsonObject::New();
}

void StorePrefs::WriteBook(const JsonObject& book, bool damaged, const std::string& stored, bool save) {
    // A stored text that does not read is kept aside before it is replaced; a backup from an
    // earlier time stays as it is.
    if (damaged && !PlayerPrefsUtils::HasKey(BackupKey)) {
        PlayerPrefsUtils::SetString(BackupKey, stored, false);
        if (auto* log = Dev::Log()) log->Warning(StoreManager::Sender(), "Book unreadable, kept as <" + std::string(BackupKey) + ">");
    }
    // The backup and the book are both set without a commit, and the one `Save` below covers them
    // together. With `save` false the new text waits for whoever commits next.
    PrefsBook().Set(JsonUtils::ObjectEncode(book), false);
    if (save) PlayerPrefsUtils::Save();
}

template <typename Change>
std::shared_ptr<JsonObject> StorePrefs::Access(const std::string& productIdentifier, Change change, bool save) {
    // Even a plain lookup costs a decode and an encode of the whole book, plus a commit when
    // `save` is set, so avoid calling this in tight loops.
    bool damaged = false;
    std::string stored;
    auto book = ReadBook(damaged, stored);
    std::shared_ptr<JsonObject> transactions;
    JsonExtension::JsonTryGetObject(book.get(), productIdentifier, transactions);
    change(*transactions);
    LegacyTransactions(productIdentifier, *transactions);
    JsonExtension::JsonTrySetObject(book.get(), productIdentifier, transactions);
    WriteBook(*book, damaged, stored, save);
    return transactions;
}

std::shared_ptr<JsonObject> StorePrefs::GetTransactions(const std::string& productIdentifier) {
    // The edit does nothing, but going through `Access` still merges the legacy record and commits
    // the book.
    return Access(productIdentifier, [](JsonObject&) {}, true);
}

void StorePrefs::SetTransactions(const std::string& productIdentifier, const JsonObject& given) {
    Access(
        productIdentifier, [&](JsonObject& transactions) {
            for (const auto& [key, value] : given) transactions.Set(key, value);
        },
        true);
}

bool StorePrefs::LegacyTransactions(const std::string& productIdentifier, JsonObject& transactions) {
    const std::string key = LegacyKey + productIdentifier;
    if (!PlayerPrefsUtils::HasKey(key)) return false;
    LegacyRecord record;
    const std::string text = PlayerPrefsUtils::GetString(key);
    if (!text.empty() && !JsonUtils::VantorObjectDecode(text, record)) {
        if (auto* log = Dev::Log()) log->Warning(StoreManager::Sender(), "Legacy record unreadable <" + key + ">");
    }
    for (const auto& id : record.transactions) {
        // An identifier the book already has keeps its marks. With legacy "a" and "b" and a book
        // holding "a" with the receipt mark alone, "a" stays as it is and "b" is added.
        if (transactions.ContainsKey(id)) continue;
        auto marks = JsonObject::New();
        // Both marks are set, so `Await` does not list a migrated transaction and it is not
        // replayed.
        SetTransaction(*marks, {true, true});
        transactions.Set(id, JsonValue(marks));
    }
    // Deleted without a save of its own: the migrated book goes into the same commit.
    Vantor::Prefs::DeleteKey(key);
    return true;
}

// Hands out a copy, so editing the result does not change the book until the caller sets it back.
// A missing or non-object value gives an empty object, never null.
std::shared_ptr<JsonObject> StorePrefs::Transaction(const JsonObject& transactions, const std::string& transactionIdentifier) {
    const JsonValue* value = transactions.Find(transactionIdentifier);
    if (value && value->IsObject() && value->AsObject()) return std::make_shared<JsonObject>(*value->AsObject());
    return JsonObject::New();
}

// A missing mark reads as false, so an empty object means neither seen nor granted.
StorePrefs::Marks StorePrefs::GetTransaction(const JsonObject& transaction) {
    const JsonValue* receipt = transaction.Find(MarkReceipt);
    const JsonValue* cheque = transaction.Find(MarkCheque);
    return {receipt && receipt->Boolean(), cheque && cheque->Boolean()};
}

void StorePrefs::SetTransaction(JsonObject& transaction, Marks marks) {
    transaction.Set(MarkReceipt, JsonValue(marks.first));
    transaction.Set(MarkCheque, JsonValue(marks.second));
}

// Asking about an unknown transaction also files it: the identifier goes into the book with an
// empty object. `Await` lists it from then on, until its cheque mark is set or while a hold covers
// it.
StorePrefs::Marks StorePrefs::GetTransaction(const std::string& productIdentifier, const std::string& transactionIdentifier,
                                             bool save) {
    Marks marks{false, false};
    Access(
        productIdentifier,
        [&](JsonObject& transactions) {
            // A value that is not an object reads as both marks false and goes back as an object.
            auto transaction = Transaction(transactions, transactionIdentifier);
            marks = GetTransaction(*transaction);
            transactions.Set(transactionIdentifier, JsonValue(transaction));
        },
        save);
    return marks;
}

void StorePrefs::SetTransaction(const std::string& productIdentifier, const std::string& transactionIdentifier, Marks marks,
                                bool save) {
    Access(
        productIdentifier,
        [&](JsonObject& transactions) {
            // Starts from the existing object, so fields other than the two marks survive the
            // write.
            auto transaction = Transaction(transactions, transactionIdentifier);
            SetTransaction(*transaction, marks);
            transactions.Set(transactionIdentifier, JsonValue(transaction));
        },
        save);
}

// The result is a snapshot of copies, so callers can write to the book while looping over it.
// Values that are not objects come out as empty objects.
StorePrefs::Raw StorePrefs::RawTransactions(const std::string& productIdentifier) {
    const auto transactions = GetTransactions(productIdentifier);
    Raw raw;
    for (const auto& [id, value] : *transactions) raw.emplace_back(id, Transaction(*transactions, id));
    return raw;
}

std::vector<std::string> StorePrefs::Transactions(const std::string& productIdentifier) {
    std::vector<std::string> ids;
    for (const auto& [id, transaction] : RawTransactions(productIdentifier)) ids.push_back(id);
    return ids;
}

bool StorePrefs::Receipts::Has(const std::string& productIdentifier) {
    for (const auto& [id, transaction] : RawTransactions(productIdentifier))
        if (GetTransaction(*transaction).first) return true;
    return false;
}

bool StorePrefs::Receipts::Has(const std::string& productIdentifier, const std::string& transactionIdentifier) {
    return GetTransaction(productIdentifier, transactionIdentifier).first;
}

// Reads the pair first so that the cheque mark is carried over: (false, true) becomes (true,
// true). That makes two passes over the book, each with its own commit.
void StorePrefs::Receipts::Set(const std::string& productIdentifier, const std::string& transactionIdentifier, bool value) {
    Marks marks = GetTransaction(productIdentifier, transactionIdentifier);
    marks.first = value;
    SetTransaction(productIdentifier, transactionIdentifier, marks);
}

bool StorePrefs::Cheques::Has(const std::string& productIdentifier) {
    for (const auto& [id, transaction] : RawTransactions(productIdentifier))
        if (GetTransaction(*transaction).second) return true;
    // With no written mark, a live hold is enough to count as granted.
    return Held(productIdentifier) != nullptr;
}

bool StorePrefs::Cheques::Has(const std::string& productIdentifier, const std::string& transactionIdentifier) {
    return GetTransaction(productIdentifier, transactionIdentifier).second || Held(productIdentifier, transactionIdentifier);
}

void StorePrefs::Cheques::Hold(const std::string& productIdentifier, const std::string& transactionIdentifier,
                               std::weak_ptr<const void> holder) {
    // An empty identifier or a holder already gone is ignored. Holding the same transaction again
    // replaces the earlier holder, and from then on the new one's lifetime counts.
    if (transactionIdentifier.empty() || holder.expired()) return;
    Holds()[productIdentifier][transactionIdentifier] = std::move(holder);
}

void StorePrefs::Cheques::Set(const std::string& productIdentifier, const std::string& transactionIdentifier, bool value) {
    Marks marks = GetTransaction(productIdentifier, transactionIdentifier);
    marks.second = value;
    SetTransaction(productIdentifier, transactionIdentifier, marks);
}

void StorePrefs::Cheques::Write(const std::string& productIdentifier, const std::string& transactionIdentifier, bool value) {
    // The lookup is told not to save as well: it rewrites the book too and would otherwise commit
    // by default before the caller is ready.
    Marks marks = GetTransaction(productIdentifier, transactionIdentifier, false);
    marks.second = value;
    SetTransaction(productIdentifier, transactionIdentifier, marks, false);
}

// The receipt mark plays no part. Given "a" (true, false), "b" (true, true) and "c" (false, false)
// with a live hold, the result is just "a".
std::vector<std::string> StorePrefs::Cheques::Await(const std::string& productIdentifier) {
    std::vector<std::string> ids;
    for (const auto& [id, transaction] : RawTransactions(productIdentifier))
        if (!GetTransaction(*transaction).second && !Held(productIdentifier, id)) ids.push_back(id);
    return ids;
}

}  // namespace Quorvik::Engine
