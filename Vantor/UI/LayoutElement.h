/*
 * Stores minimum, preferred and flexible sizes for width and height as independent values. The
 * setters take the number as given, without comparing minimum to preferred, and do not mark the
 * layout for a rebuild.
 */
#pragma once

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace Vantor {

// The sizes an interface rectangle asks of its layout group; -1 means not set.
class LayoutElement : public Cloneable<LayoutElement, Behaviour> {
public:
    float minWidth() const { return minW; }
    void SetMinWidth(float value) { minW = value; }
    float minHeight() const { return minH; }
    void SetMinHeight(float value) { minH = value; }
    float preferredWidth() const { return preferredW; }
    void SetPreferredWidth(float value) { preferredW = value; }
    float preferredHeight() const { return preferredH; }
    void SetPreferredHeight(float value) { preferredH = value; }
    float flexibleWidth() const { return flexibleW; }
    void SetFlexibleWidth(float value) { flexibleW = value; }
    float flexibleHeight() const { return flexibleH; }
    void SetFlexibleHeight(float value) { flexibleH = value; }

private:
    // Unset is negative so that 0 remains a size that can be asked for.
    float minW = -1.0f;
    float minH = -1.0f;
    float preferredW = -1.0f;
    float preferredH = -1.0f;
    float flexibleW = -1.0f;
    float flexibleH = -1.0f;
};

}  // namespace Vantor
