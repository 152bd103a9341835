#pragma once

#include "Assets/Scripts/Board/Element.h"
#include "Runtime/Engine/Grid/Direction2D.h"

// An arrow board: a car meeting it across its path sidesteps one lane in the board's direction.
// So far only what the route rules read; the element's own behaviour comes with its kind.
class ElementArrowBoard : public Element {
public:
    bool IsTemplateFor(ElementType type) const override { return ElementTypeExtension::IsArrowBoard(type); }
    // The direction the board points on the grid.
    Quorvik::Engine::Direction2D LogicRotation() const { return logicRotation; }

    Quorvik::Engine::Direction2D logicRotation = Quorvik::Engine::Direction2D::Up;
};
