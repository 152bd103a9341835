#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIPool.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/LayoutGroup.h"
#include "Vantor/UI/RectTransform.h"

namespace Quorvik::Engine {

// A pool whose entries are the children of the layout group on its object: a pass that changed
// what is shown asks that group for a new layout.
class GUIGroup : public GUIPool {
public:
    GUIGroup() = default;
    GUIGroup(const GUIGroup& other)
        : GUIPool(other),
          forceLayout(other.forceLayout),
          behaviourIterate(other.behaviourIterate),
          group(other.group),
          groupRect(other.groupRect) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIGroup>(*this); }

    // Lay the group out at once when the element wakes.
    bool forceLayout = false;
    // Show every entry when enabled, hide every entry when disabled.
    bool behaviourIterate = false;

    Vantor::LayoutGroup* Group() const { return group.get(); }
    Vantor::RectTransform* ParentsItems() const override { return groupRect.get(); }

    // Takes the layout group of this object and its rectangle, then the entries below it.
    void OnEditorBeforeSerialize() override;

protected:
    void Awake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void FireOnChange(int32_t change) override;

    Vantor::Ref<Vantor::LayoutGroup> group;
    Vantor::Ref<Vantor::RectTransform> groupRect;
};

}  // namespace Quorvik::Engine
