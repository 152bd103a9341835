#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Physics/Collider.h"

namespace Quorvik::Engine {

// Keeps a box collider the size of its rectangle, so that an interface element stops the
// game's physics ray casts while it is shown (and only then: the collider follows activity).
class GUICollider : public GUIBehaviour {
public:
    GUICollider() = default;
    GUICollider(const GUICollider& other)
        : GUIBehaviour(other), boxCollider(other.boxCollider), centerZ(other.centerZ), sizeZ(other.sizeZ) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUICollider>(*this); }

    Vantor::Ref<Vantor::BoxCollider> boxCollider;
    float centerZ = 0.0f;
    float sizeZ = 0.0f;

    Vantor::BoxCollider* BoxCollider() { return OwnComponent(boxCollider); }
    Vantor::Rect LastRect() const { return lastRect; }
    // Sizes the box of this object (adding one when missing) to the rectangle.
    void EditorSetupCollider();

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleStart() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnVantorRectTransformDimensionsChange(bool active) override;

    Vantor::Rect lastRect;

private:
    void Check();
    void Apply(Vantor::BoxCollider* collider, Vantor::Rect rect) const;
    void Switch(bool on);
};

}  // namespace Quorvik::Engine
