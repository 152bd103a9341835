#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Pools/PoolReferTemplate.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Render/LineRenderer.h"

namespace Quorvik::Engine {

// Any number of polylines drawn with pooled copies of authored line templates: every
// template draws every line (an outline and a fill, say).
class EffectLineSystem : public GameBehaviour {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.EffectLineSystem";
    using Lines = std::vector<std::vector<Vantor::Vector3>>;

    EffectLineSystem() = default;
    // A copy finds the templates of its own tree again and builds its own pools.
    EffectLineSystem(const EffectLineSystem& other);
    std::unique_ptr<Vantor::Component> Clone() const override;

    bool useWorldSpace = false;
    std::vector<Vantor::Ref<Vantor::LineRenderer>> allSystems;
    std::vector<Vantor::Ref<PoolReferTemplate>> poolSystems;

    // The pools, one per template, built on first use.
    const std::vector<Vantor::Ref<PoolReferTemplate>>& PoolSystems();
    bool UseWorldSpace() const { return useWorldSpace; }
    // Sets the flag of every instance of every pool that exists now; the field keeps its value.
    void UseWorldSpace(bool value);
    int32_t Layer() const;
    void Layer(int32_t layer);
    // Recycles every instance, then draws each list once per template.
    void SetPositions(const Lines& positions);
    void SetWorldPositions(const Lines& worldPositions);
    void SetLocalPositions(const Lines& localPositions);
    // The authoring step: every line renderer on this object and below it.
    virtual void OnEditorSerialize();

protected:
    void Awake() override;

private:
    // Draws; with a space, every instance drawn takes it (new instances start as the template).
    void Draw(const Lines& positions, const bool* worldSpace);

    bool copied = false;
};

}  // namespace Quorvik::Engine
