/*
 * Holds the two angle sets of a rotation and the interface a component implements to take the
 * angles itself.
 */
#pragma once

#include "Runtime/Engine/Curves/UniversalCurve.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// Turns its target between two sets of local Euler angles.
class RotateCurve : public UniversalCurve {
public:
    class IInterface {
    public:
        virtual ~IInterface() = default;
        virtual void Rotate(Vantor::Vector3 value) = 0;
    };

    // Angles are blended as plain numbers, not along the shortest way: 0 to 720 makes two full
    // turns, and 350 to 10 goes back through 180.
    Vantor::Vector3 beginEuler;
    Vantor::Vector3 endEuler;

    Vantor::Vector3 BeginEuler() const { return beginEuler; }
    void SetBeginEuler(Vantor::Vector3 value) { beginEuler = value; }
    Vantor::Vector3 EndEuler() const { return endEuler; }
    void SetEndEuler(Vantor::Vector3 value) { endEuler = value; }

    void Lerp(const Frame& frame, Vantor::Component* target) override;
};

}  // namespace Quorvik::Engine
