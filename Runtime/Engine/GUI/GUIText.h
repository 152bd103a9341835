#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Runtime/Engine/Effects/IEffectColorTarget.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Math/Color.h"
#include "Vantor/UI/RichText.h"

namespace Quorvik::Engine {

// An interface text over the rich text on its object: a plain value, or a language-table key
// re-resolved on every language change. Every real change of the shown text is announced
// through the static `OnChange`. A vertex-colour override survives every regeneration.
class GUIText : public GUIBehaviour, public IEffectColorText {
public:
    using ElementType = IEffectColorText::ElementType;

    GUIText() = default;
    GUIText(const GUIText& other);
    ~GUIText() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIText>(*this); }

    static Vantor::Event<GUIText*>& OnChange();

    // The rich text on this object.
    Vantor::RichText* TextMesh();
    // The shown value.
    const std::string& Text() { return Value(); }
    // Writes a plain value: the key is dropped.
    void Text(const std::string& value);
    const std::string& Locale() const { return locale; }
    // Shows the key's text of the current language and follows later changes.
    void Locale(const std::string& key);
    const std::string& Value();
    virtual void Value(const std::string& value);
    Vantor::Color FontColor() const;
    void FontColor(Vantor::Color color);
    // Colours the vertices of that kind of element now and again after every regeneration of
    // the text; None forgets the override (the colours written stay until the next one).
    void VertexColor(Vantor::Color color, ElementType type) override;

    bool localeOnAwake = true;

    void OnEditorBeforeSerialize() override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleDestroy() override;
    void OnLifecycleStart() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

    Vantor::Ref<Vantor::RichText> textMesh;
    std::string locale;
    std::string textValue;
    bool textCached = false;
    std::function<void()> vertexCallback;

private:
    void Regenerated();
    void Resubscribe();
    void Drop();

    Vantor::Ref<Vantor::RichText> subscribed;
    Vantor::EventHandle rebuildHandle;
    Vantor::EventHandle languageHandle;
};

}  // namespace Quorvik::Engine
