#pragma once

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/LayoutElement.h"

namespace Quorvik::Engine {

// Lets a UI element's scale animation resize its layout slot: the sizes remembered at start,
// times the scale, whenever the rectangle changed; growth of a whole unit asks for a rebuild.
class LayoutAnimation : public GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.LayoutAnimation";

    LayoutAnimation() = default;
    LayoutAnimation(const LayoutAnimation& other) : GUIBehaviour(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<LayoutAnimation>(*this); }

    float flexibleHeight = 0.0f;
    float minHeight = 0.0f;
    float preferredHeight = 0.0f;
    float flexibleWidth = 0.0f;
    float minWidth = 0.0f;
    float preferredWidth = 0.0f;

    // The layout element on this object, looked up on first use.
    Vantor::LayoutElement* Element();

protected:
    Event OnLifecycleAwake() override { return GUIBehaviour::OnLifecycleAwake() | Event::Update; }
    void OnLifecycleStart() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    Vantor::Ref<Vantor::LayoutElement> layout;
};

}  // namespace Quorvik::Engine
