#include "Vantor/Core/Transform.h"

#include <algorithm>
#include <string>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Lifecycle.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"

namespace Vantor {
namespace {

// The behaviours a hierarchy message goes to, taken before any of them runs.
std::vector<Ref<Behaviour>> Listeners(const Transform* at, bool subtree) {
    std::vector<Ref<Behaviour>> found;
    if (at == nullptr || at->sceneObject() == nullptr) return found;
    SceneObject* object = at->sceneObject();
    for (Behaviour* behaviour : subtree ? object->GetComponentsInChildren<Behaviour>(true) : object->GetComponents<Behaviour>())
        found.emplace_back(behaviour);
    return found;
}

void Send(const std::vector<Ref<Behaviour>>& listeners, void (Behaviour::*message)()) {
    for (const auto& listener : listeners)
        if (Behaviour* behaviour = listener.get()) (behaviour->*message)();
}

}  // namespace

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 value) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(value) : value;
    MarkChanged();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion value) {
    Quaternion local = parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value;
    localRotation_ = Quaternion::Normalize(local);
    MarkChanged();
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetLossyScale(Vector3 value) {
    MarkChanged();
    if (!parent_) {
        localScale_ = value;
        return;
    }
    Vector3 p = parent_->lossyScale();
    auto div = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    localScale_ = {div(value.x, p.x), div(value.y, p.y), div(value.z, p.z)};
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (worldValid_) return world_;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldValid_ = true;
    return world_;
}

void Transform::Translate(Vector3 translation, bool relativeToSelf) {
    SetPosition(position() + (relativeToSelf ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulers, bool relativeToSelf) {
    Quaternion turn = Quaternion::Euler(eulers);
    if (relativeToSelf) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 forward = worldPosition - position();
    if (forward.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject* self = sceneObject();
    if (!self || destroying() || self->destroying() || parent == parent_) return;
    if (parent && (!Object::IsAlive(parent) || !parent->sceneObject() || parent->sceneObject()->destroying())) {
        Debug::Log(LogType::Warning,
                   std::string("Check logic: cannot parent ") + self->name() + " to a destroyed object");
        return;
    }
    if (parent && parent->IsChildOf(this)) {
        Debug::Log(LogType::Warning,
                   std::string("Check logic: cannot parent ") + self->name() + " to itself or its descendant");
        return;
    }
    // An object asleep in the hierarchy before and after the move hears nothing of it, as it
    // hears no other message (a pooled object moved while inactive).
    const bool awake = self->activeInHierarchy();
    // The moved tree's behaviours, taken once: they hear both messages.
    std::vector<Ref<Behaviour>> moved;
    if (awake) {
        moved = Listeners(this, true);
        Send(moved, &Behaviour::OnBeforeTransformParentChanged);
    }
    // A listener may have destroyed either end.
    if (destroying() || self->destroying() || parent_ == parent ||
        (parent && (!Object::IsAlive(parent) || parent->destroying() || parent->sceneObject()->destroying())))
        return;
    Ref<Transform> previous(parent_);
    ParentChanging();
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = self->activeInHierarchy();
    int32_t scene = self->scene().handle();
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_->sceneObject()->SubtreeChanged();
    } else {
        SceneManager::RemoveRoot(self->sceneHandle_, self);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        parent->sceneObject()->SubtreeChanged();
    } else {
        self->sceneHandle_ = scene;
        SceneManager::AddRoot(scene, self);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        SetLossyScale(ws);
    }
    MarkChanged();
    if (wasActive != self->activeInHierarchy()) Lifecycle::Sync(self);
    Ref<Transform> next(parent);
    ParentChanged();
    if (!awake && self->activeInHierarchy()) moved = Listeners(this, true);
    Send(moved, &Behaviour::OnTransformParentChanged);
    Send(Listeners(previous.get(), false), &Behaviour::OnTransformChildrenChanged);
    Send(Listeners(next.get(), false), &Behaviour::OnTransformChildrenChanged);
}

void Transform::MarkChanged() {
    hasChanged_ = true;
    worldValid_ = false;
    for (Transform* child : children_) child->MarkChanged();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount()) {
        Debug::Log(LogType::Warning, std::string("Check logic: child index ") +
                                         std::to_string(static_cast<int>(index)) + " out of range");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int32_t Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int32_t>(it - parent_->children_.begin());
    }
    SceneObject* self = sceneObject();
    return self ? SceneManager::RootIndex(self->sceneHandle_, self) : 0;
}

void Transform::SetSiblingIndex(int32_t index) {
    SceneObject* self = sceneObject();
    if (!self) return;
    if (!parent_) {
        SceneManager::MoveRoot(self->sceneHandle_, self, index);
        return;
    }
    auto& list = parent_->children_;
    const auto before = std::find(list.begin(), list.end(), this) - list.begin();
    std::erase(list, this);
    std::size_t at = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
    if (static_cast<std::ptrdiff_t>(at) == before) return;
    parent_->sceneObject()->SubtreeChanged();
    Send(Listeners(parent_, false), &Behaviour::OnTransformChildrenChanged);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (at) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->sceneObject() && c->sceneObject()->name() == step) {
                next = c;
                break;
            }
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(at);
}

void Transform::DetachChildren() {
    auto children = children_;
    for (Transform* c : children) c->SetParent(nullptr, true);
}

}  // namespace Vantor
