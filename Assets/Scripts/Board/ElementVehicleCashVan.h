#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"

class ElementVehicleModelCashVan;

// The clock of a cash van's steps.
class CashVanIntervalTimer {
public:
    explicit CashVanIntervalTimer(float interval) : interval(interval) {}
    void Update(float timeDelta) { elapsed += timeDelta; }
    bool IsExpired() const { return interval <= elapsed; }
    void Reset() { elapsed = 0.0f; }
    float GetProgressNormalized() const { return interval > 0.0f ? std::clamp(elapsed / interval, 0.0f, 1.0f) : 1.0f; }

    float interval = 0.0f;
    float elapsed = 0.0f;
};

// The cash van is worth a coin balance (its parameter) that drops while it waits with its bubble
// showing; a pass earns the balance of the moment of the tap.
class ElementVehicleCashVan : public ElementVehicle {
public:
    static constexpr int32_t DefaultBalance = 100;
    static constexpr float DecrementInterval = 5.0f;
    static constexpr int32_t DecrementAmount = 10;
    static constexpr int32_t MinBalance = 1;

    ElementVehicleCashVan() = default;
    explicit ElementVehicleCashVan(const ElementVehicle& plain) : ElementVehicle(plain) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementVehicleCashVan>(*this); }

    ElementVehicleModelCashVan* CashVanModel() const;
    int32_t CurrentBalance() const { return currentBalance; }
    float Progress() const { return countdown ? countdown->GetProgressNormalized() : 0.0f; }

    void Runtime(Level* level, ProfileElement* profile) override;
    void StartElement() override;
    void UpdateElement(float timeDelta) override;
    void ResetElement() override;
    bool IsTemplateFor(ElementType type) const override { return ElementTypeExtension::IsCashVan(type); }
    void LevelFitted() override;
    void LoadModel() override;
    void EffectPass(Vantor::Vector3 worldPosition, const Quorvik::Engine::CostValue& reward) override;
    Vantor::Routine OnDriveStarting() override;
    Vantor::Routine OnRollbackFinishing() override;
    // One step down: at most 10 coins, never below the minimum balance.
    void DecrementReward();

    static Vantor::SceneObject* Build(const VehicleTemplates::Kind& kind) {
        return VehicleTemplates::BuildCarAs<ElementVehicleCashVan>(kind);
    }

    int32_t currentBalance = 0;
    std::optional<CashVanIntervalTimer> countdown;
    bool hasStarted = false;

private:
    void ShowBubble(bool animate);
};
