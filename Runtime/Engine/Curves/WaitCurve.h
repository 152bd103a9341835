#pragma once

#include "Runtime/Engine/Curves/UniversalCurve.h"

namespace Quorvik::Engine {

// A pause in a sequence; it reports the seconds waited, or shows them in its target's name
// ("Wait - 1.00").
class WaitCurve : public UniversalCurve {
public:
    class IInterface {
    public:
        virtual ~IInterface() = default;
        virtual void Wait(float seconds) = 0;
    };


    void Lerp(const Frame& frame, Vantor::Component* target) override;
};

}  // namespace Quorvik::Engine
