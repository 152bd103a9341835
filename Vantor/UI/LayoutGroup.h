#pragma once

#include <cstdint>

#include "Vantor/Core/Cloneable.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/UIBehaviour.h"

namespace Vantor {

// A layout group of the interface: it asks for a rebuild of its rectangle whenever the layout
// it owns may have changed (enabled, disabled, resized, its children changed) while it is
// active. This model counts the layouts it was given rather than placing the children.
class LayoutGroup : public Cloneable<LayoutGroup, UIBehaviour> {
public:
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    // One layout pass over the children.
    void SetLayout() { ++layouts_; }
    int32_t layouts() const { return layouts_; }

    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    void SetDirty();

    int32_t layouts_ = 0;
};

}  // namespace Vantor
