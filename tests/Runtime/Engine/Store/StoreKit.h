/*
 * Supplies the store tests with shop items whose values are set directly, a catalog built from
 * them and a reader for the stored purchase book.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Store/StoreManagerFake.h"
#include "Runtime/Engine/Store/StorePrefs.h"
#include "Vantor/Services/Store/PlatformStoreFake.h"
#include "tests/Runtime/Engine/Launcher/GameSceneKit.h"

namespace StoreTests {

using namespace Quorvik::Engine;

// One offer of the game's shop.
class TestItem : public IStoreItemCatalog {
public:
    // Without a type, an item is a consumable, so tests of lasting purchases must pass
    // NonConsumable.
    TestItem(std::string id, StoreProductType type = StoreProductType::Consumable, std::string code = "coins",
             float price = 0.99f)
        : id(std::move(id)), type(type), code(std::move(code)), price(price) {}
    StoreProductType ProductType() const override { return type; }
    std::string ProductIdentifier() const override { return id; }
    std::string CurrencyCode() const override { return code; }
    float CurrencyPrice() const override { return price; }

    std::string id;
    StoreProductType type;
    std::string code;
    float price;
};

using FakeProduct = StoreItemProductFake;
using FakeStoreManager = StoreManagerFake;

// A catalog of the given items.
inline std::shared_ptr<StoreCatalog> Catalog(const std::vector<std::shared_ptr<TestItem>>& items) {
    return StoreCatalog::Load<TestItem>(items);
}

// The book is returned as its stored text, so a test can compare the marks exactly, as in
// {"gems":{"order-1":{"receipt":true,"cheque":true}}}.
inline std::string Book() { return Vantor::Prefs::GetString(StorePrefs::BookKey); }

}  // namespace StoreTests
