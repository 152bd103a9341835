#include "Assets/Scripts/Board/ElementVehicle.h"

#include <algorithm>
#include <atomic>

#include "Assets/Scripts/Board/Level.h"
#include "Runtime/Engine/Values/ValueLog.h"
#include "Vantor/Core/Transform.h"

using Quorvik::Engine::PercentValue;

ElementVehicle::VehicleValue ElementVehicle::VehicleValue::New(float acceleration, float speed, float rollback,
                                                               std::shared_ptr<Vantor::Spline> spline,
                                                               std::vector<Vantor::Ref<Element>> collisions,
                                                               std::vector<Vantor::Vector2Int> points) {
    VehicleValue value;
    value.acceleration = acceleration;
    value.speed = speed;
    value.rollback = rollback;
    value.spline = std::move(spline);
    value.collisions = std::move(collisions);
    value.points = std::move(points);
    return value;
}

ElementVehicle::VehicleValue ElementVehicle::VehicleValue::Rollback() const {
    VehicleValue value = New(-acceleration, rollback, speed, spline, collisions, points);
    value.currentSpeed = -rollback;
    value.currentDistance = currentDistance;
    return value;
}

void ElementVehicle::VehicleValue::Update(float deltaTime) {
    const float m = Boost.MultiplierFloat(PercentValue::MultiType::Buff);
    currentSpeed += acceleration * m * deltaTime;
    currentSpeed = std::clamp(currentSpeed, -(speed * m), speed * m);
    currentDistance += currentSpeed * deltaTime;
}

PercentValue ElementVehicle::VehicleValue::Percent() const {
    if (!spline) return PercentValue::Zero;
    const float length = spline->Length();
    return length > 0.0f ? PercentValue(currentDistance / length) : PercentValue::One;
}

void ElementVehicle::VehicleValue::Evaluate(Vantor::Vector3& position, Vantor::Vector3& tangent,
                                            Vantor::Vector3& up) const {
    if (!spline) {
        position = Vantor::Vector3::zero;
        tangent = Vantor::Vector3::forward;
        up = Vantor::Vector3::up;
        return;
    }
    spline->Evaluate(std::clamp(Percent().value, 0.0f, 1.0f), position, tangent, up);
}

ElementVehicle::Drive ElementVehicle::SafeDrive(Drive setup) {
    if (setup.acceleration > 0.0f && setup.speed > 0.0f && setup.rollback > 0.0f) return setup;
    static std::atomic<bool> logged{false};
    if (!logged.exchange(true)) {
        Quorvik::Engine::ValueLog::Error("ElementVehicle",
                                         "Check logic: vehicle setup needs speed, acceleration and rollback above 0; "
                                         "driving with the defaults");
    }
    return DefaultDrive;
}

std::shared_ptr<Vantor::Spline> ElementVehicle::SplineRoad(const std::vector<Vantor::Vector2Int>& points) {
    auto spline = std::make_shared<Vantor::Spline>();
    Vantor::Transform* own = Transform();
    const auto& plane = Level::Plane();
    // A cell's board position taken into this element's space.
    auto local = [&](Vantor::Vector2Int cell) {
        Vantor::Vector3 p = plane.PhysicalPosition(cell);
        if (own == nullptr) return p;
        if (own->parent() != nullptr) p = own->parent()->TransformPoint(p);
        return own->InverseTransformPoint(p);
    };
    auto add = [&](Vantor::Vector3 position) {
        spline->Add({position, Vantor::Vector3::zero, Vantor::Vector3::zero, Vantor::Quaternion::identity},
                    Vantor::Spline::TangentMode::AutoSmooth, 0.2f);
    };
    if (!points.empty()) add(local(points.front()));
    for (size_t i = 0; i + 1 < points.size(); ++i) add((local(points[i]) + local(points[i + 1])) * 0.5f);
    if (points.size() >= 2) add(local(points.back()));
    spline->Prepare();
    return spline;
}
