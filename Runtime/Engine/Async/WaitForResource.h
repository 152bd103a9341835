#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "Vantor/Core/SceneObject.h"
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
        requires std::is_base_of_v<Vantor::Asset, T>
    bool TryAsset(std::shared_ptr<T>& result) const {
        result = operation ? std::dynamic_pointer_cast<T>(operation->asset()) : nullptr;
        return result != nullptr;
    }
    // The loaded template object's T component.
    template <typename T>
        requires std::is_base_of_v<Vantor::Component, T>
    bool TryAsset(T*& result) const {
        Vantor::SceneObject* loaded = operation ? operation->templateObject() : nullptr;
        result = loaded ? loaded->GetComponent<T>() : nullptr;
        return result != nullptr;
    }
    // The loaded template object itself.
    bool TryAsset(Vantor::SceneObject*& result) const {
        result = operation ? operation->templateObject() : nullptr;
        return result != nullptr;
    }

private:
    std::shared_ptr<Vantor::ResourceRequest> operation;
};

}  // namespace Quorvik::Engine
