/*
 * Counts started car moves against PassLimit, shows the moves left on the model and sets the crash
 * flag once the limit is reached; Runtime starts the count at zero and OnAnyCarMoveStarted
 * advances it.
 */
#include "Assets/Scripts/Board/ElementVehicleAmbulance.h"

#include <algorithm>

#include "Assets/Scripts/Board/ElementVehicleModelAmbulance.h"

ElementVehicleModelAmbulance* ElementVehicleAmbulance::AmbulanceModel() const {
    return dynamic_cast<ElementVehicleModelAmbulance*>(Model());
}

void ElementVehicleAmbulance::LoadModel() { ElementVehicle::LoadModel(); }

void ElementVehicleAmbulance::Runtime(Level* level, ProfileElement* profile) {
    ElementVehicle::Runtime(level, profile);
    passCounter = 0;
    if (ElementVehicleModelAmbulance* model = AmbulanceModel()) model->UpdateCounter(PassLimit(), false);
}

void ElementVehicleAmbulance::OnAnyCarMoveStarted() {
    ++passCounter;
    const int32_t limit = PassLimit();
    // With a limit of 3, the second move leaves 1; later moves stay at 0 instead of going
    // negative.
    const int32_t left = std::clamp(limit - passCounter, MinPassCount, limit);
    // Its own pass does not count against it: it is no longer live when that move starts.
    if (passCounter >= limit && RuntimeLive()) RuntimeCrash(true);
    if (!RuntimeLive()) return;
    if (ElementVehicleModelAmbulance* model = AmbulanceModel()) model->UpdateCounter(left, true);
}

void ElementVehicleAmbulance::ResetElement() {
    // Only a crash restarts the count; a reset without one keeps the moves already used.
    if (RuntimeCrash()) {
        passCounter = 0;
        RuntimeCrash(false);
        if (ElementVehicleModelAmbulance* model = AmbulanceModel()) model->UpdateCounter(PassLimit(), false);
    }
    ElementVehicle::ResetElement();
}
