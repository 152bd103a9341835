#include "Runtime/Engine/GUI/GUIText.h"

#include "Runtime/Engine/GUI/GUITextExtension.h"

namespace Quorvik::Engine {

GUIText::~GUIText() {
    if (auto* source = subscribed.get()) source->OnRebuild().Remove(rebuildHandle);
}

Vantor::RichText* GUIText::Text() {
    if (text.get() == nullptr) text = GetComponent<Vantor::RichText>();
    return text.get();
}

void GUIText::VertexColor(Vantor::Color value, ElementType kind) {
    color = value;
    type = kind;
    Vantor::RichText* target = Text();
    if (kind == ElementType::None) {
        if (auto* source = subscribed.get()) source->OnRebuild().Remove(rebuildHandle);
        subscribed.reset();
        rebuildHandle = {};
        return;
    }
    if (target != nullptr && subscribed.get() != target) {
        if (auto* source = subscribed.get()) source->OnRebuild().Remove(rebuildHandle);
        Vantor::Ref<GUIText> self(this);
        rebuildHandle = target->OnRebuild().Add([self] {
            if (GUIText* element = self.get()) element->Apply();
        });
        subscribed = target;
    }
    Apply();
}

void GUIText::Apply() {
    Vantor::RichText* target = Text();
    switch (type) {
        case ElementType::Any:
            GUITextExtension::ExtVertexColor(target, color);
            break;
        case ElementType::Character:
            GUITextExtension::ExtVertexColor(target, color, Vantor::RichText::Element::Character);
            break;
        case ElementType::Sprite:
            GUITextExtension::ExtVertexColor(target, color, Vantor::RichText::Element::Sprite);
            break;
        case ElementType::None:
            break;
    }
}

}  // namespace Quorvik::Engine
