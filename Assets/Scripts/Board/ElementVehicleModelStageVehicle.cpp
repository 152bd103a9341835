/*
 * Shows the number of remaining cars in the stage vehicle's bubble and steers its hose stream.
 * Bubble calls go through the holder, with one shared writer for the text; hose calls use the
 * effect reference, which BindParts swaps to this model's own tree after a copy.
 */
#include "Assets/Scripts/Board/ElementVehicleModelStageVehicle.h"

#include <cmath>
#include <limits>

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Core/Retarget.h"
#include "Vantor/Math/Mathf.h"
#include "Vantor/Math/Quaternion.h"

namespace {

void Write(GUIStageVehicleBubble& bubble, int32_t cars) {
    bubble.SetText(Quorvik::Engine::StringExtension::ExtFormat(ElementVehicleModelStageVehicle::BubbleTextFormat, {cars}));
}

}  // namespace

void ElementVehicleModelStageVehicle::BindParts(const Vantor::SceneObject* from) {
    hoseStreamEffect = Vantor::Retarget::Of(hoseStreamEffect, from, sceneObject());
}

void ElementVehicleModelStageVehicle::UpdateBubble(int32_t remainingCars, Vantor::Vector3 position, bool animate) {
    Holder().UpdateBubble([&](GUIStageVehicleBubble& bubble) { Write(bubble, remainingCars); }, position, animate);
}

// Rewrites the number alone, without a position or an animation, unlike UpdateBubble.
void ElementVehicleModelStageVehicle::UpdateBubbleCount(int32_t remainingCars) {
    Holder().Content([&](GUIStageVehicleBubble& bubble) { Write(bubble, remainingCars); });
}

void ElementVehicleModelStageVehicle::PlayHoseStreamEffect(Vantor::Vector3 targetCenter) {
    // Aimed before playing, so the stream starts out in the right direction.
    AimHoseStreamAt(targetCenter);
    if (auto* hose = hoseStreamEffect.get()) hose->Play();
}

void ElementVehicleModelStageVehicle::AimHoseStreamAt(Vantor::Vector3 targetCenter) {
    Bind();
    auto* hose = hoseStreamEffect.get();
    if (hose == nullptr) return;
    Vantor::Transform* at = hose->transform();
    const Vantor::Vector3 from = at->position();
    // Height is dropped: from (1, 2, 1) to (1, 0, 4) the offset is (0, 0, 3).
    const Vantor::Vector3 offset(targetCenter.x - from.x, 0.0f, targetCenter.z - from.z);
    // An offset of nearly zero length has no direction to look along.
    if (offset.sqrMagnitude() <= Vantor::Mathf::Epsilon) return;
    const float yaw = Vantor::Quaternion::LookRotation(offset, Vantor::Vector3::up).eulerAngles().y;
    // Only the yaw is replaced; the effect's own tilt in x and z is kept.
    const Vantor::Vector3 euler = at->rotation().eulerAngles();
    at->SetRotation(Vantor::Quaternion::Euler(euler.x, yaw, euler.z));
}

void ElementVehicleModelStageVehicle::StopHoseStreamEffect() {
    if (auto* hose = hoseStreamEffect.get()) hose->Stop(Quorvik::Engine::EffectStopBehavior::StopEmitting);
}
