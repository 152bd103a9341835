/*
 * Holds a resource request to wait on, either one handed in or one begun from a path at
 * construction.
 */
#include "Runtime/Engine/Async/WaitForResource.h"

#include "Vantor/Resources/Resources.h"

namespace Quorvik::Engine {

WaitForResource::WaitForResource(std::shared_ptr<Vantor::ResourceRequest> operation, int32_t)
    : operation(std::move(operation)) {}

WaitForResource::WaitForResource(const std::string& path, int32_t) : operation(Vantor::Resources::LoadAsync(path)) {}

}  // namespace Quorvik::Engine
