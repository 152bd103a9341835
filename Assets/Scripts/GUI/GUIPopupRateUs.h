#pragma once

#include <cstdint>

#include "Vantor/Events/Event.h"

// The rate-us popup. So far only its rating event, which the profile manager listens to.
class GUIPopupRateUs {
public:
    static inline Vantor::Event<int32_t> OnRate;
};
