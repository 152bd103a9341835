#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"

class ElementVehicleModelFireTruck;

// The seconds left of a fire truck's countdown.
class FireTruckCountdownTimer {
public:
    explicit FireTruckCountdownTimer(float initialSeconds) { Reset(initialSeconds); }
    // The whole seconds left, rounded up; 0 for a negative or an endless count.
    int32_t RemainingSecondsCeil() const;
    bool IsExpired() const { return remaining <= 0.0f; }
    void Update(float timeDelta);
    void Reset(float newInitialSeconds);

    float remaining = 0.0f;
    float initial = 0.0f;
};

// The fire truck counts down while it waits with its bubble showing; at zero it crashes, which
// loses the level, and a revive gives it more seconds. It always drives with the constant
// boost and refuses taps while crashed.
class ElementFireTruck : public ElementVehicle {
public:
    static constexpr int32_t DefaultTimeLimitSeconds = 120;
    static constexpr float ConstantSpeedBoostPercent = 1.0f;

    ElementFireTruck() = default;
    explicit ElementFireTruck(const ElementVehicle& plain) : ElementVehicle(plain) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementFireTruck>(*this); }

    ElementVehicleModelFireTruck* FireTruckModel() const;
    int32_t InitialTimeLimit() const { return RuntimeParam() >= 1 ? RuntimeParam() : DefaultTimeLimitSeconds; }
    const std::optional<FireTruckCountdownTimer>& Countdown() const { return countdown; }

    void Runtime(Level* level, ProfileElement* profile) override;
    void StartElement() override;
    void UpdateElement(float timeDelta) override;
    void ResetElement() override;
    bool IsTemplateFor(ElementType type) const override { return ElementTypeExtension::IsFireTruck(type); }
    void LevelFitted() override;
    bool ProcessTouch(const Vantor::RaycastHit& hit) override;
    void LoadModel() override;
    Vantor::Routine OnDriveStarting() override;
    Vantor::Routine OnRollbackFinishing() override;
    Quorvik::Engine::PercentValue ComputeSpeedBoost() const override {
        return Quorvik::Engine::PercentValue(ConstantSpeedBoostPercent);
    }
    void OnCountdownExpired();

    static Vantor::SceneObject* Build(const VehicleTemplates::Kind& kind) {
        return VehicleTemplates::BuildCarAs<ElementFireTruck>(kind);
    }

    std::optional<FireTruckCountdownTimer> countdown;
    bool hasStarted = false;

private:
    void WriteParam(int32_t value);
    void ShowBubble(bool animate);
};
