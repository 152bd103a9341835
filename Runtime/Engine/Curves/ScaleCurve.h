/*
 * Holds the two scales of the curve and the interface through which a component takes the scale in
 * place of its transform.
 */
#pragma once

#include "Runtime/Engine/Curves/UniversalCurve.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// Scales its target between two local scales.
class ScaleCurve : public UniversalCurve {
public:
    class IInterface {
    public:
        virtual ~IInterface() = default;
        virtual void Scale(Vantor::Vector3 value) = 0;
    };

    Vantor::Vector3 beginScale;
    // Starts at one, so a curve that sets only its begin scale ends at scale 1 on each axis.
    Vantor::Vector3 endScale = Vantor::Vector3::one;

    Vantor::Vector3 BeginScale() const { return beginScale; }
    void SetBeginScale(Vantor::Vector3 value) { beginScale = value; }
    Vantor::Vector3 EndScale() const { return endScale; }
    void SetEndScale(Vantor::Vector3 value) { endScale = value; }

    void Lerp(const Frame& frame, Vantor::Component* target) override;
};

}  // namespace Quorvik::Engine
