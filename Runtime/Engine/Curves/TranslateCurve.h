#pragma once

#include "Runtime/Engine/Curves/UniversalCurve.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// Moves its target between two local positions.
class TranslateCurve : public UniversalCurve {
public:
    class IInterface {
    public:
        virtual ~IInterface() = default;
        virtual void Translate(Vantor::Vector3 value) = 0;
    };

    Vantor::Vector3 beginPosition;
    Vantor::Vector3 endPosition;

    void Lerp(const Frame& frame, Vantor::Component* target) override;
};

}  // namespace Quorvik::Engine
