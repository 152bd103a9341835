/*
 * Builds, copies, queries and destroys the objects of a scene tree. Creation goes through
 * CreateWith, which gives the object to the registry, installs its transform and lists it as a
 * root before any reparenting. Later components go through Attach, which hands behaviours to
 * Lifecycle. Changes to components call SubtreeChanged, so lists cached by stamp expire. The
 * parent links live in the transforms, and the walks up and down the tree follow them from object
 * to object.
 */
#include "Vantor/Core/SceneObject.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/ComponentCast.h"
#include "Vantor/Core/Lifecycle.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Debug/Debug.h"

namespace Vantor {

SceneObject::SceneObject(Token, std::string name) { SetName(std::move(name)); }

SceneObject::~SceneObject() {
    // Latest first, the transform last: routine frames freed with a behaviour may still read it.
    while (!components_.empty()) components_.pop_back();
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    return CreateWith(std::move(name), parent, std::make_unique<Transform>());
}

// The transform is pushed straight into components_ because AddComponent refuses transforms and
// the rest of the class expects it at index 0. The object starts as a root of the creation scene
// even when a parent is given; SetParent then places it below. With a null or dead parent it stays
// a root.
SceneObject* SceneObject::CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    auto owned = std::make_unique<SceneObject>(Token{}, std::move(name));
    SceneObject* o = owned.get();
    Object::Adopt(std::move(owned));
    transform->sceneObject_ = o;
    o->components_.push_back(std::move(transform));
    o->sceneHandle_ = SceneManager::CreationScene();
    SceneManager::AddRoot(o->sceneHandle_, o);
    if (parent && Object::IsAlive(parent)) o->transform()->SetParent(parent, false);
    return o;
}

SceneObject* SceneObject::CloneTree(const SceneObject* source, Transform* parent) {
    const Transform* st = source->transform();
    std::unique_ptr<Transform> transform;
    auto cloned = st->Clone();
    const Component* made = cloned.get();
    // The exact type is compared because a transform subclass that inherits Clone would return a
    // plain base object. Ownership moves to the typed pointer only after the cast has succeeded.
    if (made && typeid(*made) == typeid(*st)) {
        if (auto* t = dynamic_cast<Transform*>(cloned.get())) {
            cloned.release();
            transform.reset(t);
        }
    }
    if (!transform) {
        Debug::Log(LogType::Error, std::string("Instantiate: the transform of ") + source->name() +
                                       " has no copy; a plain transform is used");
        transform = std::make_unique<Transform>();
        transform->SetLocalPosition(st->localPosition());
        transform->SetLocalRotation(st->localRotation());
        transform->SetLocalScale(st->localScale());
    }
    SceneObject* copy = CreateWith(source->name(), nullptr, std::move(transform));
    if (parent) copy->transform()->SetParent(parent, false);
    // Copied before the components are attached: Attach calls Lifecycle::Sync, and
    // activeInHierarchy reads activeSelf_.
    copy->activeSelf_ = source->activeSelf_;
    copy->layer_ = source->layer_;
    copy->tag_ = source->tag_;
    // Starts at 1, since the transform at index 0 was already copied above.
    for (std::size_t i = 1; i < source->components_.size(); ++i) {
        const Component* c = source->components_[i].get();
        auto clone = c->Clone();
        // A subclass without its own Clone would come back sliced to its base.
        const Component* made = clone.get();
        if (!made || typeid(*made) != typeid(*c)) {
            Debug::Log(LogType::Error, std::string("Instantiate: component ") + c->ToString() + " of " +
                                           source->name() + " has no copy; skipped");
            continue;
        }
        copy->Attach(std::move(clone));
    }
    std::vector<const SceneObject*> children;
    for (Transform* child : st->children_) children.push_back(child->sceneObject());
    for (const SceneObject* child : children)
        if (Object::IsAlive(child)) CloneTree(child, copy->transform());
    return copy;
}

Transform* SceneObject::transform() const { return static_cast<Transform*>(components_.front().get()); }

// Climbs to the root and stops at the first inactive object. The scene is then judged by the
// root's handle, because handles on lower objects are not meaningful.
bool SceneObject::activeInHierarchy() const {
    const SceneObject* o = this;
    for (;;) {
        if (!o->activeSelf_) return false;
        Transform* p = o->transform()->parent();
        if (!p) break;
        o = p->sceneObject();
    }
    auto* data = SceneManager::Data(o->sceneHandle_);
    return data && Scene(o->sceneHandle_).isLoaded();
}

void SceneObject::SetActive(bool value) {
    // Setting the value it already has returns before Lifecycle::Sync, so repeated calls cost
    // nothing.
    if (destroying() || destroyed() || activeSelf_ == value) return;
    activeSelf_ = value;
    Lifecycle::Sync(this);
}

void SceneObject::SetLayer(int32_t layer) {
    // A refused value leaves the old layer in place: with layer 5 set, SetLayer(32) logs and the
    // layer stays 5.
    if (layer < 0 || layer > 31) {
        Debug::Log(LogType::Warning,
                   std::string("Check logic: layer ") + std::to_string(static_cast<int>(layer)) + " is outside 0..31");
        return;
    }
    layer_ = layer;
}

Scene SceneObject::scene() const {
    const SceneObject* o = this;
    while (Transform* p = o->transform()->parent()) o = p->sceneObject();
    return o->sceneHandle_ ? Scene(o->sceneHandle_) : Scene();
}

std::string SceneObject::ToString() const { return name() + " (SceneObject)"; }

void SceneObject::RefuseTransform() {
    Debug::Log(LogType::Warning, "Check logic: a scene object has exactly one transform");
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    // The static type here is only Component, so a transform has to be recognised at run time; the
    // template overload does this at compile time. The refused component is freed when the
    // parameter goes out of scope.
    if (dynamic_cast<Transform*>(component.get())) {
        RefuseTransform();
        return nullptr;
    }
    return Attach(std::move(component));
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    if (destroying() || destroyed()) {
        Debug::Log(LogType::Warning, std::string("Check logic: component added to destroyed object ") + name());
        return nullptr;
    }
    // The back pointer is set and the component stored before Lifecycle hears of it, so code
    // reached from Register or Sync already finds it on its object.
    component->sceneObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    SubtreeChanged();
    if (auto* b = detail::ComponentCast<Behaviour>(raw)) {
        Lifecycle::Register(b);
        Lifecycle::Sync(b);
    }
    return raw;
}

// Hands ownership to the caller and keeps the order of the remaining components. Returns null,
// with the stamps unchanged, when the component is not on this object.
std::unique_ptr<Component> SceneObject::Detach(Component* component) {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() == component) {
            auto owned = std::move(*it);
            components_.erase(it);
            SubtreeChanged();
            return owned;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree(bool includeInactive) const {
    std::vector<SceneObject*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        out.push_back(const_cast<SceneObject*>(o));
        const auto& kids = o->transform()->children_;
        // Children are pushed in reverse so that the first one is popped first. For A with
        // children B and C, C then B are pushed, giving A, B, everything below B, then C.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            const SceneObject* child = (*it)->sceneObject();
            if (includeInactive || child->activeSelf_) stack.push_back(child);
        }
    }
    return out;
}

bool SceneObject::VisitSubtree(bool includeInactive, void* context, Visitor visit) const {
    // The ancestors and the scene are checked once here; below this point VisitBelow only needs
    // each child's own flag.
    if (!includeInactive && !activeInHierarchy()) return false;
    return VisitBelow(this, includeInactive, context, visit);
}

bool SceneObject::VisitBelow(const SceneObject* object, bool includeInactive, void* context, Visitor visit) {
    if (visit(object, context)) return true;
    for (const Transform* child : object->transform()->children_) {
        const SceneObject* below = child->sceneObject();
        if ((includeInactive || below->activeSelf_) && VisitBelow(below, includeInactive, context, visit)) return true;
    }
    return false;
}

void SceneObject::SubtreeChanged() {
    // One new stamp is shared by the whole chain: if the last was 41, this object, its parent and
    // the root all get 42, while siblings keep theirs.
    const uint64_t stamp = ++lastStamp_;
    for (SceneObject* o = this; o != nullptr;) {
        o->subtreeStamp_ = stamp;
        const Transform* above = o->transform()->parent_;
        o = above != nullptr ? above->sceneObject() : nullptr;
    }
}

std::vector<SceneObject*> SceneObject::Ancestry() const {
    std::vector<SceneObject*> out;
    for (const SceneObject* o = this; o;) {
        out.push_back(const_cast<SceneObject*>(o));
        Transform* p = o->transform()->parent();
        o = p ? p->sceneObject() : nullptr;
    }
    return out;
}

SceneObject* SceneObject::Find(std::string_view name) {
    std::vector<Scene> scenes;
    for (int32_t i = 0; i < SceneManager::sceneCount(); ++i) scenes.push_back(SceneManager::GetSceneAt(i));
    // sceneCount leaves out the persistent scene, so it is added by hand and searched last. Among
    // equal names, the first by scene, then root, then pre-order wins.
    if (SceneManager::PersistentScene().IsValid()) scenes.push_back(SceneManager::PersistentScene());
    for (Scene s : scenes)
        for (SceneObject* root : s.GetRootObjects())
            for (SceneObject* o : root->Subtree(false))
                if (o->name() == name) return o;
    return nullptr;
}

// Teardown runs first, while the tree is still linked. The object is then unlinked from its parent
// or scene, its whole subtree is marked and released, and the surviving parent's behaviours are
// told last, when the child is already out of children_.
void SceneObject::DestroyNow() {
    // A nested call for an object already being destroyed ends here.
    if (destroying()) return;
    Lifecycle::TearDown(this);
    Transform* t = transform();
    Ref<Transform> parent(t->parent_);
    if (Transform* p = t->parent_) {
        std::erase(p->children_, t);
        p->sceneObject()->SubtreeChanged();
        t->parent_ = nullptr;
        t->MarkChanged();
    } else {
        SceneManager::RemoveRoot(sceneHandle_, this);
    }
    // Subtree returns a separate list, complete before the first release, so letting go of objects
    // does not disturb the walk. Inactive objects are included, as they go with their root too.
    for (SceneObject* o : Subtree(true)) {
        for (auto& c : o->components_) c->MarkDestroyed();
        o->MarkDestroyed();
        Object::ReleaseToFree(o);
    }
    if (SceneObject* above = parent ? parent->sceneObject() : nullptr; above != nullptr && !above->destroying()) {
        // Handles rather than raw pointers: a listener may destroy another behaviour of the
        // parent, whose handle then yields null and is skipped.
        std::vector<Ref<Behaviour>> listeners;
        for (Behaviour* behaviour : above->GetComponents<Behaviour>()) listeners.emplace_back(behaviour);
        for (const auto& listener : listeners)
            if (Behaviour* behaviour = listener.get()) behaviour->OnTransformChildrenChanged();
    }
}

}  // namespace Vantor
