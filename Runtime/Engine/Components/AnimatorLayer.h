#pragma once

#include <cstdint>
#include <string>

#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// An animator layer named once; its index is cached for the last animator it was found in.
struct AnimatorLayer {
    static constexpr const char* EditorPropertyNameLayer = "nameLayer";

    AnimatorLayer() = default;
    explicit AnimatorLayer(std::string name) : nameLayer(std::move(name)) {}

    std::string nameLayer;
    Vantor::Ref<Vantor::Animator> lastAnimator;
    int32_t lastIndex = 0;

    // False with index 0 (the cache kept) when the animator has no such layer.
    bool TryLayerIndex(Vantor::Animator* animator, int32_t& index);
    // Logs "Can't find layer <…> in <…>" when the animator has no such layer.
    void SetWeight(Vantor::Animator* animator, float weight);
};

}  // namespace Quorvik::Engine
