#pragma once

#include <memory>
#include <vector>

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/UI/ClipperRegistry.h"
#include "Vantor/UI/IClippable.h"
#include "Vantor/UI/UIBehaviour.h"

namespace Vantor {

// A rectangle mask: while enabled it takes part in the clipping pass and tells each of its
// clippables its rectangle in the root canvas's space (valid while the mask is active and its
// rectangle has an area) and its softness. Clippables add and remove themselves; one removed is
// not called again.
class RectMask2D : public UIBehaviour, public IClipper {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D& other) : UIBehaviour(other), softness(other.softness) {}
    ~RectMask2D() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask2D>(*this); }

    Vector2Int softness;

    void AddClippable(IClippable* clippable);
    void RemoveClippable(IClippable* clippable);
    const std::vector<IClippable*>& clippables() const { return list; }
    // The mask's rectangle in the space of its root canvas (the canvas of the outermost
    // canvas above it; its own rectangle's parent space without one).
    Rect canvasRect() const;

    void PerformClipping() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<IClippable*> list;
};

}  // namespace Vantor
