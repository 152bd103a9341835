/*
 * Answers ray and box casts and runs the contact step, all over one shared list of registered
 * colliders. Casts filter that list, take each collider's world box and run the same slab test.
 * The contact step compares the overlapping pairs of this step with the contacts remembered from
 * the last one, then tells the receivers what ended, went on or began. The contact list and the
 * layer table live between calls, so results depend on earlier steps.
 */
#include "Vantor/Physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/Physics/IContactReceiver.h"
#include "Vantor/Project/Layers.h"

namespace Vantor {
namespace {

// Kept alive past static destruction: colliders freed at exit still unregister.
std::vector<Collider*>& Colliders() {
    static auto* colliders = new std::vector<Collider*>();
    return *colliders;
}

bool Castable(Collider* collider, int32_t layerMask) {
    if (!Object::IsAlive(collider) || !collider->enabled()) return false;
    SceneObject* owner = collider->sceneObject();
    if (owner == nullptr || !owner->activeInHierarchy()) return false;
    // Shifts the owner's layer bit down to bit 0. With the mask ~4, layer 2 gives 0 and is
    // skipped, while layer 3 gives 1 and passes. The layer must lie in 0 to 31 for the shift to be
    // defined.
    return (static_cast<uint32_t>(layerMask) >> static_cast<uint32_t>(owner->layer()) & 1u) != 0;
}

// Slab test of a ray against a box; false when the origin is inside or the box is missed.
bool Enter(Vector3 origin, Vector3 direction, Vector3 lo, Vector3 hi, float& distance, Vector3& normal) {
    // The ray is inside the box between enter and leave; each axis can only narrow that range.
    float enter = -Physics::Infinity;
    float leave = Physics::Infinity;
    int axisIn = -1;
    for (int axis = 0; axis < 3; ++axis) {
        float o = origin[axis], d = direction[axis];
        // A ray parallel to this pair of faces would divide by almost zero. It misses if it starts
        // outside them; otherwise this axis sets no limit.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o) / d;
        float t2 = (hi[axis] - o) / d;
        // A negative direction meets the high face first.
        if (t1 > t2) std::swap(t1, t2);
        // The last face plane crossed is where the ray enters. From (0, 0, -5) along +z to a box
        // from -1 to 1, z gives t1 = 4 and t2 = 6, so the distance is 4 and the normal (0, 0, -1).
        // On a tie the earlier axis wins.
        if (t1 > enter) {
            enter = t1;
            axisIn = axis;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    // A negative entry means the origin is inside or the box lies behind. No entry axis means that
    // no component of the direction was large enough to test. An origin exactly on the entry face
    // still hits, at distance 0.
    if (axisIn < 0 || enter < 0.0f) return false;
    distance = enter;
    normal = Vector3();
    normal[axisIn] = direction[axisIn] > 0 ? -1.0f : 1.0f;
    return true;
}

}  // namespace

void Physics::Add(Collider* collider) { Colliders().push_back(collider); }

void Physics::Remove(Collider* collider) {
    auto& all = Colliders();
    // Keeps the remaining colliders in order, which the hit order of the casts relies on.
    all.erase(std::remove(all.begin(), all.end(), collider), all.end());
}

int32_t Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int32_t layerMask) {
    int32_t count = 0;
    for (Collider* collider : Colliders()) {
        // Hits are not sorted by distance, so a full buffer can leave out a nearer collider that
        // comes later in the list.
        if (static_cast<std::size_t>(count) >= results.size()) break;
        if (!Castable(collider, layerMask)) continue;
        Bounds box = collider->bounds();
        float distance = 0;
        Vector3 normal;
        if (!Enter(ray.origin, ray.direction, box.min(), box.max(), distance, normal) || distance > maxDistance)
            continue;
        results[static_cast<std::size_t>(count++)] = RaycastHit{collider, ray.GetPoint(distance), normal, distance};
    }
    return count;
}

int32_t Physics::BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                 std::span<RaycastHit> results, Quaternion orientation, float maxDistance,
                                 int32_t layerMask) {
    // Normalised so that the distances from Enter are lengths, comparable with maxDistance.
    Vector3 way = direction.normalized();
    // The swept box's own axis-aligned half size, added to every target box.
    auto abs = [](Vector3 v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); };
    // Sums how far each turned half axis reaches along the world axes. Half extents (1, 2, 3)
    // turned 90 degrees about y give (3, 2, 1). At other angles this enclosing box is larger than
    // the turned box itself.
    Vector3 half = abs(orientation * Vector3::right) * halfExtents.x + abs(orientation * Vector3::up) * halfExtents.y +
                   abs(orientation * Vector3::forward) * halfExtents.z;
    int32_t count = 0;
    for (Collider* collider : Colliders()) {
        if (static_cast<std::size_t>(count) >= results.size()) break;
        if (!Castable(collider, layerMask)) continue;
        Bounds box = collider->bounds();
        // Growing the target by half lets the moving box be treated as a ray from its centre.
        Vector3 lo = box.min() - half, hi = box.max() + half;
        bool inside = center.x >= lo.x && center.x <= hi.x && center.y >= lo.y && center.y <= hi.y &&
                      center.z >= lo.z && center.z <= hi.z;
        float distance = 0;
        // Stays as the normal when the boxes overlap at the start; otherwise Enter replaces it.
        Vector3 normal = -way;
        if (!inside && (!Enter(center, way, lo, hi, distance, normal) || distance > maxDistance)) continue;
        // The point lies on the original box, not the grown one. With half size 1, a cast from z =
        // -5 to a box from -1 to 1 stops its centre at z = -2 and reports z = -1. A starting
        // overlap reports a zero point.
        Vector3 point = inside ? Vector3() : box.ClosestPoint(center + way * distance);
        results[static_cast<std::size_t>(count++)] = RaycastHit{collider, point, normal, distance};
    }
    return count;
}

}  // namespace Vantor

namespace Vantor {
namespace {

// One touching pair, remembered between steps. The refs tell whether each side still exists; the
// keys are plain addresses, only compared and never followed.
struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
    const Collider* keyA = nullptr;
    const Collider* keyB = nullptr;
    bool trigger = false;
    bool seen = false;
};

std::vector<Contact>& Contacts() {
    static auto* contacts = new std::vector<Contact>();
    return *contacts;
}

bool Touchable(Collider* collider) {
    if (!Object::IsAlive(collider) || !collider->enabled()) return false;
    SceneObject* owner = collider->sceneObject();
    return owner != nullptr && owner->activeInHierarchy();
}

enum class Phase { Enter, Stay, Exit };

// Tells the receivers on self's object (a snapshot, so handlers may add or remove components).
void Tell(Collider* self, Collider* other, const Ref<Collider>& otherRef, bool trigger, Phase phase) {
    // A destroyed side hears nothing, so after a destruction only the survivor gets the exit.
    if (!Object::IsAlive(self) || self->sceneObject() == nullptr) return;
    SceneObject* owner = self->sceneObject();
    Collision collision{otherRef, Ref<Collider>(self)};
    for (const auto& entry : owner->GetComponentRefs<IContactReceiver>()) {
        auto* receiver = dynamic_cast<IContactReceiver*>(entry.get());
        // Null when an earlier handler has destroyed this receiver.
        if (receiver == nullptr) continue;
        // Checked again for each receiver, as the one before may have destroyed the other
        // collider.
        Collider* seenOther = Object::IsAlive(other) ? other : nullptr;
        if (trigger) {
            if (phase == Phase::Enter) receiver->OnTriggerEnter(seenOther);
            if (phase == Phase::Stay) receiver->OnTriggerStay(seenOther);
            if (phase == Phase::Exit) receiver->OnTriggerExit(seenOther);
        } else {
            if (phase == Phase::Enter) receiver->OnCollisionEnter(collision);
            if (phase == Phase::Stay) receiver->OnCollisionStay(collision);
            if (phase == Phase::Exit) receiver->OnCollisionExit(collision);
        }
    }
}

void Both(const Contact& contact, Phase phase) {
    Collider* a = contact.a.get();
    Collider* b = contact.b.get();
    Tell(a, b, contact.b, contact.trigger, phase);
    Tell(b, a, contact.a, contact.trigger, phase);
}

}  // namespace

SceneObject* Collision::gameObject() const {
    Collider* other = collider.get();
    return other != nullptr ? other->sceneObject() : nullptr;
}

Transform* Collision::transform() const {
    Collider* other = collider.get();
    return other != nullptr ? other->transform() : nullptr;
}

// Runs in a fixed order: collect live colliders, find overlapping pairs, match them with the known
// contacts, then send exits, stays and enters. No receiver is called until the matching is done.
void Physics::Simulate() {
    auto& contacts = Contacts();
    for (auto& contact : contacts) contact.seen = false;
    // Snapshot: receivers may create or destroy colliders while they are told.
    std::vector<Ref<Collider>> live;
    // Each collider's world bounds once per step: nothing moves while the pairs are tested.
    std::vector<Bounds> boxes;
    for (Collider* collider : Colliders()) {
        if (!Touchable(collider)) continue;
        // live and boxes grow together, so one index serves both.
        live.emplace_back(collider);
        boxes.push_back(collider->bounds());
    }
    // Sweep along x: only boxes whose x spans meet are tested against each other.
    std::vector<std::size_t> order(live.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&boxes](std::size_t a, std::size_t b) {
        const float lo = boxes[a].min().x, other = boxes[b].min().x;
        // Equal left edges fall back to the index, which keeps the order the same from run to run.
        return lo < other || (lo == other && a < b);
    });
    std::vector<std::pair<std::size_t, std::size_t>> overlapping;
    for (std::size_t at = 0; at < order.size(); ++at) {
        const std::size_t i = order[at];
        const float reach = boxes[i].max().x;
        // Boxes are sorted by left edge, so the first one starting beyond reach ends the search.
        // For x spans 0 to 2, 1 to 3 and 5 to 6, the first box is tested against the second and
        // stops at the third.
        for (std::size_t next = at + 1; next < order.size() && boxes[order[next]].min().x <= reach; ++next) {
            const std::size_t j = order[next];
            // Smaller index first, so that sorting the pairs restores the list order.
            if (boxes[i].Intersects(boxes[j])) overlapping.emplace_back(std::min(i, j), std::max(i, j));
        }
    }
    // Pairs in the colliders' creation order, as a full scan would meet them.
    std::sort(overlapping.begin(), overlapping.end());
    std::vector<Contact> entered;
    for (const auto& [i, j] : overlapping) {
        Collider* a = live[i].get();
        Collider* b = live[j].get();
        // Colliders on the same object never touch each other.
        if (a == nullptr || b == nullptr || a->sceneObject() == b->sceneObject()) continue;
        if (GetIgnoreLayerCollision(a->sceneObject()->layer(), b->sceneObject()->layer())) continue;
        bool known = false;
        for (auto& contact : contacts) {
            if ((contact.keyA == a && contact.keyB == b) || (contact.keyA == b && contact.keyB == a)) {
                // A new collider can be given the address of a destroyed one. Without this check
                // it would take over the old contact and miss its own enter.
                if (contact.a.get() == nullptr || contact.b.get() == nullptr) continue;
                contact.seen = true;
                known = true;
                break;
            }
        }
        // The trigger flag is fixed here, so a pair gets the same kind of stay and exit as its
        // enter even if isTrigger changes meanwhile.
        if (!known) entered.push_back(Contact{live[i], live[j], a, b, a->isTrigger() || b->isTrigger(), true});
    }
    // Ended contacts first, so a pair that parts and meets again pairs its calls.
    std::vector<Contact> ended;
    std::vector<Contact> kept;
    for (auto& contact : contacts) (contact.seen ? kept : ended).push_back(contact);
    // Stored before anyone is told; the loops below walk local lists, so a handler that clears the
    // contacts does not disturb them.
    contacts = kept;
    for (const auto& contact : ended) Both(contact, Phase::Exit);
    for (const auto& contact : kept) Both(contact, Phase::Stay);
    for (const auto& contact : entered) {
        Contacts().push_back(contact);
        Both(contact, Phase::Enter);
    }
}

namespace {

// Bit b of row a: layers a and b never meet. The project's table: the touch layer is for
// casts only and meets no layer.
std::array<uint32_t, 32>& Ignored() {
    static std::array<uint32_t, 32> rows = [] {
        std::array<uint32_t, 32> table{};
        const int32_t touch = Layers::NameToLayer("Touch");
        if (touch >= 0) {
            table[static_cast<std::size_t>(touch)] = ~0u;
            // Sets the touch column as well as its row, because a lookup reads only one of them.
            // If touch were layer 5, row 5 would be all ones and each other row would gain 0x20.
            // If the name is not found, the table stays empty and all layers meet.
            for (auto& row : table) row |= 1u << static_cast<uint32_t>(touch);
        }
        return table;
    }();
    return rows;
}

}  // namespace

void Physics::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return;
    auto& rows = Ignored();
    const uint32_t bit1 = 1u << static_cast<uint32_t>(layer1), bit2 = 1u << static_cast<uint32_t>(layer2);
    auto& row1 = rows[static_cast<std::size_t>(layer1)];
    auto& row2 = rows[static_cast<std::size_t>(layer2)];
    // Both rows change together to keep the table symmetric: for layers 3 and 5, bit 5 of row 3
    // and bit 3 of row 5.
    row1 = ignore ? (row1 | bit2) : (row1 & ~bit2);
    row2 = ignore ? (row2 | bit1) : (row2 & ~bit1);
}

bool Physics::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
    // A layer outside 0 to 31 counts as not ignored.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return (Ignored()[static_cast<std::size_t>(layer1)] >> static_cast<uint32_t>(layer2) & 1u) != 0;
}

// Pairs that still overlap get a fresh enter at the next step.
void Physics::ResetContacts() { Contacts().clear(); }

}  // namespace Vantor
