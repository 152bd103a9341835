#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Engine/Effects/EffectSystemBehaviour.h"
#include "Runtime/Engine/Effects/System/IEffectSystem.h"
#include "Runtime/Engine/Effects/System/IEffectSystemBehaviour.h"
#include "Runtime/Engine/Effects/System/IEffectSystemParts.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Render/LineRenderer.h"
#include "Vantor/Render/TrailRenderer.h"

namespace Quorvik::Engine {

// A trail drawn by a line renderer from the component's own ring of points (newest first),
// so that it can be paused, cleared, shifted and read or written point by point. The trail
// renderer only describes the look and the timing.
class EffectTrailSystem : public EffectSystemBehaviour, public IEffectSystemParts {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.EffectTrailSystem";

    EffectTrailSystem() : EffectSystemBehaviour(Behaviour::Play, Behaviour::None, Behaviour::None) {}
    // A copy takes the renderers of its own object again and its own buffers.
    EffectTrailSystem(const EffectTrailSystem& other);
    std::unique_ptr<Vantor::Component> Clone() const override;

    Vantor::Ref<Vantor::TrailRenderer> trailRenderer;
    Vantor::Ref<Vantor::LineRenderer> lineRenderer;
    float lineVertexTime = 0.0f;
    float lineVertexDistance = 0.0f;
    int32_t lineVertexCount = 1000;
    bool isEmitting = false;
    bool isPlaying = false;
    int32_t bufferSize = 0;
    bool vertexDirty = false;

    // The line renderer on this object when none is set.
    Vantor::LineRenderer* LineRenderer();
    std::vector<Vantor::Vector3>& BufferPositions();
    std::vector<float>& BufferTimes();
    std::vector<Vantor::Vector3>& TempPositions();

    void Layer(int32_t layer) override;
    void Play() override;
    void Stop(EffectStopBehavior behavior) override;
    void Pause() override;
    void Clear() override;
    bool IsAlive() override;
    bool IsPlaying() override { return isPlaying; }
    float Duration() override { return lineVertexTime; }
    float Time() override { return 0.0f; }
    void EmitParts(bool isEmit) override { isEmitting = isEmit; }
    void ShiftParts(Vantor::Vector3 shift) override;
    virtual int32_t Layer() const;
    // The authoring step: copies the trail renderer's look onto the line renderer.
    virtual void OnEditorSerialize();

    // The live points copied into the shared scratch array (valid: the first bufferSize).
    std::vector<Vantor::Vector3>& GetPositions();
    // Overwrites the live points from positions (at most bufferSize of them).
    void SetPositions(const std::vector<Vantor::Vector3>& positions);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Allocate();

    std::vector<Vantor::Vector3> bufferPositions;
    std::vector<float> bufferTimes;
    std::vector<Vantor::Vector3> tempPositions;
    bool copied = false;
};

}  // namespace Quorvik::Engine
