#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Runtime/Engine/Batch/BatchBehaviour.h"
#include "Runtime/Engine/Batch/BatchPackage.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Render/SkinnedMeshRenderer.h"

namespace Quorvik::Engine {

// Watches a set of sources frame by frame: whether geometry or materials changed and what is to
// be drawn, and uploads the current entries into a package.
class BatchObserver {
public:
    enum class BehaviourType : int32_t {
        None = 0,
        UseSharedMesh = 1,
        UseSharedMaterial = 2,
        CreateBufferMaterial = 4,
        CopyPropertyBlockToMaterial = 8,
        AlwaysUpdate = 1024,
    };
    static constexpr BehaviourType BehaviourShared = static_cast<BehaviourType>(3);
    static constexpr BehaviourType BehaviourAnimation = static_cast<BehaviourType>(12);
    static constexpr BehaviourType BehaviourSharedAnimation = static_cast<BehaviourType>(15);

    // Geometry changed, materials changed, something to draw.
    struct Flags {
        bool geometry = false;
        bool materials = false;
        bool draw = false;
    };

    class IValue {
    public:
        virtual ~IValue() = default;
        virtual Flags Update(const Vantor::Matrix4x4& worldToLocal, bool sharedMesh, bool sharedMaterial, bool buffer,
                             bool copyBlock) = 0;
        virtual std::pair<bool, BatchCombine> Mesh() = 0;
    };

    virtual ~BatchObserver() = default;
    virtual Flags Update(Vantor::Transform* parent, BehaviourType type);
    virtual Flags Update(const Vantor::Matrix4x4& worldToLocal, BehaviourType type);
    virtual void Upload(BatchPackage& package);
    // The watched sources, in order; kept by the observer so a frame allocates nothing.
    virtual const std::vector<IValue*>& Values() const = 0;

    static bool Has(BehaviourType type, BehaviourType flag) {
        return (static_cast<int32_t>(type) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
    }
    static BehaviourType With(BehaviourType type, BehaviourType flag) {
        return static_cast<BehaviourType>(static_cast<int32_t>(type) | static_cast<int32_t>(flag));
    }
};

// The observer of batchable behaviours: joins and leaves are queued and carried out at the
// next frame update.
class BatchObserverBehaviour : public BatchObserver {
public:
    class Value : public IValue {
    public:
        static std::shared_ptr<Value> New(BatchBehaviour* member);
        static const std::shared_ptr<Value>& Empty();
        std::tuple<bool, int32_t, int32_t> Info() const { return {enable, shared, instance}; }
        void Combine(bool flag);
        Flags Update(const Vantor::Matrix4x4& worldToLocal, bool sharedMesh, bool sharedMaterial, bool buffer,
                     bool copyBlock) override;
        std::pair<bool, BatchCombine> Mesh() override;
        int32_t Instance() const { return instance; }

    private:
        Vantor::Ref<BatchBehaviour> meshBehaviour;
        Vantor::Ref<Vantor::MeshFilter> meshFilter;
        Vantor::Ref<Vantor::MeshRenderer> meshRenderer;
        Vantor::Ref<Vantor::Transform> meshTransform;
        bool enable = false;
        int32_t shared = -1;
        int32_t instance = -1;
        std::shared_ptr<Vantor::Material> bufferMaterial;
        std::shared_ptr<Vantor::Material> lastMaterial;
        std::shared_ptr<Vantor::Mesh> lastMesh;
        bool bakeRender = false;
        Vantor::Matrix4x4 bakeMatrix = Vantor::Matrix4x4::identity;
        std::shared_ptr<Vantor::Mesh> bakeMesh;
        std::shared_ptr<Vantor::Material> bakeMaterial;
        int32_t bakeShared = -1;
    };

    void Enable(bool flag);
    void Add(BatchBehaviour* member);
    void Remove(BatchBehaviour* member);
    using BatchObserver::Update;
    Flags Update(const Vantor::Matrix4x4& worldToLocal, BehaviourType type) override;
    const std::vector<IValue*>& Values() const override { return list; }
    size_t Count() const { return values.size(); }

private:
    bool Index(BatchBehaviour* member, size_t& position) const;
    void Listed();

    std::vector<std::shared_ptr<Value>> values;
    std::vector<IValue*> list;
    bool enable = false;
    std::vector<Vantor::Ref<BatchBehaviour>> add;
    std::vector<Vantor::Ref<BatchBehaviour>> remove;
    bool update = false;
};

// The observer of a fixed list of renderers, plain or skinned: they are drawn only by the
// observer's owner (their own renderers are switched off when captured), while their objects are
// active; a moved object or bone rebuilds, and a skinned renderer is re-baked at every upload.
class BatchObserverRenders : public BatchObserver {
public:
    class Value : public IValue {
    public:
        static std::shared_ptr<Value> New(Vantor::MeshRenderer* renderer);
        static std::shared_ptr<Value> New(Vantor::SkinnedMeshRenderer* renderer);
        static const std::shared_ptr<Value>& Empty();
        Flags Update(const Vantor::Matrix4x4& worldToLocal, bool sharedMesh, bool sharedMaterial, bool buffer,
                     bool copyBlock) override;
        std::pair<bool, BatchCombine> Mesh() override;

    private:
        Vantor::Ref<Vantor::SceneObject> meshObject;
        Vantor::Ref<Vantor::Renderer> meshRenderer;
        Vantor::Ref<Vantor::Transform> meshTransform;
        Vantor::Ref<Vantor::MeshFilter> meshFilter;
        bool enable = false;
        int32_t shared = -1;
        std::shared_ptr<Vantor::Material> bufferMaterial;
        std::shared_ptr<Vantor::Material> lastMaterial;
        std::shared_ptr<Vantor::Mesh> lastMesh;
        bool lastActive = false;
        bool bakeRender = false;
        Vantor::Matrix4x4 bakeMatrix = Vantor::Matrix4x4::identity;
        std::shared_ptr<Vantor::Mesh> bakeMesh;
        std::shared_ptr<Vantor::Material> bakeMaterial;
        int32_t bakeShared = -1;
        // Set for a skinned renderer only.
        std::vector<Vantor::Ref<Vantor::Transform>> meshBones;
        Vantor::Ref<Vantor::SkinnedMeshRenderer> meshSkinned;
    };

    void Add(const std::vector<Vantor::MeshRenderer*>& renderers);
    void Add(const std::vector<Vantor::SkinnedMeshRenderer*>& renderers);
    // Forgets every value; the renderers stay switched off.
    void Clear() {
        values.clear();
        list.clear();
    }
    const std::vector<IValue*>& Values() const override { return list; }
    size_t Count() const { return values.size(); }

private:
    std::vector<std::shared_ptr<Value>> values;
    std::vector<IValue*> list;
};

}  // namespace Quorvik::Engine
