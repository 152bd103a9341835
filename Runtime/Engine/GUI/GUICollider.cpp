/*
 * Fits a box collider to the element's rectangle and switches it with the component's enabled
 * state. Size checks come from start, from each update and from the dimension callback, and all go
 * through Check, which compares with lastRect and does work only on a change.
 */
#include "Runtime/Engine/GUI/GUICollider.h"

#include <algorithm>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

GUIBehaviour::Event GUICollider::OnLifecycleAwake() {
    // The Update flag is added to the base flags to ask for OnEventUpdate; the collider then stays
    // off until the enable call.
    const Event flags = GUIBehaviour::OnLifecycleAwake() | Event::Update;
    Switch(false);
    return flags;
}

void GUICollider::OnLifecycleStart() {
    GUIBehaviour::OnLifecycleStart();
    Check();
}

void GUICollider::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Switch(true);
}

void GUICollider::OnLifecycleDisable(bool refresh) {
    GUIBehaviour::OnLifecycleDisable(refresh);
    Switch(false);
}

void GUICollider::OnEventUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) { Check(); }

void GUICollider::OnVantorRectTransformDimensionsChange(bool /*active*/) { Check(); }

void GUICollider::Switch(bool on) {
    if (Vantor::BoxCollider* collider = BoxCollider(); collider != nullptr && collider->enabled() != on)
        collider->SetEnabled(on);
}

void GUICollider::Check() {
    Vantor::RectTransform* rect = RectTransform();
    if (rect == nullptr) return;
    const Vantor::Rect now = rect->rect();
    // Comparing first keeps the per-frame call from resizing the physics shape when nothing has
    // moved.
    if (now == lastRect) return;
    Apply(BoxCollider(), now);
    lastRect = now;
}

void GUICollider::Apply(Vantor::BoxCollider* collider, Vantor::Rect rect) const {
    if (!Vantor::Object::IsAlive(collider)) return;
    // Negative sizes are clamped to 0. The centre below uses the unclamped rectangle: x = -20 with
    // width 100 gives -20 + 50 = 30.
    collider->SetSize(Vantor::Vector3(std::max(rect.width, 0.0f), std::max(rect.height, 0.0f), std::max(sizeZ, 0.0f)));
    collider->SetCenter(Vantor::Vector3(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, centerZ));
}

// Leaves lastRect alone, so the runtime check still makes its own comparison later.
void GUICollider::EditorSetupCollider() {
    if (auto* log = Dev::Log()) log->Message(this, "Editor - EditorSetupCollider");
    Vantor::RectTransform* rect = dynamic_cast<Vantor::RectTransform*>(transform());
    if (rect == nullptr || sceneObject() == nullptr) return;
    Vantor::BoxCollider* collider = GetComponent<Vantor::BoxCollider>();
    if (collider == nullptr) collider = sceneObject()->AddComponent<Vantor::BoxCollider>();
    boxCollider = collider;
    Apply(collider, rect->rect());
}

}  // namespace Quorvik::Engine
