#include <openssl/sha.h>

#include <cstdio>

#include "Runtime/Engine/Store/StoreItemProduct.h"
#include "tests/Runtime/Engine/Store/StoreKit.h"

namespace StoreTests {
namespace {

class StoreBookTest : public LaunchTests::LaunchFixture {
protected:
    static StoreItemPurchase Buy(const std::string& product, const std::string& transaction) {
        return StoreItemProduct::Purchase(StorePurchaseType::User, product, StoreProductType::Consumable, "USD", 0.99,
                                          "coins", 0.99f, product, StorePurchaseReceipt("GooglePlay", transaction, "{}"));
    }
    bool Logged(const std::string& part) {
        for (const auto& line : LaunchFixture::Logged())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(StoreBookTest, PurchaseMarksTheReceiptOnceAndTheChequeWithTheGrant) {
    EXPECT_FALSE(StorePrefs::Receipts::Has("p", "t"));
    EXPECT_EQ(Book(), R"({"p":{"t":{}}})");

    const StoreItemPurchase first = Buy("p", "t");
    EXPECT_TRUE(first.UniqueReceipt());
    EXPECT_TRUE(first.UniqueCheque().first);
    EXPECT_EQ(Book(), R"({"p":{"t":{"receipt":true,"cheque":false}}})");

    const StoreItemPurchase second = Buy("p", "t");
    EXPECT_FALSE(second.UniqueReceipt());
    EXPECT_TRUE(second.UniqueCheque().first);
    second.UniqueCheque().second(false);
    EXPECT_EQ(StorePrefs::Cheques::Await("p"), std::vector<std::string>{"t"});

    // The cheque mark has no commit of its own: it waits for the granter's commit of the goods,
    // so a process that stops before that keeps the purchase to replay.
    first.UniqueCheque().second(true);
    EXPECT_EQ(Book(), R"({"p":{"t":{"receipt":true,"cheque":true}}})");
    Vantor::Prefs::Close();
    Vantor::Prefs::Open((dir / "prefs.sqlite").string());
    EXPECT_EQ(StorePrefs::Cheques::Await("p"), std::vector<std::string>{"t"});
    first.UniqueCheque().second(true);
    Vantor::Prefs::Save();
    Vantor::Prefs::Close();
    Vantor::Prefs::Open((dir / "prefs.sqlite").string());
    EXPECT_FALSE(Buy("p", "t").UniqueCheque().first);
    EXPECT_TRUE(StorePrefs::Cheques::Await("p").empty());
}

// Goods granted in live state count as granted while what holds them lives; the book itself is
// left as it is, so a stop before their commit replays the purchase.
TEST_F(StoreBookTest, AHeldTransactionCountsAsGrantedWhileItsHolderLives) {
    Buy("p", "t");
    auto holder = std::make_shared<int>(0);
    StorePrefs::Cheques::Hold("p", "t", holder);
    StorePrefs::Cheques::Hold("p", "", holder);  // no transaction to tell apart: never held
    StorePrefs::Cheques::Hold("p", "u", std::make_shared<int>(1));  // its holder already gone
    EXPECT_TRUE(StorePrefs::Cheques::Has("p", "t"));
    EXPECT_TRUE(StorePrefs::Cheques::Has("p"));
    EXPECT_FALSE(Buy("p", "t").UniqueCheque().first);
    EXPECT_TRUE(StorePrefs::Cheques::Await("p").empty());
    EXPECT_EQ(Book(), R"({"p":{"t":{"receipt":true,"cheque":false}}})");
    EXPECT_FALSE(StorePrefs::Cheques::Has("p", "u"));
    EXPECT_FALSE(StorePrefs::Cheques::Has("p", ""));
    holder.reset();
    EXPECT_FALSE(StorePrefs::Cheques::Has("p", "t"));
    EXPECT_TRUE(Buy("p", "t").UniqueCheque().first);
    EXPECT_EQ(StorePrefs::Cheques::Await("p"), (std::vector<std::string>{"t", "u", ""}));
}

TEST_F(StoreBookTest, LegacyKeyAddsOnlyMissingTransactionsAsGrantedAndIsGone) {
    Buy("p", "a");
    Vantor::Prefs::SetString("store.manager.p", R"({"transactions":["a","b"]})");
    Vantor::Prefs::Save();
    EXPECT_EQ(StorePrefs::Transactions("p"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Book(), R"({"p":{"a":{"receipt":true,"cheque":false},"b":{"receipt":true,"cheque":true}}})");
    EXPECT_FALSE(Vantor::Prefs::HasKey("store.manager.p"));
    // Gone from the saved store too, in the same commit as the book.
    Vantor::Prefs::Close();
    Vantor::Prefs::Open((dir / "prefs.sqlite").string());
    EXPECT_FALSE(Vantor::Prefs::HasKey("store.manager.p"));
    EXPECT_TRUE(StorePrefs::Cheques::Has("p", "b"));
}

TEST_F(StoreBookTest, UnreadableBookIsKeptAsBackupBeforeItIsReplaced) {
    struct Case {
        const char* stored;
        const char* backup;  // an earlier backup, or null
    };
    for (const Case& c : {Case{"[1,2]", nullptr}, Case{"not json {", nullptr}, Case{"\"text\"", nullptr},
                          Case{"[3]", "older"}}) {
        SCOPED_TRACE(c.stored);
        Vantor::Prefs::DeleteAll();
        Vantor::Prefs::SetString(StorePrefs::BookKey, c.stored);
        if (c.backup) Vantor::Prefs::SetString(StorePrefs::BackupKey, c.backup);
        EXPECT_FALSE(StorePrefs::Cheques::Has("p"));
        EXPECT_EQ(Vantor::Prefs::GetString(StorePrefs::BackupKey), c.backup ? c.backup : c.stored);
        EXPECT_EQ(Book(), R"({"p":{}})");
    }
    EXPECT_TRUE(Logged("global.store.book.backup"));
}

TEST_F(StoreBookTest, OddValuesReadAsUnmarkedAndAreRewrittenAsObjects) {
    Vantor::Prefs::SetString(StorePrefs::BookKey, R"({"p":{"t":5,"u":{"receipt":"yes","cheque":true}},"q":[1]})");
    EXPECT_FALSE(StorePrefs::Receipts::Has("p"));
    EXPECT_TRUE(StorePrefs::Cheques::Has("p"));
    EXPECT_EQ(StorePrefs::Cheques::Await("p"), std::vector<std::string>{"t"});
    StorePrefs::Cheques::Set("p", "t", true);
    EXPECT_EQ(Book(), R"({"p":{"t":{"receipt":false,"cheque":true},"u":{"receipt":"yes","cheque":true}},"q":[1]})");
    // A product entry that is not an object becomes an empty product at its next access.
    EXPECT_TRUE(StorePrefs::Transactions("q").empty());
    EXPECT_EQ(Book(), R"({"p":{"t":{"receipt":false,"cheque":true},"u":{"receipt":"yes","cheque":true}},"q":{}})");
}

TEST_F(StoreBookTest, ProductActiveOnlyForOwnedNonConsumables) {
    struct Case {
        StoreProductType type;
        bool granted;
        bool active;
    };
    const Case cases[] = {{StoreProductType::Consumable, true, false},
                          {StoreProductType::NonConsumable, false, false},
                          {StoreProductType::NonConsumable, true, true},
                          {StoreProductType::Subscription, true, true}};
    for (const Case& c : cases) {
        Vantor::Prefs::DeleteAll();
        Buy("p", "t").UniqueCheque().second(c.granted);
        Vantor::PlatformStoreFake::Product listed;
        listed.id = "p";
        FakeProduct product(listed, c.type, nullptr);
        EXPECT_EQ(product.ProductActive(), c.active) << EnumUtils::Name(c.type) << " granted " << c.granted;
    }
}

TEST_F(StoreBookTest, CatalogSkipsBlankIdentifiersAndFindsTheFirst) {
    auto first = std::make_shared<TestItem>("gems", StoreProductType::Consumable);
    auto second = std::make_shared<TestItem>("gems", StoreProductType::NonConsumable);
    auto catalog = StoreCatalog::Load<TestItem>(
        std::vector<std::shared_ptr<TestItem>>{std::make_shared<TestItem>(""), first, std::make_shared<TestItem>(" \t")},
        std::vector<std::shared_ptr<TestItem>>{second, std::make_shared<TestItem>("noads", StoreProductType::NonConsumable)});
    ASSERT_EQ(catalog->Items().size(), 3u);
    StoreCatalog::Item item;
    ASSERT_TRUE(catalog->TryItem("gems", item));
    EXPECT_EQ(item.get(), first.get());
    EXPECT_FALSE(catalog->TryItem("Gems", item));
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(catalog->Description(), "<gems:Consumable>\n<gems:NonConsumable>\n<noads:NonConsumable>\n");
    EXPECT_TRUE(StoreCatalog::Load<TestItem>()->Items().empty());
}

TEST_F(StoreBookTest, ReceiptPayloadsAndFailures) {
    EXPECT_EQ(StorePurchaseFailure::Failure("no", StorePurchaseType::User, static_cast<const char*>(nullptr)).ProductIdentifier(), "");

    StorePurchasePayloadGoogle google;
    StorePurchasePayloadApple apple;
    StorePurchaseReceipt play("GooglePlay", "t", R"({"purchaseData":"d","purchaseSignature":"s","purchaseSku":"k"})");
    ASSERT_TRUE(play.TryPayloadGoogle(google));
    EXPECT_EQ(google.purchaseData + google.purchaseSignature + google.purchaseSku, "dsk");
    EXPECT_FALSE(play.TryPayloadApple(apple));
    EXPECT_EQ(apple.purchaseReceipt, "");
    EXPECT_TRUE(StorePurchaseReceipt("GooglePlay", "t", "[1]").TryPayloadGoogle(google));
    EXPECT_EQ(google.purchaseData, "");
    EXPECT_FALSE(StorePurchaseReceipt("GooglePlay", "t", "{\"purchaseData\":\"d").TryPayloadGoogle(google)) << "unterminated";
    StorePurchaseReceipt store("AppleAppStore", "t", "receipt-data");
    EXPECT_FALSE(store.TryPayloadGoogle(google));
    EXPECT_EQ(google.purchaseData + google.purchaseSignature + google.purchaseSku, "");
    ASSERT_TRUE(store.TryPayloadApple(apple));
    EXPECT_EQ(apple.purchaseReceipt, "receipt-data");
}

TEST_F(StoreBookTest, DeliveredReceiptsWithoutTransactionAreFiledApart) {
    const std::string source = "10:GooglePlay{\"order\":1}";
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(source.data()), source.size(), digest);
    std::string hex;
    for (unsigned char byte : digest) {
        char two[3];
        std::snprintf(two, sizeof(two), "%02x", byte);
        hex += two;
    }
    EXPECT_EQ(StorePurchaseReceipt::Delivered("GooglePlay", "", "{\"order\":1}").TransactionID(), "payload-" + hex);
    EXPECT_EQ(StorePurchaseReceipt::Delivered("GooglePlay", "kept", "{}").TransactionID(), "kept");
    const std::string a = StorePurchaseReceipt::Delivered("", "", "").TransactionID();
    const std::string b = StorePurchaseReceipt::Delivered("", "", "").TransactionID();
    EXPECT_EQ(a.rfind("unique-", 0), 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(Logged("filed as <" + a + ">"));
}

}  // namespace
}  // namespace StoreTests
