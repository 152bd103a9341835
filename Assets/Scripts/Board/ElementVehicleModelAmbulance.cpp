/*
 * Writes the number into the counter text and, when animated, plays the burst and shows the hint;
 * BindParts maps the three references to a copy's own tree.
 */
#include "Assets/Scripts/Board/ElementVehicleModelAmbulance.h"

#include <string>

#include "Vantor/Core/Retarget.h"

void ElementVehicleModelAmbulance::BindParts(const Vantor::SceneObject* from) {
    counterText = Vantor::Retarget::Of(counterText, from, sceneObject());
    counterParticle = Vantor::Retarget::Of(counterParticle, from, sceneObject());
    penaltyHint = Vantor::Retarget::Of(penaltyHint, from, sceneObject());
}

void ElementVehicleModelAmbulance::UpdateCounter(int32_t value, bool isAnimated) {
    Bind();
    Vantor::RichText* counter = counterText.get();
    // Without a counter text the burst and the hint are skipped too.
    if (counter == nullptr) return;
    counter->SetText(std::to_string(value));
    if (!isAnimated) return;
    if (auto* burst = counterParticle.get()) burst->Play();
    // The hint reads "-1" whatever the value is.
    if (auto* hint = penaltyHint.get()) hint->Show(transform()->position(), std::to_string(-1), nullptr);
}
