#pragma once

#include <cstdint>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Math/Color.h"
#include "Vantor/UI/RichText.h"

namespace Quorvik::Engine {

// An interface text element over the rich text on its object.
class GUIText : public GUIBehaviour {
public:
    enum class ElementType : int32_t { Any = 0, Character = 1, Sprite = 2, None = 10 };

    GUIText() = default;
    GUIText(const GUIText& other) : GUIBehaviour(other) {}
    ~GUIText() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIText>(*this); }

    // The rich text on this object, looked up on first use.
    Vantor::RichText* Text();
    // Colours the vertices of that kind of element now and again after every rebuild of the
    // text; None stops the re-applying.
    void VertexColor(Vantor::Color color, ElementType type);

private:
    void Apply();

    Vantor::Ref<Vantor::RichText> text;
    Vantor::Ref<Vantor::RichText> subscribed;
    Vantor::EventHandle rebuildHandle;
    Vantor::Color color = Vantor::Color::white;
    ElementType type = ElementType::None;
};

}  // namespace Quorvik::Engine
