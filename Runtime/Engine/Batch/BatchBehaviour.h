#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Math/Matrix4x4.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/MeshRenderer.h"

namespace Quorvik::Engine {

// Marks an object as batchable: it asks to join a batch while it rests and to leave while it
// moves; a batched object's own renderer is off.
class BatchBehaviour : public Vantor::Cloneable<BatchBehaviour, GameBehaviour> {
public:
    using Event = Vantor::Event<BatchBehaviour*>;
    static Event& OnCombine();
    static Event& NonCombine();

    bool Enable() const { return enable; }
    Vantor::MeshFilter* Filter() const { return batchFilter.get(); }
    Vantor::MeshRenderer* Renderer() const { return batchRenderer.get(); }
    int32_t Shared() const { return shared; }
    bool Combined() const { return combine; }

    void Combine(bool flag);
    bool ValidComponents() const;
    bool TryComponents(std::tuple<std::shared_ptr<Vantor::Mesh>, std::shared_ptr<Vantor::Material>, Vantor::Matrix4x4>& result) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vantor::Ref<Vantor::MeshRenderer> batchRenderer;
    Vantor::Ref<Vantor::MeshFilter> batchFilter;
    int32_t shared = -1;
    bool enable = false;
    bool combine = false;
};

}  // namespace Quorvik::Engine
