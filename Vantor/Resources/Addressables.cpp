/*
 * Keeps a process-wide table from addresses to template paths and runs loads and instantiations as
 * jobs posted to the main thread. The caller gets a pending handle at once; the job looks the
 * address up, asks Templates for the object, updates the bookkeeping and sets the handle's status
 * last. Loads are counted by address, while instances are tracked one by one so that they can be
 * recognised on release.
 */
#include "Vantor/Resources/Addressables.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Debug/Debug.h"

namespace Vantor {
namespace {

struct State {
    std::map<std::string, std::string> paths;
    std::map<std::string, int32_t> loads;
    std::vector<Ref<SceneObject>> instances;
};

State& S() {
    static State state;
    return state;
}

bool TryPath(const std::string& address, std::string& path) {
    auto found = S().paths.find(address);
    if (found == S().paths.end()) return false;
    path = found->second;
    return true;
}

void Fail(AsyncOperationStatus& status, const std::string& address) {
    Debug::Log(LogType::Error, "Addressables: nothing to make for \"" + address + "\"");
    status = AsyncOperationStatus::Failed;
}

}  // namespace

void Addressables::Register(const std::string& address, const std::string& templatePath) {
    S().paths[address] = templatePath;
}

bool Addressables::Has(const std::string& address) { return S().paths.count(address) != 0; }

std::shared_ptr<AddressableHandle> Addressables::LoadAssetAsync(const std::string& address) {
    auto handle = std::make_shared<AddressableHandle>();
    // The path is looked up when the job runs, so an address registered after this call but before
    // the drain is still found.
    MainThread::Post([handle, address] {
        std::string path;
        SceneObject* loaded = TryPath(address, path) ? Templates::Load(path) : nullptr;
        if (loaded == nullptr) return Fail(handle->status, address);
        // Counted on success, so a failed load needs no Release.
        ++S().loads[address];
        handle->result = Ref<SceneObject>(loaded);
        handle->status = AsyncOperationStatus::Succeeded;
    });
    return handle;
}

std::shared_ptr<AddressableHandle> Addressables::InstantiateAsync(const std::string& address, Transform* parent) {
    auto handle = std::make_shared<AddressableHandle>();
    Ref<Transform> under(parent);
    // Remembered apart from the reference, which is null both when no parent was asked for and
    // when the parent has been destroyed.
    const bool parented = parent != nullptr;
    MainThread::Post([handle, address, under, parented] {
        std::string path;
        // A parent destroyed meanwhile leaves nothing to put the copy under.
        if (!TryPath(address, path) || (parented && under.get() == nullptr)) return Fail(handle->status, address);
        SceneObject* made = Templates::Instantiate(path, under.get());
        if (made == nullptr) return Fail(handle->status, address);
        auto& instances = S().instances;
        // Instances destroyed elsewhere are dropped here, which keeps the list from growing with
        // dead entries.
        instances.erase(std::remove_if(instances.begin(), instances.end(), [](const auto& r) { return !r; }),
                        instances.end());
        instances.emplace_back(made);
        handle->result = Ref<SceneObject>(made);
        handle->status = AsyncOperationStatus::Succeeded;
    });
    return handle;
}

bool Addressables::ReleaseInstance(SceneObject* instance) {
    if (!Object::IsAlive(instance)) return false;
    auto& instances = S().instances;
    auto found = std::find_if(instances.begin(), instances.end(), [instance](const auto& r) { return r.get() == instance; });
    if (found == instances.end()) return false;
    instances.erase(found);
    Object::Destroy(instance);
    return true;
}

void Addressables::Release(const std::string& address) {
    auto found = S().loads.find(address);
    if (found == S().loads.end()) return;
    // Two loads need two releases: the count goes from 2 to 1, then the entry is erased at 0. The
    // template itself is not unloaded here.
    if (--found->second <= 0) S().loads.erase(found);
}

int32_t Addressables::LoadCount(const std::string& address) {
    auto found = S().loads.find(address);
    return found == S().loads.end() ? 0 : found->second;
}

int32_t Addressables::InstanceCount() {
    // Dead entries may linger until the next instantiation, so they are skipped.
    return static_cast<int32_t>(std::count_if(S().instances.begin(), S().instances.end(), [](const auto& r) { return bool(r); }));
}

void Addressables::Reset() { S() = State(); }

}  // namespace Vantor
