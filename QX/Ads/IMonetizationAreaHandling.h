#pragma once

#include "Vantor/Events/Event.h"

namespace QX::Ads {

// A nesting counter that is positive while an ad flow runs.
class IMonetizationAreaHandling {
public:
    virtual ~IMonetizationAreaHandling() = default;
    virtual bool IsInArea() const = 0;
    virtual void EnterArea() = 0;
    virtual void LeaveArea() = 0;

    Vantor::Event<> Changed;
};

}  // namespace QX::Ads
