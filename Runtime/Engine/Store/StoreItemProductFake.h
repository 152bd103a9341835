#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Store/StoreItemProduct.h"
#include "Vantor/Services/Store/PlatformStoreFake.h"

namespace Quorvik::Engine {

// A store product as the fake store lists it.
class StoreItemProductFake : public StoreItemProduct {
public:
    StoreItemProductFake(Vantor::PlatformStoreFake::Product product, StoreProductType type, const Vantor::PlatformStoreFake* store)
        : product(std::move(product)), type(type), store(store) {}
    bool IsExists() const override { return true; }
    bool IsAvailable() const override { return product.available; }
    StoreProductType ProductType() const override { return type; }
    std::string ProductIdentifier() const override { return product.id; }
    std::string CurrencyIsoCode() const override { return product.isoCode; }
    double CurrencyIsoPrice() const override { return product.isoPrice; }
    std::string StorePrice() const override { return product.price; }
    std::string StoreTitle() const override { return product.title; }
    std::string StoreDescription() const override { return product.description; }
    std::vector<std::string> TransactionsStore() const override {
        return store ? store->Transactions(product.id) : std::vector<std::string>{};
    }

    Vantor::PlatformStoreFake::Product product;
    StoreProductType type;
    const Vantor::PlatformStoreFake* store;
};

}  // namespace Quorvik::Engine
