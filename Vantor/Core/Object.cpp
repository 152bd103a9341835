#include "Vantor/Core/Object.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Vantor/Core/Lifecycle.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/RoutineRunner.h"
#include "Vantor/Frame/Time.h"

namespace Vantor {
namespace {

struct PendingDestroy {
    Ref<Object> object;
    double due;
};

struct Registry {
    std::unordered_set<const Object*> live;
    std::unordered_map<const Object*, std::unique_ptr<Object>> owned;
    std::vector<std::unique_ptr<Object>> toFree;
    std::vector<PendingDestroy> pending;
    int32_t nextId = 1;
    uint64_t frees = 0;
};

// Never destroyed: objects alive at exit must not run their destructors after the registry.
Registry& R() {
    static Registry* r = new Registry;
    return *r;
}

}  // namespace

Object::Object() : instanceId_(R().nextId++), anchor_(std::make_shared<detail::Anchor>()) {
    anchor_->object = this;
    R().live.insert(this);
}

Object::Object(const Object& other) : Object() { name_ = other.name_; }

Object::~Object() {
    R().live.erase(this);
    ++R().frees;
    anchor_->object = nullptr;
    anchor_->destroyed = true;
}

const Type* Object::GetType() const { return Type::Of(std::type_index(typeid(*this))); }

std::string Object::ToString() const {
    const Type* t = GetType();
    return name() + " (" + (t ? t->Name() : std::string("Object")) + ")";
}

uint64_t Object::Frees() { return R().frees; }

bool Object::IsAlive(const Object* object) {
    return object && R().live.count(object) != 0 && !object->destroyed();
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!IsAlive(object)) return;
    if (dynamic_cast<Transform*>(object)) {
        Debug::Log(LogType::Warning, "Check logic: a transform cannot be destroyed; destroy its scene object");
        return;
    }
    R().pending.push_back({Ref<Object>(object), Time::timeAsDouble() + (delaySeconds > 0.0f ? delaySeconds : 0.0f)});
}

void Object::DestroyImmediate(Object* object) {
    if (!IsAlive(object)) return;
    RunDestroy(object);
}

void Object::RunDestroy(Object* object) {
    if (object->destroying_ || object->destroyed()) return;
    object->DestroyNow();
}

SceneObject* Object::Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays) {
    if (!IsAlive(original)) return nullptr;
    if (parent && !IsAlive(parent)) parent = nullptr;
    Vector3 position = original->transform()->position();
    Quaternion rotation = original->transform()->rotation();
    Vector3 scale = original->transform()->lossyScale();
    Lifecycle::BeginBatch();
    SceneManager::PushCreationScene(parent ? parent->sceneObject()->scene().handle() : SceneManager::CreationScene());
    SceneObject* copy = SceneObject::CloneTree(original, nullptr);
    copy->SetName(original->name() + "(Clone)");
    Transform* t = copy->transform();
    // The copy starts where the original is in the world, then joins the parent.
    t->SetPosition(position);
    t->SetRotation(rotation);
    t->SetLocalScale(scale);
    if (parent) t->SetParent(parent, worldPositionStays);
    SceneManager::PopCreationScene();
    Lifecycle::EndBatch();
    return IsAlive(copy) ? copy : nullptr;
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!IsAlive(object)) return;
    SceneObject* target = dynamic_cast<SceneObject*>(object);
    if (auto* c = dynamic_cast<Component*>(object)) target = c->sceneObject();
    if (!target) return;
    if (target->transform()->parent()) {
        Debug::Log(LogType::Warning,
                   std::string("Check logic: DontDestroyOnLoad works for root objects only: ") + target->name());
        return;
    }
    SceneManager::Keep(target);
}

void Object::Adopt(std::unique_ptr<Object> object) {
    const Object* key = object.get();
    R().owned.emplace(key, std::move(object));
}

void Object::ReleaseToFree(Object* object) {
    auto& r = R();
    auto it = r.owned.find(object);
    if (it == r.owned.end()) return;
    r.toFree.push_back(std::move(it->second));
    r.owned.erase(it);
}

void Object::QueueFree(std::unique_ptr<Object> object) {
    if (object) R().toFree.push_back(std::move(object));
}

void Object::ProcessPendingDestroys() {
    auto& r = R();
    double now = Time::timeAsDouble();
    // Destroy hooks may ask for more destroys; those due now run in this step too.
    for (int round = 0; round < 64; ++round) {
        std::vector<Ref<Object>> due;
        std::vector<PendingDestroy> later;
        for (auto& p : r.pending) {
            if (p.due <= now) {
                due.push_back(p.object);
            } else if (p.object) {
                later.push_back(p);
            }
        }
        r.pending = std::move(later);
        if (due.empty()) break;
        for (auto& ref : due)
            if (Object* o = ref.get()) RunDestroy(o);
    }
    for (int round = 0; round < 64 && !r.toFree.empty(); ++round) {
        auto list = std::move(r.toFree);
        r.toFree.clear();
        // Latest first, so a component destroyed after its object was freed is gone first.
        while (!list.empty()) list.pop_back();
    }
}

std::size_t Object::LiveCount() { return R().live.size(); }
std::size_t Object::PendingDestroyCount() { return R().pending.size(); }

void Object::ResetAll() {
    auto& r = R();
    r.pending.clear();
    RoutineRunner::Reset();
    // Every object is gone before the first is freed: what a destructor sets off (a cancelled
    // task's next step) sees its owner going, not one half freed.
    for (const auto& [key, object] : r.owned) {
        object->anchor_->destroyed = true;
        if (auto* tree = dynamic_cast<SceneObject*>(object.get()))
            for (auto& component : tree->components_) component->anchor_->destroyed = true;
    }
    auto owned = std::move(r.owned);
    r.owned.clear();
    owned.clear();
    auto toFree = std::move(r.toFree);
    r.toFree.clear();
    toFree.clear();
    Lifecycle::Reset();
}

}  // namespace Vantor
