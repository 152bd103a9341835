#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Effects/EffectHintText.h"
#include "Runtime/Engine/Pools/PoolReferTemplate.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// Owns a pool of floating hints and batches show requests to its next late update; a hide
// drops the requests still pending.
class EffectHintSystem : public GameBehaviour {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.EffectHintSystem";
    using Callback = EffectHintText::Callback;
    using Done = std::function<void(EffectHintText* hint)>;
    using Process = std::function<void(EffectHintText* hint, Done done)>;
    using ProcessImmediate = std::function<void(EffectHintText* hint)>;

    EffectHintSystem() = default;
    // A copy finds its preset and hint parent at the same places below its own object.
    EffectHintSystem(const EffectHintSystem& other);
    std::unique_ptr<Vantor::Component> Clone() const override;

    Vantor::Ref<EffectHintText> preset;
    Vantor::Ref<Vantor::Transform> hints;
    std::vector<Vantor::Ref<EffectHintText>> showHints;
    std::vector<std::function<void()>> waitHints;
    Vantor::Ref<PoolReferTemplate> pool;

    virtual void Show(const std::string& text, Callback callback);
    virtual void Show(Vantor::Vector3 world, const std::string& text, Callback callback);
    virtual void ShowImmediate(const std::string& text);
    virtual void ShowImmediate(Vantor::Vector3 world, const std::string& text);
    virtual void Hide(Callback callback);
    virtual void Hide(Vantor::Vector3 world, Callback callback);
    virtual void HideImmediate();
    virtual void HideImmediate(Vantor::Vector3 world);
    // A hint from the pool, reset and listed as shown; null (and a log line) when the pool
    // gives none.
    virtual EffectHintText* PopItem();
    virtual void PushItem(EffectHintText* item);
    virtual void Show(Callback callback, Process process);
    virtual void ShowImmediate(ProcessImmediate process);
    virtual void Hide(Callback callback, Process process);
    virtual void HideImmediate(ProcessImmediate process);

    // Some hint on show is animating.
    bool IsPlaying() const;
    // Some hint on show is animating and shows exactly that text.
    bool HasValue(const std::string& text) const;
    Vantor::Transform* Hints();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vantor::Routine StartRoutine();
    bool started = false;
    std::vector<int32_t> copiedPreset, copiedHints;
    bool copied = false;
};

}  // namespace Quorvik::Engine
