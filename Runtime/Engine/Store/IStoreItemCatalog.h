#pragma once

#include <string>

#include "Runtime/Engine/Store/StoreProductType.h"

namespace Quorvik::Engine {

// What the game's store offers tell the store facade about themselves.
class IStoreItemCatalog {
public:
    virtual ~IStoreItemCatalog() = default;
    virtual StoreProductType ProductType() const = 0;
    virtual std::string ProductIdentifier() const = 0;
    virtual std::string CurrencyCode() const = 0;
    virtual float CurrencyPrice() const = 0;
};

}  // namespace Quorvik::Engine
