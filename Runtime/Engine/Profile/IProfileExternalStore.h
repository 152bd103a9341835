#pragma once

#include <functional>
#include <memory>

#include "Runtime/Engine/Store/IStoreItemCatalog.h"
#include "Runtime/Engine/Store/StoreItemProduct.h"

namespace Quorvik::Engine {

// The platform purchase side a profile root is given by whoever runs purchases: whether an item
// can be sold, and the purchase itself, which answers later.
class IProfileExternalStore {
public:
    using Callback = std::function<void(bool)>;

    virtual ~IProfileExternalStore() = default;
    virtual bool AvailablePurchase(const IStoreItemCatalog& item, std::shared_ptr<StoreItemProduct>& product) = 0;
    virtual void InitiatePurchase(const IStoreItemCatalog& item, Callback callback) = 0;
};

}  // namespace Quorvik::Engine
