#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/Board/Element.h"
#include "Runtime/Engine/Values/PercentValue.h"
#include "Vantor/Math/Spline.h"
#include "Vantor/Math/Vector2Int.h"

// The board element of every tappable car. So far its drive: the spline built from a planned
// path and the speed law along it; the tap, the drive routines and the effects follow.
class ElementVehicle : public Element {
public:
    // One drive along a spline, forward or back.
    struct VehicleValue {
        float acceleration = 0.0f;
        float speed = 0.0f;
        float rollback = 0.0f;
        std::shared_ptr<Vantor::Spline> spline;
        std::vector<Vantor::Ref<Element>> collisions;
        std::vector<Vantor::Vector2Int> points;
        float currentSpeed = 0.0f;
        float currentDistance = 0.0f;
        Quorvik::Engine::PercentValue Boost = Quorvik::Engine::PercentValue::Zero;

        static VehicleValue New(float acceleration, float speed, float rollback, std::shared_ptr<Vantor::Spline> spline,
                                std::vector<Vantor::Ref<Element>> collisions, std::vector<Vantor::Vector2Int> points);
        // The way back: reversed acceleration, speeds swapped, at full reverse speed, unboosted.
        VehicleValue Rollback() const;
        // The speed step; the boost multiplies both top speed and acceleration.
        void Update(float deltaTime);
        // Distance over length; 1 for a spline of length 0, zero without a spline.
        Quorvik::Engine::PercentValue Percent() const;
        bool Spline() const { return spline && spline->Length() > 0.0f; }
        void Evaluate(Vantor::Vector3& position, Vantor::Vector3& tangent, Vantor::Vector3& up) const;
        const std::vector<Vantor::Ref<Element>>& Collisions() const { return collisions; }
        const std::vector<Vantor::Vector2Int>& Points() const { return points; }
    };

    struct Drive {
        float acceleration;
        float speed;
        float rollback;
    };
    static constexpr Drive DefaultDrive{3.0f, 10.0f, 10.0f};
    // A setup whose value is not above 0 would stall a drive: the defaults then, logged once.
    static Drive SafeDrive(Drive setup);

    bool IsTemplateFor(ElementType type) const override {
        return type == ElementType::Vehicle || type == ElementType::Truck || type == ElementType::Bulldozer ||
               type == ElementType::GasTruck;
    }
    virtual bool RouteEndCentered() const { return false; }
    // The drive spline of planned cells in the element's local space: the first cell, the
    // midpoints of consecutive cells and the last cell.
    std::shared_ptr<Vantor::Spline> SplineRoad(const std::vector<Vantor::Vector2Int>& points);
};
