/*
 * Evaluates one gradient colour per frame and hands it to a single holder on the target's object.
 * The holders are tried in a fixed order and the first one found ends the search, so an object
 * with both a graphic and a canvas group changes only the graphic.
 */
#include "Runtime/Engine/Curves/Render/ColorCurve.h"

#include "Runtime/Engine/Extensions/MeshExtension.h"
#include "Runtime/Engine/Quality/Render.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/Renderer.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/CanvasRenderer.h"
#include "Vantor/UI/Graphic.h"

namespace Quorvik::Engine {

void ColorCurve::Lerp(const Frame& frame, Vantor::Component* target) {
    UniversalCurve::Lerp(frame, target);
    // The base step runs even for a dead target; the component lookups below need a live one.
    if (!Vantor::Object::IsAlive(target)) return;
    const Vantor::Color tint = color.Evaluate(frame.value.value);
    // Asked first, so a component with its own way of taking colour overrides the built-in
    // holders.
    if (auto* receiver = target->GetComponent<IInterface>()) {
        receiver->Color(tint);
    } else if (auto* graphic = target->GetComponent<Vantor::Graphic>()) {
        graphic->SetColor(tint);
    } else if (auto* canvasRenderer = target->GetComponent<Vantor::CanvasRenderer>()) {
        canvasRenderer->SetColor(tint);
    } else if (auto* renderer = target->GetComponent<Vantor::Renderer>()) {
        // Its own material instance, so the shared material of other renderers keeps its colour.
        if (Vantor::Material* material = renderer->material()) {
            // Sets one property only: the main colour wins over the text face colour, and a
            // material with neither stays unchanged.
            if (material->HasProperty(Render::GlobalMainColor)) {
                material->SetColor(Render::GlobalMainColor, tint);
            } else if (material->HasProperty(Render::TextFaceColor)) {
                material->SetColor(Render::TextFaceColor, tint);
            }
        }
    } else if (auto* filter = target->GetComponent<Vantor::MeshFilter>()) {
        MeshExtension::ExtColor(filter->mesh(), tint);
    } else if (auto* group = target->GetComponent<Vantor::CanvasGroup>()) {
        // A group has no colour to set, so only the gradient's alpha reaches it.
        group->SetAlpha(tint.a);
    }
}

}  // namespace Quorvik::Engine
