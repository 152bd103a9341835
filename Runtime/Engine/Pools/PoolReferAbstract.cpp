/*
 * Moves instances between two lists, active and disable, and sets name, parent and activation to
 * match through ToPool. PopObject takes an idle instance or copies the template, and PushObject
 * brings it back, either at once or in two stages with a dismiss callback. Between those two
 * stages the instance is in neither list. List entries are references that read as null once their
 * object is destroyed, so the methods here test for that before using one.
 */
#include "Runtime/Engine/Pools/PoolReferAbstract.h"

#include <algorithm>

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/ObjectExtension.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Math/Quaternion.h"

namespace Quorvik::Engine {

std::string PoolReferAbstract::PoolName() const { return sceneObject() != nullptr ? sceneObject()->name() : std::string(); }

// Derives the state names from name, so "Coin" gives "Coin-PoolEnable" for leased instances and
// "Coin-PoolDisable" for returned ones. The pool's own object takes the template's name instead,
// which can differ from name, as in address pools, where name is the asset's GUID.
void PoolReferAbstract::Setup(PoolReferAbstract& pool, const std::string& name, Vantor::Transform* parent,
                              Vantor::SceneObject* poolTemplate, int32_t prepare) {
    pool.activeName = name + "-PoolEnable";
    pool.disableName = name + "-PoolDisable";
    pool.prepareName = name + "-PoolPrepare";
    pool.dismissName = name + "-PoolDismiss";
    Vantor::Transform* own = pool.transform();
    if (Vantor::Object::IsAlive(parent)) own->SetParent(parent, false);
    // The local values are reset after parenting because they are relative to the parent. The pool
    // then sits exactly on it, unrotated and unscaled.
    own->SetLocalPosition(Vantor::Vector3());
    own->SetLocalRotation(Vantor::Quaternion::identity);
    own->SetLocalScale(Vantor::Vector3(1.0f, 1.0f, 1.0f));
    pool.prepareTemplate = Vantor::Ref<Vantor::SceneObject>(poolTemplate);
    pool.prepareCount = prepare;
    if (Vantor::Object::IsAlive(poolTemplate)) pool.sceneObject()->SetName(poolTemplate->name());
}

void PoolReferAbstract::Release(PoolReferAbstract* pool) {
    if (!Vantor::Object::IsAlive(pool)) return;
    pool->activeName.clear();
    pool->disableName.clear();
    pool->prepareName.clear();
    pool->prepareTemplate.reset();
    Vantor::Object::Destroy(pool->sceneObject());
}

// Activation changes last, when the name and parent are already in place. A missing poolTransform
// leaves the parent as it is and still counts as success; only a dead instance gives false.
bool PoolReferAbstract::ToPool(Vantor::SceneObject* poolInstance, const std::string& nameInstance,
                               Vantor::Transform* poolTransform, bool activeInstance, bool stayPosition) {
    if (!Vantor::Object::IsAlive(poolInstance)) return false;
    poolInstance->SetName(nameInstance);
    Vantor::Transform* own = poolInstance->transform();
    if (Vantor::Object::IsAlive(poolTransform) && own->parent() != poolTransform) own->SetParent(poolTransform, stayPosition);
    if (poolInstance->activeSelf() != activeInstance) poolInstance->SetActive(activeInstance);
    return true;
}

bool PoolReferAbstract::ToPrepare(Vantor::SceneObject* instance) {
    return ToPool(instance, prepareName, transform(), false, false);
}
bool PoolReferAbstract::ToActive(Vantor::SceneObject* instance) {
    return ToPool(instance, activeName, transform(), true, false);
}
bool PoolReferAbstract::ToDisable(Vantor::SceneObject* instance) {
    return ToPool(instance, disableName, transform(), false, false);
}
// Unlike the other states, this one keeps the instance active and holds its world position while
// it moves under the pool.
bool PoolReferAbstract::ToDismiss(Vantor::SceneObject* instance) {
    return ToPool(instance, dismissName, transform(), true, true);
}

Vantor::SceneObject* PoolReferAbstract::Instantiate(Vantor::SceneObject* source) const {
    if (!Vantor::Object::IsAlive(source)) return nullptr;
    return ObjectExtension::ExtInstantiate(source, sceneObject(), false);
}

bool PoolReferAbstract::Listed(const std::vector<Vantor::Ref<Vantor::SceneObject>>& list,
                               const Vantor::SceneObject* object) {
    // Entries of destroyed objects also read as null, so without this test a null object would
    // count as listed.
    if (object == nullptr) return false;
    return std::any_of(list.begin(), list.end(), [object](const auto& entry) { return entry.get() == object; });
}

bool PoolReferAbstract::Unlist(std::vector<Vantor::Ref<Vantor::SceneObject>>& list, const Vantor::SceneObject* object) {
    auto found = std::find_if(list.begin(), list.end(), [object](const auto& entry) { return entry.get() == object; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

Vantor::Routine PoolReferAbstract::Prewarm(int32_t count) {
    // Leased instances count too: for a count of 5, three idle and two leased pass without an
    // error.
    if (Active() + Disable() < count)
        if (auto* log = Dev::Log()) log->Error(*this, "Check sequence prepare pool <" + PoolName() + ">");
    co_return;
}

bool PoolReferAbstract::PopObject(Vantor::SceneObject*& instance) {
    instance = nullptr;
    Vantor::SceneObject* candidate = nullptr;
    // Idle entries destroyed meanwhile are dropped, so a pool never jams on one.
    while (!disable.empty() && candidate == nullptr) {
        candidate = disable.back().get();
        disable.pop_back();
        if (candidate == nullptr)
            if (auto* log = Dev::Log()) log->Error(*this, "Check sequence pop instance <" + PoolName() + ">");
    }
    // Reached with no candidate only when the idle list is used up. With idle entries A, dead,
    // dead, the loop logs twice, drops both dead ones and leases A without making a copy.
    if (candidate == nullptr) candidate = Instantiate(prepareTemplate.get());
    if (!Vantor::Object::IsAlive(candidate)) {
        if (auto* log = Dev::Log()) log->Error(*this, "Check sequence pop instance <" + PoolName() + ">");
        return false;
    }
    ToActive(candidate);
    active.emplace_back(candidate);
    instance = candidate;
    return true;
}

bool PoolReferAbstract::PopObject(const Complete& complete) {
    Vantor::SceneObject* instance = nullptr;
    const bool leased = PopObject(instance);
    // The callback runs before this returns, once, and with null when nothing could be leased.
    if (complete) complete(leased ? instance : nullptr);
    return leased;
}

bool PoolReferAbstract::PushObject(Vantor::SceneObject* instance) {
    // An object already idle here would otherwise be handed out twice.
    if (!Vantor::Object::IsAlive(instance) || Listed(disable, instance)) {
        if (auto* log = Dev::Log()) log->Warning(*this, "Check sequence push instance <" + PoolName() + ">");
        return false;
    }
    // The result is ignored on purpose of adoption: an instance that was not leased here simply
    // joins the idle list.
    Unlist(active, instance);
    ToDisable(instance);
    disable.emplace_back(instance);
    return true;
}

bool PoolReferAbstract::PushObject(Vantor::SceneObject* instance, std::function<void()>& dismiss) {
    dismiss = nullptr;
    if (!Vantor::Object::IsAlive(instance) || Listed(disable, instance)) {
        if (auto* log = Dev::Log()) log->Warning(*this, "Check sequence push instance <" + PoolName() + ">");
        return false;
    }
    // From here until dismiss runs, neither count includes the instance. Three leased and one idle
    // become two and one, then two and two.
    Unlist(active, instance);
    ToDismiss(instance);
    // The callback may outlive both the pool and the instance, so it holds references that it can
    // test instead of raw pointers.
    Vantor::Ref<PoolReferAbstract> pool(this);
    Vantor::Ref<Vantor::SceneObject> object(instance);
    dismiss = [pool, object] {
        PoolReferAbstract* owner = pool.get();
        Vantor::SceneObject* idle = object.get();
        // Once only, and not when it was leased or returned again meanwhile.
        if (owner == nullptr || idle == nullptr || Listed(owner->disable, idle) || Listed(owner->active, idle)) return;
        idle->SetActive(false);
        owner->disable.emplace_back(idle);
    };
    return true;
}

void PoolReferAbstract::Flush() {
    while (!disable.empty()) {
        Vantor::SceneObject* idle = disable.back().get();
        // Removed from the list before it is destroyed, so the list never holds an object being
        // torn down. Leased instances are not touched.
        disable.pop_back();
        if (idle != nullptr) Vantor::Object::Destroy(idle);
    }
}

void PoolReferAbstract::Cleanup() {
    // Walking backwards keeps the indexes still to be visited valid after an erase, and the
    // remaining leases keep their order.
    for (size_t i = active.size(); i-- > 0;)
        if (active[i].get() == nullptr) active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace Quorvik::Engine
