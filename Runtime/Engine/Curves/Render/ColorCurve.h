#pragma once

#include "Runtime/Engine/Curves/UniversalCurve.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Gradient.h"

namespace Quorvik::Engine {

// Tints its target with a gradient: the first colour holder on the target's object takes it.
class ColorCurve : public UniversalCurve {
public:
    class IInterface {
    public:
        virtual ~IInterface() = default;
        virtual void Color(Vantor::Color color) = 0;
    };

    Vantor::Gradient color;

    void Lerp(const Frame& frame, Vantor::Component* target) override;
};

}  // namespace Quorvik::Engine
