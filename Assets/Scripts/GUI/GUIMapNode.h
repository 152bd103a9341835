#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Assets/Scripts/GUI/GUIMapNodeVisuals.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/LayoutElement.h"

class ProfileStatistics;

// One node of the map strip: the long size for the current level, the short one otherwise.
class GUIMapNode : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUIMapNode";

    Vantor::Ref<Vantor::LayoutElement> layoutElementShort, layoutElementLong;
    Vantor::Ref<GUIMapNodeVisuals> guiNode;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIMapNode>(*this); }

    // Without statistics only the number is cleared.
    void Setup(ProfileStatistics* statistics, int32_t number);
    void AnimationClaim(std::function<void()> callback);
    int32_t NodeNumber() const { return nodeNumber; }

private:
    int32_t nodeNumber = 0;
};
