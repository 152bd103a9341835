/*
 * Makes a group of effects behave as one. Commands and playback readings go through Each, which
 * first lets Resolve repair the entries of a copied container, then hands the live effects to a
 * small action that can end the walk early. Forward, AnyOf and Largest are the shapes of action
 * that the simple operations share. OnEditorSerialize fills allSystems, while the copy constructor
 * records child-index paths that stay pending until the copy has a scene object of its own.
 */
#include "Runtime/Engine/Effects/EffectContainerSystem.h"

#include <algorithm>
#include <functional>

#include "Runtime/Engine/Effects/System/EffectExtension.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {
namespace {

// The child indices from root down to target; false when target is not in root's tree.
bool PathOf(const Vantor::Transform* root, const Vantor::Transform* target, std::vector<int32_t>& path) {
    path.clear();
    // Climbs from target by parent, so the indices come out bottom first and are reversed on
    // reaching root. A target that is child 2 of child 1 of root collects 2, 1 and returns {1, 2};
    // root itself gives an empty path. On false the path may hold leftovers and must not be used.
    for (const Vantor::Transform* at = target; at != nullptr; at = at->parent()) {
        if (at == root) {
            std::reverse(path.begin(), path.end());
            return true;
        }
        path.push_back(at->GetSiblingIndex());
    }
    return false;
}

}  // namespace

EffectContainerSystem::EffectContainerSystem(const EffectContainerSystem& other)
    : GameBehaviour(other), IEffectSystem(other), IEffectSystemParts(other), allSystems(other.allSystems) {
    // The copy's tree does not exist yet: remember where each entry sits in the original.
    Vantor::Transform* root = other.sceneObject() ? other.sceneObject()->transform() : nullptr;
    // Without a scene object there are no paths to take: the entries keep the original's
    // references and nothing is left for Resolve.
    if (root == nullptr) return;
    copied = true;
    // copiedPaths runs parallel to allSystems, so an entry that is null or outside the tree still
    // takes a slot; {-1} cannot be a child index and marks it as one to leave alone.
    for (const auto& entry : other.allSystems) {
        std::vector<int32_t> path;
        if (entry.get() != nullptr && PathOf(root, entry.get(), path))
            copiedPaths.push_back(std::move(path));
        else
            copiedPaths.push_back({-1});
    }
}

std::unique_ptr<Vantor::Component> EffectContainerSystem::Clone() const {
    return std::make_unique<EffectContainerSystem>(*this);
}

// Turns the recorded paths into references below this container, once. While there is no scene
// object the work stays pending, and Each asks again on its next walk.
void EffectContainerSystem::Resolve() {
    if (!copied || sceneObject() == nullptr) return;
    copied = false;
    for (size_t i = 0; i < copiedPaths.size() && i < allSystems.size(); ++i) {
        const auto& path = copiedPaths[i];
        if (!path.empty() && path[0] < 0) continue;
        Vantor::Transform* at = sceneObject()->transform();
        // An empty path stays on the container's own transform; a step that yields null leaves the
        // entry null.
        for (int32_t index : path) at = at ? at->GetChild(index) : nullptr;
        allSystems[i] = Vantor::Ref<Vantor::Transform>(at);
    }
    copiedPaths.clear();
}

bool EffectContainerSystem::TrySystem(Vantor::Transform* component, IEffectSystem*& system) {
    system = nullptr;
    if (!Vantor::Object::IsAlive(component) || component->sceneObject() == nullptr) return false;
    system = component->sceneObject()->GetComponent<IEffectSystem>();
    return system != nullptr;
}

template <typename F>
void EffectContainerSystem::Each(F&& action) {
    // A container reached again while it forwards is in a cycle: that branch is cut.
    if (walking) return;
    Resolve();
    walking = true;
    // The walk uses a copy of the list, so an action that ends up changing allSystems cannot upset
    // the indices.
    const auto entries = allSystems;
    for (size_t i = entries.size(); i-- > 0;) {
        IEffectSystem* system = nullptr;
        if (!TrySystem(entries[i].get(), system) || system == static_cast<IEffectSystem*>(this)) continue;
        // TrySystem checked the transform; this checks the effect itself.
        if (!EffectExtension::Exists(system)) continue;
        if (!action(system)) break;
    }
    walking = false;
}

void EffectContainerSystem::Layer(int32_t layer) {
    // Done outside Each, so the container's own object takes the layer even when the walk is cut.
    if (sceneObject() != nullptr) sceneObject()->SetLayer(layer);
    Each([layer](IEffectSystem* system) {
        system->Layer(layer);
        return true;
    });
}

void EffectContainerSystem::Forward(void (IEffectSystem::*command)()) {
    Each([command](IEffectSystem* system) {
        (system->*command)();
        return true;
    });
}

// Stops at the first effect that answers true. An empty group, or a walk cut by the walking flag,
// answers false.
bool EffectContainerSystem::AnyOf(bool (IEffectSystem::*reading)()) {
    bool any = false;
    Each([&any, reading](IEffectSystem* system) {
        any = (system->*reading)();
        return !any;
    });
    return any;
}

// Readings of 1.5, 4 and 2 give 4, so the group lasts as long as its longest effect.
float EffectContainerSystem::Largest(float (IEffectSystem::*reading)()) {
    float largest = 0.0f;
    Each([&largest, reading](IEffectSystem* system) {
        largest = std::max(largest, (system->*reading)());
        return true;
    });
    return largest;
}

void EffectContainerSystem::Play() { Forward(&IEffectSystem::Play); }
void EffectContainerSystem::Pause() { Forward(&IEffectSystem::Pause); }
void EffectContainerSystem::Clear() { Forward(&IEffectSystem::Clear); }
bool EffectContainerSystem::IsAlive() { return AnyOf(&IEffectSystem::IsAlive); }
bool EffectContainerSystem::IsPlaying() { return AnyOf(&IEffectSystem::IsPlaying); }
// Negative values never win over the starting 0.
float EffectContainerSystem::Duration() { return Largest(&IEffectSystem::Duration); }
float EffectContainerSystem::Time() { return Largest(&IEffectSystem::Time); }

void EffectContainerSystem::Stop(EffectStopBehavior behavior) {
    Each([behavior](IEffectSystem* system) {
        system->Stop(behavior);
        return true;
    });
}

void EffectContainerSystem::EmitParts(bool isEmit) {
    Each([isEmit](IEffectSystem* system) {
        IEffectSystemParts* parts = nullptr;
        // An effect without the parts extension is passed over and the walk goes on.
        if (system->TryGetExtension(parts)) parts->EmitParts(isEmit);
        return true;
    });
}

void EffectContainerSystem::ShiftParts(Vantor::Vector3 shift) {
    Each([shift](IEffectSystem* system) {
        IEffectSystemParts* parts = nullptr;
        if (system->TryGetExtension(parts)) parts->ShiftParts(shift);
        return true;
    });
}

int32_t EffectContainerSystem::Layer() const { return sceneObject() ? sceneObject()->layer() : 0; }

void EffectContainerSystem::OnEditorSerialize() {
    allSystems.clear();
    // Pending copy paths are dropped with the old list; otherwise Resolve would later overwrite
    // the fresh entries by index.
    copied = false;
    copiedPaths.clear();
    if (sceneObject() == nullptr) return;
    const auto found = sceneObject()->GetComponentsInChildren<IEffectSystem>(true);
    // Stored back to front because Each also walks back to front: A, B, C found here is kept as C,
    // B, A and driven as A, B, C.
    for (size_t i = found.size(); i-- > 0;) {
        auto* component = dynamic_cast<Vantor::Behaviour*>(found[i]);
        if (component == nullptr || found[i] == static_cast<IEffectSystem*>(this)) continue;
        allSystems.emplace_back(component->transform());
    }
}

}  // namespace Quorvik::Engine
