#pragma once

#include <cstdint>

namespace Quorvik::Engine {

// How a stop treats the parts already out.
enum class EffectStopBehavior : int32_t {
    StopAndClear = 0,  // stop emitting and remove every live part at once
    StopEmitting = 1,  // stop emitting; live parts run out by themselves
};

// The contract of every visual effect.
class IEffectSystem {
public:
    virtual ~IEffectSystem() = default;

    // Puts the effect's scene objects on that render layer.
    virtual void Layer(int32_t layer) = 0;
    virtual void Play() = 0;
    virtual void Stop(EffectStopBehavior behavior) = 0;
    virtual void Pause() = 0;
    // Removes every live part without changing the play state.
    virtual void Clear() = 0;
    virtual bool IsAlive() = 0;
    virtual bool IsPlaying() = 0;
    // Seconds; what they measure is each effect's own, and an effect counts as played out
    // once Time reaches Duration.
    virtual float Duration() = 0;
    virtual float Time() = 0;

    // The effect itself as an optional extension interface (IEffectSystemParts, say).
    template <typename T>
    bool TryGetExtension(T*& extension) {
        extension = dynamic_cast<T*>(this);
        return extension != nullptr;
    }
};

}  // namespace Quorvik::Engine
