#pragma once

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Color.h"
#include "Vantor/UI/Graphic.h"

namespace Quorvik::Engine {

// An interface image element over the graphic on its object.
class GUIImage : public GUIBehaviour {
public:
    GUIImage() = default;
    GUIImage(const GUIImage& other) : GUIBehaviour(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIImage>(*this); }

    // The graphic on this object, looked up on first use.
    Vantor::Graphic* Graphic();
    // The graphic's colour, rounded to eight bits per channel; nothing without a graphic.
    void Color(Vantor::Color color);

private:
    Vantor::Ref<Vantor::Graphic> graphic;
};

}  // namespace Quorvik::Engine
