#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Vantor/Frame/CustomYield.h"
#include "Vantor/Resources/ResourceRequest.h"

namespace Quorvik::Engine {

// Waits for an asynchronous resource load; done at once without one. The priority is
// accepted and not applied.
class WaitForResource : public Vantor::CustomYield {
public:
    WaitForResource(std::shared_ptr<Vantor::ResourceRequest> operation, int32_t priority);
    WaitForResource(const std::string& path, int32_t priority);

    bool keepWaiting() override { return operation && !operation->isDone(); }

    // The loaded asset when it is a T.
    template <typename T>
    bool TryAsset(std::shared_ptr<T>& result) const {
        result = operation ? std::dynamic_pointer_cast<T>(operation->asset()) : nullptr;
        return result != nullptr;
    }

private:
    std::shared_ptr<Vantor::ResourceRequest> operation;
};

}  // namespace Quorvik::Engine
