#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Color.h"
#include "Vantor/UI/RectTransform.h"

namespace Quorvik::Engine {

// Turns a colour the animator drives into the colour of a text (all its vertices) or, without
// a text, of an image on the target rectangle.
class GUIAnimatorColor : public GUIBehaviour {
public:
    GUIAnimatorColor() = default;
    GUIAnimatorColor(const GUIAnimatorColor& other) : GUIBehaviour(other), target(other.target), color(other.color) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIAnimatorColor>(*this); }

    Vantor::Ref<Vantor::RectTransform> target;
    // Animated by the animator.
    Vantor::Color color = Vantor::Color::white;

    Vantor::RectTransform* Target() const { return target.get(); }
    // Writes the colour to the target; the field keeps its value.
    void SetColor(Vantor::Color value);

    // Takes this element's own rectangle as a missing target.
    void OnEditorBeforeSerialize() override;

protected:
    void OnVantorDidApplyAnimationProperties(bool active) override;
};

}  // namespace Quorvik::Engine
