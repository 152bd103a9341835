#pragma once

#include "Vantor/Events/Event.h"

// What every element record of a level shares: it tells when it changed.
class ITileElement {
public:
    virtual ~ITileElement() = default;
    virtual Vantor::Event<>& MarkedDirty() = 0;
};
