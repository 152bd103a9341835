/*
 * Takes the drive goal from whichever arrow the mixer model shows, and shows the extra cost of a
 * tap on the false one. Both overrides reach the model through MixerModel and act as for a plain
 * vehicle when it returns null.
 */
#include "Assets/Scripts/Board/ElementVehicleMixer.h"

#include "Assets/Scripts/Board/ElementVehicleModel.h"
#include "Assets/Scripts/Board/ElementVehicleModelMixer.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ProfileLevel.h"

ElementVehicleModelMixer* ElementVehicleMixer::MixerModel() const {
    ElementVehicleModel* model = Model();
    return model != nullptr ? model->Mixer() : nullptr;
}

GoalType ElementVehicleMixer::CalculaterDriveGoal() {
    ElementVehicleModelMixer* mixer = MixerModel();
    return mixer != nullptr ? mixer->VisibleGoal() : RuntimeGoal();
}

bool ElementVehicleMixer::ProcessTouch(const Vantor::RaycastHit& hit) {
    const bool handled = ElementVehicle::ProcessTouch(hit);
    ElementVehicleModelMixer* mixer = MixerModel();
    // The base has already dealt with the tap here; the rest only adds the hint, so the base's
    // result is returned unchanged on each path.
    if (!handled || mixer == nullptr || !mixer->FakeIsVisible()) return handled;
    ProfileLevel* progress = runtimeLevel != nullptr ? runtimeLevel->RuntimeProfile() : nullptr;
    const int32_t penalty = progress != nullptr ? progress->PlayerMixerExtraPenalty() : 0;
    if (penalty > 0) mixer->PenaltyHint(penalty);
    return handled;
}
