#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Runtime/Engine/Store/StoreCatalog.h"

namespace Quorvik::Engine {

// A store section: what it sells, and the grant of a completed purchase by product identifier.
class IProfileStore {
public:
    using Callback = std::function<void(bool)>;

    virtual ~IProfileStore() = default;
    virtual std::shared_ptr<::Quorvik::Engine::StoreCatalog> StoreCatalog() const = 0;
    virtual void ProcessPurchase(const std::string& identifier, bool complete, bool unique, Callback callback) = 0;
};

}  // namespace Quorvik::Engine
