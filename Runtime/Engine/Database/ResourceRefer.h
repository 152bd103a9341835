#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "Runtime/Engine/Async/WaitForResource.h"
#include "Runtime/Engine/Values/ValueRefer.h"
#include "Vantor/Core/Component.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Resources/ResourceRequest.h"
#include "Vantor/Resources/Resources.h"

namespace Quorvik::Engine {

// One asset of the resources, stored by its recorded path; the run-time path is derived on
// every read.
class ResourceRefer : public ValueRefer {
public:
    ResourceRefer() = default;
    explicit ResourceRefer(std::string path) : ValueRefer(std::move(path)) {}

    // Without extension, relative to the first "Resources" folder.
    static std::string ResourcePath(const std::string& path);
    std::string Path() const override { return ResourcePath(pathRefer); }

    // The T component of the template object at the path.
    template <typename T>
        requires std::is_base_of_v<Vantor::Component, T>
    bool TryAsset(T*& result) const {
        result = nullptr;
        const std::string path = Path();
        if (!Vantor::Templates::Has(path)) return false;
        Vantor::SceneObject* root = Vantor::Templates::Load(path);
        result = root ? root->GetComponent<T>() : nullptr;
        return result != nullptr;
    }
    // The asset of type T at the path.
    template <typename T>
        requires std::is_base_of_v<Vantor::Asset, T>
    bool TryAsset(std::shared_ptr<T>& result) const {
        result = std::dynamic_pointer_cast<T>(Vantor::Resources::Load(Path()));
        return result != nullptr;
    }

    // A wait on the started load of the path, asked with high priority.
    std::shared_ptr<WaitForResource> ResourceRequest() const;

    friend bool operator==(const ResourceRefer& a, const ResourceRefer& b) { return a.pathRefer == b.pathRefer; }
};

}  // namespace Quorvik::Engine
