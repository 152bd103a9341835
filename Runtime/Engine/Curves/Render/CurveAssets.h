#pragma once

#include <string>

namespace Quorvik::Engine {

// The curve kinds as authored assets: each registers its "$type" name with the asset
// registry, its fields read in their declared order. Inner curves are resource paths of other
// curve assets; a curve that reaches itself through them is refused.
class CurveAssets {
public:
    static constexpr const char* Namespace = "Quorvik.Engine.";

    // Registers every kind not registered yet; true when all are.
    static bool Register();
};

}  // namespace Quorvik::Engine
