#pragma once

#include "Assets/Scripts/Board/Element.h"

// The base of trains and carriages on rails. So far what the level and the vehicles ask of it:
// whether its movement routine runs.
class ElementTrainBase : public Element {
public:
    virtual bool IsMoving() const { return false; }
};
