/*
 * Gathers change flags from a set of sources on each update and turns the drawable ones into
 * package entries. The base class loops over Values(), merging flags in Update and appending
 * entries in Upload; one subclass feeds it batchable behaviours that join and leave through
 * queues, the other feeds it captured renderers. Update has to run before Upload, because Mesh
 * hands out only what the last Update stored in the bake fields. The raw pointers in list refer to
 * objects owned by values, so the two must change together.
 */
#include "Runtime/Engine/Batch/BatchObserver.h"

#include <algorithm>

#include "Runtime/Engine/Extensions/MaterialExtension.h"
#include "Runtime/Engine/Extensions/MeshExtension.h"

namespace Quorvik::Engine {

namespace {

// The material a member draws with: its own, or with a buffer its own copy, kept in step.
std::shared_ptr<Vantor::Material> Drawn(const std::shared_ptr<Vantor::Material>& material,
                                        std::shared_ptr<Vantor::Material>& bufferMaterial, bool buffer, bool copyBlock,
                                        const Vantor::Renderer* renderer, BatchObserver::Flags& flags) {
    std::shared_ptr<Vantor::Material> drawn = material;
    // Making or dropping the copy counts as a material change, because the batch then draws with a
    // different material object.
    if (buffer) {
        if (bufferMaterial == nullptr) {
            bufferMaterial = std::make_shared<Vantor::Material>(*material);
            flags.materials = true;
        } else if (copyBlock) {
            // The copy is refreshed from its source before the property block is applied further
            // down; in the other order the refresh could overwrite the block's values.
            bufferMaterial->CopyMatchingPropertiesFromMaterial(*material);
        }
        drawn = bufferMaterial;
    } else if (bufferMaterial != nullptr) {
        bufferMaterial.reset();
        flags.materials = true;
    }
    if (copyBlock) MaterialExtension::ExtCopyPropertiesFromBlock(drawn.get(), renderer);
    return drawn;
}

}  // namespace

BatchObserver::Flags BatchObserver::Update(Vantor::Transform* parent, BehaviourType type) {
    // Entries are placed in the parent's local space; without a parent the identity leaves them in
    // world space.
    const Vantor::Matrix4x4 matrix = parent != nullptr ? parent->worldToLocalMatrix() : Vantor::Matrix4x4::identity;
    Flags flags = Update(matrix, type);
    if (parent != nullptr) {
        // Read before the next line clears it, so that one move of the parent is reported once.
        flags.geometry = flags.geometry || parent->hasChanged();
        parent->SetHasChanged(false);
    }
    return flags;
}

BatchObserver::Flags BatchObserver::Update(const Vantor::Matrix4x4& worldToLocal, BehaviourType type) {
    const bool always = Has(type, BehaviourType::AlwaysUpdate);
    // AlwaysUpdate forces both change flags but not draw, so an observer with no values can still
    // report a change with nothing to draw. For example, type 1027 is 1024 + 2 + 1: always update,
    // shared material, shared mesh.
    Flags total{always, always, false};
    // The loop does not stop once the flags are set, since each call also refreshes what that
    // value will hand to Upload.
    for (IValue* value : Values()) {
        const Flags flags = value->Update(worldToLocal, Has(type, BehaviourType::UseSharedMesh),
                                          Has(type, BehaviourType::UseSharedMaterial),
                                          Has(type, BehaviourType::CreateBufferMaterial),
                                          Has(type, BehaviourType::CopyPropertyBlockToMaterial));
        total.geometry = total.geometry || flags.geometry;
        total.materials = total.materials || flags.materials;
        total.draw = total.draw || flags.draw;
    }
    return total;
}

// Refills the package in the order of Values(). Entries carry raw mesh pointers kept alive by the
// values, so the package should be batched before the values are updated again or removed.
void BatchObserver::Upload(BatchPackage& package) {
    package.Clear();
    for (IValue* value : Values()) {
        auto [drawn, combine] = value->Mesh();
        if (drawn) package.Extend(combine);
    }
}

// Takes a snapshot of the member's eligibility, material key and instance id, which its Awake must
// already have set up. A null member yields the shared inert value.
std::shared_ptr<BatchObserverBehaviour::Value> BatchObserverBehaviour::Value::New(BatchBehaviour* member) {
    if (member == nullptr) return Empty();
    auto value = std::make_shared<Value>();
    value->meshBehaviour = member;
    value->meshFilter = member->Filter();
    value->meshRenderer = member->Renderer();
    value->meshTransform = member->transform();
    value->enable = member->Enable();
    value->shared = member->Shared();
    value->instance = member->GetInstanceID();
    return value;
}

// One instance serves every caller: its enable stays false, so Update returns before it stores
// anything to draw.
const std::shared_ptr<BatchObserverBehaviour::Value>& BatchObserverBehaviour::Value::Empty() {
    static const std::shared_ptr<Value> empty = std::make_shared<Value>();
    return empty;
}

void BatchObserverBehaviour::Value::Combine(bool flag) {
    if (auto* member = meshBehaviour.get()) member->Combine(flag);
}

BatchObserver::Flags BatchObserverBehaviour::Value::Update(const Vantor::Matrix4x4& worldToLocal, bool sharedMesh,
                                                           bool sharedMaterial, bool buffer, bool copyBlock) {
    Flags flags;
    // Cleared first, so that each early return below leaves this value out of the next upload.
    bakeRender = false;
    auto* filter = meshFilter.get();
    auto* renderer = meshRenderer.get();
    if (!enable || filter == nullptr || renderer == nullptr) return flags;
    // The result is dropped: the call is made for its effect on the filter, and so comes before
    // sharedMesh is read.
    if (!sharedMesh) filter->mesh();
    const std::shared_ptr<Vantor::Mesh> mesh = filter->sharedMesh();
    // Compared by pointer, so a swapped mesh is noticed but an edit inside the same mesh is not.
    // lastMesh starts null, which makes the first mesh seen count as a change.
    if (mesh != lastMesh) {
        flags.geometry = true;
        lastMesh = mesh;
    }
    if (!sharedMaterial) renderer->material();
    const std::shared_ptr<Vantor::Material> material = renderer->sharedMaterial();
    if (material != lastMaterial) {
        flags.materials = true;
        lastMaterial = material;
    }
    bakeShared = shared;
    // The new mesh and material are already recorded at this point, so a source that loses its
    // material still reports the change, with draw left false.
    if (material == nullptr || MeshExtension::ExtEmpty(mesh.get())) return flags;
    const std::shared_ptr<Vantor::Material> drawn = Drawn(material, bufferMaterial, buffer, copyBlock, renderer, flags);
    // Applied right to left: from the object's local space to world, then from world into the
    // merged mesh's space.
    if (flags.geometry && meshTransform.get() != nullptr) bakeMatrix = worldToLocal * meshTransform->localToWorldMatrix();
    bakeMesh = mesh;
    bakeMaterial = drawn;
    bakeRender = true;
    flags.draw = true;
    return flags;
}

std::pair<bool, BatchCombine> BatchObserverBehaviour::Value::Mesh() {
    return {bakeRender, BatchCombine(bakeMesh.get(), bakeMaterial, bakeMatrix, bakeShared)};
}

// The flag is also remembered, because members that join later receive it in Update.
void BatchObserverBehaviour::Enable(bool flag) {
    enable = flag;
    for (size_t n = values.size(); n-- > 0;) values[n]->Combine(flag);
}

// Only queues the join. A repeated request adds no second entry, and a member already held is
// skipped when the queue is carried out.
void BatchObserverBehaviour::Add(BatchBehaviour* member) {
    if (member == nullptr) return;
    if (std::none_of(add.begin(), add.end(), [member](const auto& ref) { return ref.get() == member; }))
        add.emplace_back(member);
    update = true;
}

// Only queues the leave; a member that turns out not to be held is passed over in Update.
void BatchObserverBehaviour::Remove(BatchBehaviour* member) {
    if (member == nullptr) return;
    if (std::none_of(remove.begin(), remove.end(), [member](const auto& ref) { return ref.get() == member; }))
        remove.emplace_back(member);
    update = true;
}

// Matches by the instance id stored in the value rather than by pointer. The position is written
// only when the result is true.
bool BatchObserverBehaviour::Index(BatchBehaviour* member, size_t& position) const {
    const int32_t id = member != nullptr ? member->GetInstanceID() : -1;
    for (size_t n = values.size(); n-- > 0;) {
        if (values[n]->Instance() != id) continue;
        position = n;
        return true;
    }
    return false;
}

BatchObserver::Flags BatchObserverBehaviour::Update(const Vantor::Matrix4x4& worldToLocal, BehaviourType type) {
    if (update) {
        // A leave beats a join queued in the same frame, whichever came first; a resting member
        // can ask again from its own LateUpdate. Walking backwards keeps the erase from shifting
        // entries that are still to be checked.
        for (size_t n = add.size(); n-- > 0;) {
            BatchBehaviour* member = add[n].get();
            if (std::any_of(remove.begin(), remove.end(), [member](const auto& ref) { return ref.get() == member; }))
                add.erase(add.begin() + static_cast<std::ptrdiff_t>(n));
        }
        for (const auto& ref : remove) {
            size_t position = 0;
            if (!Index(ref.get(), position)) continue;
            values.erase(values.begin() + static_cast<std::ptrdiff_t>(position));
            // Hands drawing back to the member's own renderer now that the batch no longer holds
            // it.
            if (ref.get() != nullptr) ref->Combine(false);
            // The erased value can no longer report a change itself, so the rebuild is forced
            // through the type. This alters the local parameter only: 3 becomes 1027 for this
            // update, and the caller's setting stays 3.
            type = With(type, BehaviourType::AlwaysUpdate);
        }
        remove.clear();
        for (const auto& ref : add) {
            size_t position = 0;
            if (ref.get() == nullptr || Index(ref.get(), position)) continue;
            values.push_back(Value::New(ref.get()));
            ref->Combine(enable);
            type = With(type, BehaviourType::AlwaysUpdate);
        }
        add.clear();
        update = false;
        // Has to happen before the base update walks list, which would otherwise still point at
        // values erased above.
        Listed();
    }
    return BatchObserver::Update(worldToLocal, type);
}

void BatchObserverBehaviour::Listed() {
    list.clear();
    for (const auto& value : values) list.push_back(value.get());
}

std::shared_ptr<BatchObserverRenders::Value> BatchObserverRenders::Value::New(Vantor::MeshRenderer* renderer) {
    Vantor::SceneObject* object = renderer != nullptr ? renderer->sceneObject() : nullptr;
    Vantor::Transform* transform = renderer != nullptr ? renderer->transform() : nullptr;
    Vantor::MeshFilter* filter = object != nullptr ? object->GetComponent<Vantor::MeshFilter>() : nullptr;
    if (object == nullptr || transform == nullptr || filter == nullptr) return Empty();
    auto value = std::make_shared<Value>();
    value->meshObject = object;
    value->meshRenderer = static_cast<Vantor::Renderer*>(renderer);
    value->meshTransform = transform;
    value->meshFilter = filter;
    // Read before the renderer is switched off. One that is already off yields a value that is
    // never drawn.
    value->enable = renderer->enabled();
    // The owner draws it from now on.
    renderer->SetEnabled(false);
    value->shared = renderer->sharedMaterial() ? renderer->sharedMaterial()->GetInstanceID() : -1;
    return value;
}

// Prepares a filter mesh to receive the baked pose, adding the filter or the mesh where missing.
// The mesh is marked dynamic because each upload rewrites it.
std::shared_ptr<BatchObserverRenders::Value> BatchObserverRenders::Value::New(Vantor::SkinnedMeshRenderer* renderer) {
    Vantor::SceneObject* object = renderer != nullptr ? renderer->sceneObject() : nullptr;
    Vantor::Transform* transform = renderer != nullptr ? renderer->transform() : nullptr;
    if (object == nullptr || transform == nullptr) return Empty();
    // The filter holds the baked pose.
    auto* filter = object->GetComponent<Vantor::MeshFilter>();
    if (filter == nullptr) filter = object->AddComponent<Vantor::MeshFilter>();
    if (filter->sharedMesh() == nullptr) {
        auto mesh = std::make_shared<Vantor::Mesh>(renderer->sharedMesh() ? renderer->sharedMesh()->name() : "");
        mesh->MarkDynamic();
        filter->SetSharedMesh(std::move(mesh));
    }
    auto value = std::make_shared<Value>();
    value->meshObject = object;
    value->meshRenderer = static_cast<Vantor::Renderer*>(renderer);
    value->meshSkinned = renderer;
    value->meshTransform = transform;
    value->meshFilter = filter;
    value->enable = renderer->enabled();
    renderer->SetEnabled(false);
    value->shared = renderer->sharedMaterial() ? renderer->sharedMaterial()->GetInstanceID() : -1;
    // Bones are tracked separately because the pose can change while the renderer's own transform
    // stands still.
    for (Vantor::Transform* bone : renderer->bones()) value->meshBones.emplace_back(bone);
    return value;
}

const std::shared_ptr<BatchObserverRenders::Value>& BatchObserverRenders::Value::Empty() {
    static const std::shared_ptr<Value> empty = std::make_shared<Value>();
    return empty;
}

// Beyond mesh and material swaps, this version also watches the object's active state, its
// transform and its bones.
BatchObserver::Flags BatchObserverRenders::Value::Update(const Vantor::Matrix4x4& worldToLocal, bool sharedMesh,
                                                         bool sharedMaterial, bool buffer, bool copyBlock) {
    Flags flags;
    bakeRender = false;
    auto* object = meshObject.get();
    auto* filter = meshFilter.get();
    auto* renderer = meshRenderer.get();
    auto* transform = meshTransform.get();
    if (!enable || object == nullptr || filter == nullptr || renderer == nullptr || transform == nullptr) return flags;
    const bool active = object->activeInHierarchy();
    // lastActive starts false, so the first active update reports a change. Switching the object
    // off also reports one, and the return below leaves draw false, so the rebuild omits it.
    if (active != lastActive) {
        flags.geometry = flags.materials = true;
        lastActive = active;
    }
    if (!active) return flags;
    if (!sharedMesh) filter->mesh();
    const std::shared_ptr<Vantor::Mesh> mesh = filter->sharedMesh();
    if (mesh != lastMesh) {
        flags.geometry = true;
        lastMesh = mesh;
    }
    if (transform->hasChanged()) {
        flags.geometry = true;
        transform->SetHasChanged(false);
    }
    // All bones are visited even after one has moved, to clear their flags. Stopping at the first
    // of three moved bones would spread one pose change over three rebuilds.
    for (const auto& ref : meshBones) {
        Vantor::Transform* bone = ref.get();
        if (bone == nullptr || !bone->hasChanged()) continue;
        flags.geometry = true;
        bone->SetHasChanged(false);
    }
    if (!sharedMaterial) renderer->material();
    const std::shared_ptr<Vantor::Material> material = renderer->sharedMaterial();
    if (material != lastMaterial) {
        flags.materials = true;
        lastMaterial = material;
    }
    bakeShared = shared;
    // A skinned renderer's pose is baked at upload: whether it draws is its source mesh's say.
    auto* skinned = meshSkinned.get();
    const Vantor::Mesh* source = skinned != nullptr ? skinned->sharedMesh().get() : mesh.get();
    // A newly created baked mesh stays empty until Mesh fills it, so testing that mesh here would
    // keep the first bake from ever happening.
    if (material == nullptr || MeshExtension::ExtEmpty(source)) return flags;
    const std::shared_ptr<Vantor::Material> drawn = Drawn(material, bufferMaterial, buffer, copyBlock, renderer, flags);
    if (flags.geometry) bakeMatrix = worldToLocal * transform->localToWorldMatrix();
    bakeMesh = mesh;
    bakeMaterial = drawn;
    bakeRender = true;
    flags.draw = true;
    return flags;
}

std::pair<bool, BatchCombine> BatchObserverRenders::Value::Mesh() {
    // Baking waits for the upload, so updates that lead to no rebuild skip its cost. It writes
    // into the mesh that the returned entry points to.
    if (auto* skinned = meshSkinned.get(); skinned != nullptr && bakeRender && bakeMesh != nullptr)
        skinned->BakeMesh(bakeMesh.get(), true);
    return {bakeRender, BatchCombine(bakeMesh.get(), bakeMaterial, bakeMatrix, bakeShared)};
}

// Each pointer in the input adds one entry, and an unusable renderer adds the inert value. The raw
// pointers in list survive growth of values, since the vector moves the shared pointers and not
// the objects they own.
void BatchObserverRenders::Add(const std::vector<Vantor::MeshRenderer*>& renderers) {
    for (auto* renderer : renderers) {
        values.push_back(Value::New(renderer));
        list.push_back(values.back().get());
    }
}

// Appends to the same two vectors as the plain overload, so one observer can hold both kinds in
// call order.
void BatchObserverRenders::Add(const std::vector<Vantor::SkinnedMeshRenderer*>& renderers) {
    for (auto* renderer : renderers) {
        values.push_back(Value::New(renderer));
        list.push_back(values.back().get());
    }
}

}  // namespace Quorvik::Engine
