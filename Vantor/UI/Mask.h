#pragma once

#include <memory>

#include "Vantor/UI/UIBehaviour.h"

namespace Vantor {

// A stencil mask: graphics below it draw only where its graphic drew. Switching it tells the
// maskables below.
class Mask : public UIBehaviour {
public:
    Mask() = default;
    Mask(const Mask& other) : UIBehaviour(other), showMaskGraphic(other.showMaskGraphic) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Mask>(*this); }

    bool showMaskGraphic = true;
    bool MaskEnabled() const { return IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vantor
