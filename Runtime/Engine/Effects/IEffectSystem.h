#pragma once

namespace Quorvik::Engine {

// The contract of every visual effect; for now the two readings the routine waits need.
class IEffectSystem {
public:
    virtual ~IEffectSystem() = default;
    // Seconds; what they measure is each effect's own, and an effect counts as played out
    // once Time reaches Duration.
    virtual float Duration() = 0;
    virtual float Time() = 0;
};

}  // namespace Quorvik::Engine
