#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/GUIMapNode.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

class ProfileStatistics;

// The map screen's strip of level nodes (the newer lobby background): numbered around the
// progression level with `completedShown` done levels before it.
class GUIMapScroll : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUIMapScroll";

    Vantor::Ref<Vantor::RectTransform> rootMap;
    int32_t completedShown = 2;
    std::vector<Vantor::Ref<GUIMapNode>> guiNodes;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIMapScroll>(*this); }

    // The nodes under rootMap, inactive ones included, the last in the hierarchy first.
    void OnEditorBeforeSerialize() override;
    // Numbers every node from min(L - completedShown, L); without statistics from 0, all cleared.
    void Setup(ProfileStatistics* statistics);
    // The first node carrying `number`; false and none without one.
    bool TryNode(int32_t number, GUIMapNode*& node) const;
    // Plays nothing: the callback runs at once.
    void NodeAnimationClaim(int32_t number, std::function<void()> callback);
};
