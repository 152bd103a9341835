#pragma once

#include <cstdint>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Effects/System/IEffectSystem.h"
#include "Runtime/Engine/Effects/System/IEffectSystemParts.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

// An effect that is only a group of other effects: every operation walks `allSystems` from
// the last entry to the first and forwards to the first effect on each entry's object. An
// entry without an effect, or whose first effect is this container, is skipped; so is an
// entry met again while the walk runs (containers in a cycle).
class EffectContainerSystem : public GameBehaviour, public IEffectSystem, public IEffectSystemParts {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.EffectContainerSystem";

    EffectContainerSystem() = default;
    // A copy refers to the same places in its own tree (entries outside the original's tree
    // are kept as they are).
    EffectContainerSystem(const EffectContainerSystem& other);
    std::unique_ptr<Vantor::Component> Clone() const override;

    // Authored: the objects whose effects the container drives, in the reverse of the order
    // they are driven in.
    std::vector<Vantor::Ref<Vantor::Transform>> allSystems;

    void Layer(int32_t layer) override;
    void Play() override;
    void Stop(EffectStopBehavior behavior) override;
    void Pause() override;
    void Clear() override;
    bool IsAlive() override;
    bool IsPlaying() override;
    float Duration() override;
    float Time() override;
    void EmitParts(bool isEmit) override;
    void ShiftParts(Vantor::Vector3 shift) override;
    // The layer of the container's own scene object.
    virtual int32_t Layer() const;
    // The authoring step: refills `allSystems` from the effects on this object and its
    // children (lookup order reversed), keeping behaviour components other than itself.
    virtual void OnEditorSerialize();

    // The first component implementing IEffectSystem on that transform's scene object.
    static bool TrySystem(Vantor::Transform* component, IEffectSystem*& system);

private:
    template <typename F>
    void Each(F&& action);
    void Forward(void (IEffectSystem::*command)());
    bool AnyOf(bool (IEffectSystem::*reading)());
    float Largest(float (IEffectSystem::*reading)());
    void Resolve();

    // Child-index paths of copied entries, resolved against this container on first use.
    std::vector<std::vector<int32_t>> copiedPaths;
    bool copied = false;
    bool walking = false;
};

}  // namespace Quorvik::Engine
