#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Vantor/Core/Ref.h"
#include "Vantor/Frame/CustomYield.h"

namespace Vantor {

class SceneObject;
class Transform;

enum class AsyncOperationStatus : int32_t { None = 0, Succeeded = 1, Failed = 2 };

// One catalogue operation: done at a later main-thread drain (the next frame), with the
// template or the instance it made. A routine can wait on it.
class AddressableHandle : public CustomYield {
public:
    bool isDone() const { return status != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const { return status; }
    // Null while running, on failure, or once the object is gone.
    SceneObject* Result() const { return result.get(); }
    bool keepWaiting() override { return !isDone(); }

private:
    friend class Addressables;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    Ref<SceneObject> result;
};

// The addressable asset catalogue: templates (Templates paths) under an address. Loads and
// instantiations finish a frame later; instances and loads are counted until released.
// Main thread only.
class Addressables {
public:
    // An address registered again points to the new path.
    static void Register(const std::string& address, const std::string& templatePath);
    static bool Has(const std::string& address);
    // The template object itself; the handle fails for an unknown address.
    static std::shared_ptr<AddressableHandle> LoadAssetAsync(const std::string& address);
    // A new copy of the template under parent (or at the active scene's root).
    static std::shared_ptr<AddressableHandle> InstantiateAsync(const std::string& address,
                                                               Transform* parent = nullptr);
    // Destroys an instance the catalogue made; false (nothing done) for any other object.
    static bool ReleaseInstance(SceneObject* instance);
    // Drops one load of the address's template.
    static void Release(const std::string& address);
    // Loads not yet released, and live instances the catalogue made (tests).
    static int32_t LoadCount(const std::string& address);
    static int32_t InstanceCount();
    static void Reset();
};

// An authored reference to an addressable template, by its asset identifier.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string guid) : guid(std::move(guid)) {}

    const std::string& AssetGUID() const { return guid; }
    bool RuntimeKeyIsValid() const { return !guid.empty() && Addressables::Has(guid); }
    std::shared_ptr<AddressableHandle> LoadAssetAsync() const { return Addressables::LoadAssetAsync(guid); }
    std::shared_ptr<AddressableHandle> InstantiateAsync(Transform* parent = nullptr) const {
        return Addressables::InstantiateAsync(guid, parent);
    }
    bool ReleaseInstance(SceneObject* instance) const { return Addressables::ReleaseInstance(instance); }
    void ReleaseAsset() const { Addressables::Release(guid); }

private:
    std::string guid;
};

}  // namespace Vantor
