/*
 * Keeps one process-wide registry of engine objects and carries them from construction through
 * destruction to freeing. Constructing an Object enters its address in the live set and its
 * destructor takes it out, while the owned map holds the memory of adopted objects. Destroy only
 * queues a request; ProcessPendingDestroys later runs the due ones through RunDestroy and
 * DestroyNow, whose base version moves ownership to the free list that the same call then empties.
 * IsAlive needs both the address set and the destroyed flag, because a destroyed object stays in
 * the set until its memory goes.
 */
#include "Vantor/Core/Object.h"

#include <bit>
#include <cstdint>
#include <string>
#include <unordered_map>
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

// The live objects' addresses: asked on every handle check, so a flat table with one multiply
// for a hash and no node per object, instead of a bucket list.
class AddressSet {
public:
    bool Contains(const void* key) const {
        // Before the first insert there is no table and shift_ is 64, which Home must not shift
        // by, so an empty set answers here.
        if (size_ == 0) return false;
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            if (slots_[i] == key) return true;
            if (slots_[i] == nullptr) return false;
        }
    }
    void Insert(const void* key) {
        // At most half the slots are filled, so each probe run ends at an empty slot. With 1024
        // slots the 513th key doubles the table first.
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        std::size_t i = Home(key);
        for (; slots_[i] != nullptr; i = (i + 1) & mask_)
            if (slots_[i] == key) return;
        slots_[i] = key;
        ++size_;
    }
    void Erase(const void* key) {
        if (size_ == 0) return;
        std::size_t i = Home(key);
        for (; slots_[i] != key; i = (i + 1) & mask_)
            if (slots_[i] == nullptr) return;
        // Linear probing without tombstones: later keys of the run move back into the gap.
        for (std::size_t j = (i + 1) & mask_; slots_[j] != nullptr; j = (j + 1) & mask_) {
            const std::size_t home = Home(slots_[j]);
            // A key moves only if its home is not past the gap, otherwise a lookup starting at its
            // home would miss it. With the gap at 5 and a key at 7, home 4 gives 3 >= 2 and moves;
            // home 6 gives 1 >= 2 and stays.
            if (((j - home) & mask_) >= ((j - i) & mask_)) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = nullptr;
        --size_;
    }
    std::size_t size() const { return size_; }

private:
    std::size_t Home(const void* key) const {
        // The multiply mixes the address into the high bits, and the shift keeps as many of them
        // as the table needs: 1024 slots give shift 54 and a 10-bit index.
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(key) >> 3) * 0x9E3779B97F4A7C15ull >> shift_);
    }
    void Grow() {
        std::vector<const void*> old = std::move(slots_);
        const std::size_t capacity = old.empty() ? 1024 : old.size() * 2;
        slots_.assign(capacity, nullptr);
        mask_ = capacity - 1;
        shift_ = 64 - std::countr_zero(capacity);
        // Insert counts each key again while the old table is carried over.
        size_ = 0;
        for (const void* key : old)
            if (key != nullptr) Insert(key);
    }

    std::vector<const void*> slots_;
    std::size_t mask_ = 0;
    int shift_ = 64;
    std::size_t size_ = 0;
};

struct PendingDestroy {
    Ref<Object> object;
    double due;
};

struct Registry {
    AddressSet live;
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
    R().live.Insert(this);
}

Object::Object(const Object& other) : Object() { name_ = other.name_; }

Object::~Object() {
    R().live.Erase(this);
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
    // The set is asked first, by address alone; the object is read only once it is known to be
    // there.
    return object && R().live.Contains(object) && !object->destroyed();
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!IsAlive(object)) return;
    if (dynamic_cast<Transform*>(object)) {
        Debug::Log(LogType::Warning, "Check logic: a transform cannot be destroyed; destroy its scene object");
        return;
    }
    // The queue holds a Ref, so an object that goes by another way before its time is skipped. A
    // negative delay counts as zero.
    R().pending.push_back({Ref<Object>(object), Time::timeAsDouble() + (delaySeconds > 0.0f ? delaySeconds : 0.0f)});
}

void Object::DestroyImmediate(Object* object) {
    if (!IsAlive(object)) return;
    RunDestroy(object);
}

void Object::RunDestroy(Object* object) {
    // Stops a second destroy of an object whose destruction has begun or completed, for instance
    // one asked for by its own hooks.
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
    // Without a parent this pushes the current creation scene again, so the push and the pop below
    // stay paired in both cases.
    SceneManager::PushCreationScene(parent ? parent->sceneObject()->scene().handle() : SceneManager::CreationScene());
    SceneObject* copy = SceneObject::CloneTree(original, nullptr);
    copy->SetName(original->name() + "(Clone)");
    Transform* t = copy->transform();
    // The copy starts where the original is in the world, then joins the parent.
    t->SetPosition(position);
    t->SetRotation(rotation);
    // The copy has no parent yet, so its local scale is its world scale and can take the
    // original's lossyScale.
    t->SetLocalScale(scale);
    if (parent) t->SetParent(parent, worldPositionStays);
    SceneManager::PopCreationScene();
    Lifecycle::EndBatch();
    // The copy may already be destroyed by the time the batch has ended, so it is checked before
    // it is handed out.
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
    // Objects the registry does not own, such as components, are not in the map and are left
    // alone.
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
                // Requests whose object is already gone are dropped here instead of waiting for
                // their time.
                later.push_back(p);
            }
        }
        // The waiting list is stored back before any hook runs, so a Destroy called from a hook
        // appends to it and is looked at in the next round.
        r.pending = std::move(later);
        if (due.empty()) break;
        for (auto& ref : due)
            if (Object* o = ref.get()) RunDestroy(o);
    }
    for (int round = 0; round < 64 && !r.toFree.empty(); ++round) {
        // Destructors may add to the free list, so it is emptied from a local one and the
        // additions are taken in the next round.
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
        // Components belong to their scene object and not to the map, so they are marked through
        // it.
        if (auto* tree = dynamic_cast<SceneObject*>(object.get()))
            for (auto& component : tree->components_) component->anchor_->destroyed = true;
    }
    // The map is moved out first, so destructors that reach the registry meet an empty map and not
    // one in the middle of being cleared.
    auto owned = std::move(r.owned);
    r.owned.clear();
    owned.clear();
    auto toFree = std::move(r.toFree);
    r.toFree.clear();
    toFree.clear();
    Lifecycle::Reset();
}

}  // namespace Vantor
