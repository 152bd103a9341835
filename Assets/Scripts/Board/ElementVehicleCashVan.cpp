/*
 * Keeps a coin balance that shrinks each time a countdown expires, mirrored in the profile's
 * parameter and in the model's bubble. Runtime sets balance and countdown, StartElement first
 * shows the bubble, and UpdateElement then ticks. A drive hides the bubble, which also pauses the
 * countdown, and a finished rollback shows it again with the balance that is left.
 */
#include "Assets/Scripts/Board/ElementVehicleCashVan.h"

#include "Assets/Scripts/Board/ElementVehicleModelCashVan.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"

using Quorvik::Engine::CostValue;
using Quorvik::Engine::MoneyValue;

ElementVehicleModelCashVan* ElementVehicleCashVan::CashVanModel() const {
    return dynamic_cast<ElementVehicleModelCashVan*>(Model());
}

void ElementVehicleCashVan::LoadModel() { ElementVehicle::LoadModel(); }

void ElementVehicleCashVan::Runtime(Level* level, ProfileElement* profile) {
    if (ElementVehicleModelCashVan* model = CashVanModel()) model->HideBubble();
    hasStarted = false;
    ElementVehicle::Runtime(level, profile);
    // A parameter equal to MinBalance is kept; only a lower one selects DefaultBalance.
    currentBalance = RuntimeParam() < MinBalance ? DefaultBalance : RuntimeParam();
    countdown.emplace(DecrementInterval);
    if (ProfileElement* record = RuntimeProfile()) record->Param(currentBalance);
}

void ElementVehicleCashVan::ShowBubble(bool animate) {
    if (ElementVehicleModelCashVan* model = CashVanModel()) {
        model->UpdateBubble(currentBalance, Progress(), WorldCenterPosition(), animate);
    }
}

void ElementVehicleCashVan::StartElement() {
    ElementVehicle::StartElement();
    // Repeated starts still reach the base class, but the bubble is shown here once per Runtime.
    if (hasStarted) return;
    hasStarted = true;
    ShowBubble(false);
}

void ElementVehicleCashVan::UpdateElement(float timeDelta) {
    ElementVehicle::UpdateElement(timeDelta);
    ElementVehicleModelCashVan* model = CashVanModel();
    if (!RuntimeLive() || model == nullptr || !model->IsBubbleVisible() || IsMoving() || !countdown) return;
    countdown->Update(timeDelta);
    if (countdown->IsExpired()) {
        countdown->Reset();
        DecrementReward();
        model->SpawnCoinDecreasingEffect(DecrementAmount);
    }
    // The clock stands still once the bubble is gone.
    if (currentBalance <= MinBalance) {
        model->HideBubble();
    } else {
        model->UpdateBubbleProgress(currentBalance, Progress());
    }
}

void ElementVehicleCashVan::DecrementReward() {
    // The cut is capped at what lies above MinBalance: with 3 left above it and a decrement of 5,
    // only 3 go, so the balance lands exactly on the minimum.
    currentBalance -= std::min(currentBalance - MinBalance, DecrementAmount);
    if (ProfileElement* record = RuntimeProfile()) record->Param(currentBalance);
}

void ElementVehicleCashVan::ResetElement() {
    ElementVehicle::ResetElement();
    if (!IsMoving()) return;
    if (ElementVehicleModelCashVan* model = CashVanModel()) model->HideBubble();
}

void ElementVehicleCashVan::LevelFitted() {
    // A moving van is skipped, otherwise the bubble hidden for its drive would reappear on the
    // way.
    if (RuntimeProfile() == nullptr || !RuntimeLive() || IsMoving()) return;
    ShowBubble(false);
}

// The pass hint shows the bare coin sign; the van's balance was booked at the tap.
void ElementVehicleCashVan::EffectPass(Vantor::Vector3 worldPosition, const CostValue&) {
    ElementVehicle::EffectPass(worldPosition, CostValue::New({MoneyValue::New(MoneyType::Coins, 1)}));
}

Vantor::Routine ElementVehicleCashVan::OnDriveStarting() {
    // Awaited before the base step, so that step begins only after the hiding animation has ended.
    if (CashVanModel() != nullptr) co_await CashVanModel()->HideBubbleAnimated();
    co_await ElementVehicle::OnDriveStarting();
}

Vantor::Routine ElementVehicleCashVan::OnRollbackFinishing() {
    co_await ElementVehicle::OnRollbackFinishing();
    ShowBubble(true);
}
