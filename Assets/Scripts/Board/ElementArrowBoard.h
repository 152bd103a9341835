#pragma once

#include "Assets/Scripts/Board/Element.h"

// An arrow board: a car meeting it across its path sidesteps one lane in the direction the
// board looks (its LogicRotation). So far only what the route rules read.
class ElementArrowBoard : public Element {
public:
    bool IsTemplateFor(ElementType type) const override { return ElementTypeExtension::IsArrowBoard(type); }
};
