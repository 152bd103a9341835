/*
 * Runs the fire truck's countdown and keeps three things in step with it: the bubble on the model,
 * the param of the progress record and the crash flag. Runtime sets the time, StartElement shows
 * the bubble, UpdateElement counts, and OnCountdownExpired crashes the truck and has the level
 * check itself. Time passes only while the bubble is visible and the truck stands, so hiding the
 * bubble for a drive also pauses the count.
 */
#include "Assets/Scripts/Board/ElementFireTruck.h"

#include <cmath>
#include <limits>

#include "Assets/Scripts/Board/ElementVehicleModelFireTruck.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"

int32_t FireTruckCountdownTimer::RemainingSecondsCeil() const {
    // 41.2 seconds read as 42. The negated test below also catches NaN, for which up >= 0 is
    // false.
    const float up = std::ceil(remaining);
    if (!(up >= 0.0f) || std::isinf(up) || up > static_cast<float>(std::numeric_limits<int32_t>::max())) return 0;
    return static_cast<int32_t>(up);
}

void FireTruckCountdownTimer::Update(float timeDelta) {
    // Stops at 0: 0.3 seconds less a step of 0.5 leaves 0, which IsExpired accepts.
    if (remaining > 0.0f) remaining = std::max(0.0f, remaining - timeDelta);
}

void FireTruckCountdownTimer::Reset(float newInitialSeconds) {
    const float value = newInitialSeconds < 0.0f ? 0.0f : newInitialSeconds;
    remaining = value;
    initial = value;
}

ElementVehicleModelFireTruck* ElementFireTruck::FireTruckModel() const {
    return dynamic_cast<ElementVehicleModelFireTruck*>(Model());
}

void ElementFireTruck::LoadModel() { ElementVehicle::LoadModel(); }

void ElementFireTruck::WriteParam(int32_t value) {
    if (ProfileElement* profile = RuntimeProfile()) profile->Param(value);
}

void ElementFireTruck::Runtime(Level* level, ProfileElement* profile) {
    if (ElementVehicleModelFireTruck* model = FireTruckModel()) model->HideBubble();
    hasStarted = false;
    ElementVehicle::Runtime(level, profile);
    // Set after the base call, which resets the runtime state that InitialTimeLimit reads; a param
    // below 1 gives the default of 120 seconds.
    countdown.emplace(static_cast<float>(InitialTimeLimit()));
    WriteParam(countdown->RemainingSecondsCeil());
}

void ElementFireTruck::StartElement() {
    ElementVehicle::StartElement();
    // Passed once per Runtime, which clears the flag; the base call above runs every time.
    if (hasStarted) return;
    hasStarted = true;
    ElementVehicleModelFireTruck* model = FireTruckModel();
    if (model != nullptr && countdown && !countdown->IsExpired()) {
        model->UpdateBubble(countdown->RemainingSecondsCeil(), WorldCenterPosition(), false);
    }
}

void ElementFireTruck::UpdateElement(float timeDelta) {
    ElementVehicle::UpdateElement(timeDelta);
    if (!countdown || countdown->IsExpired() || !RuntimeLive() || RuntimeCrash()) return;
    ElementVehicleModelFireTruck* model = FireTruckModel();
    if (model == nullptr || !model->IsBubbleVisible() || IsMoving()) return;
    const int32_t before = countdown->RemainingSecondsCeil();
    countdown->Update(timeDelta);
    const int32_t after = countdown->RemainingSecondsCeil();
    if (countdown->IsExpired()) {
        OnCountdownExpired();
    } else if (after != before) {
        // Reached only when the whole second changes: 41.2 to 41.1 stays at 42 and writes nothing,
        // 41.1 to 40.9 goes from 42 to 41.
        WriteParam(after);
        model->UpdateBubbleTimer(after);
    }
}

void ElementFireTruck::OnCountdownExpired() {
    if (ElementVehicleModelFireTruck* model = FireTruckModel()) model->UpdateBubbleTimer(0);
    WriteParam(0);
    if (RuntimeCrash()) return;
    // The flag is set before the level is asked, so that its check finds the truck crashed.
    RuntimeCrash(true);
    if (runtimeLevel != nullptr) runtimeLevel->RuntimeCheckPlayable(false);
}

void ElementFireTruck::ResetElement() {
    ElementVehicle::ResetElement();
    // A count with time left is kept; only an expired or absent one gets the revive seconds.
    if (countdown && !countdown->IsExpired()) return;
    const auto seconds = static_cast<float>(ProgressSettings::FireTruckReviveSeconds);
    if (countdown) {
        countdown->Reset(seconds);
    } else {
        countdown.emplace(seconds);
    }
    WriteParam(countdown->RemainingSecondsCeil());
    if (!RuntimeLive()) return;
    ElementVehicleModelFireTruck* model = FireTruckModel();
    if (model == nullptr) return;
    if (model->IsBubbleVisible()) {
        model->UpdateBubbleTimer(countdown->RemainingSecondsCeil());
    } else {
        model->UpdateBubble(countdown->RemainingSecondsCeil(), WorldCenterPosition(), true);
    }
}

void ElementFireTruck::LevelFitted() {
    if (RuntimeProfile() == nullptr || !RuntimeLive() || IsMoving()) return;
    ShowBubble(false);
}

bool ElementFireTruck::ProcessTouch(const Vantor::RaycastHit& hit) {
    if (RuntimeCrash()) return false;
    return ElementVehicle::ProcessTouch(hit);
}

Vantor::Routine ElementFireTruck::OnDriveStarting() {
    if (FireTruckModel() != nullptr) co_await FireTruckModel()->HideBubbleAnimated();
    co_await ElementVehicle::OnDriveStarting();
}

Vantor::Routine ElementFireTruck::OnRollbackFinishing() {
    co_await ElementVehicle::OnRollbackFinishing();
    // The bubble comes back only after the base routine is done, and with it the countdown can go
    // on.
    ShowBubble(true);
}

void ElementFireTruck::ShowBubble(bool animate) {
    ElementVehicleModelFireTruck* model = FireTruckModel();
    if (model != nullptr && countdown) model->UpdateBubble(countdown->RemainingSecondsCeil(), WorldCenterPosition(), animate);
}
